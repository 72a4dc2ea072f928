#pragma once

#include "numwords/numero_a_letras.h"

#include <string>
#include <string_view>

// The conversion written step by step, one text operation after another, the
// way the rules read: groups, whole parts and fractions with their spaces
// exactly as they fall, then the collapse of doubled spaces and the joining
// words. It shares nothing with the engine but the word tables, so comparing
// the two catches a fault in either. Slow on purpose; tests only.
// Every operation looks its words up by numwords::idioma. A digit text with
// anything but digits raises numwords::ErrorCifras.
namespace referencia {

// One or two digits: the words of 0 to 99 with no spaces around them.
std::string decenas_a_letras(std::string_view cifras);

// Three digits: the hundreds word framed by one space on each side, so a
// group with no hundreds gives two spaces; "000" gives nothing.
std::string centenas_a_letras(std::string_view cifras);

// One to three digits: the words of the group; any other length gives nothing.
std::string grupo_a_letras(std::string_view cifras);

// The group's words, one space and the scale word of the slot (8 to 14); an
// all-zero group gives nothing, not even its scale word.
std::string grupo_con_escala(std::string_view cifras, int ranura);

// The whole part in words, doubled spaces kept.
std::string entero_a_letras(std::string_view cifras);

// The decimal fraction in words with its fraction word, doubled spaces kept.
std::string decimales_a_letras(std::string_view cifras);

// One pass from the left: each pair of adjacent spaces becomes one space, so a
// run of r spaces becomes (r + 1) / 2 of them.
std::string colapsar_espacios(std::string_view texto);

// The complete conversion: figures with at most one decimal comma in, the
// words of the language of idioma with its joining words out.
std::string numero_a_letras(std::string_view cifras);

} // namespace referencia
