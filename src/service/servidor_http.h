#pragma once

#include "service/sitio.h"

#include <QHostAddress>

#include <memory>

struct OpcionesServidor {
    QHostAddress direccion = QHostAddress::LocalHost;
    quint16 puerto = 8080;        // 0: any free port (the tests)
    int hilos = 4;                // libmicrohttpd's thread pool
    int por_cliente = 64;         // open connections from one address (a school behind NAT shares one)
    int conexiones = 1024;        // open connections in all
    int cabeceras = 48;           // headers in one request
    int memoria_peticion = 32768; // bytes of request line and headers
    int cuerpo = 8192;            // bytes of a form body
    int espera_s = 30;            // an idle connection is closed after this
    bool registro = true;         // one line per request on standard error
    // PEM certificate chain and private key: both given, the server speaks
    // HTTPS only (for the teachers' pages; the windows send plain HTTP).
    QByteArray certificado;
    QByteArray clave;
};

// The HTTP server in front of the site: libmicrohttpd with its own thread
// pool. A request line and headers beyond the memory limit get 414 or 431
// from the library; too many headers get 431 and a body too long 413 here.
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

// "HOST:PORT" ("127.0.0.1:8080", "[::1]:8080", "*:80"); false if unreadable.
bool leer_escucha(const QString &texto, QHostAddress &direccion, quint16 &puerto);
// "10.0.0.0/8" or a single address; false if unreadable.
bool leer_red(const QString &texto, QPair<QHostAddress, int> &red);
