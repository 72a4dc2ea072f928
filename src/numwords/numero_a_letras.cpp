#include "numwords/numero_a_letras.h"

#include "numwords/corte_en_grupos.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace numwords {

std::atomic<Idioma> idioma{Idioma::ES};

namespace {

// The bad text as the message shows it: control bytes as '?', and a long text
// cut (on a character boundary) so that a runaway line cannot flood the message.
std::string texto_citado(std::string_view texto)
{
    constexpr std::size_t mostrados = 40;
    std::size_t largo = texto.size();
    const bool cortado = largo > mostrados;
    if (cortado) {
        largo = mostrados;
        while (largo > 0 && (static_cast<unsigned char>(texto[largo]) & 0xC0) == 0x80)
            --largo;
    }
    std::string r;
    r.reserve(largo + 8);
    r += '\'';
    for (std::size_t i = 0; i < largo; ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        r += c < 0x20 || c == 0x7F ? '?' : char(c);
    }
    if (cortado)
        r += "…";
    r += '\'';
    return r;
}

// Raises ErrorCifras naming the text and the 0-based position of the bad byte.
[[noreturn]] void rechazar_cifras(std::string_view texto, std::size_t posicion)
{
    const std::string donde = std::to_string(posicion + 1);
    if (texto[posicion] == ',')
        throw ErrorCifras(texto_citado(texto)
                          + " no es un número en cifras: sobra la coma de la posición " + donde);
    throw ErrorCifras(texto_citado(texto) + " no es un número en cifras: la posición " + donde
                      + " no es una cifra ni la coma decimal");
}

// Words built at compile time into a record of fixed size.
template <std::size_t N>
struct Texto
{
    char datos[N]{};
    std::size_t largo = 0;

