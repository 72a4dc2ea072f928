#pragma once

#include "core/estado_voz.h"
#include "numwords/numero_a_letras.h"

#include <QObject>
#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Sesion;
class Temporizador;
struct RespuestaJuzgada;

// How each number and each result reach the pupil where the answer is typed.
// The answer box's accessible description carries the words shown, then the
// result in words ("Correcto" / "Incorrecto"), each change sent as the event a
// screen reader speaks for the focused control (shell/eventos_accesibles), and
// after the box that teaches the right figures the focus is back in the
// answer box.
// The listening mode says each number with the system's voice, reading the
// words our engine wrote; "Repetir" and F5 say it again, and "Ocultar texto"
// hides the words for dictation. The voice is first asked for when the pupil
// turns listening on or asks for a repetition, so starting the program never
// loads it. Nothing here waits for the voice: a voice that cannot speak, or
// that has not begun to speak three seconds after it was asked, leaves
// listening off, the words shown and "Repetir" disabled, and "Escuchar" says
// why, to the eye and to a screen reader; the line of status under them says
// it too, and while the voice is being asked, that it is looked for.
class AnuncioNumero : public QObject
{
    Q_OBJECT

public:
    struct Controles {
        QLineEdit *respuesta; // eProd
        QLabel *palabras;     // lf1
        QCheckBox *escuchar;
        QCheckBox *ocultar;
        QPushButton *repetir;
        // A line under them: that a voice is being looked for, or why none speaks.
        QLabel *estado;
    };

    AnuncioNumero(Sesion &sesion, const Controles &controles, QObject *padre);
    ~AnuncioNumero() override;

    // Says the number shown again (Repetir, F5), once the event loop runs.
    void repetir();

    // How long the voice has to answer or to begin speaking.
    static constexpr int plazo_voz_ms = 3000;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    enum class Aviso { nada, numero, acierto, error };

    // The captions that tell the voice's state and what the answer box says,
    // in the interface's language.
    void traducir();
    void numero_nuevo(const QString &palabras);
    void juzgada(const RespuestaJuzgada &respuesta);
    void escuchar_cambiado(bool activo);
    void describir();
    void anunciar(const QString &texto);

    void consultar_voz();
    void decir_numero();
    void voz_conocida(numwords::Idioma idioma, EstadoVoz estado);
    void voz_hablando();
    void plazo_vencido();
    void mostrar_estado_voz(EstadoVoz estado);
    void pintar_linea_estado();
    void esperar_voz();

    Controles m_c;
    Aviso m_aviso = Aviso::nada;
    QString m_palabras;
    numwords::Idioma m_idioma_palabras = numwords::Idioma::ES;
    numwords::Idioma m_idioma = numwords::Idioma::ES;

    // What the voice was asked and has not answered yet, and what it said
    // last; none of it until it is first asked.
    bool m_voz_consultada = false;
    bool m_esperando_estado = false;
    bool m_esperando_habla = false;
    bool m_decir_al_saber = false;
    // The wait for the voice's answer ran out; an answer that comes later
    // saying it can speak leaves a word for the pupil.
    bool m_consulta_vencida = false;
    bool m_voz_lista_tarde = false;
    EstadoVoz m_estado_voz = EstadoVoz::disponible;
    std::unique_ptr<Temporizador> m_plazo;
};
