#pragma once

#include <QWidget>

// The Tesoria logo of the game window: a drawn coin emblem beside the word
// "Tesoria", 397 x 108 at design size, painted at the widget's top left.
class LogoTesoria : public QWidget
{
    Q_OBJECT

public:
    explicit LogoTesoria(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
