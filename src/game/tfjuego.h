#pragma once

#include "game/economia.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class TFjuego;
}

// The game window "Posición": the labels that carry the economy's figures as
// text, the picture strip that follows the position, and "Reiniciar".
class TFjuego : public QWidget
{
    Q_OBJECT

public:
    struct EtiquetasJuego
    {
        QLabel *vm, *lc, *lg, *lpa, *le, *lpe, *lt, *lr, *lstatus;
    };

    explicit TFjuego(QWidget *parent = nullptr);
    ~TFjuego() override;

    // The economy rules; each writes the labels it changes. `ganar` discards
    // any error, the others let it through.
    void ganar();
    void perder();
    void cobrar_entrada();
    void totalizar();

    Economia &economia();
    const EtiquetasJuego &etiquetas() const;

public slots:
    void btResetClick();
    void tbChange();

private:
    void mostrar_totalizacion(const Economia::Totalizacion &totalizacion);

    std::unique_ptr<Ui::TFjuego> ui;
    Economia m_economia;
    EtiquetasJuego m_etiquetas{};
};
