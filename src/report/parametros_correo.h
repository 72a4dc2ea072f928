#pragma once

#include "core/ajustes.h"
#include "report/envio_smtp.h"

#include <QJsonObject>
#include <QString>

class QWidget;

// Everything one mail needs, as plain data: what the reports and the mail
// window's Send button hand to the sender. It can be stored (without the
// password) and sent again.
struct ParametrosCorreo {
    QString texto_cuerpo;  // fills "Bloque_falla" of the body template
    QString remitente;     // address list texts: "addr" or "Name <addr>",
    QString para;          // separated by ";" or ","
    QString responder_a;
    QString copia;
    QString copia_oculta;
    QString asunto;
    int prioridad = 2;     // 1 highest .. 5 lowest; the reports send "High"
    bool acuse_lectura = true;
    // Fill "@GUIA", "@ORIGEN" and "@DESTINO"; nothing in the program sets them.
    QString aplicacion;
    QString estacion;
    QString usuario;
    // The account: server, port text, user and password (never stored).
    QString servidor;
    QString puerto;
    QString usuario_smtp;
    QString clave_smtp;

    // Every field but the password.
    QJsonObject a_json() const;
    static ParametrosCorreo de_json(const QJsonObject &objeto);

    friend bool operator==(const ParametrosCorreo &, const ParametrosCorreo &) = default;
};

// The body template the reports fill, from the program's resources.
QString plantilla_cuerpo_correo();

// The mail the parameters make with the given body template, dated `fecha`.
// Throws std::invalid_argument for a bad address, a missing sender or no
// recipient at all.
MensajeCorreo componer_correo(const ParametrosCorreo &parametros, const QString &plantilla,
                              const QString &organizacion, const QDateTime &fecha);

// The account the parameters name, trusting `ca_extra` besides the system's
// roots. Throws ErrorPuerto for a port text that is not a whole number.
CuentaSmtp cuenta_correo(const ParametrosCorreo &parametros, const QString &ca_extra);

// Composes and sends one mail with the given body template, waiting for the
// outcome while a busy indicator keeps the program's windows painted. Throws
// as componer_correo and cuenta_correo do (before any connection), and
// ErrorCorreo for a failure of the dialogue with the server or the
// indicator's Cancel button (ErrorCorreo::Fallo::cancelado).
void enviar_correo(const ParametrosCorreo &parametros, const QString &plantilla, const Ajustes &ajustes,
                   QWidget *padre);
// Sends a composed mail the same way.
void enviar_mensaje(const CuentaSmtp &cuenta, const MensajeCorreo &mensaje, QWidget *padre);
