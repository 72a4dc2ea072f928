/*
 * Sets up the error explanation, the history recorder and the progress tab; the last two share a
 * lambda that reads the pupil from edUsuario at each call, and a change of that field marks the
 * tab stale.
 */
#include "shell/seguimiento_alumno.h"

#include "shell/explicacion_errores.h"
#include "shell/pestana_progreso.h"
#include "shell/registro_historial.h"
#include "ui_fnal.h"

SeguimientoAlumno::SeguimientoAlumno(Sesion &sesion, Ui::TFnal &ui, QWidget *ventana)
    : QObject(ventana)
    , m_explicacion(new ExplicacionErrores(
          sesion, {ui.lExplicacion, ui.btDetallesError, ui.cbExplicarErrores, ui.eProd}))
{
    QLineEdit *usuario = ui.edUsuario;
    const auto alumno = [usuario] { return usuario->text(); };
    // No member is needed: the recorder makes the window its parent, which deletes it.
    auto *registro = new RegistroHistorial(sesion, ventana, alumno);
    m_progreso = new PestanaProgreso(ui.PC1, ui.tsProgreso, *registro, sesion, alumno);
    connect(usuario, &QLineEdit::textChanged, m_progreso, &PestanaProgreso::desactualizar);
}


