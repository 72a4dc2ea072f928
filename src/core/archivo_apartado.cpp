#include "core/archivo_apartado.h"

#include "core/reloj.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString marca_apartado = QStringLiteral(".ilegible-");

} // namespace

QString apartar_archivo(const QString &ruta, QString *motivo)
{
    const QString base = ruta + marca_apartado + ahora().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile archivo(ruta);
    // QFile::rename never replaces an existing file, so a name taken by an
    // earlier file set aside in the same second moves on to the next number.
    for (int numero = 1; numero < 1000; ++numero) {
        const QString destino = numero == 1 ? base : base + u'-' + QString::number(numero);
        if (QFileInfo::exists(destino))
            continue;
        if (archivo.rename(destino))
            return destino;
        if (QFileInfo::exists(destino))
            continue;
        break;
    }
    if (motivo)
        *motivo = archivo.errorString();
    return QString();
}
