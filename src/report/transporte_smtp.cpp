// The libcurl transport of the mail sender, built as the plugin
// libcifrabel_smtp.so and loaded at the first mail (report/transporte_smtp.h).

#include "report/transporte_smtp.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <sys/socket.h>

#include <memory>
#include <mutex>

namespace {

// Its texts run on the sender's worker thread; Qt's translation is safe there.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(TransporteSmtp)
};

// A submission that failed, thrown inside the module and handed back to the
// sender as its result at the entry point.
struct FalloEnvio {
    ErrorCorreo::Fallo clase;
    QString texto;
};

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

// A curl list of the lines, each framed by `antes` and `despues`.
Puntero<curl_slist> lista_curl(const QList<QByteArray> &lineas, const QByteArray &antes = {},
                               const QByteArray &despues = {})
{
    curl_slist *lista = nullptr;
    for (const QByteArray &linea : lineas)
        lista = curl_slist_append(lista, (antes + linea + despues).constData());
    return Puntero<curl_slist>(lista);
}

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
        throw FalloEnvio{ErrorCorreo::Fallo::tls,
                         Textos::tr("No se pudo leer el certificado de CA \"%1\"").arg(ca_extra)};
    return raices + '\n' + extra;
}

template <typename Valor>
void fijar(CURL *curl, CURLoption opcion, Valor valor)
{
    if (const CURLcode codigo = curl_easy_setopt(curl, opcion, valor); codigo != CURLE_OK)
        throw FalloEnvio{ErrorCorreo::Fallo::conexion,
                         //: %1: libcurl's reason
                         Textos::tr("No se pudo preparar el correo: %1")
                             .arg(QString::fromUtf8(curl_easy_strerror(codigo)))};
}

// Runs the transfer, looking at the flag every 50 ms at most (a plain
// curl_easy_perform would wait up to a second between looks). A raised flag
// gives CURLE_ABORTED_BY_CALLBACK.
int anotar_conexion(void *destino, curl_socket_t conexion, curlsocktype)
{
    *static_cast<curl_socket_t *>(destino) = conexion;
    return CURL_SOCKOPT_OK;
}

CURLcode realizar(CURL *c, const std::atomic<bool> *cancelado)
{
    if (!cancelado)
        return curl_easy_perform(c);
    // Taking a transfer out of libcurl's hands says goodbye (QUIT) and waits
    // for the answer, which a server that never speaks never gives; its
    // connection is shut first, so the goodbye fails at once.
    curl_socket_t conexion = CURL_SOCKET_BAD;
    fijar(c, CURLOPT_SOCKOPTFUNCTION, &anotar_conexion);
    fijar(c, CURLOPT_SOCKOPTDATA, &conexion);
    // CURLM and CURL are the same type to C++, so the multi handle gets a
    // deleter of its own.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), c) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode codigo = CURLE_ABORTED_BY_CALLBACK;
    for (;;) {
        int activos = 0;
        if (curl_multi_perform(multi.get(), &activos) != CURLM_OK) {
            codigo = CURLE_SEND_ERROR;
            break;
        }
        if (activos == 0) {
            int quedan = 0;
            if (const CURLMsg *mensaje = curl_multi_info_read(multi.get(), &quedan);
                mensaje && mensaje->msg == CURLMSG_DONE)
                codigo = mensaje->data.result;
            break;
        }
        if (cancelado->load()) {
            if (conexion != CURL_SOCKET_BAD)
                ::shutdown(conexion, SHUT_RDWR);
            break;
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr) != CURLM_OK) {
            codigo = CURLE_RECV_ERROR;
            break;
        }
    }
    curl_multi_remove_handle(multi.get(), c);
    return codigo;
}

void enviar_por_curl(const EnvioSmtp &envio)
{
    const CuentaSmtp &cuenta = envio.cuenta;
    inicializar_curl();
    // Declared before the handle: libcurl writes to them until the handle is
    // cleaned up, QUIT included.
    char error[CURL_ERROR_SIZE] = {};
    QByteArray ultima_linea;
    Puntero<CURL> curl(curl_easy_init());
    if (!curl)
        throw FalloEnvio{ErrorCorreo::Fallo::conexion, Textos::tr("No se pudo iniciar libcurl")};
    CURL *c = curl.get();

    if (cuenta.servidor.trimmed().isEmpty())
        throw FalloEnvio{ErrorCorreo::Fallo::conexion,
                         Textos::tr("No hay un servidor de correo configurado")};
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(cuenta.servidor.trimmed());
    url.setPort(cuenta.puerto);
    if (!url.isValid() || url.host().isEmpty())
        throw FalloEnvio{ErrorCorreo::Fallo::conexion,
                         Textos::tr("Servidor de correo no válido: \"%1\"").arg(cuenta.servidor)};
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

    const QByteArray remitente = '<' + envio.remitente + '>';
    fijar(c, CURLOPT_MAIL_FROM, remitente.constData());
    const Puntero<curl_slist> destinatarios = lista_curl(envio.destinatarios, "<", ">");
    fijar(c, CURLOPT_MAIL_RCPT, destinatarios.get());

    const Puntero<curl_slist> encabezados = lista_curl(envio.encabezados);
    fijar(c, CURLOPT_HTTPHEADER, encabezados.get());

    const Puntero<curl_mime> mime(curl_mime_init(c));
    curl_mimepart *parte = curl_mime_addpart(mime.get());
    curl_mime_data(parte, envio.cuerpo_html.constData(), size_t(envio.cuerpo_html.size()));
    curl_mime_type(parte, "text/html; charset=UTF-8");
    curl_mime_encoder(parte, "quoted-printable");
    fijar(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode codigo = realizar(c, envio.cancelado);
    if (codigo == CURLE_ABORTED_BY_CALLBACK)
        throw FalloEnvio{ErrorCorreo::Fallo::cancelado, Textos::tr("Envío cancelado")};
    const QByteArray respuesta = ultima_linea;
    // Ends the dialogue: libcurl sends QUIT where the dialogue still allows it
    // and closes the connection in every case.
    curl.reset();
    if (codigo == CURLE_OK)
        return;
    // libcurl's own text never holds the login; a reply that would echo the
    // password is left out rather than shown.
    //: %1: the mail server, %2: its port, %3: libcurl's reason
    QString texto = Textos::tr("No se pudo enviar el correo por %1:%2: %3")
                        .arg(url.host(), QString::number(cuenta.puerto),
                             QString::fromUtf8(*error ? error : curl_easy_strerror(codigo)));
    const bool rechazo = es_respuesta_de_error(respuesta);
    const QString respuesta_texto = QString::fromUtf8(respuesta);
    if (rechazo && (cuenta.clave.isEmpty() || !respuesta_texto.contains(cuenta.clave)))
        //: %1: why the mail could not be sent, %2: the server's last reply
        texto = Textos::tr("%1 (el servidor respondió: %2)").arg(texto, respuesta_texto);
    throw FalloEnvio{clase_de_fallo(codigo, rechazo), texto};
}

class TransporteCurl : public QObject, public ModuloSmtp
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.cifrabel.Cifrabel.Smtp/1")
    Q_INTERFACES(ModuloSmtp)

public:
    void enviar(const EnvioSmtp &envio, ResultadoSmtp &resultado) override;
};

} // namespace

void TransporteCurl::enviar(const EnvioSmtp &envio, ResultadoSmtp &resultado)
{
    try {
        enviar_por_curl(envio);
        resultado = {true, ErrorCorreo::Fallo::conexion, QString()};
    } catch (const FalloEnvio &f) {
        resultado = {false, f.clase, f.texto};
    }
}

#include "transporte_smtp.moc"
