/*
 * Takes one parsed HTTP request and produces its response: upload receipts, the health check,
 * pupils' results, the table of positions and the teachers' area. `atender` picks the language,
 * applies the HTTPS and local-only rules, then routes by path to a handler that reads the query,
 * checks who is asking and calls the store or a page builder. Teachers are known by a cookie whose
 * hash the store keeps; sign-in creates that entry, sign-out removes it, and the other teachers'
 * handlers look it up through `docente_de`. Exceptions thrown by a handler end as a 500 in
 * `atender`.
 */
#include "service/sitio.h"

#include "service/consulta.h"
#include "service/credenciales.h"
#include "service/exportacion_csv.h"
#include "service/paginas.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <exception>

namespace {

const QByteArray nombre_cookie = "cifrabel_docente";
const QByteArray tipo_html = "text/html; charset=utf-8";

Respuesta html(int estado, const QString &pagina)
{
    return {estado, tipo_html, pagina.toUtf8(), {}};
}

Respuesta error(int estado, numwords::Idioma idioma)
{
    return html(estado, pagina_error(estado, idioma));
}

// Status 303 makes the browser fetch the target with GET even after a POST, so reloading the page
// does not send the form again.
Respuesta redirigir(const QByteArray &destino)
{
    return {303, "text/plain; charset=utf-8", QByteArray(), {{"Location", destino}}};
}

QByteArray cookie_de(const Peticion &p)
{
    return p.cookies.value(nombre_cookie);
}

// A form posted from another site is refused: the browser names the page
// that sent it in Origin (or at least Referer), and it must be this host.
bool del_mismo_sitio(const Peticion &p)
{
    const QByteArray host = p.cabeceras.value("host");
    if (host.isEmpty())
        return false;
    // Origin decides when present; Referer is looked at only without it. An Origin of "null"
    // matches neither form below and is refused.
    QByteArray origen = p.cabeceras.value("origin");
    if (origen.isEmpty()) {
        const QUrl referer(QString::fromLatin1(p.cabeceras.value("referer")));
        if (!referer.isValid() || referer.host().isEmpty())
            return false;
        // Cuts the Referer down to scheme, host and port, the shape of an Origin, so that both
        // kinds go through the same exact comparison. The port stays, since Host carries it too
        // when it is not the default.
        origen = referer.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                     .toString(QUrl::FullyEncoded).toLatin1();
    }
    return origen == "http://" + host || origen == "https://" + host;
}

Respuesta solo_get(Respuesta r)
{
    r.cabeceras.append({"Allow", QByteArray("GET")});
    return r;
}

// A name as typed, fit for one log line.
QByteArray para_registro(const QString &texto)
{
    // The name is logged between quotes, so a quote, backslash or line break in it could fake the
    // end of the name or a new line. Each such character becomes a question mark, as does each
    // half of a surrogate pair.
    QByteArray r;
    for (const QChar c : texto.left(64))
        r += c.isPrint() && c != QLatin1Char('"') && c != QLatin1Char('\\') ? QString(c).toUtf8() : QByteArray("?");
    return r;
}

QByteArray sufijo_idioma(numwords::Idioma idioma)
{
    return idioma == numwords::Idioma::EN ? "?idioma=EN" : "?idioma=ES";
}

} // namespace

numwords::Idioma idioma_de(const Peticion &peticion)
{
    // An explicit choice wins in upper or lower case. Another value, or a query that cannot be
    // read, leaves the decision to the browser's header.
    if (const auto pares = leer_consulta(peticion.consulta)) {
        const QString pedido = valor_de(*pares, u"idioma").toUpper();
        if (pedido == QLatin1String("EN"))
            return numwords::Idioma::EN;
        if (pedido == QLatin1String("ES"))
            return numwords::Idioma::ES;
    }
    // The first of Spanish or English in the browser's list, by weight.
    double peso_es = -1;
    // Starting at -1 keeps a language that is not listed below one listed with weight 0.
    double peso_en = -1;
    for (const QByteArray &entrada : peticion.cabeceras.value("accept-language").split(',')) {
        const QList<QByteArray> partes = entrada.trimmed().split(';');
        // Only the first two letters count, so "en-GB" is taken as English.
        const QByteArray lengua = partes.value(0).trimmed().toLower().left(2);
        double peso = 1.0;
        for (const QByteArray &parametro : partes.mid(1)) {
            const QByteArray t = parametro.trimmed();
            if (t.startsWith("q="))
                peso = t.mid(2).toDouble();
        }
        if (lengua == "es")
            peso_es = std::max(peso_es, peso);
        else if (lengua == "en")
            peso_en = std::max(peso_en, peso);
    }
    // Equal weights give Spanish: "en,es" is 1 against 1. "es;q=0.5,en;q=0.9" gives English, while
    // "en;q=0" alone fails the second test and stays Spanish.
    return peso_en > peso_es && peso_en > 0 ? numwords::Idioma::EN : numwords::Idioma::ES;
}

