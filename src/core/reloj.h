#pragma once

#include <QDateTime>

#include <functional>

// The current local date and time. Tests replace the clock to control the
// elapsed-time accounting without waiting.
QDateTime ahora();

// Replaces the clock (tests); an empty function restores the system clock.
void fijar_reloj(std::function<QDateTime()> reloj);
