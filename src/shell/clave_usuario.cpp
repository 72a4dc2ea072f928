/*
 * Turns a typed address into the path of a profile file, or into the sentence that refuses it.
 * clave_usuario builds the key, and motivo tests its characters first and its length second. The
 * check made while typing and the one made when the path is built both go through motivo, so they
 * refuse the same keys in the same words.
 */
#include "shell/clave_usuario.h"

#include "shell/archivo_perfil.h"
#include "shell/error_perfil.h"

#include <QCoreApplication>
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
    // A control character would not be visible in the message, so its code is shown instead: a tab
    // becomes U+0009.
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
    // pathconf returns -1 when it fails or the system sets no limit; both cases fall through to
    // 255.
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

// The refusals' texts, in the interface's language.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(ClaveUsuario)
};

// The refusal as a whole sentence.
QString rechazo(const QString &usuario, const QString &por_que)
{
    return Textos::tr("La dirección «%1» no puede dar nombre a un archivo de perfil: %2").arg(usuario, por_que);
}

QString motivo(const QString &clave, const QString &usuario)
{
    const auto prohibido = std::find_if_not(clave.cbegin(), clave.cend(), permitido_en_nombre);
    if (prohibido != clave.cend()) {
        return rechazo(usuario, Textos::tr("contiene «%1», que no se admite en nombres de archivo.")
                                    .arg(mostrar_caracter(*prohibido)));
    }
    const qsizetype maximo = nombre_maximo(carpeta_datos());
    // The prefix takes 9 bytes and ".txt" takes 4, so a limit of 255 leaves 242 for the rest of
    // the key.
    const qsizetype tamano = tamano_nombre(prefijo_archivo + clave);
    if (tamano > maximo) {
        return rechazo(usuario, Textos::tr("es demasiado larga: el nombre del archivo ocuparía %1 bytes "
                                           "y la carpeta de datos admite %2.")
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
    // Dots go before ".txt" is appended, so the extension's dot is the only one in a key. The
    // pattern for temporary copies relies on this.
    clave.remove(u'.');
    return clave + QStringLiteral(".txt");
}

QString motivo_direccion_invalida(const QString &usuario)
{
    return motivo(clave_usuario(usuario), usuario);
}

QString ruta_perfil_usuario(const QString &clave, const QString &usuario)
{
    if (const QString por_que = motivo(clave, usuario); !por_que.isEmpty())
        throw ErrorPerfil(por_que);

    const QString carpeta = carpeta_datos();
    const QString ruta = QDir::cleanPath(carpeta + u'/' + prefijo_archivo + clave);
    // cleanPath has already resolved any ".." here, so comparing parent folders proves that the
    // file sits directly in the data folder.
    if (QFileInfo(ruta).absolutePath() != QFileInfo(carpeta).absoluteFilePath()) {
        throw ErrorPerfil(rechazo(usuario, Textos::tr("el archivo quedaría fuera de la carpeta de datos.")));
    }
    return ruta;
}
