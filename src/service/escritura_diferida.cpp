/*
 * Turns blocking upload requests into group commits made by one writer thread, with a disk file as
 * the fallback. `guardar` queues a pointer to a record on its own stack and sleeps; the writer
 * moves the queue into `m_en_curso`, calls the database unlocked, then fills in the results and
 * wakes the requests. The watch thread may take that group over if the call hangs. `m_cerrojo`
 * guards the queue, the group, the counters and the state, and whichever thread empties
 * `m_en_curso` first answers its requests.
 */
#include "service/escritura_diferida.h"

#include <QDir>
#include <QRandomGenerator>

#include <cstdio>
#include <exception>

namespace {

// A transaction holds at most this many uploads, so that pages waiting for
// the store are not held long.
constexpr qsizetype lote_maximo = 1024;
// How often the writer tries a database that failed, and how often an idle
// writer asks a working one whether it is still there (for /salud).
constexpr auto reintento = std::chrono::milliseconds(500);
constexpr auto sondeo = std::chrono::seconds(2);
// A hang is noticed at most about this long after `plazo_vigia` has passed.
constexpr auto paso_vigia = std::chrono::milliseconds(100);

const QByteArray inalcanzable = "database unreachable";
const QByteArray sin_tiempo = "database commits time out";

QString nuevo_recibo()
{
    // 128 random bits, written as 32 hexadecimal digits.
    quint32 azar[4];
    QRandomGenerator::system()->fillRange(azar);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(azar), sizeof azar).toHex());
}

void registrar(const char *texto, const char *detalle)
{
    std::fprintf(stderr, "cifrabel-servicio: %s%s%s\n", texto, *detalle ? ": " : "", detalle);
}

QList<SubidaRecibida> filas_de(const auto &pendientes)
{
    QList<SubidaRecibida> filas;
    filas.reserve(pendientes.size());
    for (const auto *p : pendientes)
        filas.append(p->subida);
    return filas;
}

} // namespace

// Lives on the stack of the waiting `guardar`, so a pointer to it is valid only until `hecho` is
// set and the lock released. The last two fields are written under `m_cerrojo`.
struct EscrituraDiferida::Pendiente {
    SubidaRecibida subida;
    Destino destino = Destino::perdida;
    bool hecho = false;
};

EscrituraDiferida::EscrituraDiferida(Almacen &almacen, const QString &carpeta, bool abierto)
    : m_almacen(almacen), m_espera(carpeta.isEmpty() ? nullptr : std::make_unique<EsperaEnDisco>(carpeta)),
      m_rechazadas(carpeta.isEmpty()
                       ? nullptr
                       : std::make_unique<Apartado>(QDir(carpeta).filePath(QStringLiteral("cifrabel-servicio.rechazadas")))),
      m_abierto(abierto)
{
    m_estado.en_espera = m_espera ? m_espera->cuantas() : 0;
    if (!abierto) {
        m_estado.alcanzable = false;
        m_estado.motivo = inalcanzable;
    }
    if (m_estado.en_espera > 0)
        std::fprintf(stderr, "cifrabel-servicio: %lld uploads wait in %s to be stored\n",
                     static_cast<long long>(m_estado.en_espera), qPrintable(m_espera->archivo()));
    // The threads start last because they use the members set above. Without a waiting file there
    // is no watch thread, as it would have nowhere to keep what it takes.
    m_escritor = std::thread([this] { escribir(); });
    if (m_espera)
        m_vigia = std::thread([this] { vigilar(); });
}

// The writer is stopped first, while the watch thread still runs, so requests caught in a hung
// commit are answered during shutdown too. The first join still lasts until the writer's database
// call returns.
EscrituraDiferida::~EscrituraDiferida()
{
    {
        std::lock_guard<std::mutex> turno(m_cerrojo);
        m_terminar = true;
    }
    m_hay_trabajo.notify_all();
    m_escritor.join();
    {
        std::lock_guard<std::mutex> turno(m_cerrojo);
        m_terminar_vigia = true;
    }
    m_fin_vigia.notify_all();
    if (m_vigia.joinable())
        m_vigia.join();
}

EscrituraDiferida::Destino EscrituraDiferida::guardar(SubidaRecibida subida)
{
    if (subida.recibo.isEmpty())
        subida.recibo = nuevo_recibo();
    Pendiente p{std::move(subida)};
    std::unique_lock<std::mutex> turno(m_cerrojo);
    // After the stop signal the writer may already be gone, and a request queued now could sleep
    // forever.
    if (m_terminar)
        return Destino::perdida;
    m_cola.append(&p);
    ++m_encoladas;
    m_hay_trabajo.notify_one();
    m_hecho.wait(turno, [&] { return p.hecho; });
    return p.destino;
}

void EscrituraDiferida::vaciar()
{
    std::unique_lock<std::mutex> turno(m_cerrojo);
    // Compares running totals: with 7 queued so far and 5 answered, it waits for two more answers.
    // Uploads queued later do not raise the target.
    const quint64 hasta = m_encoladas;
    m_hecho.wait(turno, [&] { return m_escritas >= hasta; });
}

