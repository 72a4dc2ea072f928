#pragma once

#include "numwords/numero_a_letras.h"

#include <QString>

// How the service writes values into its pages and exports.

// Hundredths as a decimal with two places: -1234 gives "-12.34" (or with the
// separator given).
QString centesimas(qint64 valor, QChar separador);

// The language's own decimal separator: a comma in Spanish, a point in English.
QChar separador_decimal(numwords::Idioma idioma);

// A percentage with one decimal, "87,5 %" in Spanish and "87.5%" in English.
QString porcentaje(double valor, numwords::Idioma idioma);

// Local date and time, "2026-12-15 09:30".
QString fecha(qint64 milisegundos);

// The Spanish or English text.
inline QString texto(numwords::Idioma idioma, const char *es, const char *en)
{
    return QString::fromUtf8(idioma == numwords::Idioma::EN ? en : es);
}