// Members are built in the order the header declares them, so `m_seudonimos` exists before
// `m_posiciones` receives it. Keep that order when adding members.
Sitio::Sitio(Almacen &almacen, Reloj reloj, const QString &carpeta_espera, bool almacen_abierto)
    : m_almacen(almacen), m_reloj(std::move(reloj)), m_seudonimos(almacen),
      m_posiciones(almacen, m_seudonimos),
      m_escritura(almacen, carpeta_espera.isEmpty() ? almacen.carpeta() : carpeta_espera, almacen_abierto)
{
}

// The list is read by `subir` without a lock, so set it before requests are served.
void Sitio::fijar_redes_subida(const QList<QPair<QHostAddress, int>> &redes)
{
    m_redes_subida = redes;
}

qint64 Sitio::ahora() const
{
    return m_reloj ? m_reloj() : QDateTime::currentMSecsSinceEpoch();
}

Respuesta Sitio::atender(const Peticion &p)
{
    // Worked out before the `try`, because the error page in the `catch` needs it.
    const numwords::Idioma idioma = idioma_de(p);
    const bool get = p.metodo == "GET" || p.metodo == "HEAD";
    try {
        if (p.ruta == "/salud")
            return salud();
        // Only a GET stores an upload (a HEAD is answered as if it had not been sent).
        if (p.ruta == "/prac/insertar_prueba.php")
            return p.metodo == "GET" ? subir(p) : solo_get(error(405, idioma));
        // The test covers "/docente" itself and what lies below it, but not a path that merely
        // begins with those letters.
        const bool de_docente = p.ruta == "/docente" || p.ruta.startsWith("/docente/");
        // Both rules stand before the sign-in route, so a password sent in a plain request they
        // refuse is never looked at. The second matters only when no HTTPS port is set, as the
        // first has already answered otherwise.
        if (m_puerto_https && !p.segura && de_docente)
            return a_https(p, idioma);
        if (m_docente_local && !p.segura && de_docente && !p.direccion.isLoopback())
            return error(403, idioma);
        if (p.ruta == "/docente/entrar")
            return p.metodo == "POST" ? entrar(p, idioma) : redirigir("/docente/" + sufijo_idioma(idioma));
        if (p.ruta == "/docente/salir")
            return p.metodo == "POST" ? salir(p, idioma) : error(405, idioma);
        // From here on the routes only read, so one check serves them all; the routes that accept
        // a POST come before it.
        if (!get)
            return error(405, idioma);
        if (p.ruta == "/")
            return html(200, pagina_inicio(idioma));
        if (p.ruta == "/prac/resultado.php")
            return resultados(p, idioma);
        if (p.ruta == "/portal/tabla-de-posiciones/")
            return m_tabla_privada ? redirigir("/docente/tabla-de-posiciones/" + sufijo_idioma(idioma))
                                   : posiciones(p, idioma, {}, p.ruta);
        // The private table lives under this path because the browser sends the teacher's cookie
        // only below "/docente/".
        if (p.ruta == "/docente/tabla-de-posiciones/") {
            const auto d = docente_de(p);
            return d ? posiciones(p, idioma, d->colegio, p.ruta) : html(200, pagina_entrada(idioma, false));
        }
        if (p.ruta == "/portal/tabla-de-posiciones")
            return redirigir("/portal/tabla-de-posiciones/" + sufijo_idioma(idioma));
        if (p.ruta == "/docente")
            return redirigir("/docente/" + sufijo_idioma(idioma));
        if (p.ruta == "/docente/")
            return docente(p, idioma);
        if (p.ruta == "/docente/exportar.csv")
            return exportar(p, idioma);
        return error(404, idioma);
    } catch (const std::exception &e) {
        // The database is down or refused: the message goes to the log, not
        // to the page.
        qWarning("cifrabel-servicio: %s", e.what());
        return error(500, idioma);
    }
}

Respuesta Sitio::entrada_sin_turno(const Peticion &p)
{
    return demasiados(p, "sign-in (too many waiting)", 1000, idioma_de(p));
}

