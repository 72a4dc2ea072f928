#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of fixed size opens: at its designed place where its frame
// fits the screen's available area (the screen less its panels), else moved
// the least that brings the whole frame into that area. A frame larger than
// the area keeps its top-left corner, and so its title bar, on the screen.

// The top-left corner of a frame of size `marco` designed at `diseno`
// within the available area `disponible`.
QPoint lugar_en_pantalla(QPoint diseno, QSize marco, const QRect &disponible);

// The window's frame around its client area: the real one once the window
// system has framed it, else (before, or with no window manager) the room a
// usual title bar and border take.
QMargins margenes_marco(const QWidget *ventana);

// Moves `ventana`, designed at `diseno`, to its place on its screen.
void colocar_en_pantalla(QWidget *ventana, QPoint diseno);
