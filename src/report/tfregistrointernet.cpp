/*
 * Sends result requests to the service through a connection plugin, in two ways.
 * escribir_solicitud makes a connection for one call and drops it on return, while the window
 * creates one at its first request and keeps it for later ones. Both split the server text in the
 * same way and use the same limit for connecting. In the window, states come back through
 * TCPCStatus, which stores the latest so that its text can be rebuilt when the language changes.
 */
#include "report/tfregistrointernet.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/modulos.h"
#include "report/subida_resultados.h"
#include "ui_tfregistrointernet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopeGuard>

#include <stdexcept>

namespace {

// Bounds the wait for the connection; the system's own connect time-out can
// be minutes.
constexpr int espera_ms = 15000;
constexpr quint16 puerto_http = 80;

// The results server as "host" or "host:port"; port 80 unless given.
void separar_host_puerto(const QString &texto, QString &host, quint16 &puerto)
{
    host = texto.trimmed();
    puerto = puerto_http;
    const qsizetype dos_puntos = host.lastIndexOf(QLatin1Char(':'));
    // Only a single colon with text before it can introduce a port: "servidor:8080" gives
    // "servidor" and 8080. A text with several colons, or one that starts with its only colon,
    // stays whole as the host with port 80.
    if (dos_puntos <= 0 || host.indexOf(QLatin1Char(':')) != dos_puntos)
        return;
    bool ok = false;
    const uint numero = QStringView(host).mid(dos_puntos + 1).toUInt(&ok);
    // The range check must come before the cast, since quint16 would wrap 65536 to 0. With an
    // empty, zero or non-numeric port, the text stays whole and the port stays 80.
    if (!ok || numero == 0 || numero > 65535)
        return;
    puerto = static_cast<quint16>(numero);
    host.truncate(dos_puntos);
}

// The connection plugin, loaded at the first request. A plugin that cannot
// be loaded fails that request.
ModuloConexion &modulo_conexion()
{
    try {
        return cargar_modulo<ModuloConexion>(CIFRABEL_MODULO_CONEXION);
    } catch (const ErrorModulo &e) {
        //: %1: the plugin file and why it could not be loaded
        throw std::runtime_error(QCoreApplication::translate("TFregistroInternet",
                                                             "No se pudo cargar la subida de resultados: %1")
                                     .arg(QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

} // namespace

bool escribir_solicitud(const SolicitudSubida &solicitud, const std::atomic<bool> *cancelado,
                        const AvisoConexion &aviso)
{
    QString host;
    quint16 puerto = puerto_http;
    separar_host_puerto(solicitud.servidor, host, puerto);
    const std::unique_ptr<ConexionResultados> conexion(modulo_conexion().crear(aviso));
    // The request is built from the unsplit server text, so its HOST line keeps any port given
    // there.
    return conexion->escribir(host, puerto, solicitud.peticion(), espera_ms, cancelado);
}

TFregistroInternet::TFregistroInternet(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFregistroInternet>())
{
    m_ui->setupUi(this);
    m_ui->edurl->setText(Ajustes::cargar().servidor_resultados);
    connect(m_ui->btConectar, &QPushButton::clicked, this, &TFregistroInternet::btConectarClick);
    connect(m_ui->BtEnviar, &QPushButton::clicked, this,
            [this] { proteger(this, [this] { BtEnviarClick(); }); });
}

// Releasing the window closes the connection, unread reply and all, while the
// status bar that shows it still exists.
TFregistroInternet::~TFregistroInternet()
{
    // Members are destroyed in reverse order of declaration, so without this line m_estado and
    // m_host would go before m_TCPC, and a state reported while closing would reach them through
    // the callback.
    m_TCPC.reset();
}

void TFregistroInternet::btConectarClick()
{
    separar_host_puerto(m_ui->edurl->text(), m_host, m_puerto);
    m_ui->Memo1->clear();
}

void TFregistroInternet::BtEnviarClick()
{
    enviar({m_ui->edurl->text(), m_ui->edDato->text()});
}

void TFregistroInternet::enviar(const SolicitudSubida &solicitud)
{
    reportando = true;
    // The guard clears the flag even when loading the module throws.
    const auto al_terminar = qScopeGuard([] { reportando = false; });
    m_ui->Memo1->clear();
    // Set before the connection is created or used, because the status texts name m_host.
    separar_host_puerto(solicitud.servidor, m_host, m_puerto);
    if (!m_TCPC)
        m_TCPC.reset(modulo_conexion().crear([this](EstadoConexion estado) { TCPCStatus(estado); }));
    m_TCPC->escribir(m_host, m_puerto, solicitud.peticion(), espera_ms);
}

void TFregistroInternet::TCPCStatus(EstadoConexion estado)
{
    m_estado = estado;
    escribir_estado();
}

void TFregistroInternet::escribir_estado()
{
    if (!m_estado)
        return;
    QString texto;
    switch (*m_estado) {
    case EstadoConexion::buscando:
        //: %1: the results server
        texto = tr("Buscando %1").arg(m_host);
        break;
    case EstadoConexion::conectando:
        //: %1: the results server
        texto = tr("Conectando con %1").arg(m_host);
        break;
    case EstadoConexion::conectado:
        texto = tr("Conectado");
        break;
    case EstadoConexion::desconectando:
        texto = tr("Desconectando");
        break;
    case EstadoConexion::desconectado:
        texto = tr("Desconectado");
        break;
    }
    m_ui->sb->showMessage(texto);
}

void TFregistroInternet::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The status text is set by code, not by the form, so it is rebuilt here from the stored
        // state.
        escribir_estado();
    }
    QDialog::changeEvent(evento);
}
