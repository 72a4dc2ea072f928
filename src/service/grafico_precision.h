#pragma once

#include "service/almacen.h"

// The pupil's precision over time as an inline SVG line chart (no script):
// one point per session with answers, in the order they arrived, the y axis
// from 0 to 100 %. Each point carries a <title> with its date and value.
QString grafico_precision(const QList<Sesion> &sesiones, numwords::Idioma idioma);
