/*
 * Deletes the temporary copies that interrupted saves left behind. quitar_en sweeps one folder
 * with the name test it is given, first the data folder and then the outbox's, and both sweeps add
 * to the same list.
 */
#include "shell/copias_temporales.h"

#include "report/bandeja_salida.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// QSaveFile writes to the final name followed by "." and six characters. A
// pupil's key has no dot but the one of ".txt".
bool es_copia_de_perfil(const QString &nombre)
{
    // The whole name must match: "Cifrabel_Ana.txt.aB3xYz" does, "Cifrabel_Ana.txt" does not.
    static const QRegularExpression patron(QRegularExpression::anchoredPattern(
        QStringLiteral("Cifrabel(_[^.]*)?\\.txt\\.[A-Za-z0-9]{6}")));
    return patron.match(nombre).hasMatch();
}

void quitar_en(const QString &carpeta, bool (*es_copia)(const QString &), const QDateTime &inicio,
               QStringList &quitados)
{
    const QFileInfoList archivos = QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &archivo : archivos) {
        // A copy modified at or after the start is kept, as a running save may still need it; one
        // that cannot be deleted is left out of the list.
        if (es_copia(archivo.fileName()) && archivo.lastModified() < inicio
            && QFile::remove(archivo.filePath()))
            quitados.append(archivo.filePath());
    }
}

} // namespace

QStringList quitar_copias_temporales(const QString &carpeta_datos, const QDateTime &inicio)
{
    QStringList quitados;
    quitar_en(carpeta_datos, es_copia_de_perfil, inicio, quitados);
    quitar_en(BandejaSalida(carpeta_datos).carpeta(), BandejaSalida::es_copia_temporal, inicio, quitados);
    return quitados;
}
