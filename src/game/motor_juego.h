#pragma once

#include "game/economia.h"
#include "game/textos_juego.h"

#include <QObject>

// The economy game behind its window: the economy's figures and the nine texts
// shown for them. The rules write only the texts they change; the game window
// and the main window's score panel show them, the profile stores and loads
// them.
class MotorJuego : public QObject
{
    Q_OBJECT

public:
    explicit MotorJuego(QObject *padre = nullptr);

    // The economy rules. `ganar` discards any error, the others let it through.
    void ganar();
    void perder();
    void cobrar_entrada();
    void totalizar();
    // "Reiniciar": a fresh credit; the texts of the quantities it resets.
    void reiniciar();
    // A play starts: only the texts start afresh, the figures keep their values.
    void empezar_textos();

    Economia &economia() { return m_economia; }
    const Economia &economia() const { return m_economia; }

    const TextosJuego &textos() const { return m_textos; }
    void fijar_textos(const TextosJuego &textos);
    // The position the picture strip stands at.
    int posicion_tira() const { return m_posicion_tira; }

signals:
    // The texts or the strip changed.
    void cambiado();

private:
    void mostrar_totalizacion(const Economia::Totalizacion &totalizacion);

    Economia m_economia;
    TextosJuego m_textos;
    int m_posicion_tira = 0;
};
