#pragma once

#include "numwords/numero_a_letras.h"
#include "quiz/sesion.h"

#include <QFont>
#include <QObject>

#include <optional>

class QCheckBox;
class QLabel;

// The panel on "Practicar" that says what went wrong in a wrong answer,
// group by group, in the language shown. It is written when an answer is
// judged (a right one clears it) and stays while the next number waits. The
// check box on "Configurar" switches it on and off and is kept in the
// settings.
class ExplicacionErrores : public QObject
{
    Q_OBJECT

public:
    // `panel` and `casilla` belong to the main window; the casilla starts
    // as the settings say.
    ExplicacionErrores(Sesion &sesion, QLabel *panel, QCheckBox *casilla);

    // Writes the explanation shown again in `idioma`.
    void fijar_idioma(numwords::Idioma idioma);

private:
    void mostrar_juicio(const RespuestaJuzgada &respuesta);
    void cbExplicarErroresClick(bool marcada);
    void escribir();
    void caber(const QString &texto);

    QLabel *m_panel;
    QCheckBox *m_casilla;
    numwords::Idioma m_idioma = numwords::Idioma::ES;
    // The wrong answer explained, kept to be written in the other language.
    std::optional<RespuestaJuzgada> m_explicada;
    std::optional<QFont> m_fuente_diseno;
};
