/*
 * Appends a block of lines to a file and returns only after the data is synced; a failure becomes
 * an exception that names the file.
 */
#include "service/apartado.h"

#include "service/carpeta_datos.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

void Apartado::anadir(const QByteArray &lineas) const
{
    const int fd = abrir_archivo_privado(m_archivo, O_WRONLY | O_APPEND);
    qsizetype hecho = 0;
    bool bien = true;
    while (bien && hecho < lineas.size()) {
        // One write may take just part of the block, so `hecho` marks where the next resumes.
        const ssize_t n = ::write(fd, lineas.constData() + hecho, size_t(lineas.size() - hecho));
        if (n < 0 && errno == EINTR)
            continue;
        bien = n > 0;
        hecho += bien ? n : 0;
    }
    bien = bien && ::fdatasync(fd) == 0;
    // Saved before `close`, which may change `errno`.
    const int motivo = errno;
    ::close(fd);
    if (!bien)
        throw std::runtime_error("cannot write " + m_archivo.toStdString() + ": " + std::strerror(motivo));
}
