#pragma once

#include "service/almacen.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// The uploads on their way to the store. The receiver answers the window as
// soon as an upload is checked (the window never reads the answer) and queues
// it here; one writer thread stores everything waiting in one transaction,
// so a busy moment costs one commit, not one per upload. The queue is
// bounded: when it is full, the receiver waits for room. Destroying it
// stores what is still queued.
class EscrituraDiferida
{
public:
    explicit EscrituraDiferida(Almacen &almacen, qsizetype capacidad = 4096);
    ~EscrituraDiferida();

    void encolar(SubidaRecibida subida);
    // Returns once everything queued before the call is stored (or failed).
    void vaciar();

private:
    void escribir();

    Almacen &m_almacen;
    const qsizetype m_capacidad;
    std::mutex m_cerrojo;
    std::condition_variable m_hay_trabajo;
    std::condition_variable m_hay_sitio;
    QList<SubidaRecibida> m_cola;
    quint64 m_encoladas = 0;
    quint64 m_escritas = 0;
    bool m_terminar = false;
    std::thread m_escritor;
};
