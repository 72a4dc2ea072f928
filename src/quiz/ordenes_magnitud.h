#pragma once

#include <array>

// The orders of magnitude a pupil can practise, one per item of RgCifras.
// The figures are built as a whole part of a random number of digits and, for
// the fractions, a decimal part that starts with a fixed text ("," and the
// fixed zeros) followed by a random number of digits. Each fraction order
// ends on the place it is named after: the centesimos draw two places, the
// milesimos three.
struct OrdenMagnitud {
    int cifras_enteras_min;
    int cifras_enteras_max;
    const char *inicio_decimal; // empty: a whole number
    int cifras_decimales_min;
    int cifras_decimales_max;
    int tiempo_respuesta_ms; // designed; tiempo_respuesta_ms() applies the setting
};

inline constexpr std::array<OrdenMagnitud, 14> ordenes_magnitud = {{
    {1, 3, ",000000000000000", 1, 3, 45000}, // trillonesimos/atto
    {1, 5, ",000000000000", 1, 3, 600000},   // milbillonesimos/femto
    {1, 5, ",000000000", 1, 3, 600000},      // billonesimos/pico
    {1, 5, ",000000", 1, 3, 45000},          // milmillonesimos/nano
    {1, 5, ",000", 1, 3, 45000},             // millonesimos/micro
    {1, 5, ",", 3, 3, 45000},                // milesimos/mili
    {1, 5, ",", 2, 2, 30000},                // centesimos/centi
    {1, 5, ",", 1, 1, 30000},                // décimos/deci
    {4, 6, "", 0, 0, 600000},                // miles/kilo
    {7, 9, "", 0, 0, 30000},                 // millones/mega
    {10, 12, "", 0, 0, 50000},               // millardos/giga
    {13, 15, "", 0, 0, 50000},               // Billones/tera
    {16, 18, "", 0, 0, 50000},               // mil billones/peta
    {19, 21, "", 0, 0, 50000},               // trillones/exa
}};
