#include "core/modulos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ruta_modulo(const char *archivo)
{
    const QString nombre = QString::fromUtf8(archivo);
    const QDir programa(QCoreApplication::applicationDirPath());
    const QString instalado = QDir::cleanPath(
        programa.filePath(QStringLiteral(CIFRABEL_MODULOS_DESDE_BIN "/") + nombre));
    if (QFileInfo::exists(instalado))
        return instalado;
    for (QDir carpeta = programa;;) {
        if (carpeta.exists(QStringLiteral("CMakeCache.txt"))) {
            const QString en_build
                = carpeta.filePath(QStringLiteral(CIFRABEL_MODULOS_DIR "/") + nombre);
            if (QFileInfo::exists(en_build))
                return en_build;
            break;
        }
        if (!carpeta.cdUp())
            break;
    }
    return instalado;
}
