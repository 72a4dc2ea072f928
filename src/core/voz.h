#pragma once

#include "core/estado_voz.h"
#include "numwords/numero_a_letras.h"

#include <QList>
#include <QObject>
#include <QString>

// The system's voice, which reads aloud the words the program wrote. The real
// one speaks through Qt TextToSpeech from a module of ours,
// libcifrabel_voz.so, loaded the first time the voice is asked for, so that
// starting the program never loads the speech libraries. It works on a
// thread of its own: a speech service that hangs, dies or has no sound costs
// the window nothing, and the window hears back only through signals. Tests
// put a recorder in its place.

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
QString motivo_sin_voz(EstadoVoz estado, numwords::Idioma idioma);

// The voice the program speaks with: the system's unless a test replaced it.
Voz &voz();
// Replaces the voice (tests); null restores the system's. The caller keeps
// ownership.
void fijar_voz(Voz *sustituta);

// A voice that speaks nothing and keeps what it was asked to say (tests). It
// answers at once with its fixed state, or, given `sin_respuesta`, never
// answers at all, as a speech service that hangs.
class VozGrabadora : public Voz
{
public:
    struct Dicho {
        QString texto;
        numwords::Idioma idioma;
        bool operator==(const Dicho &) const = default;
    };

    explicit VozGrabadora(EstadoVoz estado_fijo = EstadoVoz::disponible)
        : m_estado(estado_fijo)
    {
    }

    void consultar(numwords::Idioma idioma) override
    {
        ++m_consultas;
        if (m_estado != EstadoVoz::sin_respuesta)
            emit estado_conocido(idioma, m_estado);
    }
    void decir(const QString &texto, numwords::Idioma idioma) override
    {
        if (m_estado == EstadoVoz::sin_respuesta)
            return;
        if (m_estado != EstadoVoz::disponible) {
            emit estado_conocido(idioma, m_estado);
            return;
        }
        m_dichos.append({texto, idioma});
        emit hablando();
    }

    const QList<Dicho> &dichos() const { return m_dichos; }
    int consultas() const { return m_consultas; }

private:
    EstadoVoz m_estado;
    QList<Dicho> m_dichos;
    int m_consultas = 0;
};
