#include "shell/clave_usuario.h"

#include "shell/archivo_perfil.h"
#include "shell/error_perfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QString prefijo_archivo = QStringLiteral("Cifrabel_");

// Characters that Windows or Linux do not allow in a file name.
bool permitido_en_nombre(QChar c)
{
    static const QString prohibidos = QStringLiteral("\\/:*?\"<>|");
    return c.category() != QChar::Other_Control && !prohibidos.contains(c);
}

QString mostrar_caracter(QChar c)
{
    if (c.category() == QChar::Other_Control)
        return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QString(c);
}

// The most a file name may take in the folder, and what it takes: bytes in
// the file system's encoding on Unix, UTF-16 units on Windows.
qsizetype nombre_maximo(const QString &carpeta)
{
#ifdef Q_OS_UNIX
    const long maximo = ::pathconf(QFile::encodeName(carpeta).constData(), _PC_NAME_MAX);
    if (maximo > 0)
        return maximo;
#else
    Q_UNUSED(carpeta);
#endif
    return 255;
}

qsizetype tamano_nombre(const QString &nombre)
{
#ifdef Q_OS_WIN
    return nombre.size();
#else
    return QFile::encodeName(nombre).size();
#endif
}

// The refusal as a whole sentence, the reason given in both languages.
QString rechazo(const QString &usuario, numwords::Idioma idioma, const QString &es, const QString &en)
{
    if (idioma == numwords::Idioma::EN)
        return QStringLiteral("The address «%1» cannot name a profile file: %2").arg(usuario, en);
    return QStringLiteral("La dirección «%1» no puede dar nombre a un archivo de perfil: %2").arg(usuario, es);
}

QString motivo(const QString &clave, const QString &usuario, numwords::Idioma idioma)
{
    const auto prohibido = std::find_if_not(clave.cbegin(), clave.cend(), permitido_en_nombre);
    if (prohibido != clave.cend()) {
        const QString caracter = mostrar_caracter(*prohibido);
        return rechazo(usuario, idioma,
                       QStringLiteral("contiene «%1», que no se admite en nombres de archivo.").arg(caracter),
                       QStringLiteral("it holds «%1», which a file name cannot hold.").arg(caracter));
    }
    const qsizetype maximo = nombre_maximo(carpeta_datos());
    const qsizetype tamano = tamano_nombre(prefijo_archivo + clave);
    if (tamano > maximo) {
        return rechazo(usuario, idioma,
                       QStringLiteral("es demasiado larga: el nombre del archivo ocuparía %1 bytes "
                                      "y la carpeta de datos admite %2.")
                           .arg(tamano)
                           .arg(maximo),
                       QStringLiteral("it is too long: the file name would take %1 bytes "
                                      "and the data folder allows %2.")
                           .arg(tamano)
                           .arg(maximo));
    }
    return QString();
}

} // namespace

QString clave_usuario(const QString &usuario)
{
    QString clave = usuario;
    clave.remove(u'@');
    clave.remove(u'.');
    return clave + QStringLiteral(".txt");
}

QString motivo_direccion_invalida(const QString &usuario, numwords::Idioma idioma)
{
    return motivo(clave_usuario(usuario), usuario, idioma);
}

QString ruta_perfil_usuario(const QString &clave, const QString &usuario)
{
    if (const QString por_que = motivo(clave, usuario, numwords::idioma); !por_que.isEmpty())
        throw ErrorPerfil(por_que);

    const QString carpeta = carpeta_datos();
    const QString ruta = QDir::cleanPath(carpeta + u'/' + prefijo_archivo + clave);
    if (QFileInfo(ruta).absolutePath() != QFileInfo(carpeta).absoluteFilePath()) {
        throw ErrorPerfil(rechazo(usuario, numwords::idioma,
                                  QStringLiteral("el archivo quedaría fuera de la carpeta de datos."),
                                  QStringLiteral("the file would lie outside the data folder.")));
    }
    return ruta;
}
