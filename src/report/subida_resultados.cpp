/*
 * Uploads a practice result as one HTTP GET whose query string carries all the values. The helpers
 * normalise and percent-encode each value, and the finished query with its server forms a request
 * that can be stored as JSON and sent again without the original data. reportar drives one upload
 * at a time: it writes the request on a worker thread, hands over what could not be written, and
 * then starts the mail whatever the outcome was.
 */
#include "report/subida_resultados.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/formato_numeros.h"
#include "report/espera_ocupada.h"
#include "report/tfregistrointernet.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QUrl>

#include <cmath>
#include <stdexcept>

bool reportando = false;

namespace {

struct Textos {
    Q_DECLARE_TR_FUNCTIONS(SubidaResultados)
};

} // namespace

QString codificar_porcentaje(const QString &texto)
{
    // Encoding keeps a typed "&" or "=" from being taken as a parameter boundary: "a b&c" becomes
    // "a%20b%26c". The result is pure ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

QString area_de_idioma(numwords::Idioma idioma)
{
    // The results service files each upload under one of these two keys.
    return idioma == numwords::Idioma::EN ? QStringLiteral("Text%20to%20figures")
                                          : QStringLiteral("Texto%20a%20cifras");
}

QString valor_puntuacion(const QString &puntuacion)
{
    const double valor = leer_decimal(puntuacion);
    // The caption carries at most 15 significant digits. Rounding the product
    // back to 15 digits before truncating keeps binary fractions from losing
    // a hundredth: 0,29 × 100 is 28.999999999999996 in a double.
    const double centesimas = std::trunc(QString::number(valor * 100, 'g', 15).toDouble());
    // Adding 0.0 turns a negative zero into a plain one: -0.004 gives -0.4, which truncates to -0
    // and would print as "-0".
    return QString::number(centesimas + 0.0, 'f', 0);
}

QString valor_tiempo(const QString &tiempo)
{
    return QString(tiempo).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
}

QString consulta_resultados(const DatosReporte &datos)
{
    // The school's "ñ" travels as an HTML entity, which the service shows as
    // it stands.
    const QString colegio = QString(datos.colegio).replace(QStringLiteral("ñ"), QStringLiteral("&ntilde;"));
    // Line breaks are removed with no space in their place, so words on neighbouring lines run
    // together.
    const QString comentario = QString(datos.comentario).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QString puntuacion = valor_puntuacion(datos.puntuacion);
    const QString tiempo = valor_tiempo(datos.tiempo);
    // AREA goes in as it is because area_de_idioma returns it already encoded; a second pass would
    // turn "%20" into "%2520". The school name is encoded after its "ñ" was replaced, so the
    // entity travels as "%26ntilde%3B".
    return QStringLiteral("/prac/insertar_prueba.php?USUARIO=") + codificar_porcentaje(datos.usuario)
           + QStringLiteral("&AREA=") + area_de_idioma(datos.idioma)
           + QStringLiteral("&LT=") + codificar_porcentaje(datos.llt)
           + QStringLiteral("&TP=") + codificar_porcentaje(datos.ltp)
           + QStringLiteral("&PUNTUACION=") + codificar_porcentaje(puntuacion)
           + QStringLiteral("&TR=") + codificar_porcentaje(tiempo)
           + QStringLiteral("&CORRECTAS=") + codificar_porcentaje(datos.correctas)
           + QStringLiteral("&ERRADAS=") + codificar_porcentaje(datos.erradas)
           + QStringLiteral("&COLEGIO=") + codificar_porcentaje(colegio)
           + QStringLiteral("&CURSO=") + codificar_porcentaje(datos.curso)
           + QStringLiteral("&COMENTARIO=") + codificar_porcentaje(comentario);
}

QByteArray peticion_resultados(const QString &consulta, const QString &host)
{
    const QByteArray fin = "\r\n";
    // The query is written unchanged and must already be encoded, since a space in it would break
    // the request line. The last, empty line ends the headers.
    return "GET " + consulta.toUtf8() + " HTTP/1.1" + fin
           + "Connection: Keep-Alive" + fin
           + "HOST: " + host.toUtf8() + fin
           + "Accept: text/html, text/plain" + fin
           + "Accept-Language: en-us" + fin
           + "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; .NET CLR 1.0.3705;)" + fin
           + fin;
}

QJsonObject SolicitudSubida::a_json() const
{
    return {{QStringLiteral("servidor"), servidor}, {QStringLiteral("consulta"), consulta}};
}

SolicitudSubida SolicitudSubida::de_json(const QJsonObject &objeto)
{
    return {objeto.value(QStringLiteral("servidor")).toString(),
            objeto.value(QStringLiteral("consulta")).toString()};
}

SolicitudSubida solicitud_subida(const DatosReporte &datos, const QString &servidor)
{
    return {servidor, consulta_resultados(datos)};
}

void reportar(const DatosReporte &datos, const PasosSubida &pasos)
{
    // The wait further down runs an event loop, so a second call can arrive while the first is
    // still working; it returns without doing anything, the mail included.
    if (reportando)
        return;
    reportando = true;
    if (pasos.habilitar_boton)
        pasos.habilitar_boton(false);
    // The guard also runs when an exception leaves the function; otherwise the button would stay
    // disabled and later reports would be ignored. It covers the mail step too.
    const auto al_terminar = qScopeGuard([&] {
        if (pasos.habilitar_boton)
            pasos.habilitar_boton(true);
        reportando = false;
    });

    // Never shown; its status bar follows the connection, which lives on the
    // worker thread and is closed there once the request is written.
    TFregistroInternet ventana;
    ventana.btConectarClick();
    const SolicitudSubida solicitud = solicitud_subida(datos, Ajustes::cargar().servidor_resultados);
    // Called from the worker thread, so the status change is queued to the thread that owns the
    // window instead of touching it directly.
    const AvisoConexion aviso = [&ventana](EstadoConexion estado) {
        QMetaObject::invokeMethod(&ventana, [&ventana, estado] { ventana.TCPCStatus(estado); },
                                  Qt::QueuedConnection);
    };
    QString motivo;
    try {
        const QString cancelada = Textos::tr("Envío cancelado");
        const QString sin_conexion = Textos::tr("No se pudo conectar con el servidor de resultados");
        const bool hecho = esperar_trabajo(
            pasos.padre, Textos::tr("Enviando resultados…"), [&](const std::atomic<bool> &cancelado) {
                // escribir_solicitud reports failure by returning false, but esperar_trabajo
                // recognises a cancelled job only by an exception raised with the flag set, hence
                // the throw.
                if (!escribir_solicitud(solicitud, &cancelado, aviso))
                    throw std::runtime_error((cancelado ? cancelada : sin_conexion).toStdString());
            });
        if (!hecho)
            motivo = cancelada;
    } catch (const std::exception &e) {
        motivo = QString::fromUtf8(e.what());
    }
    // What was not written is handed over, and the mail still goes.
    if (!motivo.isEmpty() && pasos.no_entregada)
        proteger(pasos.padre, [&] { pasos.no_entregada(solicitud, motivo); });
    // Still inside the guard, so the button stays disabled and new reports are refused until the
    // mail step has returned.
    if (pasos.enviar_correo)
        pasos.enviar_correo();
}
