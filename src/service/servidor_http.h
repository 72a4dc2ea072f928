#pragma once

#include "service/sitio.h"

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QThread>

#include <memory>

using Red = QPair<QHostAddress, int>;

struct OpcionesServidor {
    QHostAddress direccion = QHostAddress::LocalHost;
    quint16 puerto = 8080;        // 0: any free port (the tests)
    // The site runs off libmicrohttpd's threads, on two pools chosen by the
    // route, so that a slow page or a password hash never delays an upload.
    int hilos = 4;                // pages
    int hilos_subidas = 128;      // uploads; many wait at once for one commit
    // Sign-ins, one per password hash the site checks at once, in a queue of
    // their own; one that waited there longer than this is refused (429).
    int hilos_entradas = std::max(1, QThread::idealThreadCount());
    int espera_entrada_ms = 2000;
    int hilos_red = 2;            // libmicrohttpd's own, which only read and write sockets
    // Open connections from one address (a school behind NAT shares one);
    // behind a trusted proxy, pages and sign-ins in hand for one client.
    int por_cliente = 256;
    int conexiones = 4096;        // open connections in all
    int cabeceras = 48;           // headers in one request
    int memoria_peticion = 32768; // bytes of request line and headers
    int cuerpo = 8192;            // bytes of a form body
    int espera_s = 30;            // a connection silent this long is closed
    // A request's line, headers and body must all arrive within this, however
    // steadily they trickle; so must the next request on a kept-alive
    // connection, counted from the previous answer.
    int plazo_peticion_ms = 10000;
    // Only a request from these networks may name its client in
    // X-Forwarded-For (the last address there is taken).
    QList<Red> proxies;
    bool registro = true;         // one line per request on standard error
    // PEM certificate chain and private key: both given, the server speaks
    // HTTPS only (for the teachers' pages; the windows send plain HTTP).
    QByteArray certificado;
    QByteArray clave;
};

// The HTTP server in front of the site: libmicrohttpd reads and writes the
// sockets, and each complete request is suspended there while a pool thread
// runs the site (but /salud, answered at once). A request line and headers beyond the memory limit get 414
// or 431 from the library; too many headers get 431, a body too long 413,
// and a request whose length or host is ambiguous 400, here.
// When a client has as many connections open as allowed (or the server as
// many in all), the one that has waited longest for its request to arrive
// is dropped to make room, so slow sockets cannot hold out quick ones.
class ServidorHttp
{
public:
    ServidorHttp(Sitio &sitio, const OpcionesServidor &opciones);
    ~ServidorHttp();

    // False, with the reason in `error`, when it cannot listen.
    bool iniciar(QString *error = nullptr);
    // Stops taking connections and waits for the requests being served.
    void detener();
    quint16 puerto() const;

    struct Estado;

private:
    std::unique_ptr<Estado> m_estado;
};

// "HOST:PORT" ("127.0.0.1:8080", "[::1]:8080", "[::]:80", "*:80"); false if unreadable.
bool leer_escucha(const QString &texto, QHostAddress &direccion, quint16 &puerto);
// "10.0.0.0/8" or a single address; false if unreadable.
bool leer_red(const QString &texto, Red &red);
// An IPv4 address carried in IPv6 (::ffff:10.0.0.1) as plain IPv4.
QHostAddress direccion_simple(const QHostAddress &direccion);
