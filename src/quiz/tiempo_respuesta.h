#pragma once

#include "core/ajustes.h"

#include <optional>

// The answer time of a number of the order of magnitude `indice` (an item of
// RgCifras) under the pupil's setting: the designed time, or that time
// stretched. No value means no time-out: the number waits for the answer.
std::optional<int> tiempo_respuesta_ms(int indice, TiempoParaResponder tiempo);