EscrituraDiferida::Estado EscrituraDiferida::estado() const
{
    std::lock_guard<std::mutex> turno(m_cerrojo);
    return m_estado;
}

EscrituraDiferida::Destino EscrituraDiferida::apartar(const SubidaRecibida &fila, const char *motivo)
{
    if (m_rechazadas) {
        try {
            m_rechazadas->anadir(linea_de_subida(fila, QString::fromUtf8(motivo)));
            registrar(qPrintable(QStringLiteral("an upload the database refused is set aside in %1")
                                     .arg(m_rechazadas->archivo())),
                      motivo);
            return Destino::apartada;
        } catch (const std::exception &e) {
            registrar("an upload the database refused could not be set aside", e.what());
        }
    }
    // Reached without a data folder or when the append failed; the log is then the only trace of
    // the upload.
    registrar("an upload the database refused is lost", motivo);
    return Destino::perdida;
}

void EscrituraDiferida::guardar_separando(const QList<SubidaRecibida> &filas, qsizetype desde, qsizetype cuantas,
                                          QList<Destino> &destinos)
{
    try {
        // With 8 rows and row 5 refused: 0-3 are stored, 4-7 fail and split, 4 is stored, 5 is set
        // aside, 6-7 are stored. Any exception other than `FilasRechazadas` leaves the recursion
        // at once, while halves already committed stay in the database.
        m_almacen.guardar(cuantas == filas.size() ? filas : filas.sliced(desde, cuantas));
    } catch (const FilasRechazadas &e) {
        // Halves until the rows refused are found, each half committed
        // alone, so that the rest is stored.
        if (cuantas == 1) {
            destinos[desde] = apartar(filas[desde], e.what());
            return;
        }
        guardar_separando(filas, desde, cuantas / 2, destinos);
        guardar_separando(filas, desde + cuantas / 2, cuantas - cuantas / 2, destinos);
    }
}

QList<EscrituraDiferida::Destino> EscrituraDiferida::guardar_separando(const QList<SubidaRecibida> &filas)
{
    // Rows start as stored and only a refused one is changed; this holds because a database
    // failure throws instead of returning the list.
    QList<Destino> destinos(filas.size(), Destino::almacen);
    if (!filas.isEmpty())
        guardar_separando(filas, 0, filas.size(), destinos);
    return destinos;
}

