#pragma once

#include "quiz/habilidad.h"
#include "quiz/memoria_fsrs.h"
#include "quiz/resultado_respuesta.h"
#include "quiz/tipo_error.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <map>
#include <optional>
#include <set>

// A moment on review's own clock: days since 1 January 1970 at four in the
// morning, in the system's time zone, so a day of practice runs from 4:00 to
// 4:00 and a pupil who practises past midnight is still on the same day.
using Instante = double;

Instante instante_de(const QDateTime &momento);
int dia_de(Instante instante);

// What review remembers of one skill of one pupil.
struct EstadoHabilidad {
    MemoriaFsrs memoria;
    Instante ultima = 0;  // the last answer that exercised it
    int dia_debido = 0;   // due again from this day on
    std::optional<Instante> fallo; // the last answer missed it, at this moment
    std::optional<int> dia_fallo;  // the last day with a miss
};

// The memory of every skill of one pupil and when each is due, kept by
// FSRS-6 (memoria_fsrs.h). It is built by replaying the answers the history
// already holds, in the order they were given, and told of each new one; it
// reads no clock of its own: every question names its moment.
//
// A skill is due once the recall FSRS expects has fallen to 95% (counted in
// whole days, at least one), and, after a miss, again for the fifteen
// minutes that follow (so it comes back in the same round) and from the next
// day on, however well it was known before.
class PlanificadorRepaso
{
public:
    static constexpr double retencion_deseada = 0.95;
    static constexpr double ventana_reaprendizaje = 15.0 / (24 * 60); // days

    // One skill exercised at `momento`.
    void anotar(Habilidad habilidad, Instante momento, bool acierto);
    // One judged answer, as the history keeps it: every skill it exercised
    // (clasificador_habilidades.h). Its order counts as practised.
    void anotar_respuesta(int orden, const QString &esperada, ResultadoRespuesta resultado,
                          TipoError tipo, bool sin_limite, const QDateTime &momento);

    // Nothing known of the skill: never exercised.
    const EstadoHabilidad *estado(Habilidad habilidad) const;
    bool pendiente(Habilidad habilidad, Instante ahora) const;
    // The recall FSRS expects at `ahora`; 0 for a skill never exercised.
    double recuerdo(Habilidad habilidad, Instante ahora) const;

    // The orders of magnitude with at least one answer, in the order of RgCifras.
    QList<int> ordenes_practicados() const;
    // Every skill of the orders practised: what review draws from.
    QList<Habilidad> repertorio() const;

    // The skills among `entre` that are due at `ahora`, the weakest first
    // (lowest expected recall, then lowest stability).
    QList<Habilidad> pendientes(const QList<Habilidad> &entre, Instante ahora) const;
    // The skills of the repertoire exercised before, the weakest first.
    QList<Habilidad> conocidas(const QList<Habilidad> &entre, Instante ahora) const;
    // How many skills of the repertoire are due at `ahora`.
    int cuantas_pendientes(Instante ahora) const;
    // The `cuantas` skills exercised so far with the lowest recall expected a
    // day after `ahora`: what is most likely forgotten by the next session
    // (a skill just missed among them).
    QList<Habilidad> mas_debiles(Instante ahora, int cuantas) const;

private:
    QList<Habilidad> por_debilidad(QList<Habilidad> lista, Instante cuando) const;

    std::map<Habilidad, EstadoHabilidad> m_estados;
    std::set<int> m_ordenes;
};
