#include "service/servidor_http.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QThreadPool>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <microhttpd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {

qint64 ms_monotonos()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool en_redes(const QHostAddress &d, const QList<Red> &redes)
{
    return std::any_of(redes.begin(), redes.end(), [&](const Red &red) { return d.isInSubnet(red); });
}

// One open connection, from libmicrohttpd's start notice to its close notice.
struct Conexion {
    int fd = -1;
    QHostAddress par;           // the socket's peer
    bool de_proxy = false;      // a trusted proxy: many clients, counted by none
    bool cortada = false;
    // Waiting for a request (or the rest of one) since `desde`; not while the
    // site works on it or the answer is being sent.
    std::atomic<bool> recibiendo{true};
    std::atomic<qint64> desde{0};
};

// Every open connection, to bound them per client and in all and to drop the
// ones whose request takes too long to arrive.
class Conexiones
{
public:
    Conexiones(int por_cliente, int total, int plazo_ms)
        : m_por_cliente(por_cliente), m_total(total), m_plazo_ms(plazo_ms)
    {
    }

    void alta(Conexion *x)
    {
        std::lock_guard cerrojo(m_cerrojo);
        m_todas.insert(x);
        if (!x->de_proxy && ++m_por_par[x->par] > m_por_cliente)
            cortar(la_que_mas_espera(x, [&](const Conexion *y) { return !y->de_proxy && y->par == x->par; }));
        if (qsizetype(m_todas.size()) > m_total)
            cortar(la_que_mas_espera(x, [](const Conexion *) { return true; }));
    }

    void baja(Conexion *x)
    {
        std::lock_guard cerrojo(m_cerrojo);
        m_todas.erase(x);
        if (!x->de_proxy && --m_por_par[x->par] <= 0)
            m_por_par.remove(x->par);
    }

    // Drops every connection whose request has not arrived in time.
    void vigilar(qint64 ahora)
    {
        std::lock_guard cerrojo(m_cerrojo);
        for (Conexion *x : m_todas) {
            if (x->recibiendo && ahora - x->desde > m_plazo_ms)
                cortar(x);
        }
    }

private:
    template<typename Filtro>
    Conexion *la_que_mas_espera(Conexion *nueva, Filtro filtro)
    {
        Conexion *elegida = nueva;
        for (Conexion *y : m_todas) {
            if (!y->cortada && y->recibiendo && filtro(y) && y->desde < elegida->desde)
                elegida = y;
        }
        return elegida;
    }

    // libmicrohttpd sees the end of the stream and closes the connection
    // itself; the descriptor stays open until its close notice, which waits
    // for this lock, so it cannot be another socket's by then.
    static void cortar(Conexion *x)
    {
        if (x->cortada)
            return;
        x->cortada = true;
        ::shutdown(x->fd, SHUT_RDWR);
    }

    const int m_por_cliente;
    const qsizetype m_total;
    const qint64 m_plazo_ms;
    std::mutex m_cerrojo;
    std::unordered_set<Conexion *> m_todas;
    QHash<QHostAddress, int> m_por_par;
};

} // namespace

struct ServidorHttp::Estado {
    Estado(Sitio &s, const OpcionesServidor &o)
        : sitio(s), opciones(o), conexiones(o.por_cliente, o.conexiones, o.plazo_peticion_ms)
    {
    }

    Sitio &sitio;
    OpcionesServidor opciones;
    MHD_Daemon *daemon = nullptr;
    MHD_socket escucha = MHD_INVALID_SOCKET;
    Conexiones conexiones;
    QThreadPool paginas;
    QThreadPool subidas;
    QThreadPool entradas;

    // Requests handed to a pool and not yet given back to libmicrohttpd.
    std::mutex cerrojo;
    std::condition_variable cambio;
    int en_curso = 0;
    // Pages and sign-ins in hand per client behind a trusted proxy, whose
    // connections are not theirs to count.
    QHash<QHostAddress, int> de_cada_cliente;
    bool parando = false;
    std::thread vigia;
};

