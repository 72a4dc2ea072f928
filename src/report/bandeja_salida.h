#pragma once

#include "report/envio_smtp.h"

#include <QList>
#include <QString>

#include <functional>

// The outbox: reports that could not be delivered, one file per report in
// the folder "salida" of the user's data folder, kept until a server accepts
// them. Each file is JSON written atomically and holds everything needed to
// send the report again except the passwords, which stay in the keyring and
// are read again at the next try.
//
// A report leaves the outbox only after its sender says it was accepted, so
// a crash between the server's acceptance and the removal sends it once
// more at the next try, never less.

enum class TipoPendiente { Subida, Correo, MensajeCorto };

// One report waiting to be sent.
struct Pendiente {
    TipoPendiente tipo = TipoPendiente::Correo;

    // The upload: the results host setting as it stood (it may carry
    // host:port) and the request's path and query.
    QString servidor_resultados;
    QString consulta;

    // The e-mail report and the short message: the composed mail and where
    // it goes. The account's password is never written; it comes back empty.
    CuentaSmtp cuenta;
    MensajeCorreo mensaje;

    // The file it lies in; filled by pendientes().
    QString archivo;
};

// Says whether the server accepted the report (mail: the reply to the end of
// DATA; upload: the request written). An exception counts as not accepted.
using EnviadorPendiente = std::function<bool(const Pendiente &pendiente)>;

// One sender per kind; a kind without one stays in the outbox.
struct EnviadoresPendientes {
    EnviadorPendiente subida;
    EnviadorPendiente correo;
    EnviadorPendiente mensaje_corto;
};

// What one pass over the outbox did.
struct ResultadoEnvioPendientes {
    int enviados = 0;
    int pendientes = 0; // still waiting
    int apartados = 0;  // files that could not be read, set aside
};

class BandejaSalida
{
public:
    // The outbox inside the data folder; the folder "salida" is created at
    // the first report kept.
    explicit BandejaSalida(const QString &carpeta_datos);

    static const QString nombre_carpeta; // "salida"

    // Whether a file name in the outbox's folder is the temporary copy that
    // an interrupted write of a report leaves.
    static bool es_copia_temporal(const QString &nombre);

    const QString &carpeta() const { return m_carpeta; }

    // Keeps the report and returns the file it lies in. Throws
    // std::runtime_error when it cannot be written; nothing is left then.
    QString guardar(const Pendiente &pendiente);

    // The reports waiting, oldest first. A file that cannot be read is set
    // aside (renamed, never deleted) and left out.
    QList<Pendiente> pendientes();

    // How many reports wait (set-aside files are not counted).
    int cuantos() const;

    // Removes the report's file once its server accepted it.
    void quitar(const Pendiente &pendiente);

    // Tries every waiting report, oldest first, through its kind's sender
    // and removes only those the sender says were accepted. Touches nothing
    // but the outbox's files, so it may run on a worker thread; the senders
    // are called there.
    ResultadoEnvioPendientes enviar_pendientes(const EnviadoresPendientes &enviadores);

private:
    QList<Pendiente> leer_pendientes(int &apartados);

    QString m_carpeta;
};
