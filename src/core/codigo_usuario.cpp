#include "core/codigo_usuario.h"

#include <string>

// A text of at most 8 characters is its own code. A longer one is lower-cased
// (A to Z only) and four characters are replaced: the 2nd and 4th from the
// start and the 2nd and 4th from the end (never the same character once the
// text is longer than 8). Each becomes the letter `shift` places after its own
// lower-cased character, wrapping from "z" to "a", where
// shift = 1 + length % 25 (never 0, so a letter always changes). A character
// that is not a letter a to z counts as letter number (its code point % 26),
// so the four positions always end up as letters. Lengths count characters
// (code points), so an emoji is one character and is never split.
QString codigo_usuario(const QString &texto)
{
    constexpr qsizetype longitud_minima = 8;

    std::u32string letras = texto.toStdU32String();
    const qsizetype n = qsizetype(letras.size());
    if (n <= longitud_minima)
        return texto;

    for (char32_t &c : letras) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    const char32_t desplazamiento = 1 + char32_t(n % 25);
    for (const qsizetype posicion : {qsizetype(1), qsizetype(3), n - 2, n - 4}) {
        char32_t &c = letras[size_t(posicion)];
        const char32_t numero = (c >= 'a' && c <= 'z') ? c - 'a' : c % 26;
        c = 'a' + (numero + desplazamiento) % 26;
    }
    return QString::fromStdU32String(letras);
}
