#pragma once

#include "core/ajustes.h"

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Throwaway certificates for the mail tests, made with the openssl command: a
// CA and a server certificate for 127.0.0.1 and localhost signed by it, and a
// second CA that signed nothing.
class CertificadosPrueba
{
public:
    CertificadosPrueba(); // throws std::runtime_error when openssl fails
    QString ca() const { return carpeta.filePath(QStringLiteral("ca.pem")); }
    QString otra_ca() const { return carpeta.filePath(QStringLiteral("otra_ca.pem")); }
    QString certificado() const { return carpeta.filePath(QStringLiteral("servidor.pem")); }
    QString llave() const { return carpeta.filePath(QStringLiteral("servidor.key")); }

private:
    QTemporaryDir carpeta;
};

// A real SMTP submission server on loopback (tests/report/servidor_smtp.py run
// by Debian's python3 with aiosmtpd): STARTTLS required, AUTH LOGIN only. It
// stores what it receives in a folder that the test reads.
class ServidorSmtpPrueba
{
public:
    static inline const QString usuario = QStringLiteral("escuela");
    static inline const QString clave = QStringLiteral("Clave-Secreta-7391");

    // Starts it and waits for its ready line; without certificates it offers
    // no STARTTLS. It listens on `puerto` (a server coming back where one
    // was), or on a free port for 0. Throws std::runtime_error when it does
    // not start.
    explicit ServidorSmtpPrueba(const CertificadosPrueba *certificados, int puerto = 0);
    ~ServidorSmtpPrueba();

    int puerto() const { return puerto_; }

    // Settings that send through this server as the program's report mail
    // does: host, port, login user, a sender, and the CA that signed it.
    Ajustes ajustes_correo(const CertificadosPrueba &certificados) const;

    // Forgets every message and command received so far.
    void vaciar();
    // The messages received, oldest first: envelope, decoded headers, body.
    QList<QJsonObject> mensajes() const;
    // The commands seen, one per entry ("EHLO", "STARTTLS", "AUTH LOGIN", ...).
    QStringList ordenes() const;

private:
    QTemporaryDir buzon;
    QProcess proceso;
    int puerto_ = 0;
};
