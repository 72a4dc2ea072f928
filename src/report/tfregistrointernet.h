#pragma once

#include <QDialog>
#include <QTcpSocket>

#include <memory>

namespace Ui {
class TFregistroInternet;
}

// The upload window: writes one GET request to the results service over a
// plain TCP connection. The upload creates it hidden and releases it at its
// end; the connection stays open until then.
class TFregistroInternet : public QDialog
{
    Q_OBJECT

public:
    explicit TFregistroInternet(QWidget *parent = nullptr);
    ~TFregistroInternet() override;

    void btConectarClick();
    // Writes the request for the path and query in edDato. A failure to
    // resolve, connect or write is swallowed; the reply is never read.
    void BtEnviarClick();

    Ui::TFregistroInternet *ui() const { return m_ui.get(); }

private:
    void tomar_servidor();
    void TCPCStatus(QAbstractSocket::SocketState estado);

    std::unique_ptr<Ui::TFregistroInternet> m_ui;
    QTcpSocket TCPC;
    QString m_host_cabecera;
    QString m_host;
    quint16 m_puerto = 80;
};
