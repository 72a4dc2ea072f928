#pragma once

#include <QString>
#include <QStringList>

class Historial;

// The pupil's history for the teacher's spreadsheet: one row per answer,
// RFC 4180 quoting, lines ended by CR LF, UTF-8 with a byte-order mark so
// that spreadsheet programs on Windows read the accents.

// Writes the file at `ruta` in one piece (the old file stays until the new
// one is complete), with its headers and words in the interface's language
// and the numbers with the decimal sign of the number words' language.
// Returns an empty text, or what went wrong.
QString exportar_csv(Historial &historial, const QString &alumno, const QString &ruta);
