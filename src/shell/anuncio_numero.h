#pragma once

#include "numwords/numero_a_letras.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Sesion;
struct RespuestaJuzgada;

// How each number and each result reach the pupil where the answer is typed.
// The answer box's accessible description carries the words shown, then the
// result in words ("Correcto" / "Incorrecto"), each change sent as the event a
// screen reader listens for, and after the box that teaches the right figures
// the focus is back in the answer box. The listening mode says each number
// with the system's voice, reading the words our engine wrote; "Repetir" and
// F5 say it again, and "Ocultar texto" hides the words for dictation. The
// voice is first asked for when the pupil turns listening on or asks for a
// repetition, so starting the program never loads it; a voice that cannot
// speak disables both controls and their tooltip says why.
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
    };

    AnuncioNumero(Sesion &sesion, const Controles &controles, QObject *padre);

    // The controls' captions, the description and the voice's state in the
    // interface's language.
    void escribir_textos(numwords::Idioma idioma);
    // Says the number shown again (Repetir, F5), once the event loop runs.
    void repetir();

private:
    enum class Aviso { nada, numero, acierto, error };

    void numero_nuevo(const QString &palabras);
    void juzgada(const RespuestaJuzgada &respuesta);
    void escuchar_cambiado(bool activo);
    void describir();
    bool comprobar_voz();
    void decir_numero();

    Controles m_c;
    Aviso m_aviso = Aviso::nada;
    QString m_palabras;
    numwords::Idioma m_idioma_palabras = numwords::Idioma::ES;
    numwords::Idioma m_idioma = numwords::Idioma::ES;
    bool m_voz_consultada = false;
};
