/*
 * Turns a composed mail into an SMTP submission. enviar_smtp collects the envelope recipients,
 * builds the header lines and hands them with the account to a transport plugin, which fills in a
 * result; a result not marked as sent becomes an ErrorCorreo. Header texts pass through helpers
 * that pick plain, quoted or encoded form. Reading the port is a separate step, needed earlier,
 * when the account is put together.
 */
#include "report/envio_smtp.h"

#include "core/modulos.h"
#include "report/transporte_smtp.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Textos {
    Q_DECLARE_TR_FUNCTIONS(EnvioSmtp)
};

} // namespace

// The text is kept as UTF-8, so what() has to be read back with QString::fromUtf8.
ErrorCorreo::ErrorCorreo(Fallo fallo, const QString &texto)
    : std::runtime_error(texto.toStdString()), tipo(fallo)
{
}

ErrorPuerto::ErrorPuerto(const QString &texto)
    : std::invalid_argument(Textos::tr("\"%1\" no es un número de puerto válido").arg(texto).toStdString())
{
}

int leer_puerto(const QString &texto)
{
    bool ok = false;
    // toInt clears ok for empty text, stray letters and values that overflow an int, which leaves
    // only the range to check: " 587 " gives 587, while "0" and "65536" throw. The error quotes
    // the text untrimmed.
    const int puerto = texto.trimmed().toInt(&ok, 10);
    if (!ok || puerto < 1 || puerto > 65535)
        throw ErrorPuerto(texto);
    return puerto;
}

namespace {

bool es_ascii_imprimible(const QString &texto)
{
    for (const QChar c : texto) {
        // Control characters fail the test too, so a subject with a line break in it is encoded
        // and cannot split its header line.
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
        // 45 bytes make 60 base64 characters, and the 12 of the wrapper bring a word to 72.
        // Twenty-three "ñ" take 46 bytes, so the first word closes at 44 and the last letter
        // starts a second one.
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
        // Backslashes are doubled first; the other way round, those added before the quotes would
        // be doubled as well.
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

// The libcurl transport, loaded at the first mail. A plugin that cannot be
// loaded fails that send.
ModuloSmtp &transporte()
{
    try {
        return cargar_modulo<ModuloSmtp>(CIFRABEL_MODULO_SMTP);
    } catch (const ErrorModulo &e) {
        throw ErrorCorreo(ErrorCorreo::Fallo::conexion,
                          //: %1: the plugin file and why it could not be loaded
                          Textos::tr("No se pudo cargar el envío de correo: %1")
                              .arg(QString::fromUtf8(e.what())));
    }
}

} // namespace

QList<QByteArray> encabezados_correo(const MensajeCorreo &m)
{
    // Header values the mail readers know, not texts.
    static const char *const prioridades[] = {"1 (Highest)", "2 (High)", "3 (Normal)", "4 (Low)",
                                              "5 (Lowest)"};
    // Clamping keeps the array index below within 0 to 4: a priority of 0 is sent as 1, and 9 as
    // 5.
    const int prioridad = std::clamp(m.prioridad, 1, 5);
    QList<QByteArray> h;
    h << "Date: " + m.fecha.toString(Qt::RFC2822Date).toLatin1();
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

void enviar_smtp(const CuentaSmtp &cuenta, const MensajeCorreo &mensaje,
                 const std::atomic<bool> *cancelado)
{
    EnvioSmtp envio;
    envio.cancelado = cancelado;
    envio.cuenta = cuenta;
    envio.remitente = mensaje.remitente.correo.toUtf8();
    // Hidden copies enter the mail only here, since encabezados_correo writes no line for them. An
    // address that stands in two lists is added twice.
    for (const auto *lista : {&mensaje.para, &mensaje.copia, &mensaje.copia_oculta}) {
        for (const Direccion &d : *lista)
            envio.destinatarios << d.correo.toUtf8();
    }
    envio.encabezados = encabezados_correo(mensaje);
    envio.cuerpo_html = mensaje.cuerpo_html.toUtf8();

    ResultadoSmtp resultado;
    transporte().enviar(envio, resultado);
    if (!resultado.enviado)
        throw ErrorCorreo(resultado.fallo, resultado.texto);
}
