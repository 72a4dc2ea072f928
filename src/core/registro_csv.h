#pragma once

#include <QString>
#include <QStringList>

// Fields and records of a CSV file as spreadsheets read them (RFC 4180):
// the pupil's export of their answers and the teacher's export of a course
// from the results service write theirs alike.

// One field: quoted when it holds a comma, a quote or a line break, quotes
// doubled. A field that a spreadsheet would run as a formula (its first
// character but blanks is =, +, -, @ or their fullwidth forms, or it begins
// with a tab or a carriage return) gets an apostrophe first.
QString campo_csv(const QString &texto);

// One record of fields, CR LF included.
QString registro_csv(const QStringList &campos);
