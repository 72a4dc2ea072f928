// The TCP connection of the upload window, built as the plugin
// libcifrabel_conexion_resultados.so and loaded at the first upload
// (report/conexion_resultados.h).

#include "report/conexion_resultados.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTcpSocket>

#include <algorithm>

namespace {

// The connection over a QTcpSocket, its changes of state passed to the window.
class ConexionTcp final : public ConexionResultados
{
public:
    explicit ConexionTcp(const AvisoConexion &aviso) : m_aviso(aviso)
    {
        QObject::connect(&m_socket, &QAbstractSocket::stateChanged, &m_socket,
                         [this](QAbstractSocket::SocketState estado) { cambio_de_estado(estado); });
        QObject::connect(&m_socket, &QAbstractSocket::connected, &m_socket,
                         [this] { avisar(EstadoConexion::conectado); });
    }

    ~ConexionTcp() override { m_socket.abort(); }

    bool escribir(const QString &host, quint16 puerto, const QByteArray &bytes, int espera_ms,
                  const std::atomic<bool> *cancelado) override
    {
        m_socket.abort();
        m_socket.connectToHost(host, puerto, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
        bool escrita = esperar(espera_ms, cancelado,
                               [this] { return m_socket.state() == QAbstractSocket::ConnectedState; })
                       && m_socket.write(bytes) == bytes.size();
        escrita = escrita && esperar(espera_ms, cancelado, [this] { return m_socket.bytesToWrite() == 0; });
        if (!escrita)
            m_socket.abort();
        return escrita;
    }

private:
    // Runs this thread's events until `listo` holds, for at most
    // `espera_ms`, looking at the flag at least every 50 ms. False when the
    // time ran out, the flag was raised or the socket gave up. (The socket's
    // own waitFor... calls drop the attempt when their time runs out, so they
    // cannot be cut into slices.)
    template <typename Listo>
    bool esperar(int espera_ms, const std::atomic<bool> *cancelado, Listo listo)
    {
        constexpr int rodaja_ms = 50;
        QEventLoop bucle;
        QTimer mirar;
        mirar.setSingleShot(true);
        for (const auto senal : {&QAbstractSocket::connected, &QAbstractSocket::disconnected})
            QObject::connect(&m_socket, senal, &bucle, &QEventLoop::quit);
        QObject::connect(&m_socket, &QAbstractSocket::bytesWritten, &bucle, &QEventLoop::quit);
        QObject::connect(&m_socket, &QAbstractSocket::errorOccurred, &bucle, &QEventLoop::quit);
        QObject::connect(&mirar, &QTimer::timeout, &bucle, &QEventLoop::quit);
        QElapsedTimer reloj;
        reloj.start();
        while (!listo()) {
            const qint64 quedan = espera_ms - reloj.elapsed();
            if ((cancelado && cancelado->load()) || quedan <= 0
                || m_socket.state() == QAbstractSocket::UnconnectedState)
                return false;
            mirar.start(int(std::min<qint64>(quedan, rodaja_ms)));
            bucle.exec();
        }
        return true;
    }

    void avisar(EstadoConexion estado)
    {
        if (m_aviso)
            m_aviso(estado);
    }

    void cambio_de_estado(QAbstractSocket::SocketState estado)
    {
        switch (estado) {
        case QAbstractSocket::HostLookupState:
            avisar(EstadoConexion::buscando);
            break;
        case QAbstractSocket::ConnectingState:
            avisar(EstadoConexion::conectando);
            break;
        case QAbstractSocket::ClosingState:
            avisar(EstadoConexion::desconectando);
            break;
        case QAbstractSocket::UnconnectedState:
            avisar(EstadoConexion::desconectado);
            break;
        default:
            break;
        }
    }

    AvisoConexion m_aviso;
    QTcpSocket m_socket;
};

class ModuloConexionTcp : public QObject, public ModuloConexion
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.cifrabel.Cifrabel.Conexion/1")
    Q_INTERFACES(ModuloConexion)

public:
    ConexionResultados *crear(const AvisoConexion &aviso) override { return new ConexionTcp(aviso); }
};

} // namespace

#include "conexion_resultados.moc"
