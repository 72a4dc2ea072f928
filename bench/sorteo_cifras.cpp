/*
 * Draws random figures as text by taking the orders of magnitude in turn, filling each one's whole
 * and decimal digits within its limits, and shuffling the result. Draws and shuffle share one
 * generator, so count and seed together fix the list.
 */
#include "sorteo_cifras.h"

#include "quiz/ordenes_magnitud.h"

#include <algorithm>
#include <random>

namespace bench {

namespace {

// Any digit may come first, so figures can start with zeros.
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
        const OrdenMagnitud &orden = ordenes_magnitud[i % ordenes_magnitud.size()];
        std::string cifras;
        poner_digitos(cifras, orden.cifras_enteras_min, orden.cifras_enteras_max, azar);
        if (*orden.inicio_decimal) {
            cifras += orden.inicio_decimal;
            poner_digitos(cifras, orden.cifras_decimales_min, orden.cifras_decimales_max, azar);
            // A fraction never ends in 0; one of zeros only goes with its comma.
            while (cifras.back() == '0')
                cifras.pop_back();
            // Only the comma goes here, so zeros of the whole part survive: "80,00" becomes "80,"
            // and then "80".
            while (cifras.back() == ',')
                cifras.pop_back();
        }
        r.push_back(std::move(cifras));
    }
    std::shuffle(r.begin(), r.end(), azar);
    return r;
}

} // namespace bench
