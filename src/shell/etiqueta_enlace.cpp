/*
 * Turns a left-button release, or an event that m_destino recognises as an activation, into
 * pulsada(); both go through activar(), which emits nothing while puede_abrir() returns false.
 */
#include "shell/etiqueta_enlace.h"

#include <QMouseEvent>

EtiquetaEnlace::EtiquetaEnlace(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab like a button.
    setFocusPolicy(Qt::StrongFocus);
}

void EtiquetaEnlace::mouseReleaseEvent(QMouseEvent *evento)
{
    // A press dragged off the label and released outside it activates nothing.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) {
        evento->accept();
        activar();
        return;
    }
    QLabel::mouseReleaseEvent(evento);
}

void EtiquetaEnlace::activar()
{
    if (m_destino.puede_abrir(this))
        emit pulsada();
}

bool EtiquetaEnlace::event(QEvent *evento)
{
    if (m_destino.es_activacion(this, evento)) {
        activar();
        return true;
    }
    const bool atendido = QLabel::event(evento);
    DestinoEnlace::pintar_foco(this, evento);
    return atendido;
}
