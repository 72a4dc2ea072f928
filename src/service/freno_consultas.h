#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>

#include <mutex>

// The brake on guessing pupils' addresses at the pupil's page, which shows
// the sessions of whatever address it is given. Per client address (IPv6 by
// its /64): each address looked up that has no sessions counts, and once a
// client has looked up `desconocidas` of them within the window every look-up
// of that client waits, of a known pupil too, so that a refusal never tells
// a pupil from a stranger. A pupil opening their own page never counts.
class FrenoConsultas
{
public:
    struct Opciones {
        int desconocidas = 20;
        qint64 ventana_ms = 15 * 60 * 1000;
    };

    FrenoConsultas() : FrenoConsultas(Opciones{}) {}
    explicit FrenoConsultas(const Opciones &opciones) : m_opciones(opciones) {}

    // 0 to go on; else the milliseconds to wait.
    qint64 permiso(const QHostAddress &cliente, qint64 ahora);
    // The client looked up an address with no sessions.
    void desconocida(const QHostAddress &cliente, qint64 ahora);

private:
    const Opciones m_opciones;
    std::mutex m_cerrojo;
    QHash<QByteArray, QList<qint64>> m_clientes;  // look-ups within the window, oldest first
};
