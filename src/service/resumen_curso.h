#pragma once

#include "service/almacen.h"

#include <QDate>

#include <optional>

// What the teacher's view says about one school and course over a chosen
// period, read from the store with every list bounded, however many
// sessions the course holds.

// Right answers over answers, in percent; nothing when there were none.
std::optional<double> precision(qint64 correctas, qint64 erradas);

struct AlumnoEnBaja {
    QString usuario;
    double antes = 0;
    double ahora = 0;
};

// The period a teacher looks at: this week unless chosen, at most a term.
struct PeriodoDocente {
    Periodo periodo;
    QDate primer_dia;
    QDate ultimo_dia;
    bool esta_semana = true;  // none was chosen
};

inline constexpr int dias_maximos = 16 * 7;
inline constexpr int alumnos_por_pagina = 50;
inline constexpr int sin_practicar_mostrados = 100;
inline constexpr int en_baja_mostrados = 50;

struct ResumenCurso {
    PeriodoDocente periodo;
    QList<AlumnoSemana> semana;      // who practised in the period, by address: one page
    qint64 alumnos = 0;              // how many practised in all
    int pagina = 1;
    QStringList sin_practicar;       // pupils of the course who did not (the first ones)
    qint64 sin_practicar_total = 0;
    QList<PrecisionIdioma> por_idioma;
    QList<AlumnoEnBaja> en_baja;     // biggest drop first
};

// A pupil's precision "fell" when the right answers of their latest three
// sessions are at least `caida_minima` points below those of the three before.
inline constexpr int sesiones_comparadas = 3;
inline constexpr double caida_minima = 10.0;

// One pupil's sessions, oldest first: whether their precision fell.
std::optional<AlumnoEnBaja> en_baja(const QString &usuario, const QList<Subida> &sesiones);

// Page `pagina` (from 1) of the pupils who practised.
ResumenCurso resumir_curso(Almacen &almacen, const Grupo &grupo, const PeriodoDocente &periodo, int pagina);

// Monday 00:00, local time, of the week holding `ahora` (ms since the epoch).
qint64 inicio_de_semana(qint64 ahora);

// The days DESDE and HASTA ("2026-12-14", both included, local time) of the
// teacher's query; both empty: this week up to today. nullopt when a date is
// unreadable, the first comes after the last, or they span more than
// `dias_maximos` days.
std::optional<PeriodoDocente> periodo_docente(const QString &desde, const QString &hasta, qint64 ahora);
