#pragma once

#include "service/almacen.h"
#include "service/apartado.h"
#include "service/espera_en_disco.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// The uploads on their way to the store, answered only once they are safe.
// One writer thread commits everything that queued while the last commit ran
// in one transaction (group commit: a busy moment costs one sync of the
// disk, not one per upload), then wakes every request of that commit. While
// the database cannot take them (PostgreSQL down or restarting, a SQLite
// file deleted under it), the uploads go to a file in the data folder
// instead (`EsperaEnDisco`), forced to the disk before they are answered,
// and the writer stores them once the database answers again, a group at a
// time between new uploads. A commit that hangs past its time is not waited
// for: a watch thread keeps its group and what queues behind it in that
// file and answers them. A row the database refuses (a value it cannot
// hold) is set aside with the reason in "cifrabel-servicio.rechazadas"
// beside that file and never holds up the others.
class EscrituraDiferida
{
public:
    enum class Destino {
        almacen,   // committed to the database
        espera,    // on the disk in the waiting file, stored later
        apartada,  // refused by the database, kept on the disk with the reason
        perdida,   // neither: the database and the disk both failed
    };

    // What /salud reports.
    struct Estado {
        bool alcanzable = true;  // the last write or probe of the database worked
        qint64 en_espera = 0;    // uploads in the waiting file
        QByteArray motivo;       // when not: "database unreachable", "database commits time out"
    };

    // `carpeta`: where the waiting file lives (the data folder); empty: no
    // waiting file, so an upload the database does not take is lost and
    // said so. `abierto`: whether the store was opened (its migrations run)
    // in this process; if not, the writer opens it before its first commit.
    // Throws std::runtime_error when the waiting file cannot be opened.
    EscrituraDiferida(Almacen &almacen, const QString &carpeta, bool abierto = true);
    // Stores or keeps what is still queued, then stops the writer.
    ~EscrituraDiferida();

    // Blocks until the upload is committed or on the disk. Gives it a
    // receipt if it has none.
    Destino guardar(SubidaRecibida subida);
    // Returns once everything queued before the call is committed or kept.
    void vaciar();
    Estado estado() const;

    // A call to the database this long is taken for hung.
    static constexpr auto plazo_vigia = std::chrono::milliseconds(Almacen::plazo_escritura_ms + 1000);

private:
    struct Pendiente;
    using Reloj = std::chrono::steady_clock;
    void escribir();
    void vigilar();
    // Commits the rows, setting aside those the database refuses; throws
    // when the database fails. Says what became of each row.
    QList<Destino> guardar_separando(const QList<SubidaRecibida> &filas);
    void guardar_separando(const QList<SubidaRecibida> &filas, qsizetype desde, qsizetype cuantas,
                           QList<Destino> &destinos);
    Destino apartar(const SubidaRecibida &fila, const char *motivo);

    Almacen &m_almacen;
    std::unique_ptr<EsperaEnDisco> m_espera;
    std::unique_ptr<Apartado> m_rechazadas;
    mutable std::mutex m_cerrojo;
    std::condition_variable m_hay_trabajo;
    std::condition_variable m_hecho;
    std::condition_variable m_fin_vigia;
    QList<Pendiente *> m_cola;
    QList<Pendiente *> m_en_curso;             // the group being committed, until it is answered
    std::optional<Reloj::time_point> m_ocupado_desde;  // the writer waits for the database since
    quint64 m_encoladas = 0;
    quint64 m_escritas = 0;
    bool m_terminar = false;
    bool m_terminar_vigia = false;
    bool m_abierto = true;  // the writer's thread only
    Estado m_estado;
    std::thread m_escritor;
    std::thread m_vigia;
};
