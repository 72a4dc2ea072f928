#include "service/almacen.h"

#include "service/carpeta_datos.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadStorage>
#include <QVariant>

#include <map>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The migrations, in order; "{id}" is each engine's own key column. A store
// records how many it has applied and runs only the ones after those.
const QStringList migraciones = {
    QStringLiteral(
        "CREATE TABLE subidas (id {id}, recibida BIGINT NOT NULL, direccion TEXT NOT NULL,"
        " usuario TEXT NOT NULL, idioma TEXT NOT NULL, letras BIGINT NOT NULL,"
        " teclas BIGINT NOT NULL, puntuacion BIGINT NOT NULL, tiempo BIGINT NOT NULL,"
        " correctas BIGINT NOT NULL, erradas BIGINT NOT NULL, colegio TEXT NOT NULL,"
        " curso TEXT NOT NULL, comentario TEXT NOT NULL)"),
    QStringLiteral("CREATE INDEX subidas_usuario ON subidas (usuario, recibida)"),
    QStringLiteral("CREATE INDEX subidas_grupo ON subidas (colegio, curso, recibida)"),
    QStringLiteral("CREATE TABLE docentes (nombre TEXT PRIMARY KEY, hash TEXT NOT NULL,"
                   " colegio TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE entradas (ficha TEXT PRIMARY KEY, nombre TEXT NOT NULL"
                   " REFERENCES docentes (nombre) ON DELETE CASCADE, caduca BIGINT NOT NULL)"),
    // The table of positions reads each pupil's latest score of a course
    // straight from here.
    QStringLiteral("CREATE INDEX subidas_alumno_grupo ON subidas (colegio, curso, usuario, recibida)"),
    // Each upload's receipt, so that storing it twice leaves one row.
    QStringLiteral("ALTER TABLE subidas ADD COLUMN recibo TEXT"),
    QStringLiteral("CREATE UNIQUE INDEX subidas_recibo ON subidas (recibo)"),
    // The service's own secrets (the pseudonyms' key), one row each.
    QStringLiteral("CREATE TABLE secretos (nombre TEXT PRIMARY KEY, valor TEXT NOT NULL)"),
};

// Rows per multi-row INSERT: 256, or a quarter of it, down to one.
constexpr int filas_por_insercion = 256;

const QString columnas_sesion = QStringLiteral(
    "recibida, usuario, idioma, letras, teclas, puntuacion, tiempo, correctas, erradas,"
    " colegio, curso, comentario");

// The connections this thread opened, closed when the thread ends (the HTTP
// server's workers) or when their store is destroyed.
struct ConexionesDelHilo {
    // The prepared INSERTs of each connection, by rows per statement.
    std::map<QString, std::map<int, std::unique_ptr<QSqlQuery>>> insercion;
    // The store's generation each connection was opened in.
    std::map<QString, quint64> generacion;
    QStringList nombres;

    void quitar(const QString &nombre)
    {
        insercion.erase(nombre);
        generacion.erase(nombre);
        if (!nombres.removeOne(nombre))
            return;
        QSqlDatabase::database(nombre, false).close();
        QSqlDatabase::removeDatabase(nombre);
    }

    ~ConexionesDelHilo()
    {
        for (const QString &nombre : QStringList(nombres))
            quitar(nombre);
    }
};

// Qt's thread storage, not thread_local: Qt closes these before a thread
// counts as finished, so once a thread pool has waited for its threads no
// thread is still closing connections while the program exits.
QThreadStorage<ConexionesDelHilo> conexiones_por_hilo;

ConexionesDelHilo &conexiones_del_hilo()
{
    return conexiones_por_hilo.localData();
}

