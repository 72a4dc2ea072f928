#pragma once

#include "service/almacen.h"

#include <QByteArray>

// The teacher's export of a course's sessions: RFC 4180 (CRLF line ends,
// fields with a comma, quote or line break quoted, quotes doubled), UTF-8
// with a byte-order mark so that spreadsheets read the accents. The texts
// pupils typed that start with = + - @ or a tab get a leading apostrophe, so
// that a spreadsheet shows them instead of running them as formulas.
QByteArray exportar_csv(const QList<Sesion> &sesiones, numwords::Idioma idioma);
