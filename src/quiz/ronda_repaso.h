#pragma once

#include "quiz/habilidad.h"
#include "quiz/planificador_repaso.h"
#include "quiz/sorteo.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One number of a review round and the skill it was built for.
struct NumeroRepaso {
    Habilidad habilidad;
    Sorteo sorteo;
};

// One review round of a pupil: ten numbers chosen one at a time from the
// pupil's repertoire (componer_ronda), each as the previous answers left the
// memory, so a skill missed early comes back later in the round. Seven of
// the ten go to due skills while any is due. The answers themselves are told
// to the planner by whoever judges them.
class RondaRepaso
{
public:
    static constexpr int numeros_por_ronda = 10;

    RondaRepaso(const PlanificadorRepaso &planificador, QList<Habilidad> repertorio,
                FuenteAzar azar, int numeros = numeros_por_ronda);

    // Nothing to review: the pupil has practised no order yet.
    bool vacia() const { return m_repertorio.isEmpty(); }
    bool terminada() const { return vacia() || m_dados >= m_numeros; }
    int dados() const { return m_dados; }

    // The skill of the next number; nothing once the round is over.
    std::optional<Habilidad> siguiente_habilidad(Instante ahora);
    // The next number, built for the next skill and unlike every number
    // asked before in the round.
    std::optional<NumeroRepaso> siguiente_numero(Instante ahora);

private:
    QList<Habilidad> plan(Instante ahora) const;
    void dar(Habilidad habilidad, Instante ahora);

    const PlanificadorRepaso &m_planificador;
    QList<Habilidad> m_repertorio;
    FuenteAzar m_azar;
    int m_numeros;
    int m_dados = 0;
    int m_pendientes_dados = 0;
    QList<Habilidad> m_recientes;
    QSet<QString> m_usados;
};
