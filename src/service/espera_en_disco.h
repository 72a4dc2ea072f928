#pragma once

#include "service/almacen.h"
#include "service/apartado.h"

#include <QList>
#include <QString>

#include <functional>
#include <mutex>

#include <unistd.h>

// The uploads answered while the database could not take them: an
// append-only file ("cifrabel-servicio.espera", one JSON line per upload)
// in the data folder, each write forced to the disk before the pupil is
// answered. Once the database is back the file is read back in groups, each
// group committed, and only when everything in it is committed is the file
// emptied. Every upload carries its receipt, stored with its row and unique
// there, so a replay cut short by a crash (before or after a commit, or
// before the emptying) is simply run again: what is already stored is
// skipped, nothing is lost and nothing doubled. A line that cannot be read
// is set aside in "cifrabel-servicio.espera-ilegible" beside it, never
// dropped; a record glued behind a fragment torn by a crash is read.
//
// The file is locked for the life of the object: one service per data folder.
// Safe to call from several threads; a replay's commit runs unlocked, so an
// upload can be kept while a commit hangs.
class EsperaEnDisco
{
public:
    // The system calls a test makes fail.
    struct Disco {
        std::function<int(int)> sincronizar = [](int fd) { return ::fsync(fd); };
        std::function<int(int, off_t)> truncar = [](int fd, off_t largo) { return ::ftruncate(fd, largo); };
    };

    // Opens (or makes) the file in `carpeta`, drops a last line left half
    // written by a crash (that upload was never answered) and counts the
    // rest. Throws std::runtime_error when the folder is not writable or
    // another service holds the file.
    explicit EsperaEnDisco(const QString &carpeta);
    EsperaEnDisco(const QString &carpeta, Disco disco);
    ~EsperaEnDisco();
    EsperaEnDisco(const EsperaEnDisco &) = delete;
    EsperaEnDisco &operator=(const EsperaEnDisco &) = delete;

    QString archivo() const { return m_archivo; }
    QString archivo_ilegibles() const { return m_ilegibles.archivo(); }
    // Uploads in the file not yet stored by a replay.
    qint64 cuantas() const;

    // Appends the uploads and forces them to the disk; throws
    // std::runtime_error when it cannot (the disk is full).
    void anadir(const QList<SubidaRecibida> &lote);

    using Guardar = std::function<void(const QList<SubidaRecibida> &)>;
    // Hands the next `grupo` uploads not yet replayed to `guardar`, which
    // commits them or throws; when that was the last of them the file is
    // emptied. Returns whether everything is now stored. An exception from
    // `guardar` leaves the file as it was and goes to the caller. One
    // replay at a time.
    bool devolver(const Guardar &guardar, qsizetype grupo);

private:
    void a_disco();

    Disco m_disco;
    QString m_archivo;
    Apartado m_ilegibles;
    int m_fd = -1;
    mutable std::mutex m_cerrojo;
    qint64 m_tamano = 0;     // bytes of whole lines in the file
    qint64 m_total = 0;      // lines in the file
    qint64 m_leido = 0;      // bytes already replayed
    qint64 m_devueltas = 0;  // lines already replayed
};

// One upload as a line of the waiting file, with why it was set aside when
// `motivo` is given.
QByteArray linea_de_subida(const SubidaRecibida &subida, const QString &motivo = {});
