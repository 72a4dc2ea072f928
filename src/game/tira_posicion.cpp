#include "game/tira_posicion.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

TiraPosicion::TiraPosicion(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TiraPosicion::paintEvent(QPaintEvent *event)
{
    // The gradient spans the whole strip; Qt clips the event to what shows,
    // so a strip far wider than the window costs no more than its slice.
    QLinearGradient degradado(0, 0, width(), 0);
    degradado.setColorAt(0.0, QColor(0x40, 0x40, 0x40));
    degradado.setColorAt(1.0, QColor(0x00, 0xff, 0x00));
    QPainter pintor(this);
    pintor.fillRect(event->rect(), degradado);
}
