#pragma once

#include <QString>
#include <QtPlugin>

// What the program and its speech plugin (libcifrabel_voz.so) say to each
// other: plain values only, so the plugin shares none of the program's state.

// Why the voice cannot speak, or that it can.
enum class EstadoVoz {
    disponible,
    sin_modulo, // the speech plugin or Qt TextToSpeech could not be loaded
    sin_motor, // no speech engine is installed
    motor_con_error, // the engine does not answer (e.g. no speech service)
    sin_voz_en_idioma, // the engine has no voice for the language
    sin_respuesta, // asked, and nothing came back in time: no voice is working
};

using AvisoHablando = void (*)();

// The boundary with the speech plugin.
class ModuloVoz
{
public:
    virtual ~ModuloVoz() = default;
    // Called on the voice's own thread, whose event loop carries the engine's
    // reports; it may block there for as long as the speech service takes.
    // Reports the state of the voice for the language `locale` (a BCP 47 name
    // such as "es") and, when `texto` is not empty and the voice is available,
    // says it and calls `al_hablar` on that thread once the engine reports
    // that it began to speak. Needs a QCoreApplication.
    virtual EstadoVoz hablar(const QString &locale, const QString &texto, AvisoHablando al_hablar) = 0;
};
Q_DECLARE_INTERFACE(ModuloVoz, "org.cifrabel.Cifrabel.Voz/1")
