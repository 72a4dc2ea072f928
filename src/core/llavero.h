#pragma once

#include <QString>

// The boundary between the settings and the system keyring. The keyring
// client (QtKeychain, and through it D-Bus and libsecret) lives in a module of
// ours, libcifrabel_llavero.so, that the settings load the first time a
// password is read or stored, so that starting the program never loads it.

enum class OperacionLlavero { leer, escribir, borrar };

enum class ResultadoLlavero {
    hecho,
    sin_entrada, // nothing stored under that key
    fallo, // the keyring answered with an error
    inalcanzable, // no keyring, or none answered in time
};

// The module's one entry point, looked up by this name: runs one operation on
// the entry `clave` of the service `servicio` and waits at most `plazo_ms` for
// the keyring. `texto` carries the password in (escribir) or out (leer).
// Needs a QCoreApplication.
using FuncionLlavero = ResultadoLlavero (*)(OperacionLlavero operacion, const QString &servicio,
                                            const QString &clave, QString &texto, int plazo_ms);
inline constexpr char nombre_funcion_llavero[] = "cifrabel_llavero";
