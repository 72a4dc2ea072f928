#pragma once

#include "numwords/tablas.h"

#include <string>
#include <string_view>

// What a group of three figures is called by its slot, in the engine's own
// words: the feedback on a wrong answer says which group differs ("millones",
// "thousands", "milésimos").
namespace numwords {

// Slots as in the scale tables: 0 to 7 the fraction orders 10^-18 to 10^-1,
// 8 the units, each slot above 1000 times more. Spanish scale words are
// plural already ("millones"), but "mil" never is, so those groups are the
// "miles"; English puts an s after its singular words ("billions"). A
// fraction order is called by the fraction word the conversion writes, so
// the pupil finds the same word as in the number. The units take the word
// the conversion joins the parts with. Slots outside the tables give "".
inline std::string nombre_grupo(int ranura, Idioma de)
{
    const bool en = de == Idioma::EN;
    if (ranura < 0 || ranura > ranura_mayor)
        return {};
    if (ranura == ranura_unidades)
        return en ? "units" : "unidades";
    if (!en && ranura == ranura_unidades + 1)
        return "miles";
    std::string_view palabra;
    if (ranura > ranura_unidades) {
        palabra = palabras(de).escalas[std::size_t(ranura)];
    } else {
        // Slot 7 is the tenths, the first fraction order; slot 0 the last.
        palabra = palabras(de).fracciones[std::size_t(ranura_unidades - 1 - ranura)];
        palabra.remove_prefix(palabra.find_first_not_of(' '));
    }
    std::string nombre(palabra);
    if (en)
        nombre += 's';
    return nombre;
}

} // namespace numwords
