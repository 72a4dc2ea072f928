#include "report/reportes_correo.h"

#include "report/parametros_correo.h"

namespace {

// Items of the report are separated by LF CR, which the mail sender turns into
// an empty line between them; list entries end with CR LF.
const QString lf_cr = QStringLiteral("\n\r");

QString html(const QString &texto)
{
    return texto.toHtmlEscaped();
}

struct Etiquetas {
    const char *titulo;
    const char *colegio;
    const char *curso;
    const char *programa;
    const char *prueba;
    const char *resultado;
    const char *correctas;
    const char *erradas;
    const char *precision;
    const char *conversiones;
    const char *texto_lista;
};

const Etiquetas etiquetas_es = {
    "Conversión de texto en cifras",
    "Colegio: ",
    "Curso: ",
    "Programa de aplicación: Conversión de números en palabras",
    "Prueba: ",
    "Resultado de la pràctica",
    "Pruebas correctas:",
    "Pruebas erradas:",
    "Pecisión:",
    "Conversiones realizadas",
    "Texto en la lista: ",
};

const Etiquetas etiquetas_en = {
    "Text to figures conversion",
    "Institute: ",
    "Course: ",
    "Application program: Text to figures conversion",
    "Test: ",
    "Test Results",
    "Successfull tests:",
    "Wrong tests:",
    "Pecision:",
    "Conversions made",
    "Text in the list: ",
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
    const Etiquetas &e = d.idioma == numwords::Idioma::EN ? etiquetas_en : etiquetas_es;
    auto t = [](const char *texto) { return QString::fromUtf8(texto); };
    QString lista;
    for (const QString &entrada : d.lista)
        lista += html(entrada) + QStringLiteral("\r\n");
    return t(e.titulo) + lf_cr + t(e.colegio) + html(d.colegio) + lf_cr
           + t(e.curso) + html(d.curso) + lf_cr
           + t(e.programa) + lf_cr
           + t(e.prueba) + html(d.orden_magnitud) + lf_cr
           + t(e.resultado) + lf_cr
           + t(e.correctas) + html(d.correctas) + lf_cr
           + t(e.erradas) + html(d.erradas) + lf_cr
           + t(e.precision) + html(d.precision) + QStringLiteral(" %") + lf_cr
           + t(e.conversiones) + lf_cr
           + lista + lf_cr
           + t(e.texto_lista) + html(d.codigo) + lf_cr
           + QStringLiteral("<a href=http://") + ajustes.sitio_web
           + QStringLiteral("/portal/tabla-de-posiciones/>Tabla de posiciones</a>")
           + QStringLiteral("<iframe src=\"http://") + ajustes.servidor_anuncios
           + QStringLiteral("/publicidad/anuncio.php?tacos=5&tipo=angosto\" width=\"800\" height=\"300\" />");
}

QString asunto_reporte_correo(numwords::Idioma idioma)
{
    return idioma == numwords::Idioma::EN ? QStringLiteral("Text to figure conversion test")
                                          : QStringLiteral("Conversión de textos en cifras");
}

QString texto_tuit(const DatosReporte &d)
{
    return QStringLiteral("#Resultados de ") + html(d.twitter) + u' '
           + QStringLiteral("Prueba: ") + html(d.orden_magnitud) + u' '
           + QStringLiteral("Correctas:") + html(d.correctas) + u' '
           + QStringLiteral("Erradas:") + html(d.erradas) + u' '
           + QStringLiteral("Pecisi&oacute;n:") + html(d.precision) + u'%' + u' ';
}

QString asunto_tuit()
{
    return QStringLiteral("#MATEMATICAS Convertir textos en cifras. ");
}

ParametrosCorreo parametros_reporte_correo(const DatosReporte &datos, const Ajustes &ajustes)
{
    const QString para = datos.usuario + u';' + datos.docente + u';' + datos.representante;
    return parametros(cuerpo_reporte_correo(datos, ajustes), para, datos.representante,
                      asunto_reporte_correo(datos.idioma), ajustes);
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
