#pragma once

#include <QLabel>

// A label that acts as a link: a click with the left button anywhere on it
// emits pulsada().
class EtiquetaEnlace : public QLabel
{
    Q_OBJECT

public:
    explicit EtiquetaEnlace(QWidget *parent = nullptr);

signals:
    void pulsada();

protected:
    void mouseReleaseEvent(QMouseEvent *evento) override;
};
