#pragma once

#include <QObject>

struct EntradaLista;
class Sesion;
struct TextosJuego;

namespace Ui {
class TFnal;
}

// The session's figures on the main window, as the session signals them:
// the bars and counters of right and wrong answers, the score and the
// precision, the list of the numbers asked, the game's score panel and the
// play time.
class MarcadorSesion : public QObject
{
    Q_OBJECT

public:
    MarcadorSesion(Sesion &sesion, Ui::TFnal &ui, QObject *padre);

private:
    void mostrar_estadisticas();
    void mostrar_entrada(const EntradaLista &entrada);
    void mostrar_panel(const TextosJuego &textos);

    Sesion &m_sesion;
    Ui::TFnal &m_ui;
};
