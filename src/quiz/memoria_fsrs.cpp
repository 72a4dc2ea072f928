/*
 * Turns right and wrong answers into a stability and a difficulty, and those into a chance of
 * recall or a wait in days. primera_memoria starts a memory, repasar steps it on from the previous
 * one, and recuerdo and intervalo_dias read the same decay curve in opposite directions. No state
 * is kept between calls. The stability passed in must be above zero, because recuerdo divides by
 * it.
 */
#include "quiz/memoria_fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// FSRS-6's default weights w0 to w20.
constexpr std::array<double, 21> w = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

constexpr double estabilidad_minima = 0.001;
constexpr double estabilidad_maxima = 36500;
constexpr int intervalo_maximo = 36500;

// The grades FSRS is given.
constexpr int otra_vez = 1;
constexpr int bien = 3;
constexpr int facil = 4;

double decaimiento() { return -w[20]; }

// Chosen so that recall is 90% after `estabilidad` days.
double factor() { return std::pow(0.9, 1 / decaimiento()) - 1; }

// A miss gives w[4], 6.41; bien gives 2.12 and facil about -4.77, so a caller that needs a real
// difficulty clamps the result.
double dificultad_inicial(int nota)
{
    return w[4] - std::exp((nota - 1) * w[5]) + 1;
}

double acotar(double valor, double minimo, double maximo)
{
    return std::min(std::max(valor, minimo), maximo);
}

double siguiente_dificultad(double d, int nota)
{
    // Zero for a right answer; a miss gives 6.04, which the next line shrinks as d nears 10.
    const double cambio = -w[6] * (nota - 3);
    const double amortiguada = d + cambio * (10 - d) / 9;
    // A little back toward the difficulty of an easy first answer.
    const double revertida = w[7] * dificultad_inicial(facil) + (1 - w[7]) * amortiguada;
    return acotar(revertida, 1, 10);
}

} // namespace

MemoriaFsrs primera_memoria(bool acierto)
{
    const int nota = acierto ? bien : otra_vez;
    return {std::max(w[std::size_t(nota - 1)], 0.1), acotar(dificultad_inicial(nota), 1, 10)};
}

double recuerdo(const MemoriaFsrs &m, double dias)
{
    return std::pow(1 + factor() * std::max(dias, 0.0) / m.estabilidad, decaimiento());
}

MemoriaFsrs repasar(const MemoriaFsrs &m, int dias, bool acierto)
{
    const int nota = acierto ? bien : otra_vez;
    const double s = m.estabilidad;
    const double d = m.dificultad;
    double nueva;
    if (dias <= 0) {
        double aumento = std::pow(s, -w[19]) * std::exp(w[17] * (nota - 3 + w[18]));
        // At s = 2.31 the formula gives 0.99: without this floor a right answer would lower the
        // stability.
        if (acierto)
            aumento = std::max(aumento, 1.0);
        nueva = s * aumento;
    } else {
        const double r = recuerdo(m, dias);
        if (acierto) {
            nueva = s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9])
                                 * (std::exp((1 - r) * w[10]) - 1));
        } else {
            const double tras_olvido = w[11] * std::pow(d, -w[12])
                                       * (std::pow(s + 1, w[13]) - 1) * std::exp((1 - r) * w[14]);
            // However mild the formula for forgetting, a miss leaves at most about s / 1.05.
            nueva = std::min(std::max(s / std::exp(w[17] * w[18]), estabilidad_minima), tras_olvido);
        }
    }
    return {acotar(nueva, estabilidad_minima, estabilidad_maxima), siguiente_dificultad(d, nota)};
}

int intervalo_dias(const MemoriaFsrs &m, double retencion)
{
    const double dias = m.estabilidad / factor() * (std::pow(retencion, 1 / decaimiento()) - 1);
    // A retention of 0.9 gives back the stability, rounded: 2.3065 becomes 2 days.
    return int(acotar(std::round(dias), 1, intervalo_maximo));
}
