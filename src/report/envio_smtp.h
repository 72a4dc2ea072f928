#pragma once

#include "report/composicion_correo.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
#include <stdexcept>

// A mail that failed on its way: the connection, TLS, the login or a command
// the server refused. The text carries libcurl's error text and the server's
// last reply (UTF-8), never the password.
class ErrorCorreo : public std::runtime_error
{
public:
    enum class Fallo { conexion, tls, acceso, servidor, cancelado };
    ErrorCorreo(Fallo fallo, const QString &texto);
    Fallo fallo() const { return tipo; }

private:
    Fallo tipo;
};

// A port text that is not a whole number from 1 to 65535.
class ErrorPuerto : public std::invalid_argument
{
public:
    explicit ErrorPuerto(const QString &texto);
};

// Reads a port text as a whole number; throws ErrorPuerto otherwise.
int leer_puerto(const QString &texto);

// Where and as whom a mail is submitted.
struct CuentaSmtp {
    QString servidor;
    int puerto = 587;
    QString usuario; // empty: no login
    QString clave;
    QString ca_extra; // PEM file trusted besides the system's roots; may be empty
};

// One HTML mail, ready to send.
struct MensajeCorreo {
    Direccion remitente;
    QList<Direccion> para;
    QList<Direccion> responder_a;
    QList<Direccion> copia;
    QList<Direccion> copia_oculta; // envelope only, never a header
    QString asunto;
    QString cuerpo_html;
    int prioridad = 2; // 1 highest .. 5 lowest
    bool acuse_lectura = false;
    QString organizacion;
    QDateTime fecha; // the Date header
};

// The header lines of the message (without the MIME ones), each without its
// line end. Texts that are not ASCII are RFC 2047 encoded words.
QList<QByteArray> encabezados_correo(const MensajeCorreo &mensaje);

// Submits the mail: STARTTLS required, TLS 1.2 or newer, the server's
// certificate and host name verified, AUTH LOGIN when a user is given, one
// mail transaction to every To, CC and BCC address, QUIT at the end. Blocks
// until the dialogue ends (connect time-out 30 s, the whole dialogue 120 s);
// safe to run on a worker thread. Raising `cancelado` ends the dialogue
// within about 50 ms (ErrorCorreo::Fallo::cancelado). The first call loads
// the libcurl transport module. Throws ErrorCorreo, also when that module
// cannot be loaded.
void enviar_smtp(const CuentaSmtp &cuenta, const MensajeCorreo &mensaje,
                 const std::atomic<bool> *cancelado = nullptr);
