#pragma once

#include "core/traduccion.h"
#include "numwords/numero_a_letras.h"

// The interface and the number words in one language for as long as it
// lives, as the language buttons put them; Spanish again after it.
class IdiomaPrueba
{
public:
    explicit IdiomaPrueba(numwords::Idioma idioma)
    {
        numwords::idioma = idioma;
        traducir_interfaz(idioma);
    }
    ~IdiomaPrueba()
    {
        numwords::idioma = numwords::Idioma::ES;
        traducir_interfaz(numwords::Idioma::ES);
    }
    IdiomaPrueba(const IdiomaPrueba &) = delete;
    IdiomaPrueba &operator=(const IdiomaPrueba &) = delete;
};
