#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <utility>

// Start-up measurement shared by Cifrabel and the start-up benchmark's bare
// window (bench/arranque.sh), header-only so that the bare window builds
// against Qt Widgets alone.

// Runs `accion` once, right after the window's first paint has finished.
template <typename Accion>
void tras_primer_pintado(QWidget *ventana, Accion accion)
{
    class Vigilante : public QObject
    {
    public:
        Vigilante(QWidget *vigilada, Accion &&a)
            : QObject(vigilada), m_ventana(vigilada), m_accion(std::move(a))
        {
            vigilada->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *objeto, QEvent *evento) override
        {
            if (objeto == m_ventana && evento->type() == QEvent::Paint) {
                m_ventana->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] { m_accion(); });
            }
            return false;
        }

    private:
        QWidget *m_ventana;
        Accion m_accion;
    };
    new Vigilante(ventana, std::move(accion));
}

// The line bench/arranque.sh reads: the wall-clock moment of the first paint
// and how many widgets exist then.
inline void informar_primer_pintado()
{
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    std::fprintf(stderr, "primer_pintado_ns=%lld widgets=%lld\n", static_cast<long long>(ns),
                 static_cast<long long>(QApplication::allWidgets().size()));
    std::fflush(stderr);
}
