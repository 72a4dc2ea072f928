/*
 * Works out a teacher's summary of one course: the period to look at, who practised in it and
 * whose precision fell. `periodo_docente` turns the query's dates into a `PeriodoDocente`, which
 * `resumir_curso` passes to the store's queries. The store hands over each pupil's latest sessions
 * in a callback, where `en_baja` compares them through `precision`.
 */
#include "service/resumen_curso.h"

#include <QDateTime>

std::optional<double> precision(qint64 correctas, qint64 erradas)
{
    // Guards the division: without answers there is no precision, which callers must tell apart
    // from 0 %.
    if (correctas + erradas <= 0)
        return std::nullopt;
    return 100.0 * double(correctas) / double(correctas + erradas);
}

namespace {

// Precision of sessions [desde, hasta), answers pooled.
std::optional<double> precision_de(const QList<Subida> &lista, qsizetype desde, qsizetype hasta)
{
    qint64 correctas = 0;
    qint64 erradas = 0;
    for (qsizetype i = desde; i < hasta; ++i) {
        correctas += lista[i].correctas;
        erradas += lista[i].erradas;
    }
    return precision(correctas, erradas);
}

qint64 medianoche(QDate dia)
{
    return QDateTime(dia, QTime(0, 0)).toMSecsSinceEpoch();
}

} // namespace

std::optional<AlumnoEnBaja> en_baja(const QString &usuario, const QList<Subida> &sesiones)
{
    const qsizetype n = sesiones.size();
    if (n < 2)
        return std::nullopt;
    // The cut leaves at most three sessions on the newer side and never more than one extra there.
    // Ten sessions compare 4 to 6 with 7 to 9, counting from 0; four compare two with two.
    const qsizetype corte = std::max<qsizetype>(n - sesiones_comparadas, n / 2);
    const auto antes = precision_de(sesiones, std::max<qsizetype>(0, corte - sesiones_comparadas), corte);
    const auto ahora = precision_de(sesiones, corte, n);
    if (antes && ahora && *antes - *ahora >= caida_minima)
        return AlumnoEnBaja{usuario, *antes, *ahora};
    return std::nullopt;
}

ResumenCurso resumir_curso(Almacen &almacen, const Grupo &grupo, const PeriodoDocente &periodo, int pagina)
{
    ResumenCurso r;
    r.periodo = periodo;
    r.pagina = pagina;
    const Periodo &p = periodo.periodo;
    // `pagina` must be at least 1: page 3 skips 100 pupils.
    r.semana = almacen.alumnos_en(grupo, p, (pagina - 1) * alumnos_por_pagina, alumnos_por_pagina, &r.alumnos);
    r.sin_practicar = almacen.sin_practicar(grupo, p, sin_practicar_mostrados, &r.sin_practicar_total);
    r.por_idioma = almacen.precision_por_idioma(grupo, p);
    const auto mayor_caida = [](const AlumnoEnBaja &a, const AlumnoEnBaja &b) {
        return a.antes - a.ahora > b.antes - b.ahora;
    };
    // Only the biggest drops are kept while the pupils go by.
    almacen.ultimas_de_cada_alumno(grupo, p, 2 * sesiones_comparadas, [&](const QString &usuario, const QList<Subida> &s) {
        const auto caida = en_baja(usuario, s);
        if (!caida)
            return;
        // Inserting in order and dropping the last keeps the list bounded.
        r.en_baja.insert(std::upper_bound(r.en_baja.begin(), r.en_baja.end(), *caida, mayor_caida), *caida);
        if (r.en_baja.size() > en_baja_mostrados)
            r.en_baja.removeLast();
    });
    return r;
}

qint64 inicio_de_semana(qint64 ahora)
{
    const QDate hoy = QDateTime::fromMSecsSinceEpoch(ahora).toLocalTime().date();
    // Monday is day 1, so Wednesday goes back 2 days and Sunday 6.
    return medianoche(hoy.addDays(1 - hoy.dayOfWeek()));
}

std::optional<PeriodoDocente> periodo_docente(const QString &desde, const QString &hasta, qint64 ahora)
{
    PeriodoDocente p;
    if (desde.isEmpty() && hasta.isEmpty()) {
        const QDate hoy = QDateTime::fromMSecsSinceEpoch(ahora).toLocalTime().date();
        p.primer_dia = hoy.addDays(1 - hoy.dayOfWeek());
        p.ultimo_dia = hoy;
    } else {
        p.esta_semana = false;
        p.primer_dia = QDate::fromString(desde, Qt::ISODate);
        p.ultimo_dia = QDate::fromString(hasta, Qt::ISODate);
        // Both days count, so 112 days differ by 111 and pass.
        if (!p.primer_dia.isValid() || !p.ultimo_dia.isValid() || p.primer_dia > p.ultimo_dia
            || p.primer_dia.daysTo(p.ultimo_dia) >= dias_maximos)
            return std::nullopt;
    }
    // Ends at the midnight after the last day, found by date because a day may not last 24 hours.
    p.periodo = {medianoche(p.primer_dia), medianoche(p.ultimo_dia.addDays(1))};
    return p;
}
