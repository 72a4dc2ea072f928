/*
 * Decides whether a sign-in attempt may go on, from three tables under one mutex: attempts per
 * client, budget per account, and which clients have signed in to which account. permiso counts an
 * attempt before its outcome is known, and exito takes it back. The hash slots are a separate
 * semaphore, so waiting for one does not hold the mutex.
 */
#include "service/freno_entradas.h"

#include <chrono>
#include <cmath>

namespace {

// Tables beyond this many entries drop what no longer counts.
constexpr qsizetype tope_entradas = 100000;
constexpr qint64 recuerdo_conocidos_ms = 30LL * 24 * 3600 * 1000;

QByteArray conocido(const QHostAddress &cliente, const QString &cuenta)
{
    return clave_de_cliente(cliente) + '\n' + cuenta.toUtf8();
}

} // namespace

// An IPv4 address mapped into IPv6 gets the same key as the plain one. For other IPv6 addresses
// the first 8 bytes are the /64.
QByteArray clave_de_cliente(const QHostAddress &cliente)
{
    bool es_ipv4 = false;
    const quint32 ipv4 = cliente.toIPv4Address(&es_ipv4);
    if (es_ipv4)
        return QByteArray::number(ipv4);
    const Q_IPV6ADDR v6 = cliente.toIPv6Address();
    return QByteArray(reinterpret_cast<const char *>(v6.c), 8);
}

// 1024 is the most the semaphore's type allows, and with 0 slots no Turno could ever succeed.
FrenoEntradas::FrenoEntradas(const Opciones &opciones)
    : m_opciones(opciones), m_hashes(std::clamp(opciones.hashes, 1, 1024))
{
}

bool FrenoEntradas::es_conocido(const QHostAddress &cliente, const QString &cuenta, qint64 ahora) const
{
    const auto vez = m_conocidos.constFind(conocido(cliente, cuenta));
    return vez != m_conocidos.cend() && ahora - *vez <= recuerdo_conocidos_ms;
}

// Needs the mutex held, and must run before permiso takes references into the tables.
void FrenoEntradas::podar(qint64 ahora)
{
    if (m_clientes.size() > tope_entradas) {
        m_clientes.removeIf([&](const auto &par) {
            return ahora - par.value().hasta >= m_opciones.ventana_ms
                   && (par.value().intentos.isEmpty() || ahora - par.value().intentos.last() > m_opciones.ventana_ms);
        });
    }
    if (m_cuentas.size() > tope_entradas) {
        // By default 45000 ms * 10 = 450 s, after which any budget is full again, so dropping the
        // entry changes nothing.
        const qint64 llena = m_opciones.reposicion_cuenta_ms * m_opciones.reserva_cuenta;
        m_cuentas.removeIf([&](const auto &par) { return ahora - par.value().medida > llena; });
    }
    if (m_conocidos.size() > tope_entradas)
        m_conocidos.removeIf([&](const auto &par) { return ahora - par.value() > recuerdo_conocidos_ms; });
    // Still full of live entries (a flood from very many addresses): a
    // forgotten client starts afresh, while every account keeps its budget.
    if (m_clientes.size() > 2 * tope_entradas)
        m_clientes.clear();
    if (m_conocidos.size() > 2 * tope_entradas)
        m_conocidos.clear();
}

qint64 FrenoEntradas::permiso(const QHostAddress &cliente, const QString &nombre, qint64 ahora)
{
    // Bounds the size of the keys; exito must cut the name the same way to find the same account.
    const QString cuenta = nombre.left(256);
    std::lock_guard cerrojo(m_cerrojo);
    podar(ahora);

    Cliente &c = m_clientes[clave_de_cliente(cliente)];
    if (ahora < c.hasta)
        return c.hasta - ahora;
    // Quiet for a whole window after its last refusal: the address starts afresh.
    if (c.nivel > 0 && ahora - c.hasta >= m_opciones.ventana_ms) {
        c.nivel = 0;
        c.intentos.clear();
    }
    while (!c.intentos.isEmpty() && ahora - c.intentos.first() > m_opciones.ventana_ms)
        c.intentos.removeFirst();

    if (!es_conocido(cliente, cuenta, ahora)) {
        Cuenta *a = &m_cuentas[cuenta];
        // 0 marks an entry just created, which starts with a full budget.
        if (a->medida == 0) {
            a->reserva = m_opciones.reserva_cuenta;
        } else {
            a->reserva = std::min(double(m_opciones.reserva_cuenta),
                                  a->reserva + double(ahora - a->medida) / double(m_opciones.reposicion_cuenta_ms));
        }
        a->medida = ahora;
        // With 0.25 left and 22500 ms gone by, the budget is 0.75 and the wait 0.25 * 45000 =
        // 11250 ms. This refusal returns before the attempt is added to the client's.
        if (a->reserva < 1)
            return std::max<qint64>(1, qint64(std::ceil((1 - a->reserva) * double(m_opciones.reposicion_cuenta_ms))));
        a->reserva -= 1;
    }

    c.intentos.append(ahora);
    if (c.nivel > 0 || c.intentos.size() >= m_opciones.intentos_por_cliente) {
        // The attempt that reaches the limit still goes on; the wait holds for the next. By
        // default the waits are 30, 60, 120, 240 and 480 s, then 900 s, and the cap of 30 keeps
        // the shift from overflowing.
        const int doble = std::min(c.nivel++, 30);
        c.hasta = ahora + std::min(m_opciones.primera_espera_ms << doble, m_opciones.espera_maxima_ms);
    }
    return 0;
}

void FrenoEntradas::exito(const QHostAddress &cliente, const QString &nombre, qint64 ahora)
{
    const QString cuenta = nombre.left(256);
    std::lock_guard cerrojo(m_cerrojo);
    // Asked before the insert below makes the client known. A known client spent nothing from the
    // budget, so it gets nothing back.
    const bool ya = es_conocido(cliente, cuenta, ahora);
    m_clientes.remove(clave_de_cliente(cliente));
    auto a = m_cuentas.find(cuenta);
    if (!ya && a != m_cuentas.end())
        a->reserva = std::min(double(m_opciones.reserva_cuenta), a->reserva + 1);
    m_conocidos.insert(conocido(cliente, cuenta), ahora);
}

FrenoEntradas::Turno::Turno(FrenoEntradas &freno)
    : m_freno(freno),
      m_tomado(freno.m_hashes.try_acquire_for(std::chrono::milliseconds(freno.m_opciones.cola_hash_ms)))
{
}

FrenoEntradas::Turno::~Turno()
{
    // Releasing a slot that was never taken would let more hashes run at once than allowed.
    if (m_tomado)
        m_freno.m_hashes.release();
}
