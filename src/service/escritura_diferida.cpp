#include "service/escritura_diferida.h"

#include <QRandomGenerator>

#include <chrono>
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

QString nuevo_recibo()
{
    quint32 azar[4];
    QRandomGenerator::system()->fillRange(azar);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(azar), sizeof azar).toHex());
}

void registrar(const char *texto, const char *detalle)
{
    std::fprintf(stderr, "cifrabel-servicio: %s%s%s\n", texto, *detalle ? ": " : "", detalle);
}

} // namespace

struct EscrituraDiferida::Pendiente {
    SubidaRecibida subida;
    Destino destino = Destino::perdida;
    bool hecho = false;
};

EscrituraDiferida::EscrituraDiferida(Almacen &almacen, const QString &carpeta)
    : m_almacen(almacen), m_espera(carpeta.isEmpty() ? nullptr : std::make_unique<EsperaEnDisco>(carpeta))
{
    m_estado.en_espera = m_espera ? m_espera->cuantas() : 0;
    if (m_estado.en_espera > 0)
        std::fprintf(stderr, "cifrabel-servicio: %lld uploads wait in %s to be stored\n",
                     static_cast<long long>(m_estado.en_espera), qPrintable(m_espera->archivo()));
    m_escritor = std::thread([this] { escribir(); });
}

EscrituraDiferida::~EscrituraDiferida()
{
    {
        std::lock_guard<std::mutex> turno(m_cerrojo);
        m_terminar = true;
    }
    m_hay_trabajo.notify_all();
    m_escritor.join();
}

EscrituraDiferida::Destino EscrituraDiferida::guardar(SubidaRecibida subida)
{
    if (subida.recibo.isEmpty())
        subida.recibo = nuevo_recibo();
    Pendiente p{std::move(subida)};
    std::unique_lock<std::mutex> turno(m_cerrojo);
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
    const quint64 hasta = m_encoladas;
    m_hecho.wait(turno, [&] { return m_escritas >= hasta; });
}

EscrituraDiferida::Estado EscrituraDiferida::estado() const
{
    std::lock_guard<std::mutex> turno(m_cerrojo);
    return m_estado;
}

void EscrituraDiferida::escribir()
{
    using reloj = std::chrono::steady_clock;
    auto proximo_intento = reloj::now();
    auto proximo_sondeo = reloj::now() + sondeo;
    std::unique_lock<std::mutex> turno(m_cerrojo);
    for (;;) {
        const bool pendiente = m_estado.en_espera > 0 || !m_estado.alcanzable;
        m_hay_trabajo.wait_until(turno, pendiente ? proximo_intento : proximo_sondeo,
                                 [this] { return m_terminar || !m_cola.isEmpty(); });
        if (m_cola.isEmpty() && m_terminar)
            return;
        QList<Pendiente *> lote;
        if (m_cola.size() <= lote_maximo) {
            lote.swap(m_cola);
        } else {
            lote = m_cola.first(lote_maximo);
            m_cola.remove(0, lote_maximo);
        }
        const bool alcanzable = m_estado.alcanzable;
        turno.unlock();

        bool funciona = alcanzable;
        QByteArray fallo;
        auto intentar = [&](auto &&paso) {
            try {
                paso();
                funciona = true;
            } catch (const std::exception &e) {
                funciona = false;
                fallo = e.what();
                proximo_intento = reloj::now() + reintento;
            }
        };
        if (!lote.isEmpty()) {
            QList<SubidaRecibida> filas;
            filas.reserve(lote.size());
            for (const Pendiente *p : lote)
                filas.append(p->subida);
            Destino destino = Destino::perdida;
            // A database that just failed is left alone until its next try,
            // so that the uploads meanwhile do not each wait for it to fail.
            if (alcanzable) {
                intentar([&] { m_almacen.guardar(filas); });
                if (funciona)
                    destino = Destino::almacen;
            }
            if (destino == Destino::perdida && m_espera) {
                try {
                    m_espera->anadir(filas);
                    destino = Destino::espera;
                } catch (const std::exception &e) {
                    registrar("uploads neither stored nor kept", e.what());
                }
            }
            for (Pendiente *p : lote)
                p->destino = destino;
            if (destino == Destino::perdida)
                registrar("uploads refused, the database failed", fallo.constData());
        }
        const auto ahora = reloj::now();
        if (m_espera && m_espera->cuantas() > 0 && (funciona || ahora >= proximo_intento)) {
            // One group at a time, so that new uploads wait for one commit at most.
            intentar([&] {
                if (m_espera->devolver([this](const QList<SubidaRecibida> &g) { m_almacen.guardar(g); }, lote_maximo))
                    registrar("the uploads that waited for the database are all stored", "");
            });
        } else if (lote.isEmpty() && (ahora >= (funciona ? proximo_sondeo : proximo_intento))) {
            intentar([&] { m_almacen.probar(); });
            proximo_sondeo = reloj::now() + sondeo;
        }

        turno.lock();
        if (alcanzable && !funciona)
            registrar(m_espera ? "the database is unreachable; uploads wait on the disk" : "the database is unreachable",
                      fallo.constData());
        else if (!alcanzable && funciona)
            registrar("the database answers again", "");
        m_estado.alcanzable = funciona;
        m_estado.en_espera = m_espera ? m_espera->cuantas() : 0;
        for (Pendiente *p : lote)
            p->hecho = true;
        m_escritas += quint64(lote.size());
        if (!lote.isEmpty())
            m_hecho.notify_all();
    }
}
