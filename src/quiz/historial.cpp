/*
 * Keeps sessions and answers in an SQLite database and answers the questions of the progress tab,
 * the export and the session list. The constructor opens a connection of its own, adds the median
 * aggregate, brings the schema up to date and only then prepares the insert; `m_disponible` is
 * true when all of that worked. The public operations on the data test it first and give an empty
 * or false result otherwise. Failures meet in fallar(), which keeps the first one for
 * tomar_aviso() to report once.
 */
#include "quiz/historial.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

using numwords::Idioma;

namespace {

// Each step takes the database from version i to i + 1 and stays as it was
// released: a change of the schema is a new step at the end.
const QList<QStringList> &pasos_esquema()
{
    // The number of steps is the schema version this program expects. Columns added later need a
    // default, because SQLite accepts a new NOT NULL column only with a non-null one, and the rows
    // already there take it.
    static const QList<QStringList> pasos{
        {
            QStringLiteral("CREATE TABLE sesiones ("
                           " id INTEGER PRIMARY KEY,"
                           " alumno TEXT NOT NULL,"
                           " inicio INTEGER NOT NULL," // milliseconds since 1970 UTC
                           " fin INTEGER,"
                           " modo TEXT NOT NULL,"
                           " idioma TEXT NOT NULL,"
                           " aciertos INTEGER,"
                           " errados INTEGER,"
                           " jugados INTEGER)"),
            QStringLiteral("CREATE TABLE respuestas ("
                           " id INTEGER PRIMARY KEY,"
                           " sesion INTEGER REFERENCES sesiones(id),"
                           " alumno TEXT NOT NULL,"
                           " momento INTEGER NOT NULL," // milliseconds since 1970 UTC
                           " modo TEXT NOT NULL,"
                           " idioma TEXT NOT NULL,"
                           " orden INTEGER NOT NULL,"
                           " palabras TEXT NOT NULL,"
                           " esperada TEXT NOT NULL,"
                           " escrita TEXT NOT NULL,"
                           " resultado INTEGER NOT NULL," // 0 right, 1 wrong, 2 late
                           " segundos REAL NOT NULL,"
                           " tipo_error TEXT NOT NULL)"),
            // Covering indexes, so that the progress tab's groupings read no table rows.
            QStringLiteral("CREATE INDEX respuestas_sesion"
                           " ON respuestas(alumno, sesion, segundos, resultado, momento)"),
            QStringLiteral("CREATE INDEX respuestas_orden"
                           " ON respuestas(alumno, orden, sesion, segundos, resultado, momento)"),
            QStringLiteral("CREATE INDEX respuestas_error ON respuestas(alumno, tipo_error)"),
        },
        // A session can be hidden from the progress tab (a held Enter key,
        // a try-out); its answers stay.
        {
            QStringLiteral("ALTER TABLE sesiones ADD COLUMN oculta INTEGER NOT NULL DEFAULT 0"),
        },
        // Whether a number had no answer time ("Sin límite"): review credits
        // answering in time only where there was a time. Older answers had one
        // unless the pupil chose otherwise, which was not kept.
        {
            QStringLiteral("ALTER TABLE respuestas ADD COLUMN sin_limite INTEGER NOT NULL DEFAULT 0"),
        },
    };
    return pasos;
}

// The order is a contract: respuesta_de and recorrer read these twelve columns by position, and
// registrar binds them one place further on, since `sesion` comes first in its INSERT.
const QString columnas = QStringLiteral(
    "alumno, momento, modo, idioma, orden, palabras, esperada, escrita, resultado, segundos, "
    "tipo_error, sin_limite");

// Moments are kept as milliseconds since 1970 UTC: small in the indexes and
// cheap to compare.
qint64 valor_momento(const QDateTime &momento)
{
    return momento.toMSecsSinceEpoch();
}

QDateTime momento_de(const QVariant &valor)
{
    // The result is in local time, although the stored number counts from the UTC epoch.
    return QDateTime::fromMSecsSinceEpoch(valor.toLongLong());
}

QString texto_modo(ModoSesion modo)
{
    // These words are stored data, so they stay untranslated; the readers compare with "juego" and
    // take anything else as practice.
    return modo == ModoSesion::Juego ? QStringLiteral("juego") : QStringLiteral("practica");
}

// The language as the file stores it: a code, not a text.
QString texto_idioma(Idioma idioma)
{
    return idioma == Idioma::EN ? QStringLiteral("EN") : QStringLiteral("ES");
}

// The row of `columnas` at the query's position.
RespuestaGuardada respuesta_de(const QSqlQuery &q)
{
    // Column 10, the kind of error, is left out because RespuestaGuardada is filled without it;
    // recorrer reads it separately.
    RespuestaGuardada r;
    r.alumno = q.value(0).toString();
    r.momento = momento_de(q.value(1));
    r.modo = q.value(2).toString() == u"juego" ? ModoSesion::Juego : ModoSesion::Practica;
    r.idioma = q.value(3).toString() == u"EN" ? Idioma::EN : Idioma::ES;
    r.orden = q.value(4).toInt();
    r.palabras = q.value(5).toString();
    r.esperada = q.value(6).toString();
    r.escrita = q.value(7).toString();
    // Clamped so that the cast gives one of the three results even for a stray number: a stored 7
    // reads as 2, late.
    r.resultado = ResultadoRespuesta(std::clamp(q.value(8).toInt(), 0, 2));
    r.segundos = q.value(9).toDouble();
    r.sin_limite = q.value(11).toBool();
    return r;
}

// The aggregate mediana(x): the middle value of a group, or the mean of the
// two middle ones. SQLite has no median, and numbering the rows with a window
// to find the middle costs ten times more than one pass that keeps the values.
void mediana_paso(sqlite3_context *contexto, int, sqlite3_value **valores)
{
    // SQLite gives each group a zeroed block that it frees itself. It holds just a pointer, as a
    // vector needs its constructor and destructor run; null therefore means that no value has come
    // yet.
    auto **muestras = static_cast<std::vector<double> **>(
        sqlite3_aggregate_context(contexto, sizeof(std::vector<double> *)));
    if (muestras == nullptr) {
        sqlite3_result_error_nomem(contexto);
        return;
    }
    if (*muestras == nullptr)
        *muestras = new std::vector<double>;
    (*muestras)->push_back(sqlite3_value_double(valores[0]));
}

void mediana_final(sqlite3_context *contexto)
{
    // Size 0 asks for the existing block without creating one, so a group without rows gives null
    // here and the median is NULL.
    auto **muestras = static_cast<std::vector<double> **>(sqlite3_aggregate_context(contexto, 0));
    if (muestras == nullptr || *muestras == nullptr) {
        sqlite3_result_null(contexto);
        return;
    }
    // Takes ownership, so the vector is freed on leaving; SQLite frees only the block that held
    // the pointer.
    std::unique_ptr<std::vector<double>> v(*muestras);
    const auto medio = v->begin() + std::ptrdiff_t(v->size() / 2);
    // Puts the middle value in its sorted place with none greater before it, without sorting the
    // rest. For 9, 1, 3, 2 the middle is index 2, value 3; the greatest before it is 2, so the
    // median is 2.5.
    std::nth_element(v->begin(), medio, v->end());
    double mediana = *medio;
    if (v->size() % 2 == 0)
        mediana = (mediana + *std::max_element(v->begin(), medio)) / 2;
    sqlite3_result_double(contexto, mediana);
}

// Qt's SQLite driver hands out its connection, on which the aggregate is added.
bool agregar_mediana(const QSqlDatabase &db)
{
    const QVariant manejador = db.driver()->handle();
    // The variant's bytes are read as an sqlite3 pointer below, which is valid only if the driver
    // really stored that type.
    if (qstrcmp(manejador.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *conexion = *static_cast<sqlite3 *const *>(manejador.constData());
    return conexion != nullptr
           && sqlite3_create_function_v2(conexion, "mediana", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                         nullptr, nullptr, mediana_paso, mediana_final, nullptr)
                  == SQLITE_OK;
}

// The answers of the sessions shown: those of a hidden session count nowhere
// in the progress tab.
const QString sin_ocultas = QStringLiteral(
    " AND (sesion IS NULL OR sesion NOT IN (SELECT id FROM sesiones WHERE oculta <> 0))");

// Builds the grouped query shared by por_sesion and por_orden, which read its columns by position:
// 0 group, 1 first moment, 2 last moment, 3 answers, 4 right ones, 5 median seconds. A comparison
// is 1 or 0 in SQLite, so SUM(resultado = 0) counts the right answers. The arguments go into the
// SQL as text: they have to be fixed fragments, and values are bound by the caller.
QString consulta_por_grupo(const QString &grupo, const QString &filtro, const QString &orden)
{
    return QStringLiteral("SELECT %1, MIN(momento), MAX(momento), COUNT(*), SUM(resultado = 0),"
                          " mediana(segundos) FROM respuestas WHERE alumno = :alumno %2 %4"
                          " GROUP BY %1 ORDER BY %3")
        .arg(grupo, filtro, orden, sin_ocultas);
}

} // namespace


Historial::Historial(const QString &ruta)
    : m_ruta(ruta)
{
    // Qt finds connections by name, and adding one under a name in use replaces the old one; the
    // counter gives each object its own name, also when objects are created in several threads.
    static std::atomic<int> contador{0};
    m_conexion = QStringLiteral("historial-%1").arg(++contador);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_conexion);
    db.setDatabaseName(ruta);
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    if (!db.open()) {
        fallar(db.lastError().text());
        return;
    }
    // The aggregate belongs to the connection, not to the file, so it is added at each opening.
    if (!agregar_mediana(db)) {
        fallar(QStringLiteral("sqlite3_create_function mediana"));
        return;
    }
    m_disponible = migrar();
    if (m_disponible) {
        // Prepared after migrar(), because the statement names a table and columns that the steps
        // create. It is kept for the object's life, which spares parsing the SQL for each answer.
        m_insertar.emplace(db);
        m_insertar->prepare(QStringLiteral("INSERT INTO respuestas (sesion, %1)"
                                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                .arg(columnas));
    }
}

Historial::~Historial()
{
    // The order matters: the prepared statement goes first, then the inner block ends so that `db`
    // is gone, and only then is the connection removed. Qt warns about a connection still in use
    // when a query or a handle outlives it.
    m_insertar.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_conexion, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_conexion);
}

// Keeps the first failure, usually the cause of later ones, and returns false so that callers can
// return its result directly. An empty detail becomes "?", because an empty `m_fallo` means that
// nothing has failed.
bool Historial::fallar(const QString &detalle)
{
    if (m_fallo.isEmpty())
        m_fallo = detalle.isEmpty() ? QStringLiteral("?") : detalle;
    return false;
}

bool Historial::ejecutar(QSqlQuery &consulta)
{
    // A failure here leaves `m_disponible` as it is, so later calls still try.
    return consulta.exec() || fallar(consulta.lastError().text());
}

bool Historial::disponible() const
{
    return m_disponible;
}

QString Historial::tomar_aviso()
{
    // The flag is set only when there is something to tell, so a failure that comes after earlier
    // empty calls is still reported.
    if (m_fallo.isEmpty() || m_aviso_dado)
        return {};
    m_aviso_dado = true;
    return QCoreApplication::translate(
               "Historial", "No se puede guardar el historial de respuestas (%1). La práctica sigue sin él.")
        .arg(m_fallo);
}

// Sets up the connection and runs the schema steps the file lacks, going by the version number
// SQLite keeps in user_version, which is 0 in a new file.
bool Historial::migrar()
{
    QSqlDatabase db = QSqlDatabase::database(m_conexion, false);
    QSqlQuery q(db);
    // WAL keeps every committed answer through a kill; NORMAL syncs at checkpoints only.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL"))
        || !q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))
        // The progress tab reads every answer of the pupil through the
        // indexes: keep them in memory between refreshes.
        || !q.exec(QStringLiteral("PRAGMA cache_size = -32768"))
        || !q.exec(QStringLiteral("PRAGMA mmap_size = 268435456"))
        || !q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return fallar(q.lastError().text());
    const int version = q.value(0).toInt();
    const QList<QStringList> &pasos = pasos_esquema();
    // A file with more steps than this list has was written with a schema unknown here, so it is
    // refused and left unmigrated.
    if (version > pasos.size())
        return fallar(QStringLiteral("user_version %1 > %2").arg(version).arg(pasos.size()));
    // Each step has its own transaction. A file at version 1 runs pasos[1] and pasos[2] and ends
    // at 3; if the last one fails, it stays at 2 and the next opening resumes there.
    for (int v = version; v < pasos.size(); ++v) {
        if (!db.transaction())
            return fallar(db.lastError().text());
        bool bien = true;
        // After a failure the remaining statements are skipped, so `q` still holds the error of
        // the one that failed.
        for (const QString &sentencia : pasos.at(v))
            bien = bien && q.exec(sentencia);
        // Written in the same transaction as the step, so the number and the tables cannot
        // disagree after a rollback.
        bien = bien && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
        if (!bien) {
            const QString detalle = q.lastError().text();
            db.rollback();
            return fallar(detalle);
        }
        if (!db.commit())
            return fallar(db.lastError().text());
    }
    return true;
}

