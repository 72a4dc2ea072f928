#pragma once

#include "shell/accesibilidad.h"

#include <QWidget>

// The banner of the practice tab: the program's name over the figures it
// teaches, painted at any size with its proportions kept and a transparent
// surround. A click emits pulsada().
class Pancarta : public QWidget
{
    Q_OBJECT

public:
    explicit Pancarta(QWidget *parent = nullptr);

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
    void paintEvent(QPaintEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    DestinoEnlace m_destino;
};
