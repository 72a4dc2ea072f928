#pragma once

#include "game/motor_juego.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TFjuego;
}

// The game window "Posición": shows the game's texts and the picture strip
// that follows the position, and has "Reiniciar". The game itself, figures
// and texts, is its MotorJuego.
class TFjuego : public QWidget
{
    Q_OBJECT

public:
    explicit TFjuego(QWidget *parent = nullptr);
    ~TFjuego() override;

    MotorJuego &motor() { return *m_motor; }
    const MotorJuego &motor() const { return *m_motor; }
    // The economy rules, as the motor's.
    void ganar() { m_motor->ganar(); }
    void perder() { m_motor->perder(); }
    void cobrar_entrada() { m_motor->cobrar_entrada(); }
    void totalizar() { m_motor->totalizar(); }
    Economia &economia() { return m_motor->economia(); }

public slots:
    void btResetClick();
    void tbChange();

protected:
    void changeEvent(QEvent *evento) override;

private:
    void mostrar();

    std::unique_ptr<Ui::TFjuego> m_ui;
    MotorJuego *m_motor;
};
