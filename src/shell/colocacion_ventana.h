#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of fixed size opens: at its designed place where its frame
// fits the screen's available area (the screen less its panels), else moved
// the least that brings the whole frame into that area; where the area is
// smaller than the frame, the screen is also scaled down until it fits, so
// that every control is on screen.

struct Colocacion {
    QPoint esquina; // the frame's top-left corner
    qreal escala = 1; // the factor the screen is scaled by (1: as it is)
    bool operator==(const Colocacion &) const = default;
};

// The place of a frame of size `marco` designed at `diseno` within the
// available area `disponible`, both in the screen's pixels as they are.
Colocacion colocacion_en(QPoint diseno, QSize marco, const QRect &disponible);

// The window's frame around its client area: the real one once the window
// system has framed it, else the room a usual title bar and border take.
QMargins margenes_marco(const QWidget *ventana);

// Moves `ventana`, designed at `diseno`, to its place on its screen.
// `escalar` lets it scale the screen down as well; it is meant for start-up,
// before the first window is shown.
void colocar_en_pantalla(QWidget *ventana, QPoint diseno, bool escalar = false);