    constexpr Texto &operator+=(std::string_view texto)
    {
        if (texto.size() > N - largo)
            throw std::logic_error("palabras fuera de medida");
        for (char c : texto)
            datos[largo++] = c;
        return *this;
    }
    constexpr std::string_view vista() const { return {datos, largo}; }
};

// The words of a group ready to copy, and the count of spaces after them,
// which the writer holds back. A group of three digits always starts with
// one space: the two of a group with no hundreds digit, collapsed, since
// nothing but a scale word or the start ever precedes a group. Records are
// copied whole with one fixed-size copy into the writer's own room, so a few
// bytes of junk follow the words there, which the next copy overwrites.
struct PiezaGrupo
{
    char texto[30];
    unsigned char largo;
    unsigned char despues;
};
static_assert(sizeof(PiezaGrupo) == 32);

// A fraction word, whose leading spaces join those held back before it.
struct PiezaFraccion
{
    char texto[30];
    unsigned char largo;
    unsigned char antes;
};
static_assert(sizeof(PiezaFraccion) == 32);

// A scale word with the space before it; the units slot has no word, and its
// space is held back with those after the group (retener keeps them).
struct PiezaEscala
{
    char texto[13];
    unsigned char largo;
    unsigned char espacio;
    unsigned char retener;
};
static_assert(sizeof(PiezaEscala) == 16);

template <std::size_t N>
constexpr unsigned char copiar(char (&destino)[N], std::string_view texto)
{
    Texto<N> t;
    t += texto;
    for (std::size_t i = 0; i < t.largo; ++i)
        destino[i] = t.datos[i];
    return static_cast<unsigned char>(t.largo);
}

// 0 to 99 with no spaces around them: "veinti" + "cinco", but English 16 to
// 19 put the units first ("six" + "teen").
constexpr Texto<30> decenas(unsigned v, const Palabras &p)
{
    Texto<30> r;
    if (v <= 15)
        return r += p.unidades[v];
    const std::string_view unidad = p.unidades[v % 10];
    const std::string_view decena = v % 10 == 0 ? p.decenas[v / 10] : p.decenas_enlace[v / 10];
    if (p.unidades_antes_de_enlace_bajo_veinte && v < 20)
        return (r += unidad) += decena;
    return (r += decena) += unidad;
}

// A group of one or two digits (tres false) or of three, value v; "000"
// and the like are never written.
constexpr PiezaGrupo pieza_grupo(unsigned v, bool tres, const Palabras &p)
{
    PiezaGrupo r{};
    if (v == 0)
        return r;
    Texto<30> t;
    const unsigned centena = v / 100;
    const unsigned resto = v % 100;
    if (tres)
        t += " ";
    if (centena != 0) {
        // A group of exactly one hundred is "Cien", capital C included, in
        // the language whose 1 is "un".
        t += centena == 1 && resto == 0 && p.unidades[1] == "un" ? "Cien" : p.centenas[centena];
        if (resto != 0)
            t += " ";
    }
    t += decenas(resto, p).vista();
    r.largo = copiar(r.texto, t.vista());
    // A group ending in "00" keeps the space that stood after its hundreds.
    r.despues = tres && resto == 0 ? 1 : 0;
    return r;
}

constexpr PiezaFraccion pieza_fraccion(std::string_view palabra)
{
    PiezaFraccion r{};
    const std::size_t antes = palabra.find_first_not_of(' ');
    if (antes > 2 || palabra.find(' ', antes) != std::string_view::npos)
        throw std::logic_error("palabra de fraccion fuera de medida");
    r.largo = copiar(r.texto, palabra.substr(antes));
    r.antes = static_cast<unsigned char>(antes);
    return r;
}

constexpr PiezaEscala pieza_escala(std::string_view palabra)
{
    PiezaEscala r{};
    r.largo = copiar(r.texto, palabra);
    r.espacio = palabra.empty() ? 0 : 1;
    r.retener = palabra.empty() ? 0xFF : 0;
    return r;
}

// Every group of one language, precomputed.
struct Piezas
{
    // "000" to "999", then "0" to "99" as groups of one or two digits.
    std::array<PiezaGrupo, 1100> grupos;
    std::array<PiezaFraccion, 8> fracciones;
    // By slot; slots 0 to 7 stay empty and stand for "no scale word at all".
    std::array<PiezaEscala, 15> escalas;
};

constexpr std::size_t cortos = 1000;

constexpr Piezas construir_piezas(const Palabras &p)
{
    Piezas r{};
    for (unsigned v = 0; v < 1000; ++v) {
        r.grupos[v] = pieza_grupo(v, true, p);
        if (v < 100)
            r.grupos[cortos + v] = pieza_grupo(v, false, p);
    }
    for (std::size_t f = 0; f < r.fracciones.size(); ++f)
        r.fracciones[f] = pieza_fraccion(p.fracciones[f]);
    for (std::size_t s = ranura_unidades; s < r.escalas.size(); ++s)
        r.escalas[s] = pieza_escala(p.escalas[s]);
    return r;
}

constexpr Piezas piezas_es = construir_piezas(palabras_es);
constexpr Piezas piezas_en = construir_piezas(palabras_en);

// Writes the pieces of a walk and collapses doubled spaces on the way: the
// spaces after a text are held back until the next text shows how long the
// run is, then (run + 1) / 2 of them are written, as the collapse does. No
// branches on the digits: drawn figures are random, so a predictor could
// not guess them.
struct Escritor
{
    const Piezas &piezas;
    char *p;
    unsigned pendientes = 0;

