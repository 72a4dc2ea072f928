#pragma once

#include "quiz/habilidad.h"
#include "quiz/sorteo.h"

#include <QString>

// The numbers review asks: a number of the skill's order of magnitude built to
// show its difficulty ("dos millardos cinco mil" for the groups of three
// zeros of the millardos), which the engine then writes in words as always.

// Builds a number for the skill. Its figures are ones the order's own draw can
// give (pertenece_al_orden) and never end their decimals in a zero. A whole
// number never begins with a zero, so the words read every group the figures
// have; a fraction's whole part is drawn as the draw's, and may be zero
// ("0,639", expected as ",639"). Throws std::invalid_argument for a skill its
// order does not have.
Sorteo construir_numero(Habilidad habilidad, const FuenteAzar &azar);

// Whether the draw of the order of magnitude can give these figures (after
// the trailing zeros of the decimals are dropped): as many whole digits as
// the order draws, the order's fixed decimal start and at most its drawn
// decimal digits, and not all zeros.
bool pertenece_al_orden(int orden, const QString &cifras);
