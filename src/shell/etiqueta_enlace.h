#pragma once

#include "shell/accesibilidad.h"

#include <QLabel>

// A label that acts as a link: a click with the left button anywhere on it
// emits pulsada().
class EtiquetaEnlace : public QLabel
{
    Q_OBJECT

public:
    explicit EtiquetaEnlace(QWidget *parent = nullptr);

    // Whether there is something to open (see DestinoEnlace).
    void fijar_destino(std::function<bool()> hay_destino) { m_destino.fijar(this, std::move(hay_destino)); }
    // Writes the tooltip again, in the interface's language.
    void actualizar_aviso() { m_destino.puede_abrir(this); }

public slots:
    // Opens what the widget points at, as a click, Enter or Space does.
    void activar();

signals:
    void pulsada();

protected:
    void mouseReleaseEvent(QMouseEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    DestinoEnlace m_destino;
};
