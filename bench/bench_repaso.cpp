// Review against uniform draws, with a simulated learner whose model stays
// exactly as fixed here so the figures mean the same thing every run:
// 200 pupils, 30 days, one session a day of 20 answers 1.5 minutes apart.
// Each pupil practises N skills. A skill's recall t days after its last
// answer is R = exp(-t/S), S starting at 0.5 day; a skill never seen is
// answered right with probability 0.5 and that first answer leaves S at 0.5;
// after that the answer is right with probability R, a right answer at recall
// R multiplies S by 1 + 2(1 - R) and a wrong one halves S (never below 0.5).
// At day 30, at the time of the next session, it prints the mean recall over
// the N skills (a skill never seen has none: 0) for the review rounds and
// for uniform draws over the same skills, same seeds, and their ratio.
// The review side is the program's own planner and rounds, driven by a
// simulated clock.
#include "quiz/planificador_repaso.h"
#include "quiz/ronda_repaso.h"

#include <cmath>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <random>

namespace {

constexpr int alumnos = 200;
constexpr int dias = 30;
constexpr int respuestas_por_dia = 20;
constexpr Instante separacion = 1.5 / (24 * 60);
constexpr Instante hora_de_sesion = 0.5; // midday on the review clock, far from its change of day
constexpr std::uint64_t semilla_fija = 20240607;

// The simulated learner.
class Aprendiz
{
public:
    explicit Aprendiz(std::uint64_t semilla) : m_azar(semilla) {}

    bool responder(Habilidad h, Instante t)
    {
        const double u = std::uniform_real_distribution<double>(0, 1)(m_azar);
        const auto [it, nueva] = m_memoria.try_emplace(h);
        Memoria &m = it->second;
        bool bien;
        if (nueva) {
            bien = u < 0.5;
        } else {
            const double r = std::exp(-(t - m.ultima) / m.estabilidad);
            bien = u < r;
            m.estabilidad = bien ? m.estabilidad * (1 + 2 * (1 - r)) : std::max(0.5, m.estabilidad / 2);
        }
        m.ultima = t;
        return bien;
    }

    double recuerdo_medio(const QList<Habilidad> &habilidades, Instante t) const
    {
        double suma = 0;
        for (const Habilidad &h : habilidades) {
            const auto it = m_memoria.find(h);
            if (it != m_memoria.end())
                suma += std::exp(-(t - it->second.ultima) / it->second.estabilidad);
        }
        return suma / double(habilidades.size());
    }

private:
    struct Memoria {
        double estabilidad = 0.5;
        Instante ultima = 0;
    };
    std::mt19937_64 m_azar;
    std::map<Habilidad, Memoria> m_memoria;
};

// The draws' own source: from the same seed as the learner, but apart from it.
FuenteAzar fuente(std::uint64_t semilla)
{
    return fuente_azar_con_semilla(semilla ^ 0x9e3779b97f4a7c15);
}

// N skills, five of each order in turn (the next order's when one has fewer),
// whole and fraction orders alternating.
QList<Habilidad> habilidades_practicadas(int n)
{
    const int ordenes[] = {9, 5, 10, 3, 8, 6, 11, 0, 12, 1, 13, 2, 4, 7};
    QList<Habilidad> elegidas;
    QList<Habilidad> sobrantes;
    for (const int orden : ordenes) {
        const QList<Habilidad> del_orden = habilidades_del_orden(orden);
        elegidas.append(del_orden.mid(0, 5));
        sobrantes.append(del_orden.mid(5));
    }
    elegidas.append(sobrantes);
    return elegidas.mid(0, n);
}

Instante momento(int dia, int respuesta)
{
    return dia + hora_de_sesion + respuesta * separacion;
}

double con_repaso(const QList<Habilidad> &habilidades, std::uint64_t semilla)
{
    Aprendiz aprendiz(semilla);
    PlanificadorRepaso planificador;
    const FuenteAzar azar = fuente(semilla);
    for (int dia = 0; dia < dias; ++dia) {
        std::optional<RondaRepaso> ronda;
        for (int i = 0; i < respuestas_por_dia; ++i) {
            if (!ronda || ronda->terminada())
                ronda.emplace(planificador, habilidades, azar);
            const Instante t = momento(dia, i);
            const Habilidad h = *ronda->siguiente_habilidad(t);
            planificador.anotar(h, t, aprendiz.responder(h, t));
        }
    }
    return aprendiz.recuerdo_medio(habilidades, momento(dias, 0));
}

double uniforme(const QList<Habilidad> &habilidades, std::uint64_t semilla)
{
    Aprendiz aprendiz(semilla);
    const FuenteAzar azar = fuente(semilla);
    for (int dia = 0; dia < dias; ++dia) {
        for (int i = 0; i < respuestas_por_dia; ++i) {
            const Instante t = momento(dia, i);
            aprendiz.responder(habilidades.at(azar(int(habilidades.size()) - 1)), t);
        }
    }
    return aprendiz.recuerdo_medio(habilidades, momento(dias, 0));
}

} // namespace

// With --semilla=N the pupils take seeds from N on instead of the fixed ones.
int main(int argc, char **argv)
{
    std::uint64_t semilla_base = semilla_fija;
    if (argc > 1 && std::sscanf(argv[1], "--semilla=%" SCNu64, &semilla_base) != 1) {
        std::fprintf(stderr, "Usage: bench_repaso [--semilla=N]\n");
        return 2;
    }
    std::printf("Mean recall at day 30 (%d simulated pupils, %d days, %d answers a day)\n", alumnos,
                dias, respuestas_por_dia);
    std::printf("%4s  %9s  %9s  %7s  %s\n", "N", "uniform", "review", "ratio", "target");
    for (const int n : {10, 20, 40, 70}) {
        const QList<Habilidad> habilidades = habilidades_practicadas(n);
        double suma_uniforme = 0;
        double suma_repaso = 0;
        for (int alumno = 0; alumno < alumnos; ++alumno) {
            const std::uint64_t semilla = semilla_base + std::uint64_t(alumno);
            suma_uniforme += uniforme(habilidades, semilla);
            suma_repaso += con_repaso(habilidades, semilla);
        }
        const double u = suma_uniforme / alumnos;
        const double r = suma_repaso / alumnos;
        std::printf("%4d  %9.3f  %9.3f  %6.2fx  %s\n", n, u, r, r / u, n == 20 ? ">= 1.8x" : ">= 1.0x");
    }
    return 0;
}
