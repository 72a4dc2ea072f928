#pragma once

#include "numwords/corte_en_grupos.h"

#include <stdexcept>
#include <string>
#include <string_view>

// The engine's text operations: digits in, words out, spaces exactly as they
// fall, before any collapse of doubled spaces. They are the reference for the
// fast writer, which precomputes the group operations at compile time.
// Each takes the tables of one language; the overloads without tables choose
// them by idioma. A digit text with anything but digits raises ErrorCifras.
namespace numwords {

// Raises ErrorCifras naming the text and the 0-based position of the bad byte.
[[noreturn]] void rechazar_cifras(std::string_view texto, std::size_t posicion);

// The value of a digit text, at most 1000000 (only small values are ever read).
constexpr unsigned valor_cifras(std::string_view cifras)
{
    unsigned v = 0;
    for (std::size_t i = 0; i < cifras.size(); ++i) {
        if (cifras[i] < '0' || cifras[i] > '9')
            rechazar_cifras(cifras, i);
        v = v * 10 + unsigned(cifras[i] - '0');
        if (v > 1000000)
            v = 1000000;
    }
    return v;
}

// A short text that can be built at compile time, where std::string cannot
// (with GCC 12). Long enough for any group with its scale word.
class TextoCorto
{
public:
    static constexpr std::size_t capacidad = 64;

    constexpr TextoCorto() = default;
    constexpr explicit TextoCorto(std::string_view texto) { *this += texto; }

    constexpr TextoCorto &operator+=(std::string_view texto)
    {
        if (texto.size() > capacidad - largo_)
            throw std::length_error("texto corto demasiado largo");
        for (char c : texto)
            datos_[largo_++] = c;
        return *this;
    }
    constexpr TextoCorto &operator+=(char c) { return *this += std::string_view(&c, 1); }

    constexpr std::string_view vista() const { return {datos_, largo_}; }
    std::string texto() const { return std::string(vista()); }

private:
    char datos_[capacidad]{};
    std::size_t largo_ = 0;
};

// One or two digits: the words of 0 to 99 with no spaces around them.
constexpr TextoCorto decenas_a_letras(std::string_view cifras, const Palabras &p)
{
    const unsigned v = valor_cifras(cifras);
    if (v <= 15)
        return TextoCorto(p.unidades[v]);
    TextoCorto r;
    if (v > 99)
        return r;
    const std::string_view unidad = p.unidades[v % 10];
    const std::string_view decena = v % 10 == 0 ? p.decenas[v / 10] : p.decenas_enlace[v / 10];
    if (p.unidades_antes_de_enlace_bajo_veinte && v < 20)
        (r += unidad) += decena;
    else
        (r += decena) += unidad;
    return r;
}

// Three digits: the hundreds word framed by one space on each side, so a
// group with no hundreds gives two spaces; "000" gives nothing.
constexpr TextoCorto centenas_a_letras(std::string_view cifras, const Palabras &p)
{
    const unsigned v = valor_cifras(cifras);
    TextoCorto r;
    if (cifras.size() != 3 || v == 0)
        return r;
    const TextoCorto d = decenas_a_letras(cifras.substr(0, 1), p);
    r += ' ';
    // A Spanish group of exactly one hundred is "Cien", capital C included.
    if (d.vista() == "un" && v % 100 == 0)
        r += "Cien";
    else if (!d.vista().empty())
        r += p.centenas[v / 100];
    r += ' ';
    return r;
}

// One to three digits: the words of the group. No "y" or "and" ever joins the
// hundreds to the rest.
constexpr TextoCorto grupo_a_letras(std::string_view cifras, const Palabras &p)
{
    const unsigned v = valor_cifras(cifras);
    switch (cifras.size()) {
    case 1:
    case 2:
        return v == 0 ? TextoCorto() : decenas_a_letras(cifras, p);
    case 3:
        return centenas_a_letras(cifras, p) += decenas_a_letras(cifras.substr(1), p).vista();
    default:
        return {};
    }
}

// The group's words, one space and the scale word of the slot (8 to 14); an
// all-zero group gives nothing, not even its scale word.
constexpr TextoCorto grupo_con_escala(std::string_view cifras, int ranura, const Palabras &p)
{
    TextoCorto r = grupo_a_letras(cifras, p);
    if (valor_cifras(cifras) != 0)
        (r += ' ') += p.escalas.at(std::size_t(ranura));
    return r;
}

// Collects the groups of a walk as text, without collapsing anything.
struct TextoDeGrupos
{
    const Palabras &p;
    std::string texto;

    void grupo(unsigned valor, std::size_t cifras, int ranura)
    {
        const char digitos[3]
            = {char('0' + valor / 100), char('0' + valor / 10 % 10), char('0' + valor % 10)};
        texto
            += grupo_con_escala(std::string_view(digitos + 3 - cifras, cifras), ranura, p).vista();
    }
    void fraccion(Fraccion orden) { texto += p.fracciones[std::size_t(orden)]; }
};

// The whole part in words, doubled spaces kept.
std::string entero_a_letras(std::string_view cifras, const Palabras &p);

// The decimal fraction in words with its fraction word, doubled spaces kept.
std::string decimales_a_letras(std::string_view cifras, const Palabras &p);

// One pass from the left: each pair of adjacent spaces becomes one space, so a
// run of r spaces becomes (r + 1) / 2 of them.
std::string colapsar_espacios(std::string_view texto);

std::string decenas_a_letras(std::string_view cifras);
std::string centenas_a_letras(std::string_view cifras);
std::string grupo_a_letras(std::string_view cifras);
std::string grupo_con_escala(std::string_view cifras, int ranura);
std::string entero_a_letras(std::string_view cifras);
std::string decimales_a_letras(std::string_view cifras);

} // namespace numwords
