/*
 * Turns a figure into words by plain joining of texts, looking each word up in the shared tables.
 * The text is cut at the decimal comma, each part is cut into groups of three digits, and each
 * group gets its words and the scale word of its slot. Spaces pile up as the pieces fall and are
 * collapsed within each part before the joining words go on. The language is read from
 * numwords::idioma again at each lookup, so it must not change during a conversion.
 */
#include "referencia.h"

#include "numwords/tablas.h"

namespace referencia {

namespace {

using numwords::Idioma;

bool en_ingles()
{
    return numwords::idioma.load() == Idioma::EN;
}

const numwords::Palabras &palabras()
{
    return numwords::palabras(numwords::idioma.load());
}

// The value of a digit text; only short texts are ever read.
unsigned valor(std::string_view cifras)
{
    // An empty text gives 0. The conversion passes at most three digits at a time, so v stays
    // below 1000.
    unsigned v = 0;
    for (const char c : cifras) {
        if (c < '0' || c > '9')
            throw numwords::ErrorCifras("not a digit text: " + std::string(cifras));
        v = v * 10 + unsigned(c - '0');
    }
    return v;
}

} // namespace

std::string decenas_a_letras(std::string_view cifras)
{
    const unsigned v = valor(cifras);
    const numwords::Palabras &p = palabras();
    std::string unidad;
    std::string decena;
    if (v <= 15) {
        unidad = p.unidades[v];
    } else if (v <= 99) {
        // From 16 on, two tables share the work: 20 takes decenas[2], while 25 takes
        // decenas_enlace[2] and unidades[5].
        unidad = p.unidades[v % 10];
        decena = v % 10 == 0 ? p.decenas[v / 10] : p.decenas_enlace[v / 10];
    } else {
        return {};
    }
    // English puts the unit first below 20, so 16 is unidades[6] and then decenas_enlace[1]. Up to
    // 15 decena is empty and the order makes no difference.
    if (en_ingles() && v < 20)
        return unidad + decena;
    return decena + unidad;
}

std::string centenas_a_letras(std::string_view cifras)
{
    if (cifras == "000")
        return {};
    const std::string d = decenas_a_letras(cifras.substr(0, 1));
    std::string centena;
    // Cien is for Spanish 100 alone: 101 fails the zero test and takes the word from centenas, as
    // English does.
    if (d == "un" && valor(cifras.substr(1)) == 0)
        centena = "Cien";
    else if (!d.empty())
        centena = palabras().centenas[valor(cifras.substr(0, 1))];
    return ' ' + centena + ' ';
}

std::string grupo_a_letras(std::string_view cifras)
{
    switch (cifras.size()) {
    case 1:
    case 2:
        return valor(cifras) == 0 ? std::string() : decenas_a_letras(cifras);
    case 3:
        return centenas_a_letras(cifras) + decenas_a_letras(cifras.substr(1));
    default:
        return {};
    }
}

std::string grupo_con_escala(std::string_view cifras, int ranura)
{
    std::string r = grupo_a_letras(cifras);
    // In 1000 the group "1" gives "un mil", and "000" adds neither words nor scale.
    if (valor(cifras) != 0)
        r += ' ' + std::string(palabras().escalas.at(std::size_t(ranura)));
    return r;
}

namespace {

// Groups of three from the right, the first of one to three digits; the
// last group has the units slot, each one to its left a slot more.
std::string en_grupos(std::string_view cifras)
{
    const std::size_t n = cifras.size();
    // For 1001, n = 4 gives k = 1 and a first group of one digit, one slot above the units. An
    // empty text would wrap n - 1 around, so callers rule it out first.
    const std::size_t k = (n - 1) / 3;
    const std::size_t primero = n - 3 * k;
    std::string r = grupo_con_escala(cifras.substr(0, primero), numwords::ranura_unidades + int(k));
    for (std::size_t i = 0; i < k; ++i)
        r += grupo_con_escala(cifras.substr(primero + 3 * i, 3),
                              numwords::ranura_unidades + int(k - 1 - i));
    return r;
}

} // namespace

std::string entero_a_letras(std::string_view cifras)
{
    // Each character is checked before the length is looked at, so a bad one raises even in a text
    // too long for words.
    for (const char c : cifras)
        valor(std::string_view(&c, 1));
    const std::size_t inicio = cifras.find_first_not_of('0');
    if (inicio == std::string_view::npos)
        return {};
    // Leading zeros go first, so they do not count towards the 21 digits, which fill seven groups.
    cifras.remove_prefix(inicio);
    if (cifras.size() > 21)
        return {};
    return en_grupos(cifras);
}

std::string decimales_a_letras(std::string_view cifras)
{
    for (const char c : cifras)
        valor(std::string_view(&c, 1));
    const std::size_t n = cifras.size();
    const auto &fracciones = palabras().fracciones;
    using numwords::Fraccion;
    const auto palabra = [&](Fraccion f) { return std::string(fracciones[std::size_t(f)]); };
    if (n == 0 || n > 21)
        return {};
    // From 19 digits on no fraction word is added, and leading zeros stay as empty groups.
    if (n > 18)
        return en_grupos(cifras);
    if (n <= 3) {
        const std::string r = grupo_con_escala(cifras, numwords::ranura_unidades);
        if (r.empty())
            return r;
        // The word of the last place: tenths, hundredths or thousandths.
        return r + palabra(Fraccion(int(Fraccion::Decimos) + int(n) - 1));
    }
    // Zeros on the right fill the last group without changing the value: 0123 has n = 4 and m = 6,
    // so it reads as 012 and 300, and m / 3 = 2 picks Millonesimos.
    const std::size_t m = (n + 2) / 3 * 3;
    const std::string relleno = std::string(cifras) + std::string(m - n, '0');
    std::string r;
    for (std::size_t i = 0; i < m / 3; ++i)
        r += grupo_con_escala(std::string_view(relleno).substr(3 * i, 3),
                              numwords::ranura_unidades + int(m / 3 - 1 - i));
    if (r.empty())
        return r;
    // 10^-6 for six digits, each three more one fraction word further.
    return r + palabra(Fraccion(int(Fraccion::Millonesimos) + int(m / 3) - 2));
}

std::string colapsar_espacios(std::string_view texto)
{
    std::string r;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        r += texto[i];
        if (texto[i] == ' ' && i + 1 < texto.size() && texto[i + 1] == ' ')
            ++i;
    }
    return r;
}

std::string numero_a_letras(std::string_view cifras)
{
    const std::size_t coma = cifras.find(',');
    // Without a comma substr takes the whole text. A second comma stays in the fraction, where the
    // digit check raises ErrorCifras.
    const std::string entero = colapsar_espacios(entero_a_letras(cifras.substr(0, coma)));
    std::string fraccion;
    if (coma != std::string_view::npos)
        fraccion = colapsar_espacios(decimales_a_letras(cifras.substr(coma + 1)));
    if (fraccion.empty())
        return entero + (en_ingles() ? " units" : " unidades");
    return entero + (en_ingles() ? " units with " : " unidades con ") + fraccion;
}

} // namespace referencia
