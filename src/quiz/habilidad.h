#pragma once

#include "numwords/numero_a_letras.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <compare>

// What review practises: a skill is an order of magnitude together with one
// kind of difficulty that a pupil's answers can tell apart, either a kind of
// mistake ("zeros missing or extra") or a shape of number that causes
// mistakes ("a group of three zeros inside the number").

enum class Dificultad {
    Cifras,          // the digits of the groups (a wrong digit, nothing typed)
    Escala,          // each group in its own scale (a group written a scale too high or low)
    Ceros,           // zeros missing or extra in the whole part
    GruposCero,      // a whole group of three zeros inside the number
    UnAnteEscala,    // a group of value one before a scale word: "un mil", "un millones"
    LugaresDecimales, // the decimals at their places
    SignoDecimal,    // the language's own decimal sign
    CerosTrasComa,   // decimals that begin with zeros of their own
    Tiempo,          // answering within the answer time
};

struct Habilidad {
    int orden = 0; // order of magnitude, index of RgCifras
    Dificultad dificultad = Dificultad::Cifras;

    friend auto operator<=>(const Habilidad &, const Habilidad &) = default;
};

inline size_t qHash(const Habilidad &h, size_t semilla = 0)
{
    return qHashMulti(semilla, h.orden, int(h.dificultad));
}

// Whether the order of magnitude has numbers that show the difficulty. The
// whole orders (thousands and above) have the skills of the whole part, the
// fraction orders those of the decimals; every order has Cifras and Tiempo.
bool existe_habilidad(Habilidad habilidad);

// The skills of one order in the order of Dificultad; empty outside the table.
QList<Habilidad> habilidades_del_orden(int orden);

// Every skill of every order of magnitude, order by order.
QList<Habilidad> todas_las_habilidades();

// The skill in plain words, in the interface's language: "Ceros en los
// millones", "Decimales: milésimos".
QString nombre_habilidad(Habilidad habilidad);

// The fixed zeros that every number of a fraction order has after the comma
// (15 for the trillonesimos, 0 for the milésimos); 0 for a whole order.
int ceros_fijos_decimales(int orden);
