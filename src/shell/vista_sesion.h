#pragma once

#include <QObject>

struct EntradaLista;
struct RespuestaJuzgada;
class Sesion;
struct TextosJuego;
class QWidget;

namespace Ui {
class TFnal;
}

// The session on the main window, as the session signals it: the number's
// words and its order of magnitude, the result sign and the teaching box, the
// bars and counters of right and wrong answers, the score and the precision,
// the list of the numbers asked, the game's score panel and the play time.
class VistaSesion : public QObject
{
    Q_OBJECT

public:
    VistaSesion(Sesion &sesion, Ui::TFnal &ui, QWidget *ventana);

private:
    void mostrar_numero(int indice, const QString &palabras);
    void mostrar_juicio(const RespuestaJuzgada &respuesta);
    void mostrar_estadisticas();
    void mostrar_entrada(const EntradaLista &entrada);
    void mostrar_panel(const TextosJuego &textos);

    Sesion &m_sesion;
    Ui::TFnal &m_ui;
    QWidget *m_ventana;
};
