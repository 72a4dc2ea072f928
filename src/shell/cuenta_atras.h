#pragma once

#include "quiz/sesion.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

// The time left to answer the number shown, as a thin bar under the answer
// box that empties as the time runs out. It shows what a source tells it
// (the session's answer timer) and keeps nothing of its own. A screen reader
// finds it as a progress bar named "Tiempo restante" / "Time left" whose
// value is the seconds left, read when asked: it sends no event as it
// empties, so nothing is announced on every tick.
class CuentaAtras : public QWidget
{
    Q_OBJECT

public:
    // The answer time and how much of it is left; none while no countdown runs.
    using Fuente = std::function<std::optional<TiempoRestante>()>;

    explicit CuentaAtras(QWidget *padre = nullptr);

    void fijar_fuente(Fuente fuente);
    // A number with an answer time is shown: the bar shows and follows it.
    void seguir();
    // No number waits for an answer against the clock: the bar goes.
    void ocultar();

    // What the bar shows now, in whole seconds (left rounded up).
    int segundos_restantes() const;
    int segundos_totales() const;

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    void refrescar();

    Fuente m_fuente;
    QTimer m_refresco;
};
