#pragma once

#include "numwords/numero_a_letras.h"

#include <array>
#include <string_view>

// The word tables of the number-to-words engine, constant data built into the
// program. Every entry is plain ASCII except the Spanish fraction words.
namespace numwords {

using TablaPalabras = std::array<std::string_view, 16>;
using TablaEscalas = std::array<std::string_view, 15>;
using TablaFracciones = std::array<std::string_view, 8>;

// Spanish writes 1 as "un" everywhere: "veintiun", "un mil", "un millones".
inline constexpr TablaPalabras unidades_es{
    "", "un", "dos", "tres", "cuatro", "cinco", "seis", "siete",
    "ocho", "nueve", "diez", "once", "doce", "trece", "catorce", "quince"};
inline constexpr TablaPalabras unidades_en{
    "", "one", "two", "three", "four", "five", "six", "seven",
    "eight", "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen"};

// Tens joined to a units word that follows with no space ("veinti" + "cinco");
// English 16 to 19 put the units word first ("eight" + "teen").
inline constexpr TablaPalabras decenas_enlace_es{
    "", "dieci", "veinti", "treinti", "cuarenti", "cincuenti", "sesenti", "setenti",
    "ochenti", "noventi", "", "", "", "", "", ""};
inline constexpr TablaPalabras decenas_enlace_en{
    "", "teen", "twenty-", "thirty-", "forty-", "fifty-", "sixty-", "seventy-",
    "eighty-", "ninety-", "", "", "", "", "", ""};

// Tens with a units digit of 0.
inline constexpr TablaPalabras decenas_es{
    "", "", "veinte", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta",
    "ochenta", "noventa", "", "", "", "", "", ""};
inline constexpr TablaPalabras decenas_en{
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy",
    "eighty", "ninety", "", "", "", "", "", ""};

// Hundreds; a Spanish group of exactly one hundred reads "Cien" instead.
inline constexpr TablaPalabras centenas_es{
    "", "ciento", "doscientos", "trescientos", "cuatrocientos", "quinientos", "seiscientos",
    "setecientos", "ochocientos", "novecientos", "", "", "", "", "", ""};
inline constexpr TablaPalabras centenas_en{
    "", "one hundred", "two hundred", "three hundred", "four hundred", "five hundred",
    "six hundred", "seven hundred", "eight hundred", "nine hundred", "", "", "", "", "", ""};

// Scale words by slot: 0 to 7 name the fraction orders 10^-18 to 10^-1 and are
// never read by a conversion, 8 is the units, each slot above is 1000 times more.
// Spanish scale words stay plural after "un" ("un millones").
inline constexpr TablaEscalas escalas_es{
    "trillonesimos", "milbillonesimos", "billonesimos", "milmillonésimos", "millonésimos",
    "milésimos", "centésimos", "décimos", "", "mil", "millones", "millardos", "billones",
    "mil billones", "trillones"};
inline constexpr TablaEscalas escalas_en{
    "quintillionth", "quadrillionth", "trillionth", "billionth", "millionth", "thousandth",
    "hundreth", "tenth", "", "thousand", "million", "billion", "trillion", "quadrillion",
    "quintillion"};

inline constexpr int ranura_unidades = 8;
inline constexpr int ranura_mayor = 14;

// The fraction word that ends a decimal fraction, by order.
enum class Fraccion : unsigned char {
    Decimos, Centesimos, Milesimos, Millonesimos, Milmillonesimos, Billonesimos,
    Milbillonesimos, Trillonesimos
};

// Each fraction word carries its leading spaces: two for the English tenth,
// hundredth and thousandth, one for all others.
inline constexpr TablaFracciones fracciones_es{
    " décimos", " centésimos", " milésimos", " millonésimos", " milmillonésimos",
    " billonesimos", " milbillonesimos", " trillonesimos"};
inline constexpr TablaFracciones fracciones_en{
    "  tenth", "  hundredth", "  thousandth", " millionth", " billionth", " trillionth",
    " quuadrillionth", " quintillionth"};

// The tables of one language, as the conversions look them up.
struct Palabras
{
    const TablaPalabras &unidades;
    const TablaPalabras &decenas_enlace;
    const TablaPalabras &decenas;
    const TablaPalabras &centenas;
    const TablaEscalas &escalas;
    const TablaFracciones &fracciones;
    // English reads 16 to 19 units first: "six" + "teen".
    bool unidades_antes_de_enlace_bajo_veinte;
};

inline constexpr Palabras palabras_es{unidades_es, decenas_enlace_es, decenas_es, centenas_es,
                                      escalas_es, fracciones_es, false};
inline constexpr Palabras palabras_en{unidades_en, decenas_enlace_en, decenas_en, centenas_en,
                                      escalas_en, fracciones_en, true};

constexpr const Palabras &palabras(Idioma de)
{
    return de == Idioma::EN ? palabras_en : palabras_es;
}

} // namespace numwords