// Returns the new row's id, to be handed to registrar() and cerrar_sesion(); until the latter
// runs, the end and the totals stay NULL.
std::optional<qint64> Historial::abrir_sesion(const QString &alumno, const QDateTime &inicio,
                                              ModoSesion modo, Idioma idioma)
{
    if (!m_disponible)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    q.prepare(QStringLiteral(
        "INSERT INTO sesiones (alumno, inicio, modo, idioma) VALUES (?, ?, ?, ?)"));
    q.addBindValue(alumno);
    q.addBindValue(valor_momento(inicio));
    q.addBindValue(texto_modo(modo));
    q.addBindValue(texto_idioma(idioma));
    if (!ejecutar(q))
        return std::nullopt;
    return q.lastInsertId().toLongLong();
}

bool Historial::cerrar_sesion(qint64 sesion, const QDateTime &fin, int aciertos, int errados,
                              int jugados)
{
    if (!m_disponible)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    q.prepare(QStringLiteral(
        "UPDATE sesiones SET fin = ?, aciertos = ?, errados = ?, jugados = ? WHERE id = ?"));
    q.addBindValue(valor_momento(fin));
    q.addBindValue(aciertos);
    q.addBindValue(errados);
    q.addBindValue(jugados);
    q.addBindValue(sesion);
    return ejecutar(q);
}

