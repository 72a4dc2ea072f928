#pragma once

#include <QApplication>

#include <chrono>
#include <cstdio>

// The line bench/arranque.sh reads from a program it starts: the wall-clock
// moment of the main window's first paint and how many widgets exist then.
// Cifrabel and the benchmark's bare window print it alike.
inline void informar_primer_pintado()
{
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    std::fprintf(stderr, "primer_pintado_ns=%lld widgets=%lld\n", static_cast<long long>(ns),
                 static_cast<long long>(QApplication::allWidgets().size()));
    std::fflush(stderr);
}
