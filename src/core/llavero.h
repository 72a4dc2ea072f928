#pragma once

#include <QString>
#include <QtPlugin>

// The boundary between the settings and the system keyring. The keyring
// client (QtKeychain, and through it D-Bus and libsecret) lives in a plugin of
// ours, libcifrabel_llavero.so, that the settings load the first time a
// password is read or stored, so that starting the program never loads it.

enum class OperacionLlavero { leer, escribir, borrar };

enum class ResultadoLlavero {
    hecho,
    sin_entrada, // nothing stored under that key
    fallo, // the keyring answered with an error
    inalcanzable, // no keyring, or none answered in time
};

// What the plugin does.
class ModuloLlavero
{
public:
    virtual ~ModuloLlavero() = default;
    // Runs one operation on the entry `clave` of the service `servicio` and
    // waits at most `plazo_ms` for the keyring. `texto` carries the password
    // in (escribir) or out (leer). Needs a QCoreApplication.
    virtual ResultadoLlavero ejecutar(OperacionLlavero operacion, const QString &servicio,
                                      const QString &clave, QString &texto, int plazo_ms) = 0;
};
Q_DECLARE_INTERFACE(ModuloLlavero, "org.cifrabel.Cifrabel.Llavero/1")
