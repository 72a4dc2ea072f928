#pragma once

#include "report/conexion_resultados.h"

#include <QDialog>

#include <memory>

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
    // Writes the request for the path and query in edDato. A failure to
    // resolve, connect or write is swallowed; the reply is never read. Throws
    // std::runtime_error when the connection module cannot be loaded.
    void BtEnviarClick();

    Ui::TFregistroInternet *ui() const { return m_ui.get(); }

private:
    void tomar_servidor();
    void TCPCStatus(EstadoConexion estado);

    std::unique_ptr<Ui::TFregistroInternet> m_ui;
    std::unique_ptr<ConexionResultados> TCPC;
    QString m_host_cabecera;
    QString m_host;
    quint16 m_puerto = 80;
};
