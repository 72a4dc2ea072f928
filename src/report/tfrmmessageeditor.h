#pragma once

#include "core/ajustes.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfrmMessageEditor;
}

// The mail sender: turns a body text into one HTML mail and submits it over
// SMTP with STARTTLS. The reports create it hidden, call enviar_mensaje once
// and release it, also when the call fails.
class TfrmMessageEditor : public QDialog
{
    Q_OBJECT

public:
    // Takes the settings it needs when created: the Organization header, the
    // extra CA file and the test account of the Send button.
    explicit TfrmMessageEditor(const Ajustes &ajustes, QWidget *padre = nullptr);
    ~TfrmMessageEditor() override;

    // Fill "@GUIA", "@ORIGEN" and "@DESTINO"; nothing in the program sets them.
    QString aplicacion;
    QString estacion;
    QString usuario;

    // Composes and sends one mail, waiting for the outcome while a busy
    // indicator keeps the program's windows painted. `Recipientes` adds no
    // recipient. Throws ErrorPuerto for a port text that is not a whole number
    // (before any connection), std::invalid_argument for a bad address, and
    // ErrorCorreo for a failure of the dialogue with the server.
    void enviar_mensaje(const QString &Texto_cuerpo, const QString &From_text, const QString &To_text,
                        const QString &Replay_to, const QString &Recipientes, const QString &Asunto,
                        const QString &CC, const QString &smptuser_name, const QString &smptpassword,
                        const QString &smpt_server_name, const QString &smpt_server_port);

private:
    void btnAttachmentClick();
    void bbtnOkClick();

    std::unique_ptr<Ui::TfrmMessageEditor> ui;
    Ajustes ajustes;
};
