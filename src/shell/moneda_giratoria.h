#pragma once

#include <QTimer>
#include <QWidget>

// The resting animation: a tesorón that spins about its vertical axis while
// the animation is on and stands still when it is off.
class MonedaGiratoria : public QWidget
{
    Q_OBJECT

public:
    explicit MonedaGiratoria(QWidget *parent = nullptr);

    void iniciar();
    void detener();
    bool activa() const;

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    void avanzar();

    QTimer m_paso;
    int m_angulo = 0;
};
