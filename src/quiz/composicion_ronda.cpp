/*
 * Plans a round as an ordered list of skills. The repertoire is split into due, never exercised
 * and other known skills; the due ones fill the first places, a queue of the rest follows, and
 * whole turns fill what is left.
 */
#include "quiz/composicion_ronda.h"

#include <algorithm>

QList<Habilidad> componer_ronda(const PlanificadorRepaso &planificador,
                                const QList<Habilidad> &repertorio, Instante ahora,
                                const PedidoRonda &pedido, const FuenteAzar &azar)
{
    const qsizetype numeros = std::max(0, pedido.numeros);
    const QList<Habilidad> pendientes = planificador.pendientes(repertorio, ahora);
    QList<Habilidad> nuevas;
    for (const Habilidad &h : repertorio) {
        if (!planificador.estado(h))
            nuevas.append(h);
    }
    // Shuffles in place: azar(i) gives an index from 0 to i, both included.
    for (qsizetype i = nuevas.size() - 1; i > 0; --i)
        nuevas.swapItemsAt(i, azar(int(i)));
    QList<Habilidad> demas;
    for (const Habilidad &h : planificador.conocidas(repertorio, ahora)) {
        if (!pendientes.contains(h))
            demas.append(h);
    }

    QList<Habilidad> plan;
    if (!pendientes.isEmpty()) {
        const qsizetype primeras = std::min<qsizetype>(pedido.pendientes_minimos, numeros);
        for (qsizetype i = 0; plan.size() < primeras; ++i)
            plan.append(pendientes.at(i % pendientes.size()));
    }
    QList<Habilidad> resto = nuevas;
    for (const Habilidad &h : pendientes) {
        if (!plan.contains(h))
            resto.append(h);
    }
    resto.append(demas);
    const QList<Habilidad> vuelta = pendientes + nuevas + demas;
    // With due A and B, new N, known K, a minimum of 7 and 10 numbers, the plan is A B A B A B A,
    // then N K from `resto`, then A from `vuelta`.
    for (qsizetype i = 0; plan.size() < numeros && !vuelta.isEmpty(); ++i)
        plan.append(i < resto.size() ? resto.at(i) : vuelta.at((i - resto.size()) % vuelta.size()));

    if (!plan.isEmpty() && pedido.recientes.contains(plan.first())) {
        const auto otra = std::find_if(plan.begin(), plan.end(), [&](const Habilidad &h) {
            return !pedido.recientes.contains(h);
        });
        if (otra != plan.end())
            std::iter_swap(plan.begin(), otra);
    }
    return plan;
}
