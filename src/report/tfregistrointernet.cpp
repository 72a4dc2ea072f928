#include "report/tfregistrointernet.h"

#include "core/ajustes.h"
#include "report/subida_resultados.h"
#include "ui_tfregistrointernet.h"

namespace {

// Bounds the wait for the connection; the system's own connect time-out can
// be minutes.
constexpr int espera_conexion_ms = 15000;
constexpr int espera_escritura_ms = 15000;
constexpr quint16 puerto_http = 80;

// The results server as "host" or "host:port"; port 80 unless given.
void separar_host_puerto(const QString &texto, QString &host, quint16 &puerto)
{
    host = texto.trimmed();
    puerto = puerto_http;
    const qsizetype dos_puntos = host.lastIndexOf(QLatin1Char(':'));
    if (dos_puntos <= 0 || host.indexOf(QLatin1Char(':')) != dos_puntos)
        return;
    bool ok = false;
    const uint numero = QStringView(host).mid(dos_puntos + 1).toUInt(&ok);
    if (!ok || numero == 0 || numero > 65535)
        return;
    puerto = static_cast<quint16>(numero);
    host.truncate(dos_puntos);
}

} // namespace

TFregistroInternet::TFregistroInternet(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFregistroInternet>())
{
    m_ui->setupUi(this);
    m_host_cabecera = Ajustes::cargar().servidor_resultados;
    m_ui->edurl->setText(m_host_cabecera);
    connect(m_ui->btConectar, &QPushButton::clicked, this, &TFregistroInternet::btConectarClick);
    connect(m_ui->BtEnviar, &QPushButton::clicked, this, &TFregistroInternet::BtEnviarClick);
    connect(&TCPC, &QAbstractSocket::stateChanged, this, &TFregistroInternet::TCPCStatus);
    connect(&TCPC, &QAbstractSocket::connected, this,
            [this] { m_ui->sb->showMessage(QStringLiteral("Conectado")); });
}

// Releasing the window closes the connection, unread reply and all.
TFregistroInternet::~TFregistroInternet()
{
    TCPC.abort();
}

void TFregistroInternet::btConectarClick()
{
    tomar_servidor();
    m_ui->Memo1->clear();
}

void TFregistroInternet::BtEnviarClick()
{
    reportando = true;
    m_ui->Memo1->clear();
    tomar_servidor();
    TCPC.abort();
    const QByteArray peticion = peticion_resultados(m_ui->edDato->text(), m_host_cabecera);
    TCPC.connectToHost(m_host, m_puerto, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    bool escrita = TCPC.waitForConnected(espera_conexion_ms)
                   && TCPC.write(peticion) == peticion.size();
    while (escrita && TCPC.bytesToWrite() > 0)
        escrita = TCPC.waitForBytesWritten(espera_escritura_ms);
    if (!escrita)
        TCPC.abort();
    reportando = false;
}

void TFregistroInternet::tomar_servidor()
{
    separar_host_puerto(m_ui->edurl->text(), m_host, m_puerto);
}

void TFregistroInternet::TCPCStatus(QAbstractSocket::SocketState estado)
{
    QString texto;
    switch (estado) {
    case QAbstractSocket::HostLookupState:
        texto = QStringLiteral("Buscando %1").arg(m_host);
        break;
    case QAbstractSocket::ConnectingState:
        texto = QStringLiteral("Conectando con %1").arg(m_host);
        break;
    case QAbstractSocket::ClosingState:
        texto = QStringLiteral("Desconectando");
        break;
    case QAbstractSocket::UnconnectedState:
        texto = QStringLiteral("Desconectado");
        break;
    default:
        return;
    }
    m_ui->sb->showMessage(texto);
}