// Sends a plain read to the teachers' front page over HTTPS, whatever page was asked for. Other
// methods get 403, and so does a read when no host name is set, since the request's own Host is
// not used as a target.
Respuesta Sitio::a_https(const Peticion &p, numwords::Idioma idioma)
{
    if (p.metodo != "GET" && p.metodo != "HEAD")
        return error(403, idioma);
    if (m_nombre.isEmpty())
        return error(403, idioma);
    // An IPv6 address needs brackets, or its colons would be confused with the one before the
    // port.
    const QByteArray host = m_nombre.contains(':') ? '[' + m_nombre + ']' : m_nombre;
    // Read once, since another thread may change the port between the comparison and the text
    // built from it.
    const quint16 https = m_puerto_https;
    const QByteArray puerto = https == 443 ? QByteArray() : ':' + QByteArray::number(https);
    return redirigir("https://" + host + puerto + "/docente/" + sufijo_idioma(idioma));
}

Respuesta Sitio::subir(const Peticion &p)
{
    // An empty list lets any client upload; otherwise one matching network is enough.
    if (!m_redes_subida.isEmpty()
        && std::none_of(m_redes_subida.begin(), m_redes_subida.end(),
                        [&](const auto &red) { return p.direccion.isInSubnet(red); }))
        return {403, "text/plain; charset=utf-8", "forbidden\n", {}};
    QString motivo;
    const auto subida = leer_subida(p.consulta, &motivo);
    if (!subida)
        return {400, "text/plain; charset=utf-8", "bad request: " + motivo.toUtf8() + '\n', {}};
    QHostAddress direccion = p.direccion;
    bool es_ipv4 = false;
    // An IPv4 client on an IPv6 socket shows up as a mapped address. Converting it stores the
    // client in the same form whichever socket took the request.
    const quint32 ipv4 = direccion.toIPv4Address(&es_ipv4);
    if (es_ipv4)
        direccion = QHostAddress(ipv4);
    // The answer waits for the commit: a window that got 200 has its
    // session stored (or kept on the disk, set aside when the database
    // refused it), whatever happens to the service next.
    if (m_escritura.guardar({*subida, ahora(), direccion.toString(), {}}) == EscrituraDiferida::Destino::perdida)
        return {503, "text/plain; charset=utf-8", "not stored\n", {}};
    return {200, "text/plain; charset=utf-8", "OK\n", {}};
}

// 204 while uploads go straight to the database; 503, with why and how many
// uploads wait on the disk, while a load balancer should send them elsewhere.
Respuesta Sitio::salud() const
{
    const EscrituraDiferida::Estado e = m_escritura.estado();
    if (e.alcanzable && e.en_espera == 0)
        return {204, QByteArray(), QByteArray(), {}};
    QByteArray cuerpo;
    // A reachable database that is still catching up gets no reason line, only the count.
    if (!e.alcanzable)
        cuerpo += e.motivo + '\n';
    cuerpo += QByteArray::number(e.en_espera) + " uploads waiting to be stored\n";
    return {503, "text/plain; charset=utf-8", cuerpo, {{"Retry-After", "5"}}};
}

Respuesta Sitio::resultados(const Peticion &p, numwords::Idioma idioma)
{
    const auto pares = leer_consulta(p.consulta);
    if (!pares)
        return error(400, idioma);
    const qint64 momento = ahora();
    // The brake returns the milliseconds to wait, and zero lets the request through. It comes
    // before the seal is opened and the store is read.
    if (const qint64 espera = m_freno_consultas.permiso(p.direccion, momento))
        return demasiados(p, "pupil's page", espera, idioma);
    // The window's link carries the address; the page's own links carry it sealed.
    QString usuario = normalizar_usuario(valor_de(*pares, u"USUARIO"));
    const QString sello = valor_de(*pares, u"ALUMNO");
    // A readable USUARIO wins over ALUMNO. A seal that does not open becomes an empty name and
    // falls into the check below.
    if (usuario.isEmpty() && !sello.isEmpty())
        usuario = m_seudonimos.abrir(sello.toLatin1()).value_or(QString());
    // The limit counts characters, while `size` counts UTF-16 units, of which a character takes at
    // most two; hence the factor.
    if (usuario.isEmpty() || usuario.size() > largo_maximo_usuario * 2) {
        if (!sello.isEmpty())
            m_freno_consultas.desconocida(p.direccion, momento);
        return error(400, idioma);
    }
    // An address with no sessions, a pupil's or a guess, gets the same page
    // by the same steps.
    qint64 total = 0;
    const QList<Sesion> sesiones = m_almacen.sesiones(usuario, sesiones_en_pagina, &total);
    // The brake learns of the miss, but the visitor sees the ordinary page with status 200.
    if (total == 0)
        m_freno_consultas.desconocida(p.direccion, momento);
    return html(200, pagina_resultados(m_seudonimos.sellar(usuario), sesiones, total, idioma));
}

