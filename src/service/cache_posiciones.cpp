/*
 * Serves a shared, immutable table and rebuilds it when the store's version moves. `tabla` reads
 * the version, tries the cached table under `m_cerrojo`, then builds under `m_construccion` alone,
 * so readers can still copy the old pointer meanwhile.
 */
#include "service/cache_posiciones.h"

#include <exception>

CachePosiciones::CachePosiciones(Almacen &almacen, const Seudonimos &seudonimos)
    : m_almacen(almacen), m_seudonimos(seudonimos)
{
}

std::shared_ptr<const TablaPosiciones> CachePosiciones::tabla()
{
    qint64 version = 0;
    try {
        version = m_almacen.version();
    } catch (const std::exception &) {
        // The store is unreachable: the last table is still the best answer.
        std::lock_guard cerrojo(m_cerrojo);
        if (!m_tabla)
            throw;
        return m_tabla;
    }
    std::shared_ptr<const TablaPosiciones> actual;
    {
        std::lock_guard cerrojo(m_cerrojo);
        actual = m_tabla;
        // After a 50 ms build the table is served for 200 ms more even if the version moved; a 10
        // ms build gets no such grace. Testing the duration first also keeps `elapsed()` off a
        // timer not yet started.
        const bool reciente = m_duracion_ms >= construccion_barata_ms && m_construida.elapsed() < 4 * m_duracion_ms;
        if (actual && (version == m_version || reciente))
            return actual;
    }
    // Someone else is building: theirs comes soon, this visitor gets the last one.
    std::unique_lock construccion(m_construccion, std::defer_lock);
    if (actual) {
        if (!construccion.try_lock())
            return actual;
    } else {
        construccion.lock();
    }
    {
        // Checked again because the thread that held the build lock may have finished this
        // version, or a newer one.
        std::lock_guard cerrojo(m_cerrojo);
        if (m_tabla && m_version >= version)
            return m_tabla;
    }
    QElapsedTimer reloj;
    reloj.start();
    auto nueva = construir();
    std::lock_guard cerrojo(m_cerrojo);
    m_tabla = nueva;
    // Read before the build: an upload stored meanwhile changes it again.
    m_version = version;
    m_duracion_ms = reloj.elapsed();
    m_construida.start();
    return nueva;
}

std::shared_ptr<const TablaPosiciones> CachePosiciones::construir()
{
    auto t = std::make_shared<TablaPosiciones>();
    for (const Posicion &p : m_almacen.posiciones()) {
        // Compares with the last group only, so rows of one course must arrive together; a change
        // of school or course starts a group and restarts `puesto` at 1.
        if (t->grupos.isEmpty() || t->grupos.back().colegio != p.colegio || t->grupos.back().curso != p.curso)
            t->grupos.append({p.colegio, p.curso});
        const qsizetype grupo = t->grupos.size() - 1;
        const qint64 puesto = !t->filas.empty() && t->filas.back().grupo == grupo ? t->filas.back().puesto + 1 : 1;
        t->filas.push_back({grupo, puesto, m_seudonimos.de(p.usuario), p.mejor, p.ultima, p.sesiones});
    }
    return t;
}
