#pragma once

#include "service/almacen.h"

#include <optional>

// What the teacher's view says about one school and course, worked out from
// its sessions (oldest first).

// Right answers over answers, in percent; nothing when there were none.
std::optional<double> precision(qint64 correctas, qint64 erradas);

struct AlumnoSemana {
    QString usuario;
    qint64 sesiones = 0;
    qint64 correctas = 0;
    qint64 erradas = 0;
    qint64 ultima_vez = 0;
};

// The uploads carry the language practised, not the order of magnitude, so
// the finest split of precision the service knows is by language.
struct PrecisionIdioma {
    numwords::Idioma idioma = numwords::Idioma::ES;
    qint64 correctas = 0;
    qint64 erradas = 0;
};

struct AlumnoEnBaja {
    QString usuario;
    double antes = 0;
    double ahora = 0;
};

struct ResumenCurso {
    QList<AlumnoSemana> semana;      // who practised since the week began, by address
    QStringList sin_practicar;       // pupils of the course who did not
    QList<PrecisionIdioma> por_idioma;
    QList<AlumnoEnBaja> en_baja;     // biggest drop first
};

// A pupil's precision "fell" when the right answers of their latest three
// sessions are at least `caida_minima` points below those of the three before.
inline constexpr int sesiones_comparadas = 3;
inline constexpr double caida_minima = 10.0;

ResumenCurso resumir_curso(const QList<Sesion> &sesiones, qint64 inicio_semana);

// Monday 00:00, local time, of the week holding `ahora` (ms since the epoch).
qint64 inicio_de_semana(qint64 ahora);