Respuesta Sitio::posiciones(const Peticion &p, numwords::Idioma idioma, const QString &colegio, const QByteArray &ruta)
{
    const auto pares = leer_consulta(p.consulta);
    if (!pares)
        return error(400, idioma);
    const QString pedida = valor_de(*pares, u"PAGINA");
    bool ok = true;
    // A null value means the first page; an empty but present one, or "abc", fails `toInt` and
    // gives 400.
    const int pagina = pedida.isNull() ? 1 : pedida.toInt(&ok);
    if (!ok)
        return error(400, idioma);
    const auto pagina_html = pagina_posiciones(*m_posiciones.tabla(), pagina, colegio, QString::fromLatin1(ruta), idioma);
    return pagina_html ? html(200, *pagina_html) : error(404, idioma);
}

std::optional<Docente> Sitio::docente_de(const Peticion &p)
{
    const QByteArray ficha = cookie_de(p);
    // The length is bounded before hashing, so an oversized cookie costs neither a hash nor a
    // query.
    if (ficha.isEmpty() || ficha.size() > 128)
        return std::nullopt;
    return m_almacen.docente_de_entrada(hash_ficha(ficha), ahora());
}

Respuesta Sitio::docente(const Peticion &p, numwords::Idioma idioma)
{
    const auto d = docente_de(p);
    if (!d)
        return html(200, pagina_entrada(idioma, false));
    const auto pares = leer_consulta(p.consulta);
    if (!pares)
        return error(400, idioma);
    qint64 total_grupos = 0;
    const QList<Grupo> grupos = m_almacen.grupos(d->colegio, cursos_mostrados, &total_grupos);
    const QString colegio = valor_de(*pares, u"COLEGIO");
    const QString curso = valor_de(*pares, u"CURSO");
    if (colegio.isNull() && curso.isNull())
        return html(200, pagina_docente(*d, grupos, total_grupos, nullptr, {}, m_seudonimos, idioma));
    const Grupo elegido{colegio, curso};
    // A teacher tied to a school may ask only for that school; one with an empty school may ask
    // for any. It is checked before the course is read from the store.
    if (!d->colegio.isEmpty() && colegio != d->colegio)
        return error(403, idioma);
    const auto periodo = periodo_docente(valor_de(*pares, u"DESDE"), valor_de(*pares, u"HASTA"), ahora());
    const QString pedida = valor_de(*pares, u"PAGINA");
    bool ok = true;
    const int pagina = pedida.isNull() ? 1 : pedida.toInt(&ok);
    if (!periodo || !ok || pagina < 1)
        return error(400, idioma);
    const ResumenCurso resumen = resumir_curso(m_almacen, elegido, *periodo, pagina);
    // An empty first page is a course with nothing to show and is still displayed; an empty later
    // page does not exist.
    if (pagina > 1 && resumen.semana.isEmpty())
        return error(404, idioma);
    return html(200, pagina_docente(*d, grupos, total_grupos, &elegido, resumen, m_seudonimos, idioma));
}

