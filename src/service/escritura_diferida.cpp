#include "service/escritura_diferida.h"

#include <cstdio>
#include <exception>

namespace {

// A transaction holds at most this many uploads, so that pages waiting for
// the store are not held long.
constexpr qsizetype lote_maximo = 1024;

} // namespace

EscrituraDiferida::EscrituraDiferida(Almacen &almacen, qsizetype capacidad)
    : m_almacen(almacen), m_capacidad(capacidad), m_escritor([this] { escribir(); })
{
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

void EscrituraDiferida::encolar(SubidaRecibida subida)
{
    std::unique_lock<std::mutex> turno(m_cerrojo);
    m_hay_sitio.wait(turno, [this] { return m_cola.size() < m_capacidad; });
    m_cola.append(std::move(subida));
    ++m_encoladas;
    turno.unlock();
    m_hay_trabajo.notify_one();
}

void EscrituraDiferida::vaciar()
{
    std::unique_lock<std::mutex> turno(m_cerrojo);
    const quint64 hasta = m_encoladas;
    m_hay_sitio.wait(turno, [&] { return m_escritas >= hasta; });
}

void EscrituraDiferida::escribir()
{
    std::unique_lock<std::mutex> turno(m_cerrojo);
    for (;;) {
        m_hay_trabajo.wait(turno, [this] { return m_terminar || !m_cola.isEmpty(); });
        if (m_cola.isEmpty())
            return;
        QList<SubidaRecibida> lote;
        if (m_cola.size() <= lote_maximo) {
            lote.swap(m_cola);
        } else {
            lote = m_cola.first(lote_maximo);
            m_cola.remove(0, lote_maximo);
        }
        turno.unlock();
        try {
            m_almacen.guardar(lote);
        } catch (const std::exception &e) {
            // Nobody waits for the answer: the log says what was lost.
            std::fprintf(stderr, "cifrabel-servicio: %lld uploads not stored: %s\n",
                         static_cast<long long>(lote.size()), e.what());
        }
        turno.lock();
        m_escritas += quint64(lote.size());
        m_hay_sitio.notify_all();
    }
}
