/*
 * Turns a pupil's judged answers into a memory state per skill, and tells from it what is due and
 * what is weakest. An answer is split into the skills it exercised; each updates its entry in a
 * map, and the orders seen collect in a set that yields the repertoire. The queries only read that
 * state. The skill lists are filtered first and then share one sort.
 */
#include "quiz/planificador_repaso.h"

#include "quiz/clasificador_habilidades.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr double milisegundos_por_dia = 24.0 * 60 * 60 * 1000;
constexpr double hora_cambio_de_dia = 4;

} // namespace

Instante instante_de(const QDateTime &momento)
{
    // The zone looked up once: a local time asked for its offset reads the
    // zone file again each time, too slow for a history of many answers.
    static const QTimeZone zona = QTimeZone::systemTimeZone();
    // Days turn at four: on 2 January 1970, 03:00 local gives 1.125 - 0.167 = 0.958, day 0, while
    // 05:00 gives 1.208 - 0.167 = 1.042, day 1.
    const double local = double(momento.toMSecsSinceEpoch()) + zona.offsetFromUtc(momento) * 1000.0;
    return local / milisegundos_por_dia - hora_cambio_de_dia / 24;
}

int dia_de(Instante instante)
{
    // Rounding down, not towards zero, keeps moments before the epoch in their own day: -0.5 is
    // day -1.
    return int(std::floor(instante));
}

void PlanificadorRepaso::anotar(Habilidad habilidad, Instante momento, bool acierto)
{
    const auto [it, nueva] = m_estados.try_emplace(habilidad);
    EstadoHabilidad &e = it->second;
    const int hoy = dia_de(momento);
    if (nueva) {
        e.memoria = primera_memoria(acierto);
    } else {
        // A clock set back counts as the same day.
        e.memoria = repasar(e.memoria, std::max(0, hoy - dia_de(e.ultima)), acierto);
    }
    e.ultima = momento;
    e.fallo = acierto ? std::nullopt : std::optional<Instante>(momento);
    if (!acierto)
        e.dia_fallo = hoy;
    // A hit clears the moment of the miss but not its day, so a skill missed and then hit on day
    // 100 is still due on day 101, whatever its memory would allow.
    e.dia_debido = hoy + (e.dia_fallo == hoy ? 1 : intervalo_dias(e.memoria, retencion_deseada));
    m_ordenes.insert(habilidad.orden);
}

void PlanificadorRepaso::anotar_respuesta(int orden, const QString &esperada,
                                          ResultadoRespuesta resultado, TipoError tipo,
                                          bool sin_limite, const QDateTime &momento)
{
    const QList<Ejercicio> ejercicios =
        clasificar_respuesta(orden, esperada, resultado, tipo, sin_limite);
    if (ejercicios.isEmpty() || !momento.isValid())
        return;
    const Instante cuando = instante_de(momento);
    for (const Ejercicio &e : ejercicios)
        anotar(e.habilidad, cuando, e.acierto);
}

const EstadoHabilidad *PlanificadorRepaso::estado(Habilidad habilidad) const
{
    const auto it = m_estados.find(habilidad);
    return it == m_estados.end() ? nullptr : &it->second;
}

bool PlanificadorRepaso::pendiente(Habilidad habilidad, Instante ahora) const
{
    const EstadoHabilidad *e = estado(habilidad);
    if (!e)
        return false;
    // A miss at 10:00 makes the skill due until just before 10:15; after that only the due day
    // counts.
    if (e->fallo && ahora >= *e->fallo && ahora < *e->fallo + ventana_reaprendizaje)
        return true;
    return dia_de(ahora) >= e->dia_debido;
}

double PlanificadorRepaso::recuerdo(Habilidad habilidad, Instante ahora) const
{
    const EstadoHabilidad *e = estado(habilidad);
    // Elapsed time here is in fractions of a day, unlike the whole days used when an answer is
    // recorded.
    return e ? ::recuerdo(e->memoria, ahora - e->ultima) : 0.0;
}

QList<int> PlanificadorRepaso::ordenes_practicados() const
{
    return QList<int>(m_ordenes.begin(), m_ordenes.end());
}

QList<Habilidad> PlanificadorRepaso::repertorio() const
{
    QList<Habilidad> lista;
    for (const int orden : m_ordenes)
        lista.append(habilidades_del_orden(orden));
    return lista;
}

QList<Habilidad> PlanificadorRepaso::por_debilidad(QList<Habilidad> lista, Instante cuando) const
{
    const auto clave = [&](Habilidad h) {
        // Every skill in the list must have a state, as it is read unchecked; the callers filter
        // for that. The skill itself comes last in the key to break ties.
        return std::tuple(recuerdo(h, cuando), estado(h)->memoria.estabilidad, h);
    };
    std::stable_sort(lista.begin(), lista.end(),
                     [&](Habilidad a, Habilidad b) { return clave(a) < clave(b); });
    return lista;
}

QList<Habilidad> PlanificadorRepaso::pendientes(const QList<Habilidad> &entre, Instante ahora) const
{
    QList<Habilidad> lista;
    for (const Habilidad &h : entre) {
        if (pendiente(h, ahora))
            lista.append(h);
    }
    return por_debilidad(lista, ahora);
}

QList<Habilidad> PlanificadorRepaso::conocidas(const QList<Habilidad> &entre, Instante ahora) const
{
    QList<Habilidad> lista;
    for (const Habilidad &h : entre) {
        if (estado(h))
            lista.append(h);
    }
    return por_debilidad(lista, ahora);
}

int PlanificadorRepaso::cuantas_pendientes(Instante ahora) const
{
    return int(pendientes(repertorio(), ahora).size());
}

QList<Habilidad> PlanificadorRepaso::mas_debiles(Instante ahora, int cuantas) const
{
    QList<Habilidad> todas;
    for (const auto &[h, e] : m_estados)
        todas.append(h);
    // A negative length would make mid() return the whole list, so a negative count is raised to
    // 0.
    return por_debilidad(todas, ahora + 1).mid(0, std::max(0, cuantas));
}
