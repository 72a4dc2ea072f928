#pragma once

#include "numwords/numero_a_letras.h"

#include <QString>

// The answer check: the typed figures are compared with the expected ones as
// texts, never as numbers, so 12,50 is not 12,5 and 0045 is not 45. The one
// exception is the zero a pupil writes before the decimal sign of a number
// under one: "0,639" is as right as ",639".

// The typed answer without any space, line feed or carriage return.
QString limpiar_respuesta(QString texto);

// Removes the characters with codes up to 32 at both ends.
QString recortar(const QString &texto);

// Upper-cases (lower-cases) only the letters a to z (A to Z).
QString mayusculas_ascii(QString texto);
QString minusculas_ascii(QString texto);

// The expected figures as an English pupil writes them: every decimal comma
// becomes a point. Spanish figures are returned unchanged.
QString esperada_en_idioma(QString esperada, numwords::Idioma idioma);

// The typed answer without the single "0" before the decimal sign when the
// expected figures start with the sign ("0,639" for ",639"); otherwise as typed.
QString sin_cero_ante_signo(const QString &escrita, const QString &esperada);

// The judgement of Enter: the cleaned answer, trimmed and upper-cased, equals
// the expected figures, upper-cased and trimmed.
bool respuesta_correcta(const QString &escrita, const QString &esperada);

// The comparison of the statistics after an answer or a time-out: both
// lower-cased and trimmed.
bool respuesta_coincide(const QString &escrita, const QString &esperada);