// Stores one answer, with its kind of error worked out here rather than taken from the caller.
// Without a session the answer is still kept, with a NULL session.
bool Historial::registrar(std::optional<qint64> sesion, const RespuestaGuardada &r)
{
    if (!m_disponible)
        return false;
    const TipoError tipo = r.resultado == ResultadoRespuesta::acierto
                               ? TipoError::Ninguno
                               : clasificar_error(r.esperada, r.escrita,
                                                  r.resultado == ResultadoRespuesta::tarde, r.idioma);
    // `m_insertar` has a value only when the history is available, which the check above ensures.
    QSqlQuery &q = *m_insertar;
    q.bindValue(0, sesion ? QVariant(*sesion) : QVariant());
    q.bindValue(1, r.alumno);
    q.bindValue(2, valor_momento(r.momento));
    q.bindValue(3, texto_modo(r.modo));
    q.bindValue(4, texto_idioma(r.idioma));
    q.bindValue(5, r.orden);
    // A null text would go in as NULL: an empty box is an empty text.
    const auto texto = [](const QString &t) { return t.isNull() ? QStringLiteral("") : t; };
    q.bindValue(6, texto(r.palabras));
    q.bindValue(7, texto(r.esperada));
    q.bindValue(8, texto(r.escrita));
    q.bindValue(9, int(r.resultado));
    q.bindValue(10, r.segundos);
    q.bindValue(11, codigo_tipo_error(tipo));
    q.bindValue(12, r.sin_limite ? 1 : 0);
    // Outside an explicit transaction each INSERT is a transaction of its own.
    const bool bien = ejecutar(q);
    // The statement is reused for the next answer; finish() ends this run but keeps it prepared.
    q.finish();
    return bien;
}

