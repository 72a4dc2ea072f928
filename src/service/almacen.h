#pragma once

#include "service/subida.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <optional>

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

struct Docente {
    QString nombre;
    QString colegio;  // empty: every school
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
    // are missing. Throws std::runtime_error with the database's message.
    void abrir();

    // Stores one upload with the time it arrived and the sender's address.
    void guardar(const Subida &subida, qint64 recibida, const QString &direccion);
    // Stores several in one transaction: all or none. An upload whose
    // receipt is already stored is skipped. On a failure the connection is
    // closed, so the next call opens a new one (after a restart of
    // PostgreSQL), and std::runtime_error is thrown.
    void guardar(const QList<SubidaRecibida> &lote);
    // Whether the database answers at all; throws std::runtime_error if not.
    void probar();

    // The pupil's latest `limite` sessions, oldest first, and how many there are.
    QList<Sesion> sesiones(const QString &usuario, int limite, qint64 *total = nullptr);
    // Every session of one school and course since `desde`, oldest first.
    QList<Sesion> sesiones_grupo(const Grupo &grupo, qint64 desde);
    // Best and latest score of each pupil, by school and course.
    QList<Posicion> posiciones();
    // The schools and courses that have uploads, of one school when given.
    QList<Grupo> grupos(const QString &colegio = {});
    qint64 cuantas_subidas();
    // The address an upload came from (the tests check it is kept).
    QString direccion_de_ultima(const QString &usuario);

    // Teachers: the password is stored only as its crypto_pwhash string.
    void guardar_docente(const Docente &docente, const QByteArray &hash);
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

    QString m_driver;
    QString m_destino;
    QString m_prefijo;
};
