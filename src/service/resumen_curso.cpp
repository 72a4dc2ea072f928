#include "service/resumen_curso.h"

#include <QDateTime>

#include <map>

std::optional<double> precision(qint64 correctas, qint64 erradas)
{
    if (correctas + erradas <= 0)
        return std::nullopt;
    return 100.0 * double(correctas) / double(correctas + erradas);
}

namespace {

// Precision of sessions [desde, hasta) of one pupil, answers pooled.
std::optional<double> precision_de(const QList<const Subida *> &lista, qsizetype desde, qsizetype hasta)
{
    qint64 correctas = 0;
    qint64 erradas = 0;
    for (qsizetype i = desde; i < hasta; ++i) {
        correctas += lista[i]->correctas;
        erradas += lista[i]->erradas;
    }
    return precision(correctas, erradas);
}

} // namespace

ResumenCurso resumir_curso(const QList<Sesion> &sesiones, qint64 inicio_semana)
{
    ResumenCurso r;
    std::map<QString, AlumnoSemana> semana;
    std::map<QString, QList<const Subida *>> por_alumno;
    PrecisionIdioma es{numwords::Idioma::ES};
    PrecisionIdioma en{numwords::Idioma::EN};
    for (const Sesion &s : sesiones) {
        por_alumno[s.subida.usuario].append(&s.subida);
        PrecisionIdioma &p = s.subida.idioma == numwords::Idioma::EN ? en : es;
        p.correctas += s.subida.correctas;
        p.erradas += s.subida.erradas;
        if (s.recibida < inicio_semana)
            continue;
        AlumnoSemana &a = semana[s.subida.usuario];
        a.usuario = s.subida.usuario;
        a.sesiones += 1;
        a.correctas += s.subida.correctas;
        a.erradas += s.subida.erradas;
        a.ultima_vez = std::max(a.ultima_vez, s.recibida);
    }
    for (const auto &[usuario, a] : semana)
        r.semana.append(a);
    for (const PrecisionIdioma &p : {es, en}) {
        if (p.correctas + p.erradas > 0)
            r.por_idioma.append(p);
    }
    for (const auto &[usuario, lista] : por_alumno) {
        if (!semana.count(usuario))
            r.sin_practicar << usuario;
        const qsizetype n = lista.size();
        if (n < 2)
            continue;
        const qsizetype corte = std::max<qsizetype>(n - sesiones_comparadas, n / 2);
        const auto antes = precision_de(lista, std::max<qsizetype>(0, corte - sesiones_comparadas), corte);
        const auto ahora = precision_de(lista, corte, n);
        if (antes && ahora && *antes - *ahora >= caida_minima)
            r.en_baja.append({usuario, *antes, *ahora});
    }
    std::sort(r.en_baja.begin(), r.en_baja.end(), [](const AlumnoEnBaja &a, const AlumnoEnBaja &b) {
        return a.antes - a.ahora > b.antes - b.ahora;
    });
    return r;
}

qint64 inicio_de_semana(qint64 ahora)
{
    const QDate hoy = QDateTime::fromMSecsSinceEpoch(ahora).toLocalTime().date();
    return QDateTime(hoy.addDays(1 - hoy.dayOfWeek()), QTime(0, 0)).toMSecsSinceEpoch();
}
