#pragma once

#include "report/resumen_envios.h"

#include <QObject>

class EnviosPendientes;
struct DatosReporte;
class Sesion;

namespace Ui {
class TFnal;
}

// The main window's reports: the e-mail, the short message and the web
// upload, each sent from a snapshot of the session's figures, the pupil's
// fields as typed and the caption of the chosen order of magnitude. While one
// runs the session is paused, so no number times out while the keyring or a
// server is waited on. A report that cannot be delivered goes to the outbox
// (`EnviosPendientes`). Errors reach the caller.
class ReportesVentana : public QObject
{
    Q_OBJECT

public:
    ReportesVentana(Ui::TFnal &ui, Sesion &sesion, EnviosPendientes &envios, QWidget *ventana);

    // The values the reports read, taken now.
    DatosReporte datos() const;

    void enviar_correo();
    void enviar_tuit();
    // Stop's reports: the upload, then the e-mail report, the upload button
    // disabled meanwhile. What could not go is kept for later, and what
    // became of each is returned (nothing is told in a box here). A report
    // whose settings are missing is not attempted.
    ResumenEnvios subir();

private:
    Ui::TFnal &m_ui;
    Sesion &m_sesion;
    EnviosPendientes &m_envios;
    QWidget *m_ventana;
};
