/*
 * Carries a mail's parameters from plain data to a sent message. They go to JSON and back through
 * one shared field list, and are checked and turned into a MensajeCorreo and a CuentaSmtp before
 * anything is sent. enviar_correo does that part on the caller's thread; enviar_mensaje then moves
 * the blocking SMTP dialogue to a worker thread behind the busy indicator.
 */
#include "report/parametros_correo.h"

#include "core/reloj.h"
#include "report/espera_ocupada.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

namespace {

struct Textos {
    Q_DECLARE_TR_FUNCTIONS(ParametrosCorreo)
};

// The stored fields, in one place for both directions.
template <typename Parametros, typename Accion>
void cada_campo(Parametros &p, Accion &&accion)
{
    // These keys are the stored format: after a rename, data saved earlier reads back with that
    // field empty. clave_smtp is not in the list, which is what keeps the password out of the
    // JSON.
    accion("texto_cuerpo", p.texto_cuerpo);
    accion("remitente", p.remitente);
    accion("para", p.para);
    accion("responder_a", p.responder_a);
    accion("copia", p.copia);
    accion("copia_oculta", p.copia_oculta);
    accion("asunto", p.asunto);
    accion("aplicacion", p.aplicacion);
    accion("estacion", p.estacion);
    accion("usuario", p.usuario);
    accion("servidor", p.servidor);
    accion("puerto", p.puerto);
    accion("usuario_smtp", p.usuario_smtp);
}

} // namespace

QJsonObject ParametrosCorreo::a_json() const
{
    QJsonObject o;
    cada_campo(*this, [&o](const char *clave, const QString &valor) { o.insert(QLatin1String(clave), valor); });
    o.insert(QStringLiteral("prioridad"), prioridad);
    o.insert(QStringLiteral("acuse_lectura"), acuse_lectura);
    return o;
}

ParametrosCorreo ParametrosCorreo::de_json(const QJsonObject &o)
{
    ParametrosCorreo p;
    // A missing key or a value that is not a string gives an empty text, not an error. The
    // password stays empty too and must be set again before a send that logs in.
    cada_campo(p, [&o](const char *clave, QString &valor) { valor = o.value(QLatin1String(clave)).toString(); });
    // The two fallbacks repeat the defaults of the struct and have to change together with them.
    p.prioridad = o.value(QStringLiteral("prioridad")).toInt(2);
    p.acuse_lectura = o.value(QStringLiteral("acuse_lectura")).toBool(true);
    return p;
}

QString plantilla_cuerpo_correo()
{
    QFile archivo(QStringLiteral(":/correo/cuerpo_correo.html"));
    if (!archivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(Textos::tr("Falta la plantilla del correo").toStdString());
    return QString::fromUtf8(archivo.readAll());
}

MensajeCorreo componer_correo(const ParametrosCorreo &p, const QString &plantilla,
                              const QString &organizacion, const QDateTime &fecha)
{
    MensajeCorreo mensaje;
    const QList<Direccion> remitentes = leer_direcciones(p.remitente);
    if (remitentes.isEmpty())
        throw std::invalid_argument(
            Textos::tr("Falta la dirección del remitente del correo").toStdString());
    // Only the first address of the sender text is used; further ones are parsed and dropped.
    mensaje.remitente = remitentes.first();
    mensaje.responder_a = leer_direcciones(p.responder_a);
    mensaje.para = leer_direcciones(p.para);
    mensaje.asunto = p.asunto;
    mensaje.prioridad = p.prioridad;
    mensaje.copia = leer_direcciones(p.copia);
    mensaje.copia_oculta = leer_direcciones(p.copia_oculta);
    // One filled list of the three is enough, so a mail with hidden copies alone passes. Reply
    // addresses don't count.
    if (mensaje.para.isEmpty() && mensaje.copia.isEmpty() && mensaje.copia_oculta.isEmpty())
        throw std::invalid_argument(Textos::tr("El correo no tiene destinatarios").toStdString());
    mensaje.acuse_lectura = p.acuse_lectura;
    mensaje.organizacion = organizacion;
    mensaje.fecha = fecha;
    mensaje.cuerpo_html =
        componer_cuerpo(plantilla, {p.texto_cuerpo, p.aplicacion, p.estacion, p.usuario, fecha});
    return mensaje;
}

CuentaSmtp cuenta_correo(const ParametrosCorreo &p, const QString &ca_extra)
{
    CuentaSmtp cuenta;
    cuenta.puerto = leer_puerto(p.puerto);
    cuenta.servidor = p.servidor;
    cuenta.usuario = p.usuario_smtp;
    cuenta.clave = p.clave_smtp;
    cuenta.ca_extra = ca_extra;
    return cuenta;
}

void enviar_correo(const ParametrosCorreo &parametros, const QString &plantilla, const Ajustes &ajustes,
                   QWidget *padre)
{
    // Both steps can throw, and they run before the indicator opens, so a bad address or port ends
    // the call without a connection.
    const MensajeCorreo mensaje = componer_correo(parametros, plantilla, ajustes.organizacion, ahora());
    const CuentaSmtp cuenta = cuenta_correo(parametros, ajustes.ca_smtp);
    enviar_mensaje(cuenta, mensaje, padre);
}

void enviar_mensaje(const CuentaSmtp &cuenta, const MensajeCorreo &mensaje, QWidget *padre)
{
    // The job may capture by reference because esperar_trabajo returns only after the worker
    // thread has ended. Its false result, a cancelled job, becomes an ErrorCorreo below, so
    // callers see every unsent mail as an exception.
    const bool hecho = esperar_trabajo(padre, Textos::tr("Enviando correo…"),
                                       [&](const std::atomic<bool> &cancelado) {
                                           enviar_smtp(cuenta, mensaje, &cancelado);
                                       });
    if (!hecho)
        throw ErrorCorreo(ErrorCorreo::Fallo::cancelado, Textos::tr("Envío cancelado"));
}
