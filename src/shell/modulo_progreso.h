#pragma once

#include "core/dialogos.h"

class Historial;
class QWidget;
class VistaProgreso;

// The entry point of the progress panel's module: a new panel over
// `historial`, whose message boxes go to `mostrador`.
using CrearPanelProgreso = VistaProgreso *(*)(Historial &historial, QWidget *padre,
                                              MostradorMensaje mostrador);
inline constexpr char nombre_crear_panel_progreso[] = "cifrabel_panel_progreso";
