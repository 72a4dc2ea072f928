// The progress module, loaded at the first session or when the "Progreso" tab
// is first shown, so that the program starts without Qt SQL and Qt Charts.

#include "core/dialogos.h"
#include "quiz/historial.h"
#include "quiz/panel_progreso.h"
#include "shell/modulo_progreso.h"

extern "C" Q_DECL_EXPORT AlmacenHistorial *cifrabel_historial(const QString &ruta)
{
    return new Historial(ruta);
}

extern "C" Q_DECL_EXPORT VistaProgreso *cifrabel_panel_progreso(AlmacenHistorial &historial,
                                                                QWidget *padre,
                                                                MostradorMensaje mostrador)
{
    // The module has its own copy of the message-box seam: its boxes go
    // through the program's.
    fijar_mostrador_mensaje(std::move(mostrador));
    // The history was made by cifrabel_historial, in this module.
    return new PanelProgreso(static_cast<Historial &>(historial), padre);
}
