#pragma once

#include <QObject>

class ExplicacionErrores;
class PestanaProgreso;
class Sesion;

namespace Ui {
class TFnal;
}

// What the main window keeps of the pupil's answers beyond the session: the
// explanation of a wrong answer on "Practicar", the history of every answer
// and the "Progreso" tab, with the pupil named in edUsuario.
class SeguimientoAlumno : public QObject
{
    Q_OBJECT

public:
    SeguimientoAlumno(Sesion &sesion, Ui::TFnal &ui, QWidget *ventana);

private:
    ExplicacionErrores *m_explicacion;
    PestanaProgreso *m_progreso;
};
