#pragma once

#include "service/almacen.h"
#include "service/servidor_http.h"
#include "service/sitio.h"

#include <QByteArray>
#include <QMap>
#include <QSslCertificate>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <optional>

// The results service started for a test: a SQLite store in a throw-away
// folder, the site with a clock the test sets, and the real HTTP server on a
// free loopback port.
class ServicioPrueba
{
public:
    explicit ServicioPrueba(OpcionesServidor opciones = sin_registro());
    // On this store (a PostgreSQL database, or a folder another service shares).
    explicit ServicioPrueba(Almacen almacen, OpcionesServidor opciones = sin_registro());
    ~ServicioPrueba();

    static OpcionesServidor sin_registro();

    bool iniciado() const { return m_iniciado; }
    quint16 puerto() const { return m_servidor->puerto(); }
    // A second server on a free port speaking HTTPS with this PEM pair; the
    // teachers' pages then go over it only.
    bool iniciar_https(const QByteArray &certificado, const QByteArray &clave);
    quint16 puerto_https() const { return m_servidor_https ? m_servidor_https->puerto() : 0; }
    // The store, with every upload answered so far in it.
    Almacen &almacen()
    {
        m_sitio->vaciar();
        return m_almacen;
    }
    Sitio &sitio() { return *m_sitio; }
    // The folder of the SQLite store when the service made its own.
    QString carpeta() const { return m_carpeta.path(); }
    // Milliseconds since the epoch the site reads as "now".
    void fijar_ahora(qint64 ahora) { m_ahora = ahora; }

private:
    ServicioPrueba(std::optional<Almacen> almacen, OpcionesServidor opciones);

    QTemporaryDir m_carpeta;
    Almacen m_almacen;
    std::atomic<qint64> m_ahora;
    std::unique_ptr<Sitio> m_sitio;
    std::unique_ptr<ServidorHttp> m_servidor;
    std::unique_ptr<ServidorHttp> m_servidor_https;
    bool m_iniciado = false;
};

struct RespuestaPrueba {
    int estado = 0;  // 0: no answer (connection closed)
    QMap<QByteArray, QByteArray> cabeceras;  // names in lower case
    QByteArray cuerpo;
    QString texto() const { return QString::fromUtf8(cuerpo); }
};

// Sends the bytes as they stand to 127.0.0.1:puerto and reads the answer up
// to the close (the request should ask for it).
RespuestaPrueba enviar_bytes(quint16 puerto, const QByteArray &bytes);

// One request with "Connection: close"; `extra` are whole header lines.
RespuestaPrueba pedir(quint16 puerto, const QByteArray &metodo, const QByteArray &ruta,
                      const QList<QByteArray> &extra = {}, const QByteArray &cuerpo = {});
// The same over HTTPS, trusting only `autoridad` and checking the name 127.0.0.1.
RespuestaPrueba pedir_https(quint16 puerto, const QSslCertificate &autoridad, const QByteArray &metodo,
                            const QByteArray &ruta, const QList<QByteArray> &extra = {},
                            const QByteArray &cuerpo = {});

// The query of an upload like the window's, with these values (already
// percent-encoded where needed).
QByteArray consulta_subida(const QByteArray &usuario, const QByteArray &colegio = "Andes",
                           const QByteArray &curso = "5B", const QByteArray &correctas = "4",
                           const QByteArray &erradas = "1", const QByteArray &puntuacion = "300",
                           const QByteArray &area = "Texto%20a%20cifras");

// The store the tests of the store run on: a SQLite file in a fresh folder
// for each test or, run with CIFRABEL_MOTOR=postgres inside pg_virtualenv
// (which exports PGHOST, PGUSER, PGPASSWORD...), that cluster's database,
// emptied before each test. CTest sets CIFRABEL_MOTOR=sin-postgres where
// PostgreSQL is not installed.
class MotorPrueba
{
public:
    MotorPrueba();

    // PostgreSQL was asked for and is not installed: the run skips.
    bool sin_postgres() const { return m_sin_postgres; }
    // False when PostgreSQL was asked for outside pg_virtualenv.
    bool listo() const;
    bool postgres() const { return m_postgres; }
    // Before each test: a fresh folder and an empty database. False, with
    // the reason, if the database cannot be emptied.
    bool preparar(QString *error);
    // A store on this engine, its migrations run or not yet.
    Almacen almacen() const;
    Almacen sin_abrir() const;
    // This test's folder (the SQLite store's, and the waiting uploads').
    const QTemporaryDir &carpeta() const { return *m_carpeta; }

private:
    bool m_sin_postgres = false;
    bool m_postgres = false;
    std::unique_ptr<QTemporaryDir> m_carpeta;
};
