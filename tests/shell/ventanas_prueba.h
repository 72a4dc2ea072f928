#pragma once

#include "game/tfjuego.h"
#include "shell/aplicacion.h"
#include "shell/fnal.h"

#include <QLabel>

// The main window and the game window joined as at start-up, for the tests
// that drive the real window.
struct VentanasPrueba {
    TFjuego juego;
    TFnal fnal;

    VentanasPrueba() { fnal.fijar_juego(&juego); }

    template <typename T>
    T *control(const char *nombre) { return fnal.findChild<T *>(QLatin1String(nombre)); }
    QString texto(const char *etiqueta) { return control<QLabel>(etiqueta)->text(); }
};

// A control of the program's main window, as start-up made it, by name; the
// test stops at once when there is none.
template <typename T = QWidget>
T *control(const QString &nombre)
{
    auto *c = Fnal->findChild<T *>(nombre);
    if (!c)
        qFatal("no control named %s", qPrintable(nombre));
    return c;
}
