#include "report/envio_smtp.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

ErrorCorreo::ErrorCorreo(Fallo fallo, const QString &texto)
    : std::runtime_error(texto.toStdString()), tipo(fallo)
{
}

ErrorPuerto::ErrorPuerto(const QString &texto)
    : std::invalid_argument(
          QStringLiteral("\"%1\" no es un número de puerto válido").arg(texto).toStdString())
{
}

int leer_puerto(const QString &texto)
{
    bool ok = false;
    const int puerto = texto.trimmed().toInt(&ok, 10);
    if (!ok || puerto < 1 || puerto > 65535)
        throw ErrorPuerto(texto);
    return puerto;
}

namespace {

bool es_ascii_imprimible(const QString &texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// RFC 2047: a text that is not plain ASCII becomes UTF-8 "B" encoded words,
// each within 75 characters and never splitting a character.
QByteArray texto_encabezado(const QString &texto)
{
    if (es_ascii_imprimible(texto))
        return texto.toLatin1();
    constexpr qsizetype bytes_por_palabra = 45; // 60 base64 characters
    QList<QByteArray> palabras;
    QByteArray trozo;
    for (const char32_t punto : texto.toUcs4()) {
        const QByteArray caracter = QString::fromUcs4(&punto, 1).toUtf8();
        if (trozo.size() + caracter.size() > bytes_por_palabra) {
            palabras.append(trozo);
            trozo.clear();
        }
        trozo += caracter;
    }
    if (!trozo.isEmpty())
        palabras.append(trozo);
    QByteArray resultado;
    for (const QByteArray &p : palabras) {
        if (!resultado.isEmpty())
            resultado += ' ';
        resultado += "=?UTF-8?B?" + p.toBase64() + "?=";
    }
    return resultado;
}

QByteArray direccion_encabezado(const Direccion &d)
{
    const QByteArray correo = d.correo.toUtf8();
    if (d.nombre.isEmpty())
        return correo;
    QByteArray nombre;
    if (es_ascii_imprimible(d.nombre)) {
        QString citado = d.nombre;
        citado.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        nombre = '"' + citado.toLatin1() + '"';
    } else {
        nombre = texto_encabezado(d.nombre);
    }
    return nombre + " <" + correo + '>';
}

QByteArray lista_encabezado(const QList<Direccion> &lista)
{
    QByteArray texto;
    for (const Direccion &d : lista) {
        if (!texto.isEmpty())
            texto += ", ";
        texto += direccion_encabezado(d);
    }
    return texto;
}

void inicializar_curl()
{
    static std::once_flag una_vez;
    std::call_once(una_vez, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct LiberarCurl {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime *m) const { curl_mime_free(m); }
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

template <typename T>
using Puntero = std::unique_ptr<T, LiberarCurl>;

// The server's lines as they arrive (curl's debug hook), so an error can quote
// the reply that ended the dialogue. Only incoming lines are kept: outgoing
// ones carry the login.
int registrar(CURL *, curl_infotype tipo, char *datos, size_t tamano, void *destino)
{
    if (tipo == CURLINFO_HEADER_IN) {
        const QByteArray linea = QByteArray(datos, qsizetype(tamano)).trimmed();
        if (!linea.isEmpty())
            *static_cast<QByteArray *>(destino) = linea;
    }
    return 0;
}

// A 4xx or 5xx reply, the only kind worth quoting in an error.
bool es_respuesta_de_error(const QByteArray &linea)
{
    return linea.size() >= 3 && (linea[0] == '4' || linea[0] == '5');
}

ErrorCorreo::Fallo clase_de_fallo(CURLcode codigo, bool rechazo_del_servidor)
{
    switch (codigo) {
    case CURLE_LOGIN_DENIED:
        return ErrorCorreo::Fallo::acceso;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return ErrorCorreo::Fallo::tls;
    default:
        return rechazo_del_servidor ? ErrorCorreo::Fallo::servidor : ErrorCorreo::Fallo::conexion;
    }
}

QByteArray leer_archivo(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return archivo.readAll();
}

// The trusted roots: the system's bundle plus the extra CA file. libcurl takes
// one bundle, and naming the extra file alone would drop the system's roots.
QByteArray raices_de_confianza(CURL *curl, const QString &ca_extra)
{
    QByteArray raices;
    char *sistema = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CAINFO, &sistema) == CURLE_OK && sistema)
        raices = leer_archivo(QString::fromLocal8Bit(sistema));
    const QByteArray extra = leer_archivo(ca_extra);
    if (extra.isEmpty())
        throw ErrorCorreo(ErrorCorreo::Fallo::tls,
                          QStringLiteral("No se pudo leer el certificado de CA \"%1\"").arg(ca_extra));
    return raices + '\n' + extra;
}

template <typename Valor>
void fijar(CURL *curl, CURLoption opcion, Valor valor)
{
    if (const CURLcode codigo = curl_easy_setopt(curl, opcion, valor); codigo != CURLE_OK)
        throw ErrorCorreo(ErrorCorreo::Fallo::conexion,
                          QStringLiteral("No se pudo preparar el correo: %1")
                              .arg(QString::fromUtf8(curl_easy_strerror(codigo))));
}

} // namespace

QList<QByteArray> encabezados_correo(const MensajeCorreo &m, const QDateTime &fecha)
{
    static const char *const prioridades[] = {"1 (Highest)", "2 (High)", "3 (Normal)", "4 (Low)",
                                              "5 (Lowest)"};
    const int prioridad = std::clamp(m.prioridad, 1, 5);
    QList<QByteArray> h;
    h << "Date: " + fecha.toString(Qt::RFC2822Date).toLatin1();
    h << "From: " + direccion_encabezado(m.remitente);
    if (!m.responder_a.isEmpty())
        h << "Reply-To: " + lista_encabezado(m.responder_a);
    if (!m.para.isEmpty())
        h << "To: " + lista_encabezado(m.para);
    if (!m.copia.isEmpty())
        h << "Cc: " + lista_encabezado(m.copia);
    h << "Subject: " + texto_encabezado(m.asunto);
    h << QByteArray("X-Priority: ") + prioridades[prioridad - 1];
    h << QByteArray("Importance: ") + (prioridad < 3 ? "high" : prioridad == 3 ? "normal" : "low");
    if (m.acuse_lectura)
        h << "Disposition-Notification-To: " + direccion_encabezado(m.remitente);
    if (!m.organizacion.isEmpty())
        h << "Organization: " + texto_encabezado(m.organizacion);
    return h;
}

void enviar_smtp(const CuentaSmtp &cuenta, const MensajeCorreo &mensaje)
{
    inicializar_curl();
    // Declared before the handle: libcurl writes to them until the handle is
    // cleaned up, QUIT included.
    char error[CURL_ERROR_SIZE] = {};
    QByteArray ultima_linea;
    Puntero<CURL> curl(curl_easy_init());
    if (!curl)
        throw ErrorCorreo(ErrorCorreo::Fallo::conexion, QStringLiteral("No se pudo iniciar libcurl"));
    CURL *c = curl.get();

    if (cuenta.servidor.trimmed().isEmpty())
        throw ErrorCorreo(ErrorCorreo::Fallo::conexion,
                          QStringLiteral("No hay un servidor de correo configurado"));
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(cuenta.servidor.trimmed());
    url.setPort(cuenta.puerto);
    if (!url.isValid() || url.host().isEmpty())
        throw ErrorCorreo(ErrorCorreo::Fallo::conexion,
                          QStringLiteral("Servidor de correo no válido: \"%1\"").arg(cuenta.servidor));
    const QByteArray direccion_url = url.toEncoded();

    fijar(c, CURLOPT_ERRORBUFFER, error);
    fijar(c, CURLOPT_URL, direccion_url.constData());
    fijar(c, CURLOPT_PROTOCOLS_STR, "smtp");
    fijar(c, CURLOPT_NOSIGNAL, 1L);
    fijar(c, CURLOPT_CONNECTTIMEOUT, 30L);
    fijar(c, CURLOPT_TIMEOUT, 120L);
    fijar(c, CURLOPT_DEBUGFUNCTION, &registrar);
    fijar(c, CURLOPT_DEBUGDATA, &ultima_linea);
    fijar(c, CURLOPT_VERBOSE, 1L);

    fijar(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    fijar(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    fijar(c, CURLOPT_SSL_VERIFYPEER, 1L);
    fijar(c, CURLOPT_SSL_VERIFYHOST, 2L);
    QByteArray raices;
    curl_blob blob_raices{};
    if (!cuenta.ca_extra.isEmpty()) {
        raices = raices_de_confianza(c, cuenta.ca_extra);
        blob_raices = {raices.data(), size_t(raices.size()), CURL_BLOB_NOCOPY};
        fijar(c, CURLOPT_CAINFO_BLOB, &blob_raices);
    }

    const QByteArray usuario = cuenta.usuario.toUtf8();
    const QByteArray clave = cuenta.clave.toUtf8();
    if (!usuario.isEmpty()) {
        fijar(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
        fijar(c, CURLOPT_USERNAME, usuario.constData());
        fijar(c, CURLOPT_PASSWORD, clave.constData());
    }

    const QByteArray remitente = '<' + mensaje.remitente.correo.toUtf8() + '>';
    fijar(c, CURLOPT_MAIL_FROM, remitente.constData());
    curl_slist *destinatarios_crudos = nullptr;
    for (const auto *lista : {&mensaje.para, &mensaje.copia, &mensaje.copia_oculta}) {
        for (const Direccion &d : *lista) {
            const QByteArray rcpt = '<' + d.correo.toUtf8() + '>';
            destinatarios_crudos = curl_slist_append(destinatarios_crudos, rcpt.constData());
        }
    }
    const Puntero<curl_slist> destinatarios(destinatarios_crudos);
    fijar(c, CURLOPT_MAIL_RCPT, destinatarios.get());

    const QDateTime fecha = mensaje.fecha.isValid() ? mensaje.fecha : QDateTime::currentDateTime();
    curl_slist *encabezados_crudos = nullptr;
    for (const QByteArray &h : encabezados_correo(mensaje, fecha))
        encabezados_crudos = curl_slist_append(encabezados_crudos, h.constData());
    const Puntero<curl_slist> encabezados(encabezados_crudos);
    fijar(c, CURLOPT_HTTPHEADER, encabezados.get());

    const Puntero<curl_mime> mime(curl_mime_init(c));
    curl_mimepart *parte = curl_mime_addpart(mime.get());
    const QByteArray cuerpo = mensaje.cuerpo_html.toUtf8();
    curl_mime_data(parte, cuerpo.constData(), size_t(cuerpo.size()));
    curl_mime_type(parte, "text/html; charset=UTF-8");
    curl_mime_encoder(parte, "quoted-printable");
    fijar(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode codigo = curl_easy_perform(c);
    const QByteArray respuesta = ultima_linea;
    // Ends the dialogue: libcurl sends QUIT where the dialogue still allows it
    // and closes the connection in every case.
    curl.reset();
    if (codigo == CURLE_OK)
        return;
    // libcurl's own text never holds the login; a reply that would echo the
    // password is left out rather than shown.
    QString texto = QStringLiteral("No se pudo enviar el correo por %1:%2: %3")
                        .arg(url.host())
                        .arg(cuenta.puerto)
                        .arg(QString::fromUtf8(*error ? error : curl_easy_strerror(codigo)));
    const bool rechazo = es_respuesta_de_error(respuesta);
    const QString respuesta_texto = QString::fromUtf8(respuesta);
    if (rechazo && (cuenta.clave.isEmpty() || !respuesta_texto.contains(cuenta.clave)))
        texto += QStringLiteral(" (el servidor respondió: %1)").arg(respuesta_texto);
    throw ErrorCorreo(clase_de_fallo(codigo, rechazo), texto);
}
