#pragma once

#include "numwords/numero_a_letras.h"

#include <QObject>

#include <functional>

class PanelProgreso;
class QTabWidget;
class QWidget;
class RegistroHistorial;

// The "Progreso" tab of the main window: the progress panel of the pupil
// named in the profile. The panel, and the history under it, are made the
// first time the tab is shown, so start-up neither reads the database nor
// builds the chart. It reads the history again when it is shown after a
// session ended or the pupil changed, and follows the language switch.
class PestanaProgreso : public QObject
{
    Q_OBJECT

public:
    PestanaProgreso(QTabWidget *pestanas, QWidget *pagina, RegistroHistorial &registro,
                    std::function<QString()> alumno);

    void fijar_idioma(numwords::Idioma idioma);
    // The history or the pupil changed: read again now if the tab is shown,
    // or when it is next shown.
    void desactualizar();

private:
    void pestana_mostrada();

    QTabWidget *m_pestanas;
    QWidget *m_pagina;
    RegistroHistorial &m_registro;
    std::function<QString()> m_alumno;
    numwords::Idioma m_idioma = numwords::Idioma::ES;
    PanelProgreso *m_panel = nullptr;
    bool m_desactualizada = true;
};
