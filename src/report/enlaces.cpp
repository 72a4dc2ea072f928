/*
 * Builds the web addresses of the results and start pages and opens addresses, through a
 * replaceable opener if one is set and through the desktop otherwise.
 */
#include "report/enlaces.h"

#include "report/subida_resultados.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace {

AbridorUrl &abridor_actual()
{
    // Created at the first use and shared by abrir_url() and fijar_abridor_url(); empty until the
    // latter sets it.
    static AbridorUrl abridor;
    return abridor;
}

QUrl direccion_http(const QString &sitio_web, const QString &resto)
{
    // fromEncoded() takes percent signs as existing escapes, so resto must come already encoded,
    // as the user name does.
    return QUrl::fromEncoded((QStringLiteral("http://") + sitio_web + resto).toUtf8());
}

} // namespace

QUrl direccion_resultados(const QString &sitio_web, const QString &usuario)
{
    return direccion_http(sitio_web,
                          QStringLiteral("/prac/resultado.php?USUARIO=") + codificar_porcentaje(usuario));
}

QString rotulo_resultados(const QString &servidor_resultados)
{
    //: %1: the results server; the caption is the same in Spanish and English
    return QCoreApplication::translate("Enlaces", "%1/prac (Click!)").arg(servidor_resultados);
}

QUrl direccion_inicio(const QString &sitio_web)
{
    return direccion_http(sitio_web, QStringLiteral("/"));
}

void abrir_url(const QUrl &direccion)
{
    if (const auto &abridor = abridor_actual()) {
        abridor(direccion);
        return;
    }
    QDesktopServices::openUrl(direccion);
}

void fijar_abridor_url(AbridorUrl abridor)
{
    abridor_actual() = std::move(abridor);
}
