// The TCP connection of the upload window, built as the module
// libcifrabel_conexion_resultados.so and loaded at the first upload
// (report/conexion_resultados.h).

#include "report/conexion_resultados.h"

#include <QTcpSocket>

#include <type_traits>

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

    bool escribir(const QString &host, quint16 puerto, const QByteArray &bytes,
                  int espera_ms) override
    {
        m_socket.abort();
        m_socket.connectToHost(host, puerto, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
        bool escrita =
            m_socket.waitForConnected(espera_ms) && m_socket.write(bytes) == bytes.size();
        while (escrita && m_socket.bytesToWrite() > 0)
            escrita = m_socket.waitForBytesWritten(espera_ms);
        if (!escrita)
            m_socket.abort();
        return escrita;
    }

private:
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

} // namespace

extern "C" Q_DECL_EXPORT ConexionResultados *
cifrabel_crear_conexion_resultados(const AvisoConexion &aviso)
{
    static_assert(
        std::is_same_v<decltype(&cifrabel_crear_conexion_resultados), FuncionCrearConexion>);
    return new ConexionTcp(aviso);
}
