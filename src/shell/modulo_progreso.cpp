// The progress panel's module, loaded when the "Progreso" tab is first shown,
// so that the program starts without Qt Charts.

#include "core/dialogos.h"
#include "quiz/panel_progreso.h"
#include "shell/modulo_progreso.h"

extern "C" Q_DECL_EXPORT VistaProgreso *cifrabel_panel_progreso(Historial &historial,
                                                                QWidget *padre,
                                                                MostradorMensaje mostrador)
{
    // The module has its own copy of the message-box seam: its boxes go
    // through the program's.
    fijar_mostrador_mensaje(std::move(mostrador));
    return new PanelProgreso(historial, padre);
}
