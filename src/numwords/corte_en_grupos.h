#pragma once

#include "numwords/tablas.h"

#include <cstddef>
#include <string_view>

// How a whole part or a decimal fraction is cut into groups of three digits,
// each with its scale slot, and which fraction word ends a fraction. The
// writer (the Destino) is told each group and the fraction word:
//     void grupo(unsigned valor, std::size_t cifras, int ranura);
//     void fraccion(Fraccion orden);
// Zero groups may be passed on too (they give no words): the walk rather
// branches on lengths than on digits, which are random in drawn figures. The
// digit texts given here hold digits only; callers check them first.
namespace numwords {

// Longest whole part or fraction that has words; longer ones have none.
inline constexpr std::size_t max_cifras_leidas = 21;

constexpr unsigned cifra(char c)
{
    return unsigned(c - '0');
}

constexpr unsigned valor_tres(const char *c)
{
    return cifra(c[0]) * 100 + cifra(c[1]) * 10 + cifra(c[2]);
}

// The value of one to three digits (n) as the weights say: a digit beyond n
// is read at the first place instead and weighs nothing.
constexpr unsigned valor_pesado(const char *c, std::size_t n, const unsigned (&peso)[4][3])
{
    return cifra(c[0]) * peso[n][0] + cifra(c[n > 1]) * peso[n][1]
           + cifra(c[2 * (n > 2)]) * peso[n][2];
}

// The value of one to three digits.
constexpr unsigned valor_grupo(const char *c, std::size_t n)
{
    constexpr unsigned peso[4][3] = {{0, 0, 0}, {1, 0, 0}, {10, 1, 0}, {100, 10, 1}};
    return valor_pesado(c, n, peso);
}

// The value of one to three digits with zeros after them up to three.
constexpr unsigned valor_con_ceros(const char *c, std::size_t n)
{
    constexpr unsigned peso[4][3] = {{0, 0, 0}, {100, 0, 0}, {100, 10, 0}, {100, 10, 1}};
    return valor_pesado(c, n, peso);
}

// One to 21 digits read like a whole number, leading zeros kept: the first
// group takes one to three digits, every other group three; the last group
// has the units slot and each group to its left a slot more.
template <class Destino>
constexpr void cortar_en_grupos(std::string_view cifras, Destino &destino)
{
    const std::size_t n = cifras.size();
    const std::size_t resto = (n - 1) / 3;
    const std::size_t primero = n - 3 * resto;
    int ranura = ranura_unidades + int(resto);
    destino.grupo(valor_grupo(cifras.data(), primero), primero, ranura);
    for (std::size_t i = primero; i < n; i += 3)
        destino.grupo(valor_tres(cifras.data() + i), 3, --ranura);
}

// The whole part: leading zeros go first; nothing, or more than 21 digits,
// has no words (there is no word for zero).
template <class Destino>
constexpr void cortar_entero(std::string_view cifras, Destino &destino)
{
    std::size_t inicio = 0;
    while (inicio < cifras.size() && cifras[inicio] == '0')
        ++inicio;
    cifras.remove_prefix(inicio);
    if (!cifras.empty() && cifras.size() <= max_cifras_leidas)
        cortar_en_grupos(cifras, destino);
}

// The decimal fraction. Leading zeros stay: they give the digits their places.
template <class Destino>
constexpr void cortar_decimales(std::string_view cifras, Destino &destino)
{
    const std::size_t n = cifras.size();
    const char *const c = cifras.data();
    if (n == 0 || n > max_cifras_leidas)
        return;
    if (n > 18) {
        // No fraction word is that small: read the digits like a whole number.
        cortar_en_grupos(cifras, destino);
        return;
    }
    if (n <= 3) {
        // Up to three digits are one group, and the fraction word is that of
        // their last place: "25" is twenty-five hundredths, "025" twenty-five
        // thousandths, "005" five thousandths, "123" a hundred and twenty-three
        // thousandths. Leading zeros only make the number smaller.
        const unsigned v = valor_grupo(c, n);
        destino.grupo(v, n, ranura_unidades);
        if (v != 0)
            destino.fraccion(Fraccion(int(Fraccion::Decimos) + int(n) - 1));
        return;
    }
    // Four to 18 digits: zeros on the right up to a whole number of groups,
    // then a millionth, billionth, ... word by the number of groups.
    const std::size_t grupos = (n + 2) / 3;
    const std::size_t ultimo = 3 * (grupos - 1);
    int ranura = ranura_unidades + int(grupos) - 1;
    unsigned con_palabras = 0;
    for (std::size_t i = 0; i < ultimo; i += 3, --ranura) {
        // Drawn fractions are mostly zeros before their last digits: skip them.
        if (const unsigned v = valor_tres(c + i)) {
            destino.grupo(v, 3, ranura);
            con_palabras = 1;
        }
    }
    const unsigned v = valor_con_ceros(c + ultimo, n - ultimo);
    destino.grupo(v, 3, ranura_unidades);
    if ((con_palabras | v) != 0)
        destino.fraccion(Fraccion(int(Fraccion::Millonesimos) + int(grupos) - 2));
}

} // namespace numwords