    // A group with its scale word. Before a group stands the start or a
    // scale word, never a held-back space; after it at most one space, which
    // the space before the scale word absorbs. The units slot has no word, so
    // the run goes on. A zero group writes nothing and takes no scale word.
    void grupo(unsigned valor, std::size_t cifras, int ranura)
    {
        const PiezaGrupo &g = piezas.grupos[valor + cortos * (cifras != 3)];
        std::memcpy(p, &g, sizeof g);
        p += g.largo;
        const PiezaEscala &e = piezas.escalas[std::size_t(ranura) * (valor != 0)];
        *p = ' ';
        p += e.espacio;
        std::memcpy(p, &e, sizeof e);
        p += e.largo;
        pendientes = (g.despues + 1u) & e.retener;
    }
    // Runs before a fraction word reach four spaces at most (one after the
    // group, one from the units slot, two of the word), so two are written.
    void fraccion(Fraccion orden)
    {
        const PiezaFraccion &f = piezas.fracciones[std::size_t(orden)];
        std::memcpy(p, "  ", 2);
        p += (pendientes + f.antes + 1) / 2;
        std::memcpy(p, &f, sizeof f);
        p += f.largo;
        pendientes = 0;
    }
    void terminar()
    {
        *p = ' ';
        p += (pendientes + 1) / 2;
        pendientes = 0;
    }
};

// The joining words. Those that end the words when there is no fraction are
// the start of those that come before a fraction (" unidades" and
// " unidades con "), so the longer ones are always written and cut if need be.
struct Union
{
    char texto[16];
    std::size_t con_fraccion;
    std::size_t sin_fraccion;
};

constexpr Union unir(std::string_view con_fraccion, std::string_view sin_fraccion)
{
    if (con_fraccion.size() > sizeof(Union::texto) || !con_fraccion.starts_with(sin_fraccion))
        throw std::logic_error("union de partes fuera de medida");
    Union r{};
    for (std::size_t i = 0; i < con_fraccion.size(); ++i)
        r.texto[i] = con_fraccion[i];
    r.con_fraccion = con_fraccion.size();
    r.sin_fraccion = sin_fraccion.size();
    return r;
}

constexpr Union union_es = unir(" unidades con ", " unidades");
constexpr Union union_en = unir(" units with ", " units");

// The longest words a part can give: every slot with its longest group and
// its scale word, and the space held back at the end.
constexpr std::size_t parte_mas_larga(const Piezas &piezas)
{
    std::size_t grupo = 0;
    for (const PiezaGrupo &g : piezas.grupos)
        grupo = g.largo > grupo ? g.largo : grupo;
    std::size_t r = 1;
    for (std::size_t s = ranura_unidades; s <= std::size_t(ranura_mayor); ++s)
        r += grupo + piezas.escalas[s].espacio + piezas.escalas[s].largo;
    return r;
}

// The longest words any figures can give: two parts, the joining words and
// the longest fraction word with its spaces.
constexpr std::size_t letras_mas_largas(const Piezas &piezas, const Union &u)
{
    std::size_t fraccion = 0;
    for (const PiezaFraccion &f : piezas.fracciones)
        fraccion = f.largo > fraccion ? f.largo : fraccion;
    return 2 * parte_mas_larga(piezas) + u.con_fraccion + 2 + fraccion;
}

static_assert(letras_mas_largas(piezas_es, union_es) <= capacidad_letras);
static_assert(letras_mas_largas(piezas_en, union_en) <= capacidad_letras);

// The writer's own room: the longest words and one whole record copied at
// their end.
constexpr std::size_t capacidad_trabajo = capacidad_letras + sizeof(PiezaGrupo);
static_assert(sizeof(PiezaGrupo) >= sizeof(PiezaEscala)
              && sizeof(PiezaGrupo) >= sizeof(PiezaFraccion)
              && sizeof(PiezaGrupo) >= sizeof(Union::texto));

// Bit 7 of each byte of x set where the byte is not a digit: a digit less
// '0' is 0 to 9, and adding 0x76 to the low seven bits of any other byte
// reaches bit 7 without carrying into the next byte.
inline std::uint64_t no_cifras(std::uint64_t x)
{
    constexpr std::uint64_t bits7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t menos_cero = x ^ 0x3030303030303030u;
    return (((menos_cero & bits7) + 0x7676767676767676u) | menos_cero) & ~bits7;
}

// The byte arithmetic below takes the first byte of a text as the lowest.
static_assert(std::endian::native == std::endian::little);

inline std::uint64_t leer8(const char *c)
{
    std::uint64_t x;
    std::memcpy(&x, c, sizeof x);
    return x;
}

// The position of the one decimal comma, or npos; ErrorCifras for anything
// that is not a digit or is a second comma. Eight bytes at a time: it counts
// the bytes that are not digits (none, one or more) and keeps where the
// first stands, without branching on what the bytes hold.
std::size_t buscar_coma(std::string_view cifras)
{
    const char *const c = cifras.data();
    const std::size_t n = cifras.size();
    unsigned otras = 0; // 0, 1 or more than 1 bytes that are not digits
    std::size_t donde = 0;
    const auto revisar = [&](std::uint64_t x, std::size_t desde) {
        const std::uint64_t m = no_cifras(x);
        const std::size_t aqui
            = desde + std::size_t(std::countr_zero(m | (std::uint64_t(1) << 63))) / 8;
        donde = otras == 0 ? aqui : donde;
        otras += unsigned(m != 0) + unsigned((m & (m - 1)) != 0);
    };
    constexpr std::uint64_t ceros = 0x3030303030303030u;
    if (n >= 8) {
        std::size_t i = 0;
        do {
            revisar(leer8(c + i), i);
            i += 8;
        } while (i + 8 <= n);
        // The last bytes (maybe none): read the last eight, drop those
        // already seen and fill the top with '0'.
        const std::size_t quedan = n - i;
        revisar(((leer8(c + n - 8) >> (8 * (7 - quedan))) >> 8) | (ceros << (8 * quedan)), i);
    } else if (n > 0) {
        // Fewer than eight: read them in two overlapping halves, or by bytes.
        std::uint64_t x;
        if (n >= 4) {
            std::uint32_t izquierda;
            std::uint32_t derecha;
            std::memcpy(&izquierda, c, 4);
            std::memcpy(&derecha, c + n - 4, 4);
            x = izquierda | std::uint64_t(derecha) << (8 * (n - 4));
        } else {
            x = std::uint64_t(static_cast<unsigned char>(c[0]))
                | std::uint64_t(static_cast<unsigned char>(c[n / 2])) << (8 * (n / 2))
                | std::uint64_t(static_cast<unsigned char>(c[n - 1])) << (8 * (n - 1));
        }
        revisar(x | (ceros << (8 * n)), 0);
    }
    if (otras == 0)
        return std::string_view::npos;
    if (otras > 1 || c[donde] != ',') {
        std::size_t primera = std::string_view::npos;
        for (std::size_t i = 0; i < n; ++i) {
            if (cifra(c[i]) > 9 && (c[i] != ',' || primera != std::string_view::npos))
                rechazar_cifras(cifras, i);
            if (c[i] == ',')
                primera = i;
        }
    }
    return donde;
}

// Writes the words into the writer's own room, which has capacidad_trabajo
// bytes, and returns their length.
std::size_t escribir_en(std::string_view cifras, char *letras, const Union &u)
{
    const std::size_t coma = buscar_coma(cifras);
    const std::string_view entero = cifras.substr(0, coma);
    const std::string_view decimales
        = coma == std::string_view::npos ? std::string_view() : cifras.substr(coma + 1);

    // idioma is read once per conversion: the language changes only between
    // conversions, never during one, so this equals a lookup per word.
    const Piezas &piezas
        = idioma.load(std::memory_order_relaxed) == Idioma::EN ? piezas_en : piezas_es;

    Escritor escritor{piezas, letras};
    cortar_entero(entero, escritor);
    escritor.terminar();

    // The joining words are not collapsed with what stands around them.
    char *const tras_entero = escritor.p;
    std::memcpy(tras_entero, u.texto, sizeof u.texto);
    char *const fraccion = tras_entero + u.con_fraccion;
    escritor.p = fraccion;
    cortar_decimales(decimales, escritor);
    escritor.terminar();
    return escritor.p == fraccion ? std::size_t(tras_entero - letras) + u.sin_fraccion
                                  : std::size_t(escritor.p - letras);
}

// Copies only the words out of the writer's room, so the caller's text gets
// nothing past them.
std::size_t escribir_letras(std::string_view cifras, char *letras, const Union &u)
{
    char trabajo[capacidad_trabajo];
    const std::size_t largo = escribir_en(cifras, trabajo, u);
    std::memcpy(letras, trabajo, largo);
    return largo;
}

void numero_a_letras(std::string &cifras, const Union &u)
{
    char trabajo[capacidad_trabajo];
    cifras.assign(trabajo, escribir_en(cifras, trabajo, u));
}

} // namespace

void cargar_tablas()
{
    // The tables and every precomputed group are built at compile time.
}

std::size_t escribir_letras_es(std::string_view cifras, char *letras)
{
    return escribir_letras(cifras, letras, union_es);
}

std::size_t escribir_letras_en(std::string_view cifras, char *letras)
{
    return escribir_letras(cifras, letras, union_en);
}

void numero_a_letras_es(std::string &cifras)
{
    numero_a_letras(cifras, union_es);
}

void numero_a_letras_en(std::string &cifras)
{
    numero_a_letras(cifras, union_en);
}

} // namespace numwords
