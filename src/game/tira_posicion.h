#pragma once

#include <QWidget>

// The picture strip of the game window: a long grey-to-green gradient that
// slides left as the position climbs. It is painted, never held as an image:
// only the slice the window shows is filled.
class TiraPosicion : public QWidget
{
    Q_OBJECT

public:
    explicit TiraPosicion(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
