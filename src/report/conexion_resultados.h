#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

// The boundary between the upload window and its TCP connection to the
// results service. The connection is a module of ours
// (libcifrabel_conexion_resultados.so) that the window loads at the first
// upload, so that the program starts without QtNetwork and the Kerberos
// libraries it pulls in.

// The states of the connection the upload window shows.
enum class EstadoConexion { buscando, conectando, conectado, desconectando, desconectado };

// Called on every change of state, while the connection works.
using AvisoConexion = std::function<void(EstadoConexion estado)>;

// One connection to the results service. Releasing it closes it, unread reply
// and all.
class ConexionResultados
{
public:
    virtual ~ConexionResultados() = default;
    // Connects over IPv4 and writes the bytes, waiting at most `espera_ms` to
    // connect and for each part of the write. False when it could not or when
    // `cancelado` (may be null) was raised, which it looks at every 50 ms; the
    // connection is then closed. A connection that was open is dropped first.
    virtual bool escribir(const QString &host, quint16 puerto, const QByteArray &bytes, int espera_ms,
                          const std::atomic<bool> *cancelado = nullptr) = 0;
};

// The module's one entry point, looked up by this name: a new, unconnected
// connection that reports its states to `aviso`. The caller owns it.
using FuncionCrearConexion = ConexionResultados *(*)(const AvisoConexion &aviso);
inline constexpr char nombre_funcion_crear_conexion[] = "cifrabel_crear_conexion_resultados";
