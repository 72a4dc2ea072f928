/*
 * Remembers that an Enter press reached the watched field while the condition held, until tomar
 * uses it up or the field loses the focus.
 */
#include "shell/pulsacion_enter.h"

#include <QKeyEvent>
#include <QWidget>

#include <utility>

bool es_enter(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

PulsacionEnter::PulsacionEnter(QWidget *campo, std::function<bool()> activa)
    : QObject(campo)
    , m_activa(std::move(activa))
{
    campo->installEventFilter(this);
}

bool PulsacionEnter::tomar()
{
    return std::exchange(m_pulsado, false);
}

bool PulsacionEnter::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && m_activa()) {
        if (es_enter(static_cast<QKeyEvent *>(evento)->key()))
            m_pulsado = true;
    } else if (evento->type() == QEvent::FocusOut) {
        m_pulsado = false;
    }
    // The event is only observed: the base filter returns false, so the field still receives it.
    return QObject::eventFilter(objeto, evento);
}
