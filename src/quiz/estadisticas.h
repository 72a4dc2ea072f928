#pragma once

#include <QDateTime>
#include <QString>

// The texts of the statistics shown after every answer: precision, score,
// the converted-number list entry, the message that teaches the right
// figures, and the elapsed play time.

// Right answers in percent of the answered numbers, truncated toward zero.
// Throws std::domain_error when no number was answered.
int precision(int aciertos, int jugados);

// The score, (aciertos × 100 ÷ jugados) × valor_moneda × jugados ÷ 100 in
// floating point: right answers times the coin value, up to rounding.
double puntuacion(int aciertos, int jugados, double valor_moneda);
QString texto_puntuacion(int aciertos, int jugados, double valor_moneda);

// The converted-number list entry: plain after a right answer that the game
// counted, marked with arrows and the contact address otherwise.
QString entrada_lista(bool ultima_correcta, const QString &palabras, const QString &escrito,
                      const QString &correo_contacto);

// The message after a wrong answer: the words, "=" and the right figures.
QString texto_ensenanza(const QString &palabras, const QString &esperada);

// The span between two moments in minutes, whatever their order.
double minutos_entre(const QDateTime &desde, const QDateTime &hasta);

// The accumulated play time as shown: two decimals, right-aligned in eight
// characters, with the user's decimal separator.
QString texto_tiempo_total(double minutos);
