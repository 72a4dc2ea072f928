#pragma once

#include "core/estado_voz.h"
#include "numwords/numero_a_letras.h"

#include <QObject>
#include <QString>

// The system's voice, which reads aloud the words the program wrote. The real
// one speaks through Qt TextToSpeech from a plugin of ours,
// libcifrabel_voz.so, loaded the first time the voice is asked for, so that
// starting the program never loads the speech libraries. It works on a
// thread of its own: a speech service that hangs, dies or has no sound costs
// the window nothing, and the window hears back only through signals. Tests
// put a voice of their own in its place (fijar_voz).

// Every request returns at once; what the voice has to say about it comes
// later, on the caller's thread, as a signal.
class Voz : public QObject
{
    Q_OBJECT

public:
    // Asks whether the voice can speak `idioma`; the answer is
    // `estado_conocido`.
    virtual void consultar(numwords::Idioma idioma) = 0;
    // Says `texto` in `idioma`, cutting off what was being said. `hablando`
    // follows once the engine has begun to speak, `estado_conocido` when it
    // cannot.
    virtual void decir(const QString &texto, numwords::Idioma idioma) = 0;

signals:
    void estado_conocido(numwords::Idioma idioma, EstadoVoz estado);
    void hablando();
};

// What a control says about a voice that cannot speak, in the interface's
// language; empty when it can.
QString motivo_sin_voz(EstadoVoz estado);
// The same in one short sentence, for a line of status beside the controls.
QString motivo_breve_sin_voz(EstadoVoz estado);

// The voice the program speaks with: the system's unless a test replaced it.
Voz &voz();
// Replaces the voice (tests); null restores the system's. The caller keeps
// ownership.
void fijar_voz(Voz *sustituta);
