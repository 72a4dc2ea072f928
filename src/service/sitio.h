#pragma once

#include "service/almacen.h"
#include "service/cache_posiciones.h"
#include "service/escritura_diferida.h"
#include "service/freno_consultas.h"
#include "service/freno_entradas.h"
#include "service/seudonimos.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>

#include <atomic>
#include <functional>

// One HTTP request as the site reads it, whatever server carried it.
struct Peticion {
    QByteArray metodo;
    QByteArray ruta;      // without the query
    QByteArray consulta;  // raw, still percent-encoded
    QMap<QByteArray, QByteArray> cabeceras;  // names in lower case
    QMap<QByteArray, QByteArray> cookies;    // as the server's library reads them
    QByteArray cuerpo;
    QHostAddress direccion;
    bool segura = false;  // came over HTTPS
};

struct Respuesta {
    int estado = 200;
    QByteArray tipo;
    QByteArray cuerpo;
    QList<QPair<QByteArray, QByteArray>> cabeceras;
    // A body too large to hold, sent instead of `cuerpo`: called on the
    // pages' threads, never the network's, for the next piece (empty at the
    // end) while the connection takes what was read before. It may read the
    // store and may throw; the connection is then cut, so the download shows
    // broken.
    using Productor = std::function<QByteArray()>;
    Productor productor = nullptr;
};

// The service's pages and its receiver: routes a request to the store and
// the page it asks for. Safe to call from several threads at once. An upload
// is answered only once it is committed (or, while the database is down,
// forced to the disk in the waiting file): `atender` blocks until then.
class Sitio
{
public:
    using Reloj = std::function<qint64()>;  // milliseconds since the epoch

    // `carpeta_espera`: the folder of the file where uploads wait while the
    // database is unreachable (the data folder); empty: the SQLite file's
    // folder, and with PostgreSQL none. `almacen_abierto`: false when the
    // store could not be opened yet (its database is down): uploads wait on
    // the disk until it is. Throws std::runtime_error when that file cannot
    // be opened.
    explicit Sitio(Almacen &almacen, Reloj reloj = {}, const QString &carpeta_espera = {},
                   bool almacen_abierto = true);

    // Returns once every upload received so far is committed or waiting on disk.
    void vaciar() { m_escritura.vaciar(); }

    // Uploads are taken only from these networks when any are given.
    void fijar_redes_subida(const QList<QPair<QHostAddress, int>> &redes);
    // With a port, the teachers' pages are served over HTTPS only: a plain
    // request for them is sent to that port, and a plain form refused.
    // May be called while requests are served.
    void fijar_puerto_https(quint16 puerto) { m_puerto_https = puerto; }
    // The service's own host name, the only one a plain request for the
    // teachers' pages is sent to over HTTPS (never the request's Host).
    void fijar_nombre(const QByteArray &nombre) { m_nombre = nombre; }
    // Without HTTPS, the teachers' pages only to clients on this machine.
    void fijar_docente_local(bool local) { m_docente_local = local; }
    // The table of positions for signed-in teachers only.
    void fijar_tabla_privada(bool privada) { m_tabla_privada = privada; }

    Respuesta atender(const Peticion &peticion);
    // The answer to a sign-in that waited too long for its turn: 429.
    Respuesta entrada_sin_turno(const Peticion &peticion);

    // How long a teacher's log-in lasts.
    static constexpr qint64 duracion_entrada = 8 * 3600 * 1000;
    static constexpr int sesiones_en_pagina = 200;

private:
    Respuesta subir(const Peticion &p);
    Respuesta salud() const;
    Respuesta a_https(const Peticion &p, numwords::Idioma idioma);
    Respuesta resultados(const Peticion &p, numwords::Idioma idioma);
    Respuesta docente(const Peticion &p, numwords::Idioma idioma);
    Respuesta entrar(const Peticion &p, numwords::Idioma idioma);
    // 429 with the seconds to wait, and a log line saying what was refused.
    Respuesta demasiados(const Peticion &p, const QByteArray &que, qint64 espera_ms, numwords::Idioma idioma);
    Respuesta salir(const Peticion &p, numwords::Idioma idioma);
    Respuesta exportar(const Peticion &p, numwords::Idioma idioma);
    Respuesta posiciones(const Peticion &p, numwords::Idioma idioma, const QString &colegio, const QByteArray &ruta);
    std::optional<Docente> docente_de(const Peticion &p);
    qint64 ahora() const;

    Almacen &m_almacen;
    Reloj m_reloj;
    QList<QPair<QHostAddress, int>> m_redes_subida;
    std::atomic<quint16> m_puerto_https = 0;
    QByteArray m_nombre;
    bool m_docente_local = false;
    FrenoEntradas m_freno;
    FrenoConsultas m_freno_consultas;
    bool m_tabla_privada = false;
    Seudonimos m_seudonimos;
    CachePosiciones m_posiciones;
    // Destroyed first: it stores what is still queued.
    EscrituraDiferida m_escritura;
};

// Spanish unless `?idioma=EN`, or an Accept-Language that prefers English.
numwords::Idioma idioma_de(const Peticion &peticion);
