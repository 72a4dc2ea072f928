#pragma once

#include <QtPlugin>

class AlmacenHistorial;
class QString;
class QWidget;
class VistaProgreso;

// The progress plugin: the answer history (Qt SQL, SQLite) and the progress
// panel (Qt Charts), so that the program starts without them. It is loaded at
// the first session or the first look at the "Progreso" tab. It carries only
// the history and the panel: the rest of what they call (the session's
// texts, the message boxes, the number words) is the program's own, which
// the program exports to it.
class ModuloProgreso
{
public:
    virtual ~ModuloProgreso() = default;
    // The pupil's history in the SQLite file at `ruta`. The caller owns it.
    virtual AlmacenHistorial *crear_historial(const QString &ruta) = 0;
    // A new panel over `historial`, one that crear_historial made.
    virtual VistaProgreso *crear_panel(AlmacenHistorial &historial, QWidget *padre) = 0;
};
Q_DECLARE_INTERFACE(ModuloProgreso, "org.cifrabel.Cifrabel.Progreso/1")