// Whether the database refused the statement's values themselves, as it
// would again: PostgreSQL's data exceptions and constraint violations
// (SQLSTATE classes 22 and 23), SQLite's constraint, type and size errors.
// A lost connection, a timeout, a full disk or a lock are none of these.
bool rechazo(const QSqlError &error)
{
    const QString codigo = error.nativeErrorCode();
    if (codigo.size() == 5)
        return codigo.startsWith(QLatin1String("22")) || codigo.startsWith(QLatin1String("23"));
    bool numero = false;
    const int primario = codigo.toInt(&numero) & 0xff;
    constexpr int sqlite_toobig = 18;
    constexpr int sqlite_constraint = 19;
    constexpr int sqlite_mismatch = 20;
    return numero && (primario == sqlite_toobig || primario == sqlite_constraint || primario == sqlite_mismatch);
}

// A statement cancelled by its timeout (PostgreSQL), or a lock still busy
// when the wait for it ended (SQLite).
bool plazo_vencido(const QSqlError &error)
{
    const QString codigo = error.nativeErrorCode();
    constexpr int sqlite_busy = 5;
    constexpr int sqlite_locked = 6;
    const int primario = codigo.size() == 5 ? -1 : codigo.toInt() & 0xff;
    return codigo == QLatin1String("57014") || primario == sqlite_busy || primario == sqlite_locked;
}

[[noreturn]] void fallar(const QSqlError &error, const char *paso)
{
    const std::string texto = std::string(paso) + ": " + error.text().toStdString();
    if (rechazo(error))
        throw FilasRechazadas(texto);
    if (plazo_vencido(error))
        throw PlazoVencido(texto);
    throw std::runtime_error(texto);
}

// The file's device and inode, or nullopt when there is none.
std::optional<std::pair<quint64, quint64>> identidad(const QString &ruta)
{
    struct stat datos {};
    if (::stat(QFile::encodeName(ruta).constData(), &datos) != 0)
        return std::nullopt;
    return std::pair{quint64(datos.st_dev), quint64(datos.st_ino)};
}

// A connection PostgreSQL dropped (a restart, a failover) stays "open" on
// this side and fails every statement: after a failure it is closed, with
// its prepared statements, and the next call opens a new one. A SQLite
// file needs no such care.
void olvidar_si_postgres(QSqlDatabase db)
{
    if (db.driverName() != QLatin1String("QPSQL"))
        return;
    conexiones_del_hilo().insercion.erase(db.connectionName());
    db.close();
}

// `de_una_pasada`: rows are read once, in order, and not all held at once
// (libpq's single-row mode, SQLite's stepping).
QSqlQuery ejecutar(QSqlDatabase db, const QString &sql, const QVariantList &valores = {}, bool de_una_pasada = false)
{
    QSqlQuery q(db);
    q.setForwardOnly(de_una_pasada);
    // A statement without values runs as it stands: PostgreSQL prepares no
    // schema changes.
    if (valores.isEmpty()) {
        if (!q.exec(sql)) {
            const QSqlError error = q.lastError();
            olvidar_si_postgres(db);
            fallar(error, "exec");
        }
        return q;
    }
    if (!q.prepare(sql)) {
        const QSqlError error = q.lastError();
        olvidar_si_postgres(db);
        fallar(error, "prepare");
    }
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec()) {
        const QSqlError error = q.lastError();
        olvidar_si_postgres(db);
        fallar(error, "exec");
    }
    return q;
}

// The columns of `columnas_sesion`, from column `i` on.
Sesion leer_sesion(const QSqlQuery &q, int i = 0)
{
    Sesion s;
    s.recibida = q.value(i).toLongLong();
    s.subida.usuario = q.value(i + 1).toString();
    s.subida.idioma = q.value(i + 2).toString() == QLatin1String("EN") ? numwords::Idioma::EN
                                                                       : numwords::Idioma::ES;
    s.subida.letras = q.value(i + 3).toLongLong();
    s.subida.teclas = q.value(i + 4).toLongLong();
    s.subida.puntuacion = q.value(i + 5).toLongLong();
    s.subida.tiempo = q.value(i + 6).toLongLong();
    s.subida.correctas = q.value(i + 7).toLongLong();
    s.subida.erradas = q.value(i + 8).toLongLong();
    s.subida.colegio = q.value(i + 9).toString();
    s.subida.curso = q.value(i + 10).toString();
    s.subida.comentario = q.value(i + 11).toString();
    return s;
}

} // namespace

