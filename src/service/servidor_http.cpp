#include "service/servidor_http.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <microhttpd.h>

#include <cstdio>
#include <cstring>
#include <vector>

struct ServidorHttp::Estado {
    Sitio &sitio;
    OpcionesServidor opciones;
    MHD_Daemon *daemon = nullptr;
    MHD_Response *vacia = nullptr;  // the health answer, shared
};

namespace {

// What one request gathers between libmicrohttpd's calls.
struct EnCurso {
    QByteArray uri;
    QByteArray cuerpo;
    bool demasiado = false;
    // The first call only announces the headers. A reply queued then would
    // make libmicrohttpd close the connection, as it has not yet seen the
    // request's end; answering at the next call (at once for a GET) keeps it.
    bool anunciada = false;
    QElapsedTimer reloj;
};

void *al_empezar(void *, const char *uri, MHD_Connection *)
{
    auto *e = new EnCurso;
    e->uri = uri;
    e->reloj.start();
    return e;
}

void al_terminar(void *, MHD_Connection *, void **req_cls, MHD_RequestTerminationCode)
{
    delete static_cast<EnCurso *>(*req_cls);
    *req_cls = nullptr;
}

MHD_Result tomar_cabecera(void *cls, MHD_ValueKind, const char *clave, const char *valor)
{
    auto *cabeceras = static_cast<QMap<QByteArray, QByteArray> *>(cls);
    const QByteArray nombre = QByteArray(clave).toLower();
    // Repeated headers are joined as HTTP allows ("a, b"); cookies with "; ".
    if (cabeceras->contains(nombre))
        (*cabeceras)[nombre] += (nombre == "cookie" ? "; " : ", ") + QByteArray(valor ? valor : "");
    else
        cabeceras->insert(nombre, QByteArray(valor ? valor : ""));
    return MHD_YES;
}

QHostAddress direccion_de(MHD_Connection *c)
{
    const MHD_ConnectionInfo *info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    return info && info->client_addr ? QHostAddress(info->client_addr) : QHostAddress();
}

// The path only: the query holds pupils' addresses. Bytes that could forge a
// log line are written as escapes.
QByteArray ruta_para_registro(const QByteArray &ruta)
{
    QByteArray r;
    for (const char c : ruta.left(200)) {
        if (uchar(c) < 0x20 || uchar(c) >= 0x7f)
            r += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        else
            r += c;
    }
    return r;
}

void registrar(const OpcionesServidor &o, const QHostAddress &desde, const char *metodo, const QByteArray &ruta,
               int estado, const QElapsedTimer &reloj)
{
    if (!o.registro)
        return;
    const QByteArray linea = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + ' '
                             + desde.toString().toLatin1() + ' ' + ruta_para_registro(metodo) + ' '
                             + ruta_para_registro(ruta) + ' ' + QByteArray::number(estado) + ' '
                             + QByteArray::number(reloj.nsecsElapsed() / 1e6, 'f', 2) + "ms\n";
    std::fwrite(linea.constData(), 1, size_t(linea.size()), stderr);
}

MHD_Result responder(MHD_Connection *c, const Respuesta &r)
{
    MHD_Response *m = MHD_create_response_from_buffer(size_t(r.cuerpo.size()), const_cast<char *>(r.cuerpo.constData()),
                                                      MHD_RESPMEM_MUST_COPY);
    if (!m)
        return MHD_NO;
    if (!r.tipo.isEmpty())
        MHD_add_response_header(m, MHD_HTTP_HEADER_CONTENT_TYPE, r.tipo.constData());
    if (r.tipo.startsWith("text/html")) {
        // The pages run no script and load nothing from elsewhere.
        MHD_add_response_header(m, "Content-Security-Policy",
                                "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
        MHD_add_response_header(m, "X-Content-Type-Options", "nosniff");
        MHD_add_response_header(m, "Cache-Control", "no-store");
    }
    for (const auto &[nombre, valor] : r.cabeceras)
        MHD_add_response_header(m, nombre.constData(), valor.constData());
    const MHD_Result hecho = MHD_queue_response(c, unsigned(r.estado), m);
    MHD_destroy_response(m);
    return hecho;
}

MHD_Result atender(void *cls, MHD_Connection *c, const char *, const char *metodo, const char *,
                   const char *datos, size_t *tamano, void **req_cls)
{
    auto *estado = static_cast<ServidorHttp::Estado *>(cls);
    auto *e = static_cast<EnCurso *>(*req_cls);
    if (!e->anunciada) {
        e->anunciada = true;
        return MHD_YES;
    }
    if (*tamano > 0) {
        if (e->cuerpo.size() + qsizetype(*tamano) > estado->opciones.cuerpo)
            e->demasiado = true;
        else
            e->cuerpo.append(datos, qsizetype(*tamano));
        *tamano = 0;
        return MHD_YES;
    }
    const QHostAddress desde = direccion_de(c);
    const qsizetype interrogacion = e->uri.indexOf('?');
    const QByteArray ruta = interrogacion < 0 ? e->uri : e->uri.left(interrogacion);

    Peticion p;
    p.metodo = metodo;
    p.ruta = ruta;
    p.consulta = interrogacion < 0 ? QByteArray() : e->uri.mid(interrogacion + 1);
    p.direccion = desde;
    p.segura = !estado->opciones.certificado.isEmpty();
    const int cuantas = MHD_get_connection_values(c, MHD_HEADER_KIND, tomar_cabecera, &p.cabeceras);
    Respuesta r;
    if (cuantas > estado->opciones.cabeceras)
        r = {431, "text/plain; charset=utf-8", "too many headers\n", {{"Connection", "close"}}};
    else if (e->demasiado)
        r = {413, "text/plain; charset=utf-8", "too large\n", {{"Connection", "close"}}};
    else {
        p.cuerpo = std::move(e->cuerpo);
        r = estado->sitio.atender(p);
    }
    registrar(estado->opciones, desde, metodo, ruta, r.estado, e->reloj);
    return responder(c, r);
}

} // namespace

ServidorHttp::ServidorHttp(Sitio &sitio, const OpcionesServidor &opciones)
    : m_estado(std::make_unique<Estado>(Estado{sitio, opciones}))
{
}

ServidorHttp::~ServidorHttp()
{
    detener();
}

bool ServidorHttp::iniciar(QString *error)
{
    detener();
    const OpcionesServidor &o = m_estado->opciones;
    sockaddr_storage direccion{};
    unsigned banderas = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_AUTO;
    if (o.direccion.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *v6 = reinterpret_cast<sockaddr_in6 *>(&direccion);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(o.puerto);
        const Q_IPV6ADDR a = o.direccion.toIPv6Address();
        std::memcpy(&v6->sin6_addr, &a, sizeof a);
        banderas |= MHD_USE_IPv6;
    } else {
        auto *v4 = reinterpret_cast<sockaddr_in *>(&direccion);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(o.puerto);
        v4->sin_addr.s_addr = htonl(o.direccion.toIPv4Address());
    }
    std::vector<MHD_OptionItem> opciones = {
        {MHD_OPTION_SOCK_ADDR, 0, &direccion},
        {MHD_OPTION_THREAD_POOL_SIZE, std::max(1, o.hilos), nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, o.por_cliente, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, o.conexiones, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, o.memoria_peticion, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, o.espera_s, nullptr},
        {MHD_OPTION_URI_LOG_CALLBACK, intptr_t(&al_empezar), nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, intptr_t(&al_terminar), nullptr},
    };
    if (!o.certificado.isEmpty() && !o.clave.isEmpty()) {
        banderas |= MHD_USE_TLS;
        // libmicrohttpd reads both as NUL-terminated text, which QByteArray keeps.
        opciones.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char *>(o.certificado.constData())});
        opciones.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char *>(o.clave.constData())});
    }
    opciones.push_back({MHD_OPTION_END, 0, nullptr});
    m_estado->vacia = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
    m_estado->daemon = MHD_start_daemon(banderas, o.puerto, nullptr, nullptr, &atender, m_estado.get(),
                                        MHD_OPTION_ARRAY, opciones.data(), MHD_OPTION_END);
    if (!m_estado->daemon) {
        MHD_destroy_response(m_estado->vacia);
        m_estado->vacia = nullptr;
        if (error)
            *error = QStringLiteral("cannot listen on %1:%2").arg(o.direccion.toString()).arg(o.puerto);
        return false;
    }
    return true;
}

