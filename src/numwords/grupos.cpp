/*
 * Turns digit texts into words and words the error for a text that is not all digits. Whole parts
 * and decimals are checked first, then cut into groups whose words a TextoDeGrupos appends;
 * doubled spaces stay until colapsar_espacios is called. The overloads without tables look up the
 * current language and forward.
 */
#include "numwords/grupos.h"

namespace numwords {

namespace {

const Palabras &palabras_actuales()
{
    // Read once per call, so a conversion keeps one language to its end even if idioma changes
    // meanwhile.
    return palabras(idioma.load(std::memory_order_relaxed));
}

// The bad text as the message shows it: control bytes as '?', and a long text
// cut (on a character boundary) so that a runaway line cannot flood the message.
std::string texto_citado(std::string_view texto)
{
    constexpr std::size_t mostrados = 40;
    std::size_t largo = texto.size();
    const bool cortado = largo > mostrados;
    if (cortado) {
        largo = mostrados;
        // Steps back while the first byte left out continues a UTF-8 character: an "ñ" in bytes 39
        // and 40 is dropped whole and 39 bytes remain.
        while (largo > 0 && (static_cast<unsigned char>(texto[largo]) & 0xC0) == 0x80)
            --largo;
    }
    std::string r;
    r.reserve(largo + 8);
    r += '\'';
    for (std::size_t i = 0; i < largo; ++i) {
        // Unsigned, because where char is signed the bytes of accented letters would be negative
        // and turn into '?'.
        const auto c = static_cast<unsigned char>(texto[i]);
        r += c < 0x20 || c == 0x7F ? '?' : char(c);
    }
    if (cortado)
        r += "…";
    r += '\'';
    return r;
}

} // namespace

void rechazar_cifras(std::string_view texto, std::size_t posicion)
{
    const std::string donde = std::to_string(posicion + 1);
    if (texto[posicion] == ',')
        throw ErrorCifras(texto_citado(texto)
                          + " no es un número en cifras: sobra la coma de la posición " + donde);
    throw ErrorCifras(texto_citado(texto) + " no es un número en cifras: la posición " + donde
                      + " no es una cifra ni la coma decimal");
}

std::string entero_a_letras(std::string_view cifras, const Palabras &p)
{
    // Called only for its check: the cut does arithmetic on the characters without testing them.
    valor_cifras(cifras);
    TextoDeGrupos destino{p, {}};
    cortar_entero(cifras, destino);
    return destino.texto;
}

std::string decimales_a_letras(std::string_view cifras, const Palabras &p)
{
    valor_cifras(cifras);
    TextoDeGrupos destino{p, {}};
    cortar_decimales(cifras, destino);
    return destino.texto;
}

std::string colapsar_espacios(std::string_view texto)
{
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        r += texto[i];
        // Skips the second space of a pair, so three spaces become two: the first is kept, the
        // second skipped, the third kept.
        if (texto[i] == ' ' && i + 1 < texto.size() && texto[i + 1] == ' ')
            ++i;
    }
    return r;
}

std::string decenas_a_letras(std::string_view cifras)
{
    return decenas_a_letras(cifras, palabras_actuales()).texto();
}

std::string centenas_a_letras(std::string_view cifras)
{
    return centenas_a_letras(cifras, palabras_actuales()).texto();
}

std::string grupo_a_letras(std::string_view cifras)
{
    return grupo_a_letras(cifras, palabras_actuales()).texto();
}

std::string grupo_con_escala(std::string_view cifras, int ranura)
{
    return grupo_con_escala(cifras, ranura, palabras_actuales()).texto();
}

std::string entero_a_letras(std::string_view cifras)
{
    return entero_a_letras(cifras, palabras_actuales());
}

std::string decimales_a_letras(std::string_view cifras)
{
    return decimales_a_letras(cifras, palabras_actuales());
}

} // namespace numwords