Almacen::Almacen(QString driver, QString destino)
    : m_driver(std::move(driver)), m_destino(std::move(destino)), m_compartido(std::make_shared<Compartido>())
{
    static QAtomicInteger<int> siguiente = 0;
    m_prefijo = QStringLiteral("cifrabel-almacen-%1-").arg(siguiente.fetchAndAddRelaxed(1));
}

Almacen Almacen::sqlite(const QString &carpeta)
{
    preparar_carpeta_datos(carpeta);
    return Almacen(QStringLiteral("QSQLITE"), QDir(carpeta).filePath(QStringLiteral("cifrabel-servicio.sqlite")));
}

Almacen Almacen::postgres(const QString &conexion)
{
    return Almacen(QStringLiteral("QPSQL"), conexion);
}

Almacen::Almacen(Almacen &&otro) noexcept = default;
Almacen &Almacen::operator=(Almacen &&otro) noexcept = default;

Almacen::~Almacen()
{
    if (!m_prefijo.isEmpty())
        conexiones_del_hilo().quitar(m_prefijo + QString::number(quintptr(QThread::currentThreadId())));
}

QString Almacen::motor() const
{
    return m_driver == QLatin1String("QPSQL") ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

QString Almacen::carpeta() const
{
    return m_driver == QLatin1String("QSQLITE") ? QFileInfo(m_destino).absolutePath() : QString();
}

QSqlDatabase Almacen::conexion()
{
    const QString nombre = m_prefijo + QString::number(quintptr(QThread::currentThreadId()));
    ConexionesDelHilo &del_hilo = conexiones_del_hilo();
    const quint64 generacion = m_compartido->generacion;
    QSqlDatabase db = QSqlDatabase::database(nombre, false);
    if (db.isValid() && db.isOpen() && del_hilo.generacion[nombre] == generacion)
        return db;
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(m_driver, nombre);
        del_hilo.nombres << nombre;
    } else if (db.isOpen()) {
        // The file was opened anew since: this connection reads the old one.
        del_hilo.insercion.erase(nombre);
        db.close();
    }
    del_hilo.generacion[nombre] = generacion;
    if (m_driver == QLatin1String("QSQLITE")) {
        // SQLite gives its log and index files the store's own mode.
        ::close(abrir_archivo_privado(m_destino, O_RDWR));
        for (const char *sufijo : {"-wal", "-shm"})
            cerrar_a_otros(m_destino + QLatin1String(sufijo));
        if (!m_compartido->con_identidad) {
            if (const auto una = identidad(m_destino)) {
                m_compartido->dispositivo = una->first;
                m_compartido->inodo = una->second;
                m_compartido->con_identidad = true;
            }
        }
        db.setDatabaseName(m_destino);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(plazo_escritura_ms));
    } else {
        // The whole libpq connection string; the driver adds it as it stands.
        db.setConnectOptions(m_destino);
    }
    if (!db.open())
        fallar(db.lastError(), "open");
    // An upload is answered once its commit returns, so a commit returns
    // only once it is on the disk. WAL lets the pages read while an upload
    // writes; FULL syncs the log at every commit. PostgreSQL waits for its
    // log whatever the server's default says.
    if (m_driver == QLatin1String("QSQLITE")) {
        ejecutar(db, QStringLiteral("PRAGMA journal_mode=WAL"));
        ejecutar(db, QStringLiteral("PRAGMA synchronous=FULL"));
        ejecutar(db, QStringLiteral("PRAGMA foreign_keys=ON"));
    } else {
        ejecutar(db, QStringLiteral("SET synchronous_commit = on"));
        // Text a LATIN1 database cannot hold would be refused row by row,
        // and an SQL_ASCII one would take any bytes: neither is a store.
        QSqlQuery q = ejecutar(db, QStringLiteral("SHOW server_encoding"));
        const QString codificacion = q.next() ? q.value(0).toString() : QString();
        if (codificacion != QLatin1String("UTF8")) {
            db.close();
            throw AlmacenImpropio("the PostgreSQL database's encoding is " + codificacion.toStdString()
                                  + "; the service needs UTF8 (createdb --encoding=UTF8 --template=template0)");
        }
    }
    return db;
}

