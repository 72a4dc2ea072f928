/*
 * Creates the data folder and its files with owner-only permissions, and tightens files that were
 * left wider. Failed system calls end in `fallar`, which reads `errno`, so nothing may disturb
 * `errno` before it is called.
 */
#include "service/carpeta_datos.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fallar(const QString &ruta, const char *paso)
{
    throw std::runtime_error(std::string(paso) + ' ' + ruta.toStdString() + ": " + std::strerror(errno));
}

} // namespace

void preparar_carpeta_datos(const QString &carpeta)
{
    const QString absoluta = QDir(carpeta).absolutePath();
    QString hecha;
    // For "/a/b" this makes "/a", then "/a/b"; parents that already exist keep their permissions.
    for (const QString &parte : absoluta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        hecha += QLatin1Char('/') + parte;
        if (::mkdir(QFile::encodeName(hecha).constData(), 0700) != 0 && errno != EEXIST)
            fallar(hecha, "cannot make the data folder");
    }
    // EEXIST is also what `mkdir` gives for a plain file or an older folder, so type and
    // permissions are checked here.
    struct stat datos {};
    if (::stat(QFile::encodeName(absoluta).constData(), &datos) != 0)
        fallar(absoluta, "cannot read the data folder");
    if (!S_ISDIR(datos.st_mode))
        throw std::runtime_error("the data folder " + absoluta.toStdString() + " is not a folder");
    if (datos.st_mode & (S_IWGRP | S_IWOTH))
        throw std::runtime_error("the data folder " + absoluta.toStdString()
                                 + " may be written by other users; give it to the service's user alone "
                                   "(chmod 700)");
}

int abrir_archivo_privado(const QString &ruta, int banderas)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    const int fd = ::open(nombre.constData(), banderas | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        fallar(ruta, "cannot open");
    struct stat datos {};
    // The mode given to `open` counts only for a new file. An older one at 0644 is masked to 0600,
    // keeping just the owner's bits.
    if (::fstat(fd, &datos) != 0 || ((datos.st_mode & 077) && ::fchmod(fd, datos.st_mode & 0700) != 0)) {
        // `close` may overwrite the `errno` that `fallar` is to report.
        const int motivo = errno;
        ::close(fd);
        errno = motivo;
        fallar(ruta, "cannot close to other users");
    }
    return fd;
}

void cerrar_a_otros(const QString &ruta)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    struct stat datos {};
    // If `stat` fails, as for a missing file, nothing is changed or thrown.
    if (::stat(nombre.constData(), &datos) == 0 && (datos.st_mode & 077) && ::chmod(nombre.constData(), datos.st_mode & 0700) != 0)
        fallar(ruta, "cannot close to other users");
}
