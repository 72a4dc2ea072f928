#pragma once

#include "numwords/numero_a_letras.h"

#include <QString>

#include <string>

// The words the engine writes for the figures, in the language given.
inline QString palabras(const QString &cifras, numwords::Idioma idioma)
{
    std::string texto = cifras.toStdString();
    if (idioma == numwords::Idioma::ES)
        numwords::numero_a_letras_es(texto);
    else
        numwords::numero_a_letras_en(texto);
    return QString::fromStdString(texto);
}