bool Almacen::archivo_cambiado() const
{
    if (m_driver != QLatin1String("QSQLITE") || !m_compartido->con_identidad)
        return false;
    const auto ahora = identidad(m_destino);
    return !ahora || ahora->first != m_compartido->dispositivo || ahora->second != m_compartido->inodo;
}

void Almacen::abrir()
{
    if (archivo_cambiado()) {
        // The log and index files beside a deleted or replaced store are
        // the old file's: SQLite would replay the old pages into the new
        // one. The old connections keep theirs open and, their file moved,
        // SQLite leaves the names alone when they close.
        for (const char *sufijo : {"-wal", "-shm"})
            QFile::remove(m_destino + QLatin1String(sufijo));
        m_compartido->con_identidad = false;
        ++m_compartido->generacion;
    }
    QSqlDatabase db = conexion();
    const bool pg = m_driver == QLatin1String("QPSQL");
    // SQLite takes the write lock at once, so that two processes opening a
    // new file do not both read version 0 and then collide.
    ejecutar(db, pg ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // Several service machines may start at once on one PostgreSQL
        // database: one of them migrates, the others wait and find it done.
        if (pg)
            ejecutar(db, QStringLiteral("SELECT pg_advisory_xact_lock(7215001)"));
        else
            ejecutar(db, QStringLiteral("CREATE TABLE IF NOT EXISTS esquema (version INTEGER NOT NULL)"));
        if (pg)
            ejecutar(db, QStringLiteral("CREATE TABLE IF NOT EXISTS esquema (version INTEGER NOT NULL)"));
        QSqlQuery q = ejecutar(db, QStringLiteral("SELECT MAX(version) FROM esquema"));
        int version = q.next() ? q.value(0).toInt() : 0;
        const QString id = pg ? QStringLiteral("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY")
                              : QStringLiteral("INTEGER PRIMARY KEY");
        for (; version < migraciones.size(); ++version) {
            ejecutar(db, QString(migraciones[version]).replace(QStringLiteral("{id}"), id));
            ejecutar(db, QStringLiteral("INSERT INTO esquema (version) VALUES (?)"), {version + 1});
        }
        ejecutar(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void Almacen::guardar(const Subida &s, qint64 recibida, const QString &direccion)
{
    guardar(QList<SubidaRecibida>{{s, recibida, direccion, {}}});
}

void Almacen::guardar(const QList<SubidaRecibida> &lote)
{
    if (lote.isEmpty())
        return;
    // What is committed to a file that is no longer the store's is lost.
    if (archivo_cambiado())
        throw std::runtime_error("the SQLite file was deleted or replaced while the service ran");
    QSqlDatabase db = conexion();
    const bool sqlite = m_driver == QLatin1String("QSQLITE");
    try {
        ejecutar(db, sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        // A commit waits so long for a lock or a server, then fails.
        if (!sqlite)
            ejecutar(db, QStringLiteral("SET LOCAL statement_timeout = %1").arg(plazo_escritura_ms));
        // Rows go in multi-row INSERTs of a few fixed sizes, each prepared
        // once per connection: one round trip to PostgreSQL carries up to 256
        // uploads.
        qsizetype hecho = 0;
        while (hecho < lote.size()) {
            int filas = filas_por_insercion;
            while (filas > lote.size() - hecho)
                filas /= 4;
            QSqlQuery &insercion = preparar_insercion(db, filas);
            int i = 0;
            for (const SubidaRecibida &r : lote.sliced(hecho, filas)) {
                const Subida &s = r.subida;
                insercion.bindValue(i++, r.recibida);
                insercion.bindValue(i++, r.direccion);
                insercion.bindValue(i++, s.usuario);
                insercion.bindValue(i++, s.idioma == numwords::Idioma::EN ? QStringLiteral("EN") : QStringLiteral("ES"));
                insercion.bindValue(i++, s.letras);
                insercion.bindValue(i++, s.teclas);
                insercion.bindValue(i++, s.puntuacion);
                insercion.bindValue(i++, s.tiempo);
                insercion.bindValue(i++, s.correctas);
                insercion.bindValue(i++, s.erradas);
                insercion.bindValue(i++, s.colegio);
                insercion.bindValue(i++, s.curso);
                insercion.bindValue(i++, s.comentario);
                insercion.bindValue(i++, r.recibo.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(r.recibo));
            }
            if (!insercion.exec())
                fallar(insercion.lastError(), "insert");
            hecho += filas;
        }
        ejecutar(db, QStringLiteral("COMMIT"));
    } catch (...) {
        // Whether the commit happened when the connection broke is unknown;
        // the receipts make storing the same uploads again harmless.
        if (db.isOpen())
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        conexiones_del_hilo().insercion.erase(db.connectionName());
        db.close();
        throw;
    }
}

void Almacen::probar()
{
    if (archivo_cambiado())
        throw std::runtime_error("the SQLite file was deleted or replaced while the service ran");
    ejecutar(conexion(), QStringLiteral("SELECT 1"));
}

QSqlQuery &Almacen::preparar_insercion(QSqlDatabase db, int filas)
{
    auto &preparadas = conexiones_del_hilo().insercion[db.connectionName()];
    auto &q = preparadas[filas];
    if (q)
        return *q;
    QStringList tuplas;
    for (int i = 0; i < filas; ++i)
        tuplas << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q = std::make_unique<QSqlQuery>(db);
    if (!q->prepare(QStringLiteral("INSERT INTO subidas (recibida, direccion, usuario, idioma, letras, teclas,"
                                   " puntuacion, tiempo, correctas, erradas, colegio, curso, comentario, recibo)"
                                   " VALUES ")
                    + tuplas.join(QStringLiteral(", ")) + QStringLiteral(" ON CONFLICT DO NOTHING"))) {
        const QSqlError error = q->lastError();
        preparadas.erase(filas);
        fallar(error, "prepare");
    }
    return *q;
}

QList<Sesion> Almacen::sesiones(const QString &usuario, int limite, qint64 *total)
{
    QSqlDatabase db = conexion();
    if (total) {
        QSqlQuery q = ejecutar(db, QStringLiteral("SELECT COUNT(*) FROM subidas WHERE usuario = ?"), {usuario});
        *total = q.next() ? q.value(0).toLongLong() : 0;
    }
    QSqlQuery q = ejecutar(db, QStringLiteral("SELECT %1 FROM subidas WHERE usuario = ?"
                                              " ORDER BY recibida DESC, id DESC LIMIT ?").arg(columnas_sesion),
                           {usuario, limite});
    QList<Sesion> lista;
    while (q.next())
        lista.prepend(leer_sesion(q));
    return lista;
}

QList<Sesion> Almacen::sesiones_grupo(const Grupo &grupo, const Periodo &periodo, const Sesion *despues,
                                     int limite)
{
    // (recibida, id) after the last one read: the index on the course and
    // time starts each piece where the last one ended.
    const qint64 desde = despues ? std::max(periodo.desde, despues->recibida) : periodo.desde;
    QSqlQuery q = ejecutar(conexion(),
                           QStringLiteral("SELECT id, %1 FROM subidas WHERE colegio = ? AND curso = ?"
                                          " AND recibida >= ? AND recibida < ? AND (recibida, id) > (?, ?)"
                                          " ORDER BY recibida, id LIMIT ?").arg(columnas_sesion),
                           {grupo.colegio, grupo.curso, desde, periodo.hasta,
                            despues ? despues->recibida : std::numeric_limits<qint64>::min(),
                            despues ? despues->id : std::numeric_limits<qint64>::min(), limite},
                           true);
    QList<Sesion> lista;
    while (q.next()) {
        Sesion s = leer_sesion(q, 1);
        s.id = q.value(0).toLongLong();
        lista.append(std::move(s));
    }
    return lista;
}

QList<Posicion> Almacen::posiciones()
{
    QSqlQuery q = ejecutar(conexion(), QStringLiteral(
        "SELECT s.colegio, s.curso, s.usuario, MAX(s.puntuacion), COUNT(*), MAX(s.recibida),"
        " (SELECT u.puntuacion FROM subidas u WHERE u.usuario = s.usuario AND u.colegio = s.colegio"
        "  AND u.curso = s.curso ORDER BY u.recibida DESC, u.id DESC LIMIT 1)"
        " FROM subidas s GROUP BY s.colegio, s.curso, s.usuario"
        " ORDER BY s.colegio, s.curso, MAX(s.puntuacion) DESC, s.usuario"), {}, true);
    QList<Posicion> lista;
    while (q.next()) {
        Posicion p;
        p.colegio = q.value(0).toString();
        p.curso = q.value(1).toString();
        p.usuario = q.value(2).toString();
        p.mejor = q.value(3).toLongLong();
        p.sesiones = q.value(4).toLongLong();
        p.ultima_vez = q.value(5).toLongLong();
        p.ultima = q.value(6).toLongLong();
        lista.append(p);
    }
    return lista;
}

qint64 Almacen::version()
{
    QSqlQuery q = ejecutar(conexion(), QStringLiteral("SELECT MAX(id) FROM subidas"));
    return q.next() ? q.value(0).toLongLong() : 0;
}

QList<Grupo> Almacen::grupos(const QString &colegio, int limite, qint64 *total)
{
    const QString donde = colegio.isEmpty() ? QString() : QStringLiteral(" WHERE colegio = ?");
    const QVariantList valores = colegio.isEmpty() ? QVariantList() : QVariantList{colegio};
    if (total) {
        QSqlQuery q = ejecutar(conexion(), QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT colegio, curso"
                                                          " FROM subidas%1) g").arg(donde), valores);
        *total = q.next() ? q.value(0).toLongLong() : 0;
    }
    QSqlQuery q = ejecutar(conexion(), QStringLiteral("SELECT DISTINCT colegio, curso FROM subidas%1"
                                                      " ORDER BY colegio, curso LIMIT ?").arg(donde),
                           valores + QVariantList{limite});
    QList<Grupo> lista;
    while (q.next())
        lista.append({q.value(0).toString(), q.value(1).toString()});
    return lista;
}

qint64 Almacen::cuantas_subidas()
{
    QSqlQuery q = ejecutar(conexion(), QStringLiteral("SELECT COUNT(*) FROM subidas"));
    return q.next() ? q.value(0).toLongLong() : 0;
}

QList<AlumnoSemana> Almacen::alumnos_en(const Grupo &grupo, const Periodo &periodo, int desde, int limite,
                                        qint64 *total)
{
    const QVariantList valores{grupo.colegio, grupo.curso, periodo.desde, periodo.hasta};
    const QString donde = QStringLiteral(" FROM subidas WHERE colegio = ? AND curso = ? AND recibida >= ? AND recibida < ?");
    if (total) {
        QSqlQuery q = ejecutar(conexion(), QStringLiteral("SELECT COUNT(DISTINCT usuario)") + donde, valores);
        *total = q.next() ? q.value(0).toLongLong() : 0;
    }
    QSqlQuery q = ejecutar(conexion(),
                           QStringLiteral("SELECT usuario, COUNT(*), SUM(correctas), SUM(erradas), MAX(recibida)") + donde
                               + QStringLiteral(" GROUP BY usuario ORDER BY usuario LIMIT ? OFFSET ?"),
                           valores + QVariantList{limite, desde});
    QList<AlumnoSemana> lista;
    while (q.next())
        lista.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                      q.value(4).toLongLong()});
    return lista;
}

QStringList Almacen::sin_practicar(const Grupo &grupo, const Periodo &periodo, int limite, qint64 *total)
{
    const QVariantList valores{grupo.colegio, grupo.curso, periodo.desde, periodo.desde, periodo.hasta};
    const QString consulta = QStringLiteral(
        "SELECT DISTINCT s.usuario FROM subidas s WHERE s.colegio = ? AND s.curso = ? AND s.recibida < ?"
        " AND NOT EXISTS (SELECT 1 FROM subidas t WHERE t.colegio = s.colegio AND t.curso = s.curso"
        " AND t.usuario = s.usuario AND t.recibida >= ? AND t.recibida < ?)");
    if (total) {
        QSqlQuery q = ejecutar(conexion(), QStringLiteral("SELECT COUNT(*) FROM (%1) u").arg(consulta), valores);
        *total = q.next() ? q.value(0).toLongLong() : 0;
    }
    QSqlQuery q = ejecutar(conexion(), consulta + QStringLiteral(" ORDER BY s.usuario LIMIT ?"),
                           valores + QVariantList{limite});
    QStringList lista;
    while (q.next())
        lista << q.value(0).toString();
    return lista;
}

QList<PrecisionIdioma> Almacen::precision_por_idioma(const Grupo &grupo, const Periodo &periodo)
{
    QSqlQuery q = ejecutar(conexion(), QStringLiteral(
        "SELECT idioma, SUM(correctas), SUM(erradas) FROM subidas WHERE colegio = ? AND curso = ?"
        " AND recibida >= ? AND recibida < ? GROUP BY idioma ORDER BY idioma DESC"),
        {grupo.colegio, grupo.curso, periodo.desde, periodo.hasta});
    QList<PrecisionIdioma> lista;
    while (q.next()) {
        const PrecisionIdioma p{q.value(0).toString() == QLatin1String("EN") ? numwords::Idioma::EN : numwords::Idioma::ES,
                                q.value(1).toLongLong(), q.value(2).toLongLong()};
        if (p.correctas + p.erradas > 0)
            lista.append(p);
    }
    return lista;
}

void Almacen::ultimas_de_cada_alumno(const Grupo &grupo, const Periodo &periodo, int cuantas,
                                     const std::function<void(const QString &, const QList<Subida> &)> &alumno)
{
    QSqlQuery q = ejecutar(conexion(), QStringLiteral(
        "SELECT usuario, correctas, erradas FROM ("
        " SELECT usuario, correctas, erradas,"
        "  ROW_NUMBER() OVER (PARTITION BY usuario ORDER BY recibida DESC, id DESC) AS n"
        " FROM subidas s WHERE colegio = ? AND curso = ? AND recibida < ?"
        " AND EXISTS (SELECT 1 FROM subidas t WHERE t.colegio = s.colegio AND t.curso = s.curso"
        "  AND t.usuario = s.usuario AND t.recibida >= ? AND t.recibida < ?)) u"
        " WHERE n <= ? ORDER BY usuario, n DESC"),
        {grupo.colegio, grupo.curso, periodo.hasta, periodo.desde, periodo.hasta, cuantas}, true);
    QString usuario;
    QList<Subida> ultimas;
    while (q.next()) {
        const QString este = q.value(0).toString();
        if (este != usuario && !ultimas.isEmpty()) {
            alumno(usuario, ultimas);
            ultimas.clear();
        }
        usuario = este;
        Subida s;
        s.usuario = este;
        s.correctas = q.value(1).toLongLong();
        s.erradas = q.value(2).toLongLong();
        ultimas.append(s);
    }
    if (!ultimas.isEmpty())
        alumno(usuario, ultimas);
}

QByteArray Almacen::secreto(const QString &nombre, const QByteArray &nuevo)
{
    // Machines starting at once each offer theirs; the first one stored wins.
    QSqlDatabase db = conexion();
    ejecutar(db, QStringLiteral("INSERT INTO secretos (nombre, valor) VALUES (?, ?) ON CONFLICT (nombre) DO NOTHING"),
             {nombre, QString::fromLatin1(nuevo.toHex())});
    QSqlQuery q = ejecutar(db, QStringLiteral("SELECT valor FROM secretos WHERE nombre = ?"), {nombre});
    if (!q.next())
        throw std::runtime_error("the service's secret could not be stored");
    return QByteArray::fromHex(q.value(0).toString().toLatin1());
}

QString Almacen::direccion_de_ultima(const QString &usuario)
{
    QSqlQuery q = ejecutar(conexion(), QStringLiteral("SELECT direccion FROM subidas WHERE usuario = ?"
                                                      " ORDER BY recibida DESC, id DESC LIMIT 1"), {usuario});
    return q.next() ? q.value(0).toString() : QString();
}

void Almacen::guardar_docente(const Docente &docente, const QByteArray &hash)
{
    cambiar_docente(docente.nombre, hash, docente.colegio);
}

std::optional<Docente> Almacen::cambiar_docente(const QString &nombre, const QByteArray &hash,
                                                const std::optional<QString> &colegio)
{
    QSqlDatabase db = conexion();
    if (!db.transaction())
        fallar(db.lastError(), "begin");
    try {
        QSqlQuery q = ejecutar(db, QStringLiteral("SELECT colegio FROM docentes WHERE nombre = ?"), {nombre});
        const std::optional<QString> tenia = q.next() ? std::optional(q.value(0).toString()) : std::nullopt;
        q.finish();
        if (!tenia && !colegio) {
            db.rollback();
            return std::nullopt;
        }
        const Docente docente{nombre, colegio ? *colegio : *tenia};
        ejecutar(db, QStringLiteral("DELETE FROM entradas WHERE nombre = ?"), {nombre});
        ejecutar(db, QStringLiteral("DELETE FROM docentes WHERE nombre = ?"), {nombre});
        ejecutar(db, QStringLiteral("INSERT INTO docentes (nombre, hash, colegio) VALUES (?, ?, ?)"),
                 {nombre, QString::fromLatin1(hash), docente.colegio.isNull() ? QStringLiteral("") : docente.colegio});
        if (!db.commit())
            fallar(db.lastError(), "commit");
        return docente;
    } catch (...) {
        db.rollback();
        throw;
    }
}

std::optional<QByteArray> Almacen::hash_de(const QString &nombre, Docente *docente)
{
    QSqlQuery q = ejecutar(conexion(), QStringLiteral("SELECT hash, colegio FROM docentes WHERE nombre = ?"), {nombre});
    if (!q.next())
        return std::nullopt;
    if (docente)
        *docente = {nombre, q.value(1).toString()};
    return q.value(0).toString().toLatin1();
}

void Almacen::abrir_entrada(const QByteArray &hash_ficha, const QString &nombre, qint64 caduca, qint64 ahora)
{
    QSqlDatabase db = conexion();
    ejecutar(db, QStringLiteral("DELETE FROM entradas WHERE caduca <= ?"), {ahora});
    ejecutar(db, QStringLiteral("INSERT INTO entradas (ficha, nombre, caduca) VALUES (?, ?, ?)"),
             {QString::fromLatin1(hash_ficha.toHex()), nombre, caduca});
}

std::optional<Docente> Almacen::docente_de_entrada(const QByteArray &hash_ficha, qint64 ahora)
{
    QSqlQuery q = ejecutar(conexion(), QStringLiteral(
        "SELECT d.nombre, d.colegio FROM entradas e JOIN docentes d ON d.nombre = e.nombre"
        " WHERE e.ficha = ? AND e.caduca > ?"), {QString::fromLatin1(hash_ficha.toHex()), ahora});
    if (!q.next())
        return std::nullopt;
    return Docente{q.value(0).toString(), q.value(1).toString()};
}

void Almacen::cerrar_entrada(const QByteArray &hash_ficha)
{
    ejecutar(conexion(), QStringLiteral("DELETE FROM entradas WHERE ficha = ?"),
             {QString::fromLatin1(hash_ficha.toHex())});
}
