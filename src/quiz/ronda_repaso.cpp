/*
 * Hands out the numbers of a review round one by one, planning the rest afresh at each request so
 * that the latest answers count. The plan depends on how many numbers were given, how many of
 * those were due and which skills came last, and each number given updates all three.
 */
#include "quiz/ronda_repaso.h"

#include "quiz/composicion_ronda.h"
#include "quiz/constructor_numeros.h"

#include <algorithm>
#include <utility>

namespace {

// How many of the last skills asked are kept off the next number.
constexpr int recientes_evitados = 2;

// Tries for each skill before the next one of the plan is built instead.
constexpr int intentos_por_habilidad = 50;

} // namespace

// The planner is held by reference and must outlive the round; the repertoire is the round's own.
RondaRepaso::RondaRepaso(const PlanificadorRepaso &planificador, QList<Habilidad> repertorio,
                         FuenteAzar azar, int numeros)
    : m_planificador(planificador)
    , m_repertorio(std::move(repertorio))
    , m_azar(std::move(azar))
    , m_numeros(numeros)
{
}

QList<Habilidad> RondaRepaso::plan(Instante ahora) const
{
    PedidoRonda pedido;
    pedido.numeros = m_numeros - m_dados;
    // With a share of seven due numbers in ten, after four numbers of which three were due, six
    // remain and at least four of them are asked to be due.
    pedido.pendientes_minimos = std::max(0, dos_tercios(m_numeros) - m_pendientes_dados);
    pedido.recientes = m_recientes;
    return componer_ronda(m_planificador, m_repertorio, ahora, pedido, m_azar);
}

void RondaRepaso::dar(Habilidad habilidad, Instante ahora)
{
    // Whether the skill is due is settled as it is handed out, before its answer can change that.
    if (m_planificador.pendiente(habilidad, ahora))
        ++m_pendientes_dados;
    ++m_dados;
    m_recientes.append(habilidad);
    if (m_recientes.size() > recientes_evitados)
        m_recientes.removeFirst();
}

std::optional<Habilidad> RondaRepaso::siguiente_habilidad(Instante ahora)
{
    if (terminada())
        return std::nullopt;
    const QList<Habilidad> habilidades = plan(ahora);
    if (habilidades.isEmpty())
        return std::nullopt;
    dar(habilidades.first(), ahora);
    return habilidades.first();
}

std::optional<NumeroRepaso> RondaRepaso::siguiente_numero(Instante ahora)
{
    if (terminada())
        return std::nullopt;
    for (const Habilidad &h : plan(ahora)) {
        for (int intento = 0; intento < intentos_por_habilidad; ++intento) {
            const Sorteo sorteo = construir_numero(h, m_azar);
            // A repeated number costs one try; when a skill runs out of tries, the next in the
            // plan takes its turn. Nothing is counted until a new number is found, and if none is,
            // the result is empty although the round is not over.
            if (!m_usados.contains(sorteo.cifras)) {
                m_usados.insert(sorteo.cifras);
                dar(h, ahora);
                return NumeroRepaso{h, sorteo};
            }
        }
    }
    return std::nullopt;
}
