#pragma once

#include "core/dialogos.h"

#include <QFunctionPointer>

class AlmacenHistorial;
class QString;
class QWidget;
class VistaProgreso;

// The entry points of the progress module, which carries Qt SQL, SQLite and
// Qt Charts, so that the program starts without them. It is loaded at the
// first session or the first look at the "Progreso" tab.

// The pupil's history in the SQLite file at `ruta`.
using CrearHistorial = AlmacenHistorial *(*)(const QString &ruta);
inline constexpr char nombre_crear_historial[] = "cifrabel_historial";

// A new panel over `historial` (one that CrearHistorial made), whose message
// boxes go to `mostrador`.
using CrearPanelProgreso = VistaProgreso *(*)(AlmacenHistorial &historial, QWidget *padre,
                                              MostradorMensaje mostrador);
inline constexpr char nombre_crear_panel_progreso[] = "cifrabel_panel_progreso";

// An entry point of the module, loaded once and kept for the run; an error
// naming the module when it cannot be loaded.
QFunctionPointer funcion_modulo_progreso(const char *nombre);
