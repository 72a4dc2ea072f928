#pragma once

#include "service/subida.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

// One upload as it arrived: when, and from which address. The receipt is a
// random text given when it arrives and stored with its row, where it is
// unique: storing the same upload again (a replay after a crash, a commit
// whose answer was lost with the connection) leaves one row.
struct SubidaRecibida {
    Subida subida;
    qint64 recibida = 0;  // milliseconds since the epoch, UTC
    QString direccion;
    QString recibo;       // empty: none (stored as NULL)
};

// One stored upload, as the pages read it back.
struct Sesion {
    qint64 recibida = 0;  // milliseconds since the epoch, UTC
    Subida subida;
    qint64 id = 0;        // the store's key: ties of time are broken by it
};

// From `desde` up to, not including, `hasta` (milliseconds since the epoch).
struct Periodo {
    qint64 desde = std::numeric_limits<qint64>::min();
    qint64 hasta = std::numeric_limits<qint64>::max();
};

// A pupil's line in the table of positions.
struct Posicion {
    QString colegio;
    QString curso;
    QString usuario;
    qint64 mejor = 0;    // best score, hundredths
    qint64 ultima = 0;   // latest score, hundredths
    qint64 sesiones = 0;
    qint64 ultima_vez = 0;
};

struct Grupo {
    QString colegio;
    QString curso;
};

// One pupil's sessions of a course within a period, added up.
struct AlumnoSemana {
    QString usuario;
    qint64 sesiones = 0;
    qint64 correctas = 0;
    qint64 erradas = 0;
    qint64 ultima_vez = 0;
};

// The uploads carry the language practised, not the order of magnitude, so
// the finest split of precision the service knows is by language.
struct PrecisionIdioma {
    numwords::Idioma idioma = numwords::Idioma::ES;
    qint64 correctas = 0;
    qint64 erradas = 0;
};

struct Docente {
    QString nombre;
    QString colegio;  // empty: every school
};

