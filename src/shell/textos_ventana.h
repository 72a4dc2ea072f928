#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace Ui {
class TFnal;
}

// The main window's own texts that code writes, through the translator: the
// captions the language buttons write, the items of the order-of-magnitude
// group, the version line and what screen readers say; then the captions
// that size themselves are fitted to their texts. A tab's captions are first
// fitted when the tab is shown, so that start-up measures only the texts of
// the first one. The window writes them again whenever its language changes.
class TextosVentana : public QObject
{
    Q_OBJECT

public:
    // Writes the version line and the screen-reader texts and fits the
    // current tab's captions.
    TextosVentana(Ui::TFnal &ui, QWidget *ventana);

    // From a language button's first press on, the captions it writes
    // replace the design's (pressing "Español" at start changes "Info" to
    // "Información").
    void usar_rotulos_de_idioma();
    // Writes every text again in the interface's language and fits the captions.
    void traducir();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void escribir_textos_accesibles();
    void ajustar_etiquetas(QWidget *zona);

    Ui::TFnal &m_ui;
    QWidget *m_ventana;
    bool m_rotulos_de_idioma = false;
    bool m_reajuste_pendiente = false;
};

// Fits a caption that sizes itself to its text (for the parts that write
// their own captions): a right-aligned one keeps its right edge, a caption
// of the score panel stays centred over its value.
void ajustar_rotulo(QLabel *etiqueta);
