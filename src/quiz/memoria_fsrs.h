#pragma once

// The memory model behind review: FSRS-6 (the Free Spaced Repetition
// Scheduler of the open-spaced-repetition project), with its published
// default weights and two grades, "again" for a miss and "good" for a right
// answer. A memory has a stability (days until recall falls to 90%) and a
// difficulty (1 to 10); recall decays as a power of the time since the last
// review, and each review moves both by how well the skill was recalled then.

struct MemoriaFsrs {
    double estabilidad = 0; // days
    double dificultad = 0;  // 1 to 10
};

// The memory after the first answer ever given for a skill.
MemoriaFsrs primera_memoria(bool acierto);

// The memory after a later answer given `dias` calendar days after the one
// before (0: the same day, where FSRS takes a short-term step).
MemoriaFsrs repasar(const MemoriaFsrs &memoria, int dias, bool acierto);

// The probability of recalling, `dias` days (fractions allowed) after the
// last review.
double recuerdo(const MemoriaFsrs &memoria, double dias);

// Whole days until the probability of recalling falls to `retencion`: at
// least 1, at most 100 years.
int intervalo_dias(const MemoriaFsrs &memoria, double retencion);