// One point per session, oldest first, limited to one order of magnitude when `orden` is given.
QList<PuntoSesion> Historial::por_sesion(const QString &alumno, std::optional<int> orden)
{
    QList<PuntoSesion> puntos;
    if (!m_disponible)
        return puntos;
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    q.setForwardOnly(true);
    // The "2" sorts by the second result column, the session's first moment.
    q.prepare(consulta_por_grupo(QStringLiteral("sesion"),
                                 orden ? QStringLiteral("AND orden = :orden") : QString(),
                                 QStringLiteral("2")));
    q.bindValue(QStringLiteral(":alumno"), alumno);
    // The placeholder exists only when the filter was added, so it is bound under the same
    // condition.
    if (orden)
        q.bindValue(QStringLiteral(":orden"), *orden);
    if (!ejecutar(q))
        return puntos;
    while (q.next()) {
        puntos.append({q.value(0).toLongLong(), momento_de(q.value(1)), q.value(3).toInt(),
                       q.value(4).toInt(), q.value(5).toDouble()});
    }
    return puntos;
}

QList<FilaOrden> Historial::por_orden(const QString &alumno)
{
    QList<FilaOrden> filas;
    if (!m_disponible)
        return filas;
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    q.setForwardOnly(true);
    q.prepare(consulta_por_grupo(QStringLiteral("orden"), QString(), QStringLiteral("orden")));
    q.bindValue(QStringLiteral(":alumno"), alumno);
    if (!ejecutar(q))
        return filas;
    // Column 2, the last moment, tells when the order was last practised.
    while (q.next()) {
        filas.append({q.value(0).toInt(), q.value(3).toInt(), q.value(4).toInt(),
                      q.value(5).toDouble(), momento_de(q.value(2))});
    }
    return filas;
}

