#pragma once

#include "core/ajustes.h"

#include <QObject>

class QComboBox;
class QLabel;
class Sesion;

// The answer-time combo box on "Configurar": the designed times ("Normal"),
// stretched, or no limit. It starts at the pupil's setting; a choice is kept
// in the settings and given to the session, which applies it from the next
// number drawn.
class SelectorTiempo : public QObject
{
    Q_OBJECT

public:
    SelectorTiempo(Sesion &sesion, QComboBox *lista, QLabel *rotulo, QObject *padre);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The items in the interface's language, the open list named as its
    // caption; the choice stays.
    void traducir();
    void elegido(int indice);

    Sesion &m_sesion;
    QComboBox *m_lista;
    QLabel *m_rotulo;
};
