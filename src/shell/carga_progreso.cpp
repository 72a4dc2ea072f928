/*
 * Looks up a progress module function by name through one library object shared between calls,
 * throwing when resolution fails.
 */
#include "core/modulos.h"
#include "shell/modulo_progreso.h"

#include <QLibrary>

#include <stdexcept>

QFunctionPointer funcion_modulo_progreso(const char *nombre)
{
    static QLibrary modulo(ruta_modulo(CIFRABEL_MODULO_PROGRESO));
    const QFunctionPointer funcion = modulo.resolve(nombre);
    if (!funcion)
        throw std::runtime_error(modulo.errorString().toStdString());
    return funcion;
}