qint64 Historial::total_respuestas(const QString &alumno)
{
    if (!m_disponible)
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    // Hidden sessions are left out, so this can be less than the number of rows recorrer visits.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM respuestas WHERE alumno = ?") + sin_ocultas);
    q.addBindValue(alumno);
    if (!ejecutar(q) || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

QList<ErrorFrecuente> Historial::errores_frecuentes(const QString &alumno, int cuantos)
{
    QList<ErrorFrecuente> errores;
    if (!m_disponible)
        return errores;
    QSqlDatabase db = QSqlDatabase::database(m_conexion, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // MAX(id) picks the newest answer of each kind as its example. Kinds with equal counts are
    // sorted by their code, so the list does not change between calls.
    q.prepare(QStringLiteral("SELECT tipo_error, COUNT(*) AS veces, MAX(id) FROM respuestas"
                             " WHERE alumno = ? AND tipo_error <> ''%1"
                             " GROUP BY tipo_error ORDER BY veces DESC, tipo_error LIMIT ?")
                  .arg(sin_ocultas));
    q.addBindValue(alumno);
    q.addBindValue(cuantos);
    if (!ejecutar(q))
        return errores;
    // Runs parallel to `errores`: the id at position i belongs to the kind at position i.
    QList<qint64> ejemplos;
    while (q.next()) {
        errores.append({tipo_error_de_codigo(q.value(0).toString()), q.value(1).toInt(), {}});
        ejemplos.append(q.value(2).toLongLong());
    }
    QSqlQuery fila(db);
    fila.prepare(QStringLiteral("SELECT %1 FROM respuestas WHERE id = ?").arg(columnas));
    for (qsizetype i = 0; i < errores.size(); ++i) {
        fila.addBindValue(ejemplos.at(i));
        // If the row cannot be read, the kind and its count stay in the list with a default
        // example.
        if (ejecutar(fila) && fila.next())
            errores[i].ejemplo = respuesta_de(fila);
    }
    return errores;
}

QList<FilaSesion> Historial::sesiones(const QString &alumno)
{
    QList<FilaSesion> filas;
    if (!m_disponible)
        return filas;
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    q.setForwardOnly(true);
    // Unlike the other groupings, this one includes hidden sessions and reports the flag, so that
    // they can be shown again. The LEFT JOIN keeps answers without a session; GROUP BY gathers
    // them in one row, where COALESCE takes the mode from the answers and 0 as the flag.
    q.prepare(QStringLiteral(
        "SELECT r.sesion, MIN(r.momento), COUNT(*), SUM(r.resultado = 0), mediana(r.segundos),"
        " COALESCE(MAX(s.modo), MAX(r.modo)), MAX(COALESCE(s.oculta, 0)), group_concat(DISTINCT r.orden)"
        " FROM respuestas r LEFT JOIN sesiones s ON s.id = r.sesion"
        " WHERE r.alumno = ? GROUP BY r.sesion ORDER BY 2"));
    q.addBindValue(alumno);
    if (!ejecutar(q))
        return filas;
    while (q.next()) {
        FilaSesion f;
        f.sesion = q.value(0).isNull() ? std::nullopt : std::optional<qint64>(q.value(0).toLongLong());
        // Counts the rows already added, so numbers run from 1 by first moment, and hiding a
        // session does not renumber the others.
        f.numero = int(filas.size()) + 1;
        f.inicio = momento_de(q.value(1));
        f.respuestas = q.value(2).toInt();
        f.aciertos = q.value(3).toInt();
        f.mediana_segundos = q.value(4).toDouble();
        f.modo = q.value(5).toString() == u"juego" ? ModoSesion::Juego : ModoSesion::Practica;
        f.oculta = q.value(6).toBool();
        for (const QString &orden : q.value(7).toString().split(u',', Qt::SkipEmptyParts))
            f.ordenes.append(orden.toInt());
        // group_concat promises no order: "7,2" becomes 2, 7.
        std::sort(f.ordenes.begin(), f.ordenes.end());
        filas.append(f);
    }
    return filas;
}

bool Historial::ocultar_sesion(qint64 sesion, bool oculta)
{
    if (!m_disponible)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    q.prepare(QStringLiteral("UPDATE sesiones SET oculta = ? WHERE id = ?"));
    q.addBindValue(oculta ? 1 : 0);
    q.addBindValue(sesion);
    // An unknown id runs without an error but changes no row, which also gives false.
    return ejecutar(q) && q.numRowsAffected() == 1;
}

// Hands over the pupil's answers in the order they were stored, hidden sessions included. `cada`
// can stop the walk by returning false, and the result is then false, just as when the query
// fails.
bool Historial::recorrer(const QString &alumno,
                         const std::function<bool(const RespuestaGuardada &, TipoError)> &cada)
{
    if (!m_disponible)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM respuestas WHERE alumno = ? ORDER BY id").arg(columnas));
    q.addBindValue(alumno);
    if (!ejecutar(q))
        return false;
    while (q.next()) {
        if (!cada(respuesta_de(q), tipo_error_de_codigo(q.value(10).toString())))
            return false;
    }
    return true;
}
