#pragma once

#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QThread>

#include <mutex>
#include <semaphore>

// One client's key in the brakes: an IPv6 host is given a whole /64, so it
// is counted by it.
QByteArray clave_de_cliente(const QHostAddress &cliente);

// The brake on password guessing at the teachers' sign-in; the site asks it
// before every attempt and tells it of each success.
// Per client address (IPv6 by its /64): after 5 attempts without success
// within 15 minutes, refused for 30 s, doubling with each further one up to
// 15 minutes, until it has been quiet for 15 minutes. Per account: attempts from every address together spend a
// budget of 10 that refills one every 45 s, so an account sees fewer than
// 100 failures an hour; past it, a client is told when to come back, but one
// that has signed in to that account before goes on (within its own
// address's limit), so a stranger cannot lock a teacher out.
// Password hashes are costly (64 MiB each): at most one per core at once,
// and a sign-in that cannot start one within a moment is refused.
class FrenoEntradas
{
public:
    struct Opciones {
        int intentos_por_cliente = 5;
        qint64 ventana_ms = 15 * 60 * 1000;
        qint64 primera_espera_ms = 30 * 1000;
        qint64 espera_maxima_ms = 15 * 60 * 1000;
        int reserva_cuenta = 10;
        qint64 reposicion_cuenta_ms = 45 * 1000;
        int hashes = std::max(1, QThread::idealThreadCount());
        qint64 cola_hash_ms = 2000;
    };

    FrenoEntradas() : FrenoEntradas(Opciones{}) {}
    explicit FrenoEntradas(const Opciones &opciones);

    // 0 to go on, the attempt counted; else the milliseconds to wait.
    qint64 permiso(const QHostAddress &cliente, const QString &cuenta, qint64 ahora);
    // The password was right: the client's count starts again, the account's
    // budget gets its attempt back, and the client is known to the account.
    void exito(const QHostAddress &cliente, const QString &cuenta, qint64 ahora);

    // Holds one of the hash slots while it lives, if it got one.
    class Turno
    {
    public:
        explicit Turno(FrenoEntradas &freno);
        ~Turno();
        Turno(const Turno &) = delete;
        Turno &operator=(const Turno &) = delete;
        explicit operator bool() const { return m_tomado; }

    private:
        FrenoEntradas &m_freno;
        bool m_tomado;
    };

private:
    struct Cliente {
        QList<qint64> intentos;  // within the window, oldest first
        qint64 hasta = 0;        // refused until then
        int nivel = 0;           // refusals since it was last quiet for a window
    };
    struct Cuenta {
        double reserva = 0;
        qint64 medida = 0;       // when `reserva` was worked out
    };

    void podar(qint64 ahora);
    bool es_conocido(const QHostAddress &cliente, const QString &cuenta, qint64 ahora) const;

    const Opciones m_opciones;
    std::mutex m_cerrojo;
    QHash<QByteArray, Cliente> m_clientes;
    QHash<QString, Cuenta> m_cuentas;
    QHash<QByteArray, qint64> m_conocidos;  // account + client: last sign-in
    std::counting_semaphore<1024> m_hashes;
};
