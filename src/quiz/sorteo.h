#pragma once

#include "quiz/ordenes_magnitud.h"

#include <QString>

#include <cstdint>
#include <functional>

// Source of the draw: returns a uniform whole number from 0 to `hasta`, both
// included. Tests replace it with a fixed sequence.
using FuenteAzar = std::function<int(int hasta)>;

// A pseudo-random source seeded once from the system's entropy source.
FuenteAzar fuente_azar_sembrada();

// A pseudo-random source from a fixed seed: the same numbers every run
// (simulations, tests).
FuenteAzar fuente_azar_con_semilla(std::uint64_t semilla);

// One drawn number.
struct Sorteo {
    // The figures as drawn, leading zeros kept: the words are written from
    // these, so "0045" reads as forty-five.
    QString cifras;
    // What the pupil must type: the figures without any leading zero, so
    // "0,5" is expected as ",5".
    QString respuesta_esperada;
};

// Removes every "0" at the end, then every "," at the end: 3,000070 becomes
// 3,00007 and 12,000 becomes 12.
QString quitar_ceros_finales(QString cifras);

// Removes every "0" at the start, a lone whole-part zero included.
QString quitar_ceros_iniciales(const QString &cifras);

// The figures for the order of magnitude `indice`, before any redraw: every
// digit is drawn on its own from 0 to 9, so they may begin with zeros.
QString cifras_al_azar(int indice, const FuenteAzar &azar);

// Draws a number for the order of magnitude `indice`. Figures made only of
// zeros have no words and no expected answer, so such a draw is made again.
// Throws std::out_of_range for an index outside the table.
Sorteo sortear(int indice, const FuenteAzar &azar);
