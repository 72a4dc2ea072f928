#include "shell/etiqueta_enlace.h"

#include <QMouseEvent>

EtiquetaEnlace::EtiquetaEnlace(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void EtiquetaEnlace::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) {
        evento->accept();
        emit pulsada();
        return;
    }
    QLabel::mouseReleaseEvent(evento);
}
