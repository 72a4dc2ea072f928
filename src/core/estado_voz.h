#pragma once

#include <QString>

// What the program and its speech module (libcifrabel_voz.so) say to each
// other: plain values only, so the module shares none of the program's state.

// Why the voice cannot speak, or that it can.
enum class EstadoVoz {
    disponible,
    sin_modulo, // the speech module or Qt TextToSpeech could not be loaded
    sin_motor, // no speech engine is installed
    motor_con_error, // the engine does not answer (e.g. no speech service)
    sin_voz_en_idioma, // the engine has no voice for the language
    sin_respuesta, // asked, and nothing came back in time: no voice is working
};

// The boundary with the speech module: one entry point, looked up by this
// name, called on the voice's own thread, whose event loop carries the
// engine's reports; it may block there for as long as the speech service
// takes. It reports the state of the voice for the language `locale` (a BCP
// 47 name such as "es") and, when `texto` is not empty and the voice is
// available, says it and calls `al_hablar` on that thread once the engine
// reports that it began to speak. Needs a QCoreApplication.
using AvisoHablando = void (*)();
using FuncionVoz = EstadoVoz (*)(const QString &locale, const QString &texto, AvisoHablando al_hablar);
inline constexpr char nombre_funcion_voz[] = "cifrabel_voz";
