#pragma once

#include "game/textos_juego.h"

#include <QString>

#include <array>

// The economy game of Tesoria: the money quantities in tesorones, the balance
// and the pupil's social position, moved by right answers, wrong answers and
// entry fees. Plain code; the game window shows the texts it produces.
class Economia
{
public:
    // Order of magnitude (item of the magnitude choice, 0 the smallest) for
    // positions 0 to 12: from the thousands item outward, smaller and larger
    // in turn; higher positions take the last entry.
    static constexpr std::array<int, 14> niveles_magnitud{8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 1, 0};

    // What a balance update left behind, for the window that shows it.
    struct Totalizacion
    {
        // The position before the update: the picture strip stands there,
        // one update behind the position name.
        int posicion_tira = 0;
        // False when the balance was negative: position and its name stay.
        bool posicion_recalculada = false;
    };

    // The label texts of the current quantities.
    using Textos = TextosJuego;

    double valor_moneda = 0;
    double credito = 0;
    double ganadas = 0;
    double credito_pagado = 0;
    double entradas = 0;
    double multas = 0;
    double balance_final = 0;
    int retrocesos = 0;
    int posicion = 0;
    int divisor_posicion = 0;
    int escala_posicion = 0;
    int nivel_magnitud = 8;
    bool ultima_correcta = false;

    // A right answer while playing: earns the coin, repays credit, totals.
    Totalizacion ganar();
    // A wrong or late answer while playing: a fine and a step-back, totals.
    Totalizacion perder();
    // The entry fee of a practice start (none from position 17 on).
    void cobrar_entrada();
    // Recomputes the balance and, unless it is negative, the position.
    Totalizacion totalizar();
    // "Reiniciar": a fresh credit of 30 and a coin of 1; balance, position,
    // magnitude and the last answer's verdict stay.
    void reiniciar();

    Textos textos() const;

    // The ladder name of a position, "Quebrado" to "Maganate global", as the
    // profile stores it: the same in every language.
    static QString nombre_posicion(int posicion);
    // A game text as a window shows it: the game's own words (the position
    // names, "Preparatorio", "Empezando") in the interface's language, any
    // other text (figures, what a profile held) as it stands.
    static QString texto_visible(const QString &texto);
};
