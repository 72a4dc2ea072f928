#pragma once

#include "quiz/vista_progreso.h"

#include <QObject>

#include <functional>

class QTabWidget;
class QWidget;
class RegistroHistorial;
class Sesion;

// The "Progreso" tab of the main window: the progress panel of the pupil
// named in the profile. The panel, and the history under it, are made the
// first time the tab is shown, the panel from its module (Qt Charts), so
// start-up neither loads the chart nor reads the database. It reads the
// history again when it is shown after a session ended or the pupil changed.
class PestanaProgreso : public QObject
{
    Q_OBJECT

public:
    PestanaProgreso(QTabWidget *pestanas, QWidget *pagina, RegistroHistorial &registro,
                    Sesion &sesion, std::function<QString()> alumno);

    // The history or the pupil changed: read again now if the tab is shown,
    // or when it is next shown.
    void desactualizar();
    // Where the panel asks to save its CSV (tests); without one, the file
    // dialog in the interface's language, with the session paused meanwhile.
    void fijar_elector_archivo(VistaProgreso::ElectorArchivo elector);

private:
    void pestana_mostrada();
    VistaProgreso::ElectorArchivo elector() const;

    QTabWidget *m_pestanas;
    QWidget *m_pagina;
    RegistroHistorial &m_registro;
    Sesion &m_sesion;
    std::function<QString()> m_alumno;
    VistaProgreso *m_panel = nullptr;
    VistaProgreso::ElectorArchivo m_elector;
    bool m_desactualizada = true;
};
