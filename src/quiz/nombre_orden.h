#pragma once

#include "numwords/nombres_grupos.h"

#include <QString>

// An order of magnitude (index of RgCifras) by the name of the group that
// marks it: the fraction orders 0 to 7 by their fraction word ("trillonesimos"
// to "décimos"), the whole orders 8 to 13 by the scale of their highest group
// ("miles" to "trillones", "thousands" to "quintillions").
inline QString nombre_orden(int orden, numwords::Idioma idioma)
{
    const int ranura = orden < numwords::ranura_unidades ? orden : orden + 1;
    return QString::fromStdString(numwords::nombre_grupo(ranura, idioma));
}
