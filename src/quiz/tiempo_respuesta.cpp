/*
 * Scales the designed answer time of an order of magnitude by the pupil's setting, after checking
 * the index.
 */
#include "quiz/tiempo_respuesta.h"

#include "quiz/ordenes_magnitud.h"

#include <cstddef>
#include <stdexcept>

std::optional<int> tiempo_respuesta_ms(int indice, TiempoParaResponder tiempo)
{
    if (indice < 0 || std::size_t(indice) >= ordenes_magnitud.size())
        throw std::out_of_range("No existe ese orden de magnitud");
    const int diseno = ordenes_magnitud[std::size_t(indice)].tiempo_respuesta_ms;
    switch (tiempo) {
    case TiempoParaResponder::normal:
        return diseno;
    case TiempoParaResponder::x1_5:
        // Whole milliseconds: the half is rounded down, so 4001 gives 6001.
        return diseno + diseno / 2;
    case TiempoParaResponder::x2:
        return diseno * 2;
    case TiempoParaResponder::x3:
        return diseno * 3;
    case TiempoParaResponder::sin_limite:
        return std::nullopt;
    }
    // Reached only by a value outside the settings listed above.
    return diseno;
}