// The rows of a statement the database answered and refused (a value it
// cannot hold, a constraint): storing them again would fail again.
struct FilasRechazadas : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A write that waited for the database longer than it may (a lock another
// process holds, a server that does not answer).
struct PlazoVencido : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A database the service must not run on (not UTF-8): said at once, never
// waited out.
struct AlmacenImpropio : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the service keeps the uploads, the teachers and their log-ins: one
// SQLite file in WAL mode, or a PostgreSQL database that several service
// machines share. A commit returns only once it is on the disk: SQLite with
// synchronous=FULL, PostgreSQL with synchronous_commit=on. Both have the same schema, brought up to date by the same
// migrations when the store opens, and every statement is parameterised.
// Each thread that calls in gets its own connection, opened at its first call.
class Almacen
{
public:
    // A SQLite file "cifrabel-servicio.sqlite" in `carpeta` (made if missing).
    static Almacen sqlite(const QString &carpeta);
    // A PostgreSQL database given by a libpq connection string
    // ("host=… dbname=…"); the PG* environment fills in what it leaves out.
    static Almacen postgres(const QString &conexion);

    Almacen(Almacen &&) noexcept;
    Almacen &operator=(Almacen &&) noexcept;
    ~Almacen();

    // Opens the calling thread's connection and applies the migrations that
    // are missing. Throws std::runtime_error with the database's message,
    // AlmacenImpropio for a PostgreSQL database whose encoding is not UTF8.
    // A SQLite file deleted or replaced since it was opened is opened again
    // (made anew if it is gone), on every thread's next call.
    void abrir();
    // The SQLite file is no longer the one opened: deleted, or another file
    // put in its place. Always false for PostgreSQL.
    bool archivo_cambiado() const;

    // How long a write may wait for the database (a lock another process
    // holds, a server that does not answer) before it fails.
    static constexpr int plazo_escritura_ms = 2000;

    // Stores one upload with the time it arrived and the sender's address.
    void guardar(const Subida &subida, qint64 recibida, const QString &direccion);
    // Stores several in one transaction: all or none. An upload whose
    // receipt is already stored is skipped. On a failure the connection is
    // closed, so the next call opens a new one (after a restart of
    // PostgreSQL), and std::runtime_error is thrown: FilasRechazadas when
    // the database refused the rows themselves. A deleted or replaced SQLite
    // file fails every write until abrir().
    void guardar(const QList<SubidaRecibida> &lote);
    // Whether the database answers at all; throws std::runtime_error if not.
    void probar();

    // The pupil's latest `limite` sessions, oldest first, and how many there are.
    QList<Sesion> sesiones(const QString &usuario, int limite, qint64 *total = nullptr);
    // At most `limite` sessions of one school and course in the period,
    // oldest first, after `despues` when given (the last one read): a course
    // of any size is read piece by piece, each piece found by the index.
    QList<Sesion> sesiones_grupo(const Grupo &grupo, const Periodo &periodo, const Sesion *despues, int limite);
    // Best and latest score of each pupil, by school and course.
    QList<Posicion> posiciones();
    // Changes whenever an upload is stored, here or on another machine.
    qint64 version();
    // The schools and courses that have uploads, of one school when given;
    // at most `limite`, and how many there are.
    QList<Grupo> grupos(const QString &colegio = {}, int limite = std::numeric_limits<int>::max(),
                        qint64 *total = nullptr);
    qint64 cuantas_subidas();

    // The teacher's view of one course in a period, each list bounded.
    // The pupils who practised, by address, from the `desde`-th on.
    QList<AlumnoSemana> alumnos_en(const Grupo &grupo, const Periodo &periodo, int desde, int limite,
                                   qint64 *total = nullptr);
    // The pupils of the course seen before the period but not in it.
    QStringList sin_practicar(const Grupo &grupo, const Periodo &periodo, int limite, qint64 *total = nullptr);
    QList<PrecisionIdioma> precision_por_idioma(const Grupo &grupo, const Periodo &periodo);
    // For each pupil who practised in the period: their latest `cuantas`
    // sessions up to its end, oldest first, one pupil at a time.
    void ultimas_de_cada_alumno(const Grupo &grupo, const Periodo &periodo, int cuantas,
                                const std::function<void(const QString &, const QList<Subida> &)> &alumno);

    // A secret of the service (the pseudonyms'): the first machine to ask
    // stores `nuevo`; every later call, on any machine, gets what it stored.
    QByteArray secreto(const QString &nombre, const QByteArray &nuevo);
    // The address an upload came from (the tests check it is kept).
    QString direccion_de_ultima(const QString &usuario);

    // Teachers: the password is stored only as its crypto_pwhash string.
    // A new password closes the teacher's open log-ins.
    void guardar_docente(const Docente &docente, const QByteArray &hash);
    // A new password for `nombre`; the schools they see change only when
    // `colegio` is given (empty: every school). Returns the teacher as
    // stored, or nullopt for a name not stored yet with no `colegio` given.
    std::optional<Docente> cambiar_docente(const QString &nombre, const QByteArray &hash,
                                           const std::optional<QString> &colegio);
    std::optional<QByteArray> hash_de(const QString &nombre, Docente *docente = nullptr);
    // Log-ins, kept by the hash of their cookie so that a copy of the
    // database opens no session. Opening one drops those expired by `ahora`.
    void abrir_entrada(const QByteArray &hash_ficha, const QString &nombre, qint64 caduca, qint64 ahora);
    std::optional<Docente> docente_de_entrada(const QByteArray &hash_ficha, qint64 ahora);
    void cerrar_entrada(const QByteArray &hash_ficha);

    QString motor() const;
    // The folder of the SQLite file; empty for PostgreSQL.
    QString carpeta() const;

private:
    Almacen(QString driver, QString destino);
    QSqlDatabase conexion();
    QSqlQuery &preparar_insercion(QSqlDatabase db, int filas);

    // Shared by every thread's connection, and by the moves of the object.
    struct Compartido {
        std::atomic<quint64> generacion{0};  // raised when the file is opened anew
        std::atomic<bool> con_identidad{false};
        std::atomic<quint64> dispositivo{0};
        std::atomic<quint64> inodo{0};
    };

    QString m_driver;
    QString m_destino;
    QString m_prefijo;
    std::shared_ptr<Compartido> m_compartido;
};
