#pragma once

#include "service/almacen.h"
#include "service/espera_en_disco.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The uploads on their way to the store, answered only once they are safe.
// One writer thread commits everything that queued while the last commit ran
// in one transaction (group commit: a busy moment costs one sync of the
// disk, not one per upload), then wakes every request of that commit. While
// the database cannot take them (PostgreSQL down or restarting), the
// uploads go to a file in the data folder instead (`EsperaEnDisco`), forced
// to the disk before they are answered, and the writer stores them once the
// database answers again, a group at a time between new uploads.
class EscrituraDiferida
{
public:
    enum class Destino {
        almacen,  // committed to the database
        espera,   // on the disk in the waiting file, stored later
        perdida,  // neither: the database and the disk both failed
    };

    // What /salud reports.
    struct Estado {
        bool alcanzable = true;  // the last write or probe of the database worked
        qint64 en_espera = 0;    // uploads in the waiting file
    };

    // `carpeta`: where the waiting file lives (the data folder); empty: no
    // waiting file, so an upload the database refuses is lost and said so.
    // Throws std::runtime_error when the waiting file cannot be opened.
    EscrituraDiferida(Almacen &almacen, const QString &carpeta);
    // Stores or keeps what is still queued, then stops the writer.
    ~EscrituraDiferida();

    // Blocks until the upload is committed or on the disk. Gives it a
    // receipt if it has none.
    Destino guardar(SubidaRecibida subida);
    // Returns once everything queued before the call is committed or kept.
    void vaciar();
    Estado estado() const;

private:
    struct Pendiente;
    void escribir();

    Almacen &m_almacen;
    std::unique_ptr<EsperaEnDisco> m_espera;
    mutable std::mutex m_cerrojo;
    std::condition_variable m_hay_trabajo;
    std::condition_variable m_hecho;
    QList<Pendiente *> m_cola;
    quint64 m_encoladas = 0;
    quint64 m_escritas = 0;
    bool m_terminar = false;
    Estado m_estado;
    std::thread m_escritor;
};
