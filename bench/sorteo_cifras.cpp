#include "sorteo_cifras.h"

#include <algorithm>
#include <random>

namespace bench {

namespace {

// Each order: a whole part of a random number of digits, then for the
// fractions a fixed start ("," or ",0" and the fixed zeros) and random digits.
struct Orden
{
    int enteras_min;
    int enteras_max;
    const char *inicio_decimal;
    int decimales_min;
    int decimales_max;
};

constexpr Orden ordenes[14] = {
    {1, 3, ",000000000000000", 1, 3},   // 10^-18
    {1, 5, ",000000000000", 1, 3},      // 10^-15
    {1, 5, ",000000000", 1, 3},         // 10^-12
    {1, 5, ",000000", 1, 3},            // 10^-9
    {1, 5, ",000", 1, 3},               // 10^-6
    {1, 5, ",", 3, 3},                  // 10^-3
    {1, 5, ",0", 2, 2},                 // 10^-2
    {1, 5, ",", 1, 1},                  // 10^-1
    {4, 6, "", 0, 0},                   // thousands
    {7, 9, "", 0, 0},                   // millions
    {10, 12, "", 0, 0},                 // 10^9
    {13, 15, "", 0, 0},                 // 10^12
    {16, 18, "", 0, 0},                 // 10^15
    {19, 21, "", 0, 0},                 // 10^18
};

void poner_digitos(std::string &cifras, int min, int max, std::mt19937_64 &azar)
{
    const int n = std::uniform_int_distribution<int>(min, max)(azar);
    std::uniform_int_distribution<int> digito(0, 9);
    for (int i = 0; i < n; ++i)
        cifras += char('0' + digito(azar));
}

} // namespace

std::vector<std::string> sortear_cifras(std::size_t cuantas, std::uint64_t semilla)
{
    std::mt19937_64 azar(semilla);
    std::vector<std::string> r;
    r.reserve(cuantas);
    for (std::size_t i = 0; i < cuantas; ++i) {
        const Orden &orden = ordenes[i % 14];
        std::string cifras;
        poner_digitos(cifras, orden.enteras_min, orden.enteras_max, azar);
        if (*orden.inicio_decimal) {
            cifras += orden.inicio_decimal;
            poner_digitos(cifras, orden.decimales_min, orden.decimales_max, azar);
            // A fraction never ends in 0; one of zeros only goes with its comma.
            while (cifras.back() == '0')
                cifras.pop_back();
            while (cifras.back() == ',')
                cifras.pop_back();
        }
        r.push_back(std::move(cifras));
    }
    std::shuffle(r.begin(), r.end(), azar);
    return r;
}

} // namespace bench