void ServidorHttp::detener()
{
    if (m_estado->daemon) {
        MHD_stop_daemon(m_estado->daemon);
        m_estado->daemon = nullptr;
    }
    if (m_estado->vacia) {
        MHD_destroy_response(m_estado->vacia);
        m_estado->vacia = nullptr;
    }
}

quint16 ServidorHttp::puerto() const
{
    if (!m_estado->daemon)
        return 0;
    const MHD_DaemonInfo *info = MHD_get_daemon_info(m_estado->daemon, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : 0;
}

bool leer_escucha(const QString &texto, QHostAddress &direccion, quint16 &puerto)
{
    const qsizetype dos_puntos = texto.lastIndexOf(QLatin1Char(':'));
    if (dos_puntos <= 0)
        return false;
    bool ok = false;
    const uint numero = texto.mid(dos_puntos + 1).toUInt(&ok);
    if (!ok || numero > 65535)
        return false;
    QString host = texto.left(dos_puntos);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host == QLatin1String("*"))
        direccion = QHostAddress::AnyIPv4;
    else if (host == QLatin1String("localhost"))
        direccion = QHostAddress::LocalHost;
    else if (!direccion.setAddress(host))
        return false;
    puerto = quint16(numero);
    return true;
}

bool leer_red(const QString &texto, QPair<QHostAddress, int> &red)
{
    if (!texto.contains(QLatin1Char('/'))) {
        QHostAddress una;
        if (!una.setAddress(texto))
            return false;
        red = {una, una.protocol() == QAbstractSocket::IPv6Protocol ? 128 : 32};
        return true;
    }
    red = QHostAddress::parseSubnet(texto);
    return !red.first.isNull();
}
