#pragma once

#include "numwords/numero_a_letras.h"
#include "quiz/sesion.h"
#include "quiz/tipo_error.h"

#include <QObject>
#include <QRect>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// The panel right under the answer box that says what went wrong in a wrong
// answer: a headline, the expected figures in groups with the differing ones
// in brackets, the figures as typed and the first group that differs, in the
// answer box's font. The rest of the explanation is on demand ("Detalles…").
// It is written when an answer is judged, before the teaching box opens (a
// right answer clears it), and stays while the next number waits. The
// judgement is made once, in the language of the answer; a change of the
// interface's language only translates it. The check box on "Configurar" switches it on
// and off and is kept in the settings.
class ExplicacionErrores : public QObject
{
    Q_OBJECT

public:
    struct Controles {
        QLabel *panel;
        QPushButton *detalles;
        QCheckBox *casilla;
        // The answer box: the panel takes its font and its width, and the
        // focus goes back to it when the details are closed.
        QWidget *respuesta;
    };
    // The controls belong to the main window; the casilla starts as the
    // settings say. The panel may grow down to the bottom of its designed room.
    ExplicacionErrores(Sesion &sesion, const Controles &controles);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostrar_juicio(const RespuestaJuzgada &respuesta);
    void cbExplicarErroresClick(bool marcada);
    void btDetallesClick();
    void escribir();
    int alto_texto(const QString &texto) const;

    Controles m_c;
    QRect m_sitio; // the room the panel has, from the design
    // The wrong answer explained, as judged.
    std::optional<AnalisisRespuesta> m_analisis;
};
