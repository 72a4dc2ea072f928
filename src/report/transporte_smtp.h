#pragma once

#include "report/envio_smtp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtPlugin>

#include <atomic>

// The boundary between the mail sender and its libcurl transport. The
// transport is a plugin of ours (libcifrabel_smtp.so) that the sender loads at
// the first mail, so that the program starts without libcurl and the TLS,
// Kerberos and LDAP libraries it pulls in.

// One submission as the transport takes it: the account, the envelope, the
// finished header lines and the HTML body.
struct EnvioSmtp {
    CuentaSmtp cuenta;
    QByteArray remitente; // envelope sender, without angle brackets
    QList<QByteArray> destinatarios; // every To, CC and BCC address
    QList<QByteArray> encabezados;
    QByteArray cuerpo_html;
    // Raised by the caller to stop the dialogue; may be null.
    const std::atomic<bool> *cancelado = nullptr;
};

// How a submission ended.
struct ResultadoSmtp {
    bool enviado = false;
    ErrorCorreo::Fallo fallo = ErrorCorreo::Fallo::conexion;
    QString texto; // what went wrong, never the password
};

// What the plugin does: one submission, to its end.
class ModuloSmtp
{
public:
    virtual ~ModuloSmtp() = default;
    virtual void enviar(const EnvioSmtp &envio, ResultadoSmtp &resultado) = 0;
};
Q_DECLARE_INTERFACE(ModuloSmtp, "org.cifrabel.Cifrabel.Smtp/1")