// The order matters: same site, readable form, brake, hashing slot, password, and only then a new
// entry in the store. The cheap refusals thus come before the costly hash.
Respuesta Sitio::entrar(const Peticion &p, numwords::Idioma idioma)
{
    if (!del_mismo_sitio(p))
        return error(403, idioma);
    const auto pares = leer_consulta(p.cuerpo);
    if (!pares)
        return error(400, idioma);
    // The name loses spaces at its ends, but the password is taken exactly as typed.
    const QString nombre = valor_de(*pares, u"nombre").trimmed();
    const QByteArray contrasena = valor_de(*pares, u"contrasena").toUtf8();
    const qint64 momento = ahora();
    if (const qint64 espera = m_freno.permiso(p.direccion, nombre, momento))
        return demasiados(p, "sign-in for \"" + para_registro(nombre) + '"', espera, idioma);
    Docente d;
    const auto hash = m_almacen.hash_de(nombre, &d);
    bool valida = false;
    {
        // The slot is held until the end of this block, so the store and cookie work below does
        // not keep others waiting for one.
        const FrenoEntradas::Turno turno(m_freno);
        if (!turno)
            return demasiados(p, "sign-in for \"" + para_registro(nombre) + '"', 1000, idioma);
        // An unknown name costs the same hashing as a wrong password, so the
        // time taken does not tell which names exist. Its hash is made once,
        // holding a hash slot like every other.
        static const QByteArray hash_de_nadie = hash_contrasena(nueva_ficha());
        // `hash` must stay on the right: tested first, it would skip the hashing for an unknown
        // name and make that answer faster.
        valida = contrasena_valida(hash.value_or(hash_de_nadie), contrasena) && hash;
    }
    if (!valida)
        return html(401, pagina_entrada(idioma, true));
    m_freno.exito(p.direccion, nombre, momento);
    const QByteArray ficha = nueva_ficha();
    // The store gets the hash of the token, and only the cookie carries the token itself. The
    // entry is opened under the store's spelling of the name, not the typed one.
    m_almacen.abrir_entrada(hash_ficha(ficha), d.nombre, momento + duracion_entrada, momento);
    Respuesta r = redirigir("/docente/" + sufijo_idioma(idioma));
    // Max-Age is 28800 seconds, the same eight hours as the entry in the store. Secure is added
    // only over HTTPS, because a browser would not send such a cookie back over plain HTTP.
    r.cabeceras.append({"Set-Cookie", nombre_cookie + '=' + ficha
                                          + "; Path=/docente/; HttpOnly; SameSite=Strict; Max-Age="
                                          + QByteArray::number(duracion_entrada / 1000)
                                          + (p.segura ? "; Secure" : "")});
    return r;
}

Respuesta Sitio::demasiados(const Peticion &p, const QByteArray &que, qint64 espera_ms, numwords::Idioma idioma)
{
    // Rounds up, so that a client obeying the header does not return too soon: 1000 ms gives 1
    // second and 1001 ms gives 2.
    const qint64 segundos = (espera_ms + 999) / 1000;
    qWarning("cifrabel-servicio: %s refused from %s, retry in %llds", que.constData(),
             qPrintable(p.direccion.toString()), static_cast<long long>(segundos));
    Respuesta r = error(429, idioma);
    r.cabeceras.append({"Retry-After", QByteArray::number(segundos)});
    return r;
}

Respuesta Sitio::salir(const Peticion &p, numwords::Idioma idioma)
{
    if (!del_mismo_sitio(p))
        return error(403, idioma);
    const QByteArray ficha = cookie_de(p);
    // The entry is removed from the store too, so a copied cookie stops working as well. Without a
    // cookie the answer is the same.
    if (!ficha.isEmpty())
        m_almacen.cerrar_entrada(hash_ficha(ficha));
    Respuesta r = redirigir("/docente/" + sufijo_idioma(idioma));
    // The name and path must match those set in `entrar`, or the browser would keep the old
    // cookie.
    r.cabeceras.append({"Set-Cookie", nombre_cookie + "=; Path=/docente/; HttpOnly; SameSite=Strict; Max-Age=0"});
    return r;
}

Respuesta Sitio::exportar(const Peticion &p, numwords::Idioma idioma)
{
    const auto d = docente_de(p);
    if (!d)
        return redirigir("/docente/" + sufijo_idioma(idioma));
    const auto pares = leer_consulta(p.consulta);
    if (!pares)
        return error(400, idioma);
    const Grupo g{valor_de(*pares, u"COLEGIO"), valor_de(*pares, u"CURSO")};
    if (!d->colegio.isEmpty() && g.colegio != d->colegio)
        return error(403, idioma);
    // Every session of the course, or those of the days chosen on the view.
    Periodo periodo;
    const QString desde = valor_de(*pares, u"DESDE");
    const QString hasta = valor_de(*pares, u"HASTA");
    // One date is enough to ask for a period, and it must then be valid. A result marked
    // `esta_semana` is refused, not exported as if it were the chosen days.
    if (!desde.isNull() || !hasta.isNull()) {
        const auto elegido = periodo_docente(desde, hasta, ahora());
        if (!elegido || elegido->esta_semana)
            return error(400, idioma);
        periodo = elegido->periodo;
    }
    // Shared ownership, because the producer outlives this method and `std::function` needs a
    // closure it can copy.
    auto exportacion = std::make_shared<ExportacionCsv>(m_almacen, g, periodo, idioma);
    // Called inside `atender`'s `try`, so a failure here still gives a 500 page. The later pieces
    // are produced after the response has been returned, out of reach of that `catch`.
    exportacion->empezar();
    Respuesta r{200, "text/csv; charset=utf-8; header=present", {},
                {{"Content-Disposition", "attachment; filename=\"cifrabel.csv\""}}};
    r.productor = [exportacion] { return exportacion->siguiente(); };
    return r;
}