void EscrituraDiferida::escribir()
{
    auto proximo_intento = Reloj::now();
    auto proximo_sondeo = Reloj::now() + sondeo;
    std::unique_lock<std::mutex> turno(m_cerrojo);
    for (;;) {
        // With uploads in the waiting file and a working database, `proximo_intento` is normally
        // past, so the wait ends at once and the file is emptied round after round. With the
        // database down, it paces the retries.
        const bool pendiente = m_estado.en_espera > 0 || !m_estado.alcanzable;
        m_hay_trabajo.wait_until(turno, pendiente ? proximo_intento : proximo_sondeo,
                                 [this] { return m_terminar || !m_cola.isEmpty(); });
        // On shutdown the queue is emptied first; uploads in the waiting file stay there.
        if (m_cola.isEmpty() && m_terminar)
            return;
        QList<Pendiente *> lote;
        // 3000 queued uploads leave in rounds of 1024, 1024 and 952.
        if (m_cola.size() <= lote_maximo) {
            lote.swap(m_cola);
        } else {
            lote = m_cola.first(lote_maximo);
            m_cola.remove(0, lote_maximo);
        }
        // From here the watch thread can see the group. The rows are copied while still locked,
        // because the records may vanish once that thread answers them.
        m_en_curso = lote;
        const bool alcanzable = m_estado.alcanzable;
        const QList<SubidaRecibida> filas = filas_de(lote);
        turno.unlock();

        bool funciona = alcanzable;
        QByteArray fallo;
        QByteArray motivo;
        // Each call to the database is watched by `vigilar`. Returns whether
        // the group being committed is still this thread's to answer.
        auto en_la_base = [&](auto &&paso) {
            {
                std::lock_guard<std::mutex> reloj(m_cerrojo);
                // Starts the clock that `vigilar` reads; it is cleared when the call ends, whether
                // it worked or threw.
                m_ocupado_desde = Reloj::now();
            }
            try {
                // Any failure clears `m_abierto`, so the next call opens the store again before
                // its own work.
                if (!m_abierto) {
                    m_almacen.abrir();
                    m_abierto = true;
                }
                paso();
                funciona = true;
            } catch (const std::exception &e) {
                funciona = false;
                m_abierto = false;
                fallo = e.what();
                motivo = dynamic_cast<const PlazoVencido *>(&e) ? sin_tiempo : inalcanzable;
                proximo_intento = Reloj::now() + reintento;
            }
            std::lock_guard<std::mutex> reloj(m_cerrojo);
            m_ocupado_desde.reset();
            // Checked and cleared under one lock, so exactly one thread answers the group. An
            // empty list means the watch thread took it, or that this call carried no new uploads;
            // the later calls ignore the result.
            const bool propio = !m_en_curso.isEmpty();
            m_en_curso.clear();
            return propio;
        };

        // Whether the group is this thread's to answer: the watch thread
        // answers a group whose commit hangs.
        bool propio = !lote.isEmpty();
        QList<Destino> destinos(lote.size(), Destino::perdida);
        // A database that just failed is left alone until its next try,
        // so that the uploads meanwhile do not each wait for it to fail.
        if (!lote.isEmpty() && alcanzable)
            propio = en_la_base([&] { destinos = guardar_separando(filas); });
        // Also the path for a group that skipped the database because it was already down. After a
        // failure midway the whole group goes to the file, including halves already committed; the
        // receipt keeps those from being stored twice.
        if (propio && !funciona) {
            destinos.fill(Destino::perdida);
            if (m_espera) {
                try {
                    m_espera->anadir(filas);
                    destinos.fill(Destino::espera);
                } catch (const std::exception &e) {
                    registrar("uploads neither stored nor kept", e.what());
                }
            }
            if (!m_espera || destinos.value(0) == Destino::perdida)
                registrar("uploads refused, the database failed", fallo.constData());
        }
        {
            // A group that skipped the database is still listed here. It must be withdrawn before
            // the calls below start the clock again, or the watch thread could take and answer it
            // a second time.
            std::lock_guard<std::mutex> reloj(m_cerrojo);
            m_en_curso.clear();
        }
        const auto ahora = Reloj::now();
        // The new group's results are already settled, so a failure while emptying the file
        // changes the reported state but not `destinos`.
        if (m_espera && m_espera->cuantas() > 0 && (funciona || ahora >= proximo_intento)) {
            // One group at a time, so that new uploads wait for one commit at most.
            en_la_base([&] {
                if (m_espera->devolver([this](const QList<SubidaRecibida> &g) { guardar_separando(g); }, lote_maximo))
                    registrar("the uploads that waited for the database are all stored", "");
            });
        } else if (lote.isEmpty() && (ahora >= (funciona ? proximo_sondeo : proximo_intento))) {
            // Runs only in a round without uploads: every two seconds while the database works,
            // every half second while it does not.
            en_la_base([&] { m_almacen.probar(); });
            proximo_sondeo = Reloj::now() + sondeo;
        }

        turno.lock();
        // `alcanzable` is the value from the start of the round, so a lasting failure is logged
        // once and not at each retry.
        if (alcanzable && !funciona)
            registrar(m_espera ? "the database is unreachable; uploads wait on the disk" : "the database is unreachable",
                      fallo.constData());
        else if (!alcanzable && funciona)
            registrar("the database answers again", "");
        m_estado.alcanzable = funciona;
        // A round that made no call has no new reason and keeps the earlier one.
        m_estado.motivo = funciona ? QByteArray() : motivo.isEmpty() ? m_estado.motivo : motivo;
        if (!funciona && m_estado.motivo.isEmpty())
            m_estado.motivo = inalcanzable;
        m_estado.en_espera = m_espera ? m_espera->cuantas() : 0;
        // When the watch thread took the group, the pointers in `lote` may belong to requests that
        // have already returned and must not be followed.
        if (propio) {
            for (qsizetype i = 0; i < lote.size(); ++i) {
                lote[i]->destino = destinos[i];
                lote[i]->hecho = true;
            }
            m_escritas += quint64(lote.size());
            m_hecho.notify_all();
        }
    }
}

void EscrituraDiferida::vigilar()
{
    std::unique_lock<std::mutex> turno(m_cerrojo);
    while (!m_terminar_vigia) {
        m_fin_vigia.wait_for(turno, paso_vigia);
        // The clock stays set for as long as the call hangs, so each later pass also takes
        // whatever has queued since the last one.
        if (!m_ocupado_desde || Reloj::now() - *m_ocupado_desde < plazo_vigia)
            continue;
        // The writer has waited for the database too long: what it was
        // committing and whatever queued behind it is kept on the disk and
        // answered; its commit, should it end, leaves each upload once in
        // the store, by its receipt.
        if (m_estado.alcanzable)
            registrar("the database does not answer; uploads wait on the disk", "");
        m_estado.alcanzable = false;
        m_estado.motivo = sin_tiempo;
        QList<Pendiente *> tomados = m_en_curso + m_cola;
        m_en_curso.clear();
        m_cola.clear();
        if (tomados.isEmpty())
            continue;
        const QList<SubidaRecibida> filas = filas_de(tomados);
        // Unlocked so that requests can go on queueing during the disk write. The records taken
        // stay alive, since their owners sleep until `hecho` is set.
        turno.unlock();
        Destino destino = Destino::perdida;
        try {
            // `m_espera` is never null here: the constructor starts this thread only when there is
            // a waiting file.
            m_espera->anadir(filas);
            destino = Destino::espera;
        } catch (const std::exception &e) {
            registrar("uploads neither stored nor kept", e.what());
        }
        turno.lock();
        m_estado.en_espera = m_espera->cuantas();
        for (Pendiente *p : tomados) {
            p->destino = destino;
            p->hecho = true;
        }
        // Counted even when the disk failed too, because `vaciar` waits for answers, whatever they
        // are.
        m_escritas += quint64(tomados.size());
        m_hecho.notify_all();
    }
}
