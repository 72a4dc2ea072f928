#pragma once

#include "service/almacen.h"
#include "service/seudonimos.h"

#include <QElapsedTimer>

#include <memory>
#include <mutex>
#include <vector>

// The table of positions as every visitor sees it: each course's pupils by
// pseudonym, best score first, numbered within their course.
struct TablaPosiciones {
    struct Fila {
        qsizetype grupo = 0;  // in `grupos`
        qint64 puesto = 0;
        QString seudonimo;
        qint64 mejor = 0;
        qint64 ultima = 0;
        qint64 sesiones = 0;
    };
    QList<Grupo> grupos;
    std::vector<Fila> filas;  // by school and course
};

// The table built once and served to every visitor until an upload (on any
// machine sharing the store) changes it, so its cost does not grow with the
// visitors. One build runs at a time, and while it runs the others get the
// table before it. A table that took long to build (a large store) is built
// again no sooner than four times that long after, so a stream of uploads
// keeps the builds to a fifth of one core at most; a quick one is always
// fresh.
class CachePosiciones
{
public:
    CachePosiciones(Almacen &almacen, const Seudonimos &seudonimos);

    // While the store is unreachable, the last table built; throws
    // std::runtime_error when there is none yet.
    std::shared_ptr<const TablaPosiciones> tabla();

    static constexpr qint64 construccion_barata_ms = 20;

private:
    std::shared_ptr<const TablaPosiciones> construir();

    Almacen &m_almacen;
    const Seudonimos &m_seudonimos;
    std::mutex m_construccion;  // held while a table is built
    std::mutex m_cerrojo;       // guards the members below
    std::shared_ptr<const TablaPosiciones> m_tabla;
    qint64 m_version = -1;
    QElapsedTimer m_construida;
    qint64 m_duracion_ms = 0;
};
