#pragma once

#include "quiz/habilidad.h"
#include "quiz/planificador_repaso.h"
#include "quiz/sorteo.h"

#include <QList>

// What a review round asks for, skill by skill.

struct PedidoRonda {
    int numeros = 10;           // how many numbers to plan
    int pendientes_minimos = 7; // how many due skills come first while any is due
    QList<Habilidad> recientes; // just asked: not first again while another fits
};

// Two thirds of a round's numbers, rounded up: 7 of 10.
constexpr int dos_tercios(int numeros)
{
    return (2 * numeros + 2) / 3;
}

// The skills for the next numbers of a round, drawn only from `repertorio`
// (the skills of the orders the pupil practises): first the due skills, the
// weakest first, repeated in turn until `pendientes_minimos` numbers are
// theirs; then the skills never exercised yet (new shapes), in an order the
// random source chooses; then the due skills left over; then the other
// known skills, the weakest first; and round again while numbers are left.
// If the first is among `recientes` it changes places with the first one
// that is not. Empty for an empty repertoire.
QList<Habilidad> componer_ronda(const PlanificadorRepaso &planificador,
                                const QList<Habilidad> &repertorio, Instante ahora,
                                const PedidoRonda &pedido, const FuenteAzar &azar);
