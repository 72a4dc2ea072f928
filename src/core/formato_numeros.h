#pragma once

#include "numwords/numero_a_letras.h"

#include <QString>

// Numbers as the pupil reads them: with the decimal separator of the user's
// regional settings (QLocale's default), never a thousands separator.

// General format: the shortest form with at most 15 significant digits
// ("0,75", "1", "37").
QString formato_general(double valor);

// printf-style fixed point, right-aligned in at least `ancho` characters with
// leading blanks: formato_fijo(30, 8, 2) is "   30.00" (or "   30,00").
QString formato_fijo(double valor, int ancho = 8, int decimales = 2);

// Reads a decimal number written with the user's decimal separator: digits,
// an optional sign and at most one separator, nothing else (no thousands
// separator, no blanks). Throws std::invalid_argument naming the text.
double leer_decimal(const QString &texto);

// A number in the texts this program adds (explanations, the progress tab,
// the summary at Stop), with the decimal sign of the interface's language:
// the comma in Spanish, the point in English, whatever the regional settings.
// Fixed point with `decimales` places; no thousands separator.
QString numero_en_idioma(double valor, int decimales, numwords::Idioma idioma);
