#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// Measures how long the event loop of this thread goes without a turn while
// a flow runs: a timer ticks every few milliseconds and the largest time
// between two ticks is the longest stall the window would have shown. The
// figure includes the tick itself, so an idle loop reads about the interval.
class VigiaBucle
{
public:
    explicit VigiaBucle(int intervalo_ms = 5)
    {
        m_tic.setInterval(intervalo_ms);
        m_tic.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tic, &QTimer::timeout, [this] { marcar(); });
    }

    void empezar()
    {
        m_mayor_hueco = 0;
        m_reloj.start();
        m_ultimo = 0;
        m_tic.start();
    }

    // Stops and returns the longest gap in milliseconds; a stall still under
    // way when the flow ends counts too.
    qint64 detener()
    {
        marcar();
        m_tic.stop();
        return m_mayor_hueco;
    }

    qint64 mayor_hueco_ms() const { return m_mayor_hueco; }

private:
    void marcar()
    {
        const qint64 ahora = m_reloj.elapsed();
        m_mayor_hueco = std::max(m_mayor_hueco, ahora - m_ultimo);
        m_ultimo = ahora;
    }

    QTimer m_tic;
    QElapsedTimer m_reloj;
    qint64 m_ultimo = 0;
    qint64 m_mayor_hueco = 0;
};