namespace {

// libmicrohttpd splits a query into its connection's memory before it calls
// anything of ours, and when that runs out (near 475 parameters in 32 KiB)
// it neither answers nor goes on: the connection hangs until it is dropped.
// A query with this many parameters is not split (its separators are
// overwritten in the library's buffer, whose copy the request keeps) and is
// answered 414. No page or upload reads more than a dozen.
constexpr int parametros_maximos = 256;

// What one request gathers between libmicrohttpd's calls.
struct EnCurso {
    QByteArray uri;
    QByteArray cuerpo;
    bool demasiado = false;
    bool parametros_de_mas = false;
    // The first call only announces the headers. A reply queued then would
    // make libmicrohttpd close the connection, as it has not yet seen the
    // request's end; answering at the next call (at once for a GET) keeps it.
    bool anunciada = false;
    // Set by the pool thread before it resumes the connection.
    std::optional<Respuesta> respuesta;
    QHostAddress cliente;
    QByteArray ruta;
    QElapsedTimer reloj;
};

Conexion *conexion_de(MHD_Connection *c)
{
    const MHD_ConnectionInfo *info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Conexion *>(info->socket_context) : nullptr;
}

QHostAddress par_de(MHD_Connection *c)
{
    const MHD_ConnectionInfo *info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    return info && info->client_addr ? direccion_simple(QHostAddress(info->client_addr)) : QHostAddress();
}

void al_conectar(void *cls, MHD_Connection *c, void **contexto, MHD_ConnectionNotificationCode codigo)
{
    auto *estado = static_cast<ServidorHttp::Estado *>(cls);
    try {
        if (codigo == MHD_CONNECTION_NOTIFY_STARTED) {
            auto *x = new Conexion;
            const MHD_ConnectionInfo *fd = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
            x->fd = fd ? fd->connect_fd : -1;
            x->par = par_de(c);
            x->de_proxy = en_redes(x->par, estado->opciones.proxies);
            x->desde = ms_monotonos();
            *contexto = x;
            estado->conexiones.alta(x);
        } else if (auto *x = static_cast<Conexion *>(*contexto)) {
            estado->conexiones.baja(x);
            delete x;
            *contexto = nullptr;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "cifrabel-servicio: %s\n", e.what());
    }
}

void *al_empezar(void *, const char *uri, MHD_Connection *)
{
    try {
        auto *e = new EnCurso;
        e->uri = uri;
        e->reloj.start();
        const qsizetype interrogacion = e->uri.indexOf('?');
        if (interrogacion >= 0 && e->uri.count('&') >= parametros_maximos) {
            e->parametros_de_mas = true;
            for (char *c = const_cast<char *>(uri) + interrogacion + 1; *c; ++c) {
                if (*c == '&')
                    *c = '_';
            }
        }
        return e;
    } catch (const std::exception &) {
        return nullptr;
    }
}

void al_terminar(void *, MHD_Connection *c, void **req_cls, MHD_RequestTerminationCode)
{
    delete static_cast<EnCurso *>(*req_cls);
    *req_cls = nullptr;
    // The next request on this connection has its own time to arrive.
    if (Conexion *x = conexion_de(c)) {
        x->desde = ms_monotonos();
        x->recibiendo = true;
    }
}

using Cabeceras = QList<QPair<QByteArray, QByteArray>>;

MHD_Result tomar_cabecera(void *cls, MHD_ValueKind, const char *clave, const char *valor)
{
    static_cast<Cabeceras *>(cls)->append({QByteArray(clave).toLower(), QByteArray(valor ? valor : "")});
    return MHD_YES;
}

// A request whose end or host two parties could read differently is not
// served (RFC 9112): Transfer-Encoding beside Content-Length, or not ending
// in chunked; Content-Length repeated or not a number; not exactly one Host.
bool marco_ambiguo(const Cabeceras &cabeceras)
{
    int hosts = 0;
    int longitudes = 0;
    bool transferencia = false;
    for (const auto &[nombre, valor] : cabeceras) {
        if (nombre == "host") {
            ++hosts;
        } else if (nombre == "content-length") {
            ++longitudes;
            const QByteArray v = valor.trimmed();
            if (v.isEmpty() || !std::all_of(v.begin(), v.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
                return true;
        } else if (nombre == "transfer-encoding") {
            if (transferencia || valor.trimmed().toLower() != "chunked")
                return true;
            transferencia = true;
        }
    }
    return hosts != 1 || longitudes > 1 || (transferencia && longitudes > 0);
}

// Repeated headers are joined as HTTP allows ("a, b").
QMap<QByteArray, QByteArray> juntar(const Cabeceras &cabeceras)
{
    QMap<QByteArray, QByteArray> juntas;
    for (const auto &[nombre, valor] : cabeceras) {
        if (juntas.contains(nombre))
            juntas[nombre] += ", " + valor;
        else
            juntas.insert(nombre, valor);
    }
    return juntas;
}

// The first value of each cookie name.
MHD_Result tomar_cookie(void *cls, MHD_ValueKind, const char *clave, const char *valor)
{
    auto *cookies = static_cast<QMap<QByteArray, QByteArray> *>(cls);
    if (!cookies->contains(clave))
        cookies->insert(QByteArray(clave), QByteArray(valor ? valor : ""));
    return MHD_YES;
}

// The address in one hop of X-Forwarded-For as proxies write it: plain
// ("10.1.2.3", "2001:db8::7"), with a port ("10.1.2.3:4711"), or bracketed
// ("[2001:db8::7]", "[2001:db8::7]:4711").
std::optional<QHostAddress> direccion_reenviada(const QByteArray &salto)
{
    QByteArray texto = salto;
    if (texto.startsWith('[')) {
        const qsizetype cierre = texto.indexOf(']');
        const QByteArray resto = cierre < 0 ? QByteArray() : texto.mid(cierre + 1);
        if (cierre < 0 || (!resto.isEmpty() && (!resto.startsWith(':') || resto.size() < 2)))
            return std::nullopt;
        texto = texto.mid(1, cierre - 1);
    } else if (texto.count(':') == 1) {
        texto = texto.left(texto.indexOf(':'));
    }
    QHostAddress direccion;
    if (texto.isEmpty() || !direccion.setAddress(QString::fromLatin1(texto)))
        return std::nullopt;
    return direccion_simple(direccion);
}

// A client a trusted proxy could not name ("unknown", an obfuscated name):
// an address of the documentation range 2001:db8::/32, never local nor any
// school's, one /64 for each name so that each has its own brake.
QHostAddress cliente_sin_direccion(const QByteArray &salto)
{
    const QByteArray hash = QCryptographicHash::hash(salto, QCryptographicHash::Sha256);
    Q_IPV6ADDR a{};
    a[0] = 0x20;
    a[1] = 0x01;
    a[2] = 0x0d;
    a[3] = 0xb8;
    for (int i = 4; i < 8; ++i)
        a[i] = quint8(hash[i]);
    return QHostAddress(a);
}

// The client a trusted proxy names as the last hop of X-Forwarded-For; the
// socket's peer for everyone else, whatever they send.
QHostAddress cliente_de(const QHostAddress &par, bool de_proxy, const QMap<QByteArray, QByteArray> &cabeceras)
{
    if (!de_proxy || !cabeceras.contains("x-forwarded-for"))
        return par;
    const QByteArray ultimo = cabeceras.value("x-forwarded-for").split(',').last().trimmed();
    return direccion_reenviada(ultimo).value_or(cliente_sin_direccion(ultimo));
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

// Pages give way to uploads when the cores are all busy, and password
// hashes give way to both: their threads run at a lower priority, set once
// per thread (each pool's threads run only that pool's work).
constexpr int prioridad_paginas = 10;
constexpr int prioridad_entradas = 19;

void ceder_paso(int prioridad)
{
    thread_local const bool cedido = setpriority(PRIO_PROCESS, id_t(gettid()), prioridad) == 0;
    Q_UNUSED(cedido);
}

// A streamed body: the pages' pool reads it piece by piece into a bounded
// buffer, and libmicrohttpd's thread only drains that buffer, so a slow
// store never holds the threads that serve every other connection. When the
// buffer is empty the connection is suspended until the pool has more.
struct Flujo {
    static constexpr qsizetype maximo = 256 * 1024;

    Flujo(Respuesta::Productor p, ServidorHttp::Estado *e, MHD_Connection *c)
        : productor(std::move(p)), estado(e), conexion(c)
    {
    }

    Respuesta::Productor productor;
    ServidorHttp::Estado *estado;
    MHD_Connection *conexion;
    std::mutex cerrojo;
    QByteArray datos;
    qsizetype entregado = 0;  // of `datos`
    bool terminado = false;
    bool fallido = false;
    bool llenando = false;    // a pool thread is reading
    bool suspendida = false;  // the connection waits for that thread
};

void llenar(const std::shared_ptr<Flujo> &f);

// With the flow's lock held.
void empezar_a_llenar(const std::shared_ptr<Flujo> &f)
{
    if (f->llenando || f->terminado || f->fallido)
        return;
    f->llenando = true;
    {
        std::lock_guard cuenta(f->estado->cerrojo);
        ++f->estado->en_curso;
    }
    f->estado->paginas.start([f] { llenar(f); });
}

void llenar(const std::shared_ptr<Flujo> &f)
{
    ceder_paso(prioridad_paginas);
    for (bool seguir = true; seguir;) {
        QByteArray pieza;
        bool fallo = false;
        try {
            pieza = f->productor();
        } catch (const std::exception &e) {
            qWarning("cifrabel-servicio: %s", e.what());
            fallo = true;
        } catch (...) {
            fallo = true;
        }
        std::lock_guard cerrojo(f->cerrojo);
        f->fallido = fallo;
        f->terminado = !fallo && pieza.isEmpty();
        f->datos = f->datos.mid(f->entregado) + pieza;
        f->entregado = 0;
        seguir = !f->fallido && !f->terminado && f->datos.size() < Flujo::maximo;
        if (f->suspendida) {
            f->suspendida = false;
            MHD_resume_connection(f->conexion);
        }
        f->llenando = seguir;
    }
    std::lock_guard fin(f->estado->cerrojo);
    if (--f->estado->en_curso == 0)
        f->estado->cambio.notify_all();
}

ssize_t producir(void *cls, uint64_t, char *destino, size_t maximo)
{
    const std::shared_ptr<Flujo> &f = *static_cast<std::shared_ptr<Flujo> *>(cls);
    try {
        std::lock_guard cerrojo(f->cerrojo);
        const qsizetype quedan = f->datos.size() - f->entregado;
        if (quedan > 0) {
            const qsizetype n = std::min(quedan, qsizetype(maximo));
            std::memcpy(destino, f->datos.constData() + f->entregado, size_t(n));
            f->entregado += n;
            if (quedan - n < Flujo::maximo / 2)
                empezar_a_llenar(f);
            return ssize_t(n);
        }
        if (f->fallido)
            return MHD_CONTENT_READER_END_WITH_ERROR;
        if (f->terminado)
            return MHD_CONTENT_READER_END_OF_STREAM;
        // Nothing read yet: the connection waits, off this thread, for the
        // pool to resume it.
        empezar_a_llenar(f);
        f->suspendida = true;
        MHD_suspend_connection(f->conexion);
        return 0;
    } catch (const std::exception &e) {
        qWarning("cifrabel-servicio: %s", e.what());
    }
    return MHD_CONTENT_READER_END_WITH_ERROR;
}

void soltar_flujo(void *cls)
{
    delete static_cast<std::shared_ptr<Flujo> *>(cls);
}

MHD_Result responder(ServidorHttp::Estado *estado, MHD_Connection *c, const Respuesta &r, bool segura)
{
    MHD_Response *m = nullptr;
    if (r.productor) {
        auto *flujo = new std::shared_ptr<Flujo>(std::make_shared<Flujo>(r.productor, estado, c));
        m = MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 64 * 1024, producir, flujo, soltar_flujo);
        if (!m)
            delete flujo;
    } else {
        m = MHD_create_response_from_buffer(size_t(r.cuerpo.size()), const_cast<char *>(r.cuerpo.constData()),
                                            MHD_RESPMEM_MUST_COPY);
    }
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
    // A browser that has once reached the service over HTTPS never again
    // sends the teacher's password or cookie in clear.
    if (segura)
        MHD_add_response_header(m, "Strict-Transport-Security", "max-age=31536000");
    for (const auto &[nombre, valor] : r.cabeceras)
        MHD_add_response_header(m, nombre.constData(), valor.constData());
    const MHD_Result hecho = MHD_queue_response(c, unsigned(r.estado), m);
    MHD_destroy_response(m);
    return hecho;
}

Respuesta rechazo(int estado, const QByteArray &texto)
{
    return {estado, "text/plain; charset=utf-8", texto, {{"Connection", "close"}}};
}

// Uploads run apart from pages and sign-ins.
bool de_subida(const QByteArray &ruta)
{
    return ruta == "/prac/insertar_prueba.php" || ruta == "/api/v1/sesiones";
}

// Sign-ins wait for a password hash: they queue apart, so that a crowd of
// them never holds the threads the pages run on.
bool de_entrada(const Peticion &p)
{
    return p.metodo == "POST" && p.ruta == "/docente/entrar";
}

MHD_Result atender_en(ServidorHttp::Estado *estado, MHD_Connection *c, const char *metodo, const char *datos,
                      size_t *tamano, EnCurso *e)
{
    const bool segura = !estado->opciones.certificado.isEmpty();
    if (e->respuesta) {
        registrar(estado->opciones, e->cliente, metodo, e->ruta, e->respuesta->estado, e->reloj);
        return responder(estado, c, *e->respuesta, segura);
    }
    if (!e->anunciada) {
        e->anunciada = true;
        Cabeceras cabeceras;
        const int cuantas = MHD_get_connection_values(c, MHD_HEADER_KIND, tomar_cabecera, &cabeceras);
        if (marco_ambiguo(cabeceras))
            e->respuesta = rechazo(400, "bad request\n");
        else if (e->parametros_de_mas)
            e->respuesta = rechazo(414, "too many parameters\n");
        else if (cuantas > estado->opciones.cabeceras)
            e->respuesta = rechazo(431, "too many headers\n");
        if (!e->respuesta)
            return MHD_YES;
        e->cliente = par_de(c);
        e->ruta = e->uri.left(e->uri.indexOf('?'));
        registrar(estado->opciones, e->cliente, metodo, e->ruta, e->respuesta->estado, e->reloj);
        return responder(estado, c, *e->respuesta, segura);
    }
    if (*tamano > 0) {
        if (e->cuerpo.size() + qsizetype(*tamano) > estado->opciones.cuerpo)
            e->demasiado = true;
        else
            e->cuerpo.append(datos, qsizetype(*tamano));
        *tamano = 0;
        return MHD_YES;
    }

    // The whole request is here.
    Conexion *x = conexion_de(c);
    if (x)
        x->recibiendo = false;
    Cabeceras cabeceras;
    MHD_get_connection_values(c, MHD_HEADER_KIND, tomar_cabecera, &cabeceras);
    const qsizetype interrogacion = e->uri.indexOf('?');
    Peticion p;
    p.metodo = metodo;
    p.ruta = interrogacion < 0 ? e->uri : e->uri.left(interrogacion);
    p.consulta = interrogacion < 0 ? QByteArray() : e->uri.mid(interrogacion + 1);
    p.cabeceras = juntar(cabeceras);
    MHD_get_connection_values(c, MHD_COOKIE_KIND, tomar_cookie, &p.cookies);
    p.direccion = cliente_de(par_de(c), x && x->de_proxy, p.cabeceras);
    p.segura = segura;
    p.cuerpo = std::move(e->cuerpo);
    e->cliente = p.direccion;
    e->ruta = p.ruta;
    if (e->demasiado) {
        e->respuesta = rechazo(413, "too large\n");
        return atender_en(estado, c, metodo, datos, tamano, e);
    }

    // The health check is answered from memory, never waiting: at once, on
    // libmicrohttpd's own thread, which no page or sign-in ever holds.
    if (p.ruta == "/salud") {
        e->respuesta = estado->sitio.atender(p);
        return atender_en(estado, c, metodo, datos, tamano, e);
    }
    const bool subida = de_subida(p.ruta);
    const bool entrada = de_entrada(p);
    const bool contado = !subida && x && x->de_proxy;
    std::unique_lock cerrojo(estado->cerrojo);
    if (estado->parando) {
        e->respuesta = rechazo(503, "stopping\n");
        cerrojo.unlock();
        return atender_en(estado, c, metodo, datos, tamano, e);
    }
    if (contado && estado->de_cada_cliente.value(p.direccion) >= estado->opciones.por_cliente) {
        e->respuesta = {503, "text/plain; charset=utf-8", "busy\n", {{"Retry-After", "1"}}};
        cerrojo.unlock();
        return atender_en(estado, c, metodo, datos, tamano, e);
    }
    ++estado->en_curso;
    if (contado)
        ++estado->de_cada_cliente[p.direccion];
    cerrojo.unlock();
    MHD_suspend_connection(c);
    QThreadPool &pool = subida ? estado->subidas : entrada ? estado->entradas : estado->paginas;
    pool.start([estado, c, e, contado, subida, entrada, p = std::move(p)] {
        if (!subida)
            ceder_paso(entrada ? prioridad_entradas : prioridad_paginas);
        Respuesta r;
        try {
            // A sign-in that waited its turn too long is refused unchecked,
            // so that a crowd of them costs little more than its answers.
            r = entrada && e->reloj.elapsed() > estado->opciones.espera_entrada_ms ? estado->sitio.entrada_sin_turno(p)
                                                                                  : estado->sitio.atender(p);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "cifrabel-servicio: %s\n", error.what());
            r = rechazo(500, "internal error\n");
        }
        e->respuesta = std::move(r);
        MHD_resume_connection(c);
        std::lock_guard fin(estado->cerrojo);
        if (contado && --estado->de_cada_cliente[p.direccion] <= 0)
            estado->de_cada_cliente.remove(p.direccion);
        if (--estado->en_curso == 0)
            estado->cambio.notify_all();
    });
    return MHD_YES;
}

MHD_Result atender(void *cls, MHD_Connection *c, const char *, const char *metodo, const char *,
                   const char *datos, size_t *tamano, void **req_cls)
{
    auto *e = static_cast<EnCurso *>(*req_cls);
    if (!e)
        return MHD_NO;
    try {
        return atender_en(static_cast<ServidorHttp::Estado *>(cls), c, metodo, datos, tamano, e);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cifrabel-servicio: %s\n", error.what());
        return MHD_NO;
    }
}

} // namespace

ServidorHttp::ServidorHttp(Sitio &sitio, const OpcionesServidor &opciones)
    : m_estado(std::make_unique<Estado>(sitio, opciones))
{
    m_estado->paginas.setMaxThreadCount(std::max(1, opciones.hilos));
    // Keeps its threads, and with them their database connections.
    m_estado->paginas.setExpiryTimeout(-1);
    m_estado->subidas.setMaxThreadCount(std::max(1, opciones.hilos_subidas));
    m_estado->entradas.setMaxThreadCount(std::max(1, opciones.hilos_entradas));
    m_estado->entradas.setExpiryTimeout(-1);
    // An upload's thread only checks it and waits for its commit.
    m_estado->subidas.setStackSize(512 * 1024);
}

ServidorHttp::~ServidorHttp()
{
    detener();
}

bool ServidorHttp::iniciar(QString *error)
{
    detener();
    Estado &s = *m_estado;
    const OpcionesServidor &o = s.opciones;
    sockaddr_storage direccion{};
    unsigned banderas = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_AUTO | MHD_ALLOW_SUSPEND_RESUME;
    if (o.direccion.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *v6 = reinterpret_cast<sockaddr_in6 *>(&direccion);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(o.puerto);
        const Q_IPV6ADDR a = o.direccion.toIPv6Address();
        std::memcpy(&v6->sin6_addr, &a, sizeof a);
        // "[::]" takes IPv4 clients too.
        banderas |= o.direccion == QHostAddress::AnyIPv6 ? MHD_USE_DUAL_STACK : MHD_USE_IPv6;
    } else {
        auto *v4 = reinterpret_cast<sockaddr_in *>(&direccion);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(o.puerto);
        v4->sin_addr.s_addr = htonl(o.direccion.toIPv4Address());
    }
    std::vector<MHD_OptionItem> opciones = {
        {MHD_OPTION_SOCK_ADDR, 0, &direccion},
        {MHD_OPTION_THREAD_POOL_SIZE, std::max(1, o.hilos_red), nullptr},
        // Beyond the limits below the connection waiting longest is dropped
        // (Conexiones); the library refuses only past this margin.
        {MHD_OPTION_CONNECTION_LIMIT, o.conexiones + 64, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, o.memoria_peticion, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, o.espera_s, nullptr},
        {MHD_OPTION_URI_LOG_CALLBACK, intptr_t(&al_empezar), nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, intptr_t(&al_terminar), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, intptr_t(&al_conectar), &s},
    };
    if (!o.certificado.isEmpty() && !o.clave.isEmpty()) {
        banderas |= MHD_USE_TLS;
        // libmicrohttpd reads both as NUL-terminated text, which QByteArray keeps.
        opciones.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char *>(o.certificado.constData())});
        opciones.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char *>(o.clave.constData())});
    }
    opciones.push_back({MHD_OPTION_END, 0, nullptr});
    s.parando = false;
    s.daemon = MHD_start_daemon(banderas, o.puerto, nullptr, nullptr, &atender, &s, MHD_OPTION_ARRAY,
                                opciones.data(), MHD_OPTION_END);
    if (!s.daemon) {
        if (error)
            *error = QStringLiteral("cannot listen on %1:%2").arg(o.direccion.toString()).arg(o.puerto);
        return false;
    }
    const int paso = std::clamp(o.plazo_peticion_ms / 10, 20, 1000);
    s.vigia = std::thread([&s, paso] {
        std::unique_lock cerrojo(s.cerrojo);
        while (!s.parando) {
            s.cambio.wait_for(cerrojo, std::chrono::milliseconds(paso));
            cerrojo.unlock();
            s.conexiones.vigilar(ms_monotonos());
            cerrojo.lock();
        }
    });
    return true;
}

void ServidorHttp::detener()
{
    Estado &s = *m_estado;
    if (!s.daemon)
        return;
    s.escucha = MHD_quiesce_daemon(s.daemon);
    {
        // Every request handed to a pool gives its connection back first.
        std::unique_lock cerrojo(s.cerrojo);
        s.parando = true;
        s.cambio.notify_all();
        s.cambio.wait(cerrojo, [&s] { return s.en_curso == 0; });
    }
    s.vigia.join();
    MHD_stop_daemon(s.daemon);
    s.daemon = nullptr;
    if (s.escucha != MHD_INVALID_SOCKET)
        ::close(s.escucha);
    s.escucha = MHD_INVALID_SOCKET;
}

quint16 ServidorHttp::puerto() const
{
    if (!m_estado->daemon)
        return 0;
    const MHD_DaemonInfo *info = MHD_get_daemon_info(m_estado->daemon, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : 0;
}

QHostAddress direccion_simple(const QHostAddress &direccion)
{
    bool es_ipv4 = false;
    const quint32 ipv4 = direccion.toIPv4Address(&es_ipv4);
    return es_ipv4 ? QHostAddress(ipv4) : direccion;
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

bool leer_red(const QString &texto, Red &red)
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
