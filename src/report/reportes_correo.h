#pragma once

#include "core/ajustes.h"
#include "report/datos_reporte.h"
#include "report/parametros_correo.h"

#include <QString>

class QWidget;

// The two reports sent by mail: the results report to the pupil, the teacher
// and the representative, and the short message to the mail gateway of the
// message service. Texts typed by people go into the HTML escaped; the
// program's own markup stays as it is.

// The results report's body, in the interface's language, its items
// separated by LF CR (each shows as a blank line between the items).
QString cuerpo_reporte_correo(const DatosReporte &datos, const Ajustes &ajustes);
QString asunto_reporte_correo();

// The short message: Spanish in English too; it and its subject end with a
// space.
QString texto_tuit(const DatosReporte &datos);
QString asunto_tuit();

// The mail of each report, as data.
ParametrosCorreo parametros_reporte_correo(const DatosReporte &datos, const Ajustes &ajustes);
ParametrosCorreo parametros_reporte_tuit(const DatosReporte &datos, const Ajustes &ajustes);

// Each sends its report once with the program's body template; errors pass
// to the caller.
void enviar_reporte_correo(const DatosReporte &datos, const Ajustes &ajustes, QWidget *padre);
void enviar_reporte_tuit(const DatosReporte &datos, const Ajustes &ajustes, QWidget *padre);
