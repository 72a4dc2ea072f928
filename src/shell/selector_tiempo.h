#pragma once

#include "core/ajustes.h"
#include "numwords/numero_a_letras.h"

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

    // The caption and the items in the interface's language; the choice stays.
    void escribir_textos(numwords::Idioma idioma);

private:
    void elegido(int indice);

    Sesion &m_sesion;
    QComboBox *m_lista;
    QLabel *m_rotulo;
};
