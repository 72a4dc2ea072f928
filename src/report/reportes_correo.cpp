#include "report/reportes_correo.h"

#include "report/parametros_correo.h"

#include <QCoreApplication>

namespace {

// Items of the report are separated by LF CR, which the mail sender turns into
// an empty line between them; list entries end with CR LF.
const QString lf_cr = QStringLiteral("\n\r");

QString html(const QString &texto)
{
    return texto.toHtmlEscaped();
}

struct Textos {
    Q_DECLARE_TR_FUNCTIONS(ReportesCorreo)
};

// The labels of the results report, in the order the body shows them. Their
// odd spellings ("pràctica", "Pecisión", "Successfull") are the report's own.
enum Etiqueta { titulo, colegio, curso, programa, prueba, resultado, correctas, erradas, precision,
                conversiones, texto_lista };
constexpr const char *etiquetas[] = {
    QT_TRANSLATE_NOOP("ReportesCorreo", "Conversión de texto en cifras"),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Colegio: "),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Curso: "),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Programa de aplicación: Conversión de números en palabras"),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Prueba: "),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Resultado de la pràctica"),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Pruebas correctas:"),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Pruebas erradas:"),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Pecisión:"),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Conversiones realizadas"),
    QT_TRANSLATE_NOOP("ReportesCorreo", "Texto en la lista: "),
};

ParametrosCorreo parametros(const QString &cuerpo, const QString &para, const QString &responder_a,
                            const QString &asunto, const Ajustes &ajustes)
{
    ParametrosCorreo p;
    p.texto_cuerpo = cuerpo;
    p.remitente = ajustes.remitente;
    p.para = para;
    p.responder_a = responder_a;
    p.asunto = asunto;
    p.servidor = ajustes.servidor_smtp;
    p.puerto = ajustes.puerto_smtp;
    p.usuario_smtp = ajustes.usuario_smtp;
    p.clave_smtp = ajustes.clave_smtp;
    return p;
}

} // namespace

QString cuerpo_reporte_correo(const DatosReporte &d, const Ajustes &ajustes)
{
    auto t = [](Etiqueta e) { return Textos::tr(etiquetas[e]); };
    QString lista;
    for (const QString &entrada : d.lista)
        lista += html(entrada) + QStringLiteral("\r\n");
    return t(titulo) + lf_cr + t(colegio) + html(d.colegio) + lf_cr
           + t(curso) + html(d.curso) + lf_cr
           + t(programa) + lf_cr
           + t(prueba) + html(d.orden_magnitud) + lf_cr
           + t(resultado) + lf_cr
           + t(correctas) + html(d.correctas) + lf_cr
           + t(erradas) + html(d.erradas) + lf_cr
           + t(precision) + html(d.precision) + QStringLiteral(" %") + lf_cr
           + t(conversiones) + lf_cr
           + lista + lf_cr
           + t(texto_lista) + html(d.codigo) + lf_cr
           + QStringLiteral("<a href=http://") + ajustes.sitio_web
           + QStringLiteral("/portal/tabla-de-posiciones/>")
           //: the link to the results table, the same in Spanish and English
           + Textos::tr("Tabla de posiciones") + QStringLiteral("</a>")
           + QStringLiteral("<iframe src=\"http://") + ajustes.servidor_anuncios
           + QStringLiteral("/publicidad/anuncio.php?tacos=5&tipo=angosto\" width=\"800\" height=\"300\" />");
}

QString asunto_reporte_correo()
{
    return Textos::tr("Conversión de textos en cifras");
}

QString texto_tuit(const DatosReporte &d)
{
    //: The short message, the same in Spanish and English. %1: the pupil's handle, %2: the
    //: order of magnitude, %3: right answers, %4: wrong answers, %5: the precision. HTML.
    return Textos::tr("#Resultados de %1 Prueba: %2 Correctas:%3 Erradas:%4 Pecisi&oacute;n:%5% ")
        .arg(html(d.twitter), html(d.orden_magnitud), html(d.correctas), html(d.erradas), html(d.precision));
}

QString asunto_tuit()
{
    //: the short message's subject, the same in Spanish and English
    return Textos::tr("#MATEMATICAS Convertir textos en cifras. ");
}

ParametrosCorreo parametros_reporte_correo(const DatosReporte &datos, const Ajustes &ajustes)
{
    const QString para = datos.usuario + u';' + datos.docente + u';' + datos.representante;
    return parametros(cuerpo_reporte_correo(datos, ajustes), para, datos.representante,
                      asunto_reporte_correo(), ajustes);
}

ParametrosCorreo parametros_reporte_tuit(const DatosReporte &datos, const Ajustes &ajustes)
{
    return parametros(texto_tuit(datos), ajustes.pasarela_tuit, datos.representante, asunto_tuit(), ajustes);
}

void enviar_reporte_correo(const DatosReporte &datos, const Ajustes &ajustes, QWidget *padre)
{
    enviar_correo(parametros_reporte_correo(datos, ajustes), plantilla_cuerpo_correo(), ajustes, padre);
}

void enviar_reporte_tuit(const DatosReporte &datos, const Ajustes &ajustes, QWidget *padre)
{
    enviar_correo(parametros_reporte_tuit(datos, ajustes), plantilla_cuerpo_correo(), ajustes, padre);
}
