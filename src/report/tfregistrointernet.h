#pragma once

#include "report/conexion_resultados.h"
#include "report/subida_resultados.h"

#include <QDialog>

#include <atomic>
#include <memory>
#include <optional>

// Writes the request over a connection of its own, made, used and closed on
// the calling thread (a worker's: it blocks for as long as the network
// takes, up to 15 s to connect). True once the request is written; false
// when it could not be, or when `cancelado` (may be null) was raised. The
// states go to `aviso` on that same thread. Throws std::runtime_error when
// the connection module cannot be loaded.
bool escribir_solicitud(const SolicitudSubida &solicitud, const std::atomic<bool> *cancelado,
                        const AvisoConexion &aviso = {});

namespace Ui {
class TFregistroInternet;
}

// The upload window: writes one GET request to the results service over a
// plain TCP connection. The upload creates it hidden and releases it at its
// end; the connection stays open until then. The connection comes from a
// module loaded at the first request (report/conexion_resultados.h).
class TFregistroInternet : public QDialog
{
    Q_OBJECT

public:
    explicit TFregistroInternet(QWidget *parent = nullptr);
    ~TFregistroInternet() override;

    void btConectarClick();
    // Sends the path and query typed in edDato to the server in edurl.
    void BtEnviarClick();
    // Writes the request. A failure to resolve, connect or write is
    // swallowed; the reply is never read. Throws std::runtime_error when the
    // connection module cannot be loaded.
    void enviar(const SolicitudSubida &solicitud);

    // Shows a state of the connection in the status bar.
    void TCPCStatus(EstadoConexion estado);

protected:
    void changeEvent(QEvent *evento) override;

private:
    void escribir_estado();

    std::unique_ptr<Ui::TFregistroInternet> m_ui;
    std::unique_ptr<ConexionResultados> m_TCPC;
    QString m_host;
    std::optional<EstadoConexion> m_estado; // the state the status bar shows
    quint16 m_puerto = 80;
};
