#include "shell/clave_usuario.h"

#include "shell/archivo_perfil.h"
#include "shell/error_perfil.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qsizetype longitud_maxima_clave = 200;

// Characters that Windows or Linux do not allow in a file name.
bool permitido_en_nombre(QChar c)
{
    static const QString prohibidos = QStringLiteral("\\/:*?\"<>|");
    return c.category() != QChar::Other_Control && !prohibidos.contains(c);
}

} // namespace

QString clave_usuario(const QString &usuario)
{
    QString clave = usuario;
    clave.remove(u'@');
    clave.remove(u'.');
    return clave + QStringLiteral(".txt");
}

QString ruta_perfil_usuario(const QString &clave, const QString &usuario)
{
    const auto rechazar = [&usuario](const QString &motivo) {
        return ErrorPerfil(QStringLiteral("La dirección «%1» no puede dar nombre a un archivo de perfil: %2")
                               .arg(usuario, motivo));
    };
    if (clave.size() > longitud_maxima_clave)
        throw rechazar(QStringLiteral("es demasiado larga."));
    if (!std::all_of(clave.cbegin(), clave.cend(), permitido_en_nombre))
        throw rechazar(QStringLiteral("contiene caracteres no permitidos en nombres de archivo."));

    const QString carpeta = carpeta_datos();
    const QString ruta = QDir::cleanPath(carpeta + QStringLiteral("/Cifrabel_") + clave);
    if (QFileInfo(ruta).absolutePath() != QFileInfo(carpeta).absoluteFilePath())
        throw rechazar(QStringLiteral("el archivo quedaría fuera de la carpeta de datos."));
    return ruta;
}
