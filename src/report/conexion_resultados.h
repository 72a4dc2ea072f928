#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <atomic>
#include <functional>

// The boundary between the upload window and its TCP connection to the
// results service. The connection is a plugin of ours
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

// What the plugin does.
class ModuloConexion
{
public:
    virtual ~ModuloConexion() = default;
    // A new, unconnected connection that reports its states to `aviso`. The
    // caller owns it.
    virtual ConexionResultados *crear(const AvisoConexion &aviso) = 0;
};
Q_DECLARE_INTERFACE(ModuloConexion, "org.cifrabel.Cifrabel.Conexion/1")
