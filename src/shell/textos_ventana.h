#pragma once

#include "numwords/numero_a_letras.h"

#include <QObject>

class QWidget;

namespace Ui {
class TFnal;
}

// The interface texts of a language, applied to the main window's form: the
// captions the language buttons write, the items of the order-of-magnitude
// group, the tab captions, the version line and what screen readers say;
// then the captions that size themselves are fitted to their new texts. A
// tab's captions are first fitted when the tab is shown, so that start-up
// measures only the texts of the first one.
class TextosVentana : public QObject
{
    Q_OBJECT

public:
    // Writes the Spanish version line and screen-reader texts and fits the
    // current tab's captions.
    TextosVentana(Ui::TFnal &ui, QWidget *ventana);

    // A switch of language is written in two steps, so that the window's
    // other parts write their own texts in between: first the captions...
    void escribir_rotulos(numwords::Idioma idioma);
    // ...then the version line and the screen-reader texts, and the whole
    // window's captions are fitted.
    void terminar_cambio(numwords::Idioma idioma);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void escribir_textos_accesibles(numwords::Idioma idioma);
    void ajustar_etiquetas(QWidget *zona);

    Ui::TFnal &m_ui;
    QWidget *m_ventana;
    bool m_reajuste_pendiente = false;
};
