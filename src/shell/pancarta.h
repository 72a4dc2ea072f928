#pragma once

#include <QWidget>

// The banner of the practice tab: the program's name over the figures it
// teaches, painted at any size with its proportions kept and a transparent
// surround. A click emits pulsada().
class Pancarta : public QWidget
{
    Q_OBJECT

public:
    explicit Pancarta(QWidget *parent = nullptr);

signals:
    void pulsada();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
};
