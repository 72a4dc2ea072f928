#include "service/freno_consultas.h"

#include "service/freno_entradas.h"

namespace {

// Beyond this many clients, those quiet for a window are forgotten.
constexpr qsizetype tope_clientes = 100000;

} // namespace

qint64 FrenoConsultas::permiso(const QHostAddress &cliente, qint64 ahora)
{
    std::lock_guard cerrojo(m_cerrojo);
    auto c = m_clientes.find(clave_de_cliente(cliente));
    if (c == m_clientes.end())
        return 0;
    while (!c->isEmpty() && ahora - c->first() >= m_opciones.ventana_ms)
        c->removeFirst();
    if (c->size() < m_opciones.desconocidas)
        return 0;
    return std::max<qint64>(1, c->at(c->size() - m_opciones.desconocidas) + m_opciones.ventana_ms - ahora);
}

void FrenoConsultas::desconocida(const QHostAddress &cliente, qint64 ahora)
{
    std::lock_guard cerrojo(m_cerrojo);
    if (m_clientes.size() > tope_clientes) {
        m_clientes.removeIf([&](const auto &par) {
            return par.value().isEmpty() || ahora - par.value().last() >= m_opciones.ventana_ms;
        });
        // Still full of live entries (a flood from very many addresses).
        if (m_clientes.size() > 2 * tope_clientes)
            m_clientes.clear();
    }
    QList<qint64> &vistas = m_clientes[clave_de_cliente(cliente)];
    vistas.append(ahora);
    // Only the latest ones decide.
    if (vistas.size() > m_opciones.desconocidas)
        vistas.removeFirst();
}
