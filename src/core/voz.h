#pragma once

#include "numwords/numero_a_letras.h"

#include <QList>
#include <QString>

// The system's voice, which reads aloud the words the program wrote. The real
// one speaks through Qt TextToSpeech from a module of ours,
// libcifrabel_voz.so, loaded the first time the voice is asked for, so that
// starting the program never loads the speech libraries. Tests put a
// recorder in its place.

// Why the voice cannot speak, or that it can.
enum class EstadoVoz {
    disponible,
    sin_modulo, // the speech module or Qt TextToSpeech could not be loaded
    sin_motor, // no speech engine is installed
    motor_con_error, // the engine does not answer (e.g. no speech service)
    sin_voz_en_idioma, // the engine has no voice for the language
};

class Voz
{
public:
    virtual ~Voz() = default;
    // Whether `texto` can be said in `idioma`, and why not.
    virtual EstadoVoz estado(numwords::Idioma idioma) = 0;
    // Says `texto` in `idioma`, cutting off what was being said; does nothing
    // when the voice is not available.
    virtual void decir(const QString &texto, numwords::Idioma idioma) = 0;

    bool disponible(numwords::Idioma idioma) { return estado(idioma) == EstadoVoz::disponible; }
};

// What a control says about a voice that cannot speak, in the interface's
// language; empty when it can.
QString motivo_sin_voz(EstadoVoz estado, numwords::Idioma idioma);

// The voice the program speaks with: the system's unless a test replaced it.
Voz &voz();
// Replaces the voice (tests); null restores the system's. The caller keeps
// ownership.
void fijar_voz(Voz *sustituta);

// A voice that speaks nothing and keeps what it was asked to say (tests).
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

    EstadoVoz estado(numwords::Idioma) override { return m_estado; }
    void decir(const QString &texto, numwords::Idioma idioma) override
    {
        if (m_estado == EstadoVoz::disponible)
            m_dichos.append({texto, idioma});
    }

    const QList<Dicho> &dichos() const { return m_dichos; }

private:
    EstadoVoz m_estado;
    QList<Dicho> m_dichos;
};

// The boundary with the speech module: one entry point, looked up by this
// name, that reports the state of the voice for the language `locale` (a BCP
// 47 name such as "es") and, when `texto` is not empty and the voice is
// available, says it. Needs a QCoreApplication.
using FuncionVoz = EstadoVoz (*)(const QString &locale, const QString &texto);
inline constexpr char nombre_funcion_voz[] = "cifrabel_voz";
