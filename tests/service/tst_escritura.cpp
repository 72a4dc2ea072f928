#include "service/credenciales.h"
#include "service/espera_en_disco.h"
#include "service/sitio.h"
#include "servicio_prueba.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <functional>

// The uploads' way to the store when the store misbehaves, on SQLite and
// (run with CIFRABEL_MOTOR=postgres inside pg_virtualenv) on PostgreSQL: a
// row the database refuses, a waiting file with damaged lines or a failing
// disk, a SQLite file deleted or replaced under the service, a database
// that holds a lock or stops answering, an export read while the store
// hangs, and a database in the wrong encoding.
class TstEscritura : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fila_rechazada();
    void lineas_ilegibles();
    void vaciado_que_falla();
    void archivo_borrado_o_sustituido_data();
    void archivo_borrado_o_sustituido();
    void base_bloqueada();
    void base_que_no_contesta();
    void exportacion_con_la_base_bloqueada();
    void codificacion_de_la_base();

private:
    // A connection of its own to the test's store, as another process's.
    QSqlDatabase aparte();
    QString archivo(const char *nombre) const { return m_motor.carpeta().filePath(QLatin1String(nombre)); }

    MotorPrueba m_motor;
};

namespace {

Peticion peticion(const QByteArray &ruta, const QByteArray &consulta = {})
{
    Peticion p;
    p.metodo = "GET";
    p.ruta = ruta;
    p.consulta = consulta;
    p.direccion = QHostAddress::LocalHost;
    return p;
}

// Polls until it holds, at most `ms`.
bool llega(const std::function<bool()> &condicion, int ms = 10000)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

SubidaRecibida recibida(const QString &usuario, const QString &comentario = QStringLiteral("Bien"))
{
    SubidaRecibida r;
    r.subida.usuario = usuario;
    r.subida.colegio = QStringLiteral("Andes");
    r.subida.curso = QStringLiteral("5B");
    r.subida.comentario = comentario;
    r.recibida = 1765000000000;
    r.direccion = QStringLiteral("127.0.0.1");
    r.recibo = QStringLiteral("recibo-") + usuario;
    return r;
}

QStringList lineas_de(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

bool borrar_almacen(const QString &carpeta)
{
    bool todo = true;
    for (const char *sufijo : {"", "-wal", "-shm"})
        todo = QFile::remove(carpeta + QStringLiteral("/cifrabel-servicio.sqlite") + QLatin1String(sufijo)) && todo;
    return todo;
}

} // namespace

void TstEscritura::initTestCase()
{
    if (m_motor.sin_postgres())
        QSKIP("PostgreSQL is not installed (pg_virtualenv from postgresql-common not found)");
    QVERIFY2(m_motor.listo(), "CIFRABEL_MOTOR=postgres runs inside pg_virtualenv");
}

void TstEscritura::init()
{
    QString error;
    QVERIFY2(m_motor.preparar(&error), qPrintable(error));
    QSqlDatabase::removeDatabase(QStringLiteral("aparte"));
}

QSqlDatabase TstEscritura::aparte()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(m_motor.postgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                QStringLiteral("aparte"));
    if (!m_motor.postgres())
        db.setDatabaseName(archivo("cifrabel-servicio.sqlite"));
    db.open();
    return db;
}

// A row the database refuses is set aside with the reason; it never holds
// up the uploads that waited with it, nor those after it.
void TstEscritura::fila_rechazada()
{
    Almacen almacen = m_motor.almacen();
    {
        QSqlDatabase db = aparte();
        QSqlQuery q(db);
        QVERIFY2(q.exec(m_motor.postgres()
                            ? QStringLiteral("ALTER TABLE subidas ADD CONSTRAINT rechazo CHECK (comentario <> 'rechazar')")
                            : QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON subidas WHEN NEW.comentario = 'rechazar'"
                                             " BEGIN SELECT RAISE(ABORT, 'rechazada'); END")),
                 qPrintable(q.lastError().text()));
        db.close();
    }
    {
        EsperaEnDisco espera(m_motor.carpeta().path());
        espera.anadir({recibida("uno"), recibida("mala", "rechazar"), recibida("dos")});
    }
    Sitio sitio(almacen, {}, m_motor.carpeta().path());
    QVERIFY(llega([&] { return sitio.atender(peticion("/salud")).estado == 204; }));
    QCOMPARE(sitio.atender(peticion("/prac/insertar_prueba.php", consulta_subida("otra").replace("Bien", "rechazar"))).estado,
             200);
    QCOMPARE(sitio.atender(peticion("/prac/insertar_prueba.php", consulta_subida("tres"))).estado, 200);
    sitio.vaciar();
    QCOMPARE(sitio.atender(peticion("/salud")).estado, 204);
    QCOMPARE(almacen.cuantas_subidas(), 3);
    const QStringList apartadas = lineas_de(archivo("cifrabel-servicio.rechazadas"));
    QCOMPARE(apartadas.size(), 2);
    for (const QString &linea : apartadas)
        QVERIFY2(linea.contains("\"comentario\":\"rechazar\"") && linea.contains("\"motivo\":"), qPrintable(linea));
}

// A line of the waiting file that cannot be read is set aside, not
// dropped, and a record glued behind a torn fragment is stored.
void TstEscritura::lineas_ilegibles()
{
    const QByteArray pegada = "{\"colegio\":\"An" + linea_de_subida(recibida("pegada"));
    {
        QFile f(archivo("cifrabel-servicio.espera"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(linea_de_subida(recibida("entera")) + pegada + "no es una subida\n");
    }
    Almacen almacen = m_motor.almacen();
    Sitio sitio(almacen, {}, m_motor.carpeta().path());
    QVERIFY(llega([&] { return sitio.atender(peticion("/salud")).estado == 204; }));
    QCOMPARE(almacen.cuantas_subidas(), 2);
    QCOMPARE(almacen.direccion_de_ultima(QStringLiteral("pegada")), QStringLiteral("127.0.0.1"));
    QCOMPARE(lineas_de(archivo("cifrabel-servicio.espera-ilegible")),
             (QStringList{QString::fromUtf8(pegada.chopped(1)), "no es una subida"}));
    QCOMPARE(QFileInfo(archivo("cifrabel-servicio.espera")).size(), 0);
}

// The file is emptied only once its lines are committed, and a failure
// while emptying it loses nothing that comes after.
void TstEscritura::vaciado_que_falla()
{
    // The sync after the first emptying fails.
    bool vaciado = false;
    int fallos = 1;
    EsperaEnDisco::Disco disco;
    disco.truncar = [&](int fd, off_t largo) {
        vaciado = largo == 0;
        return ::ftruncate(fd, largo);
    };
    disco.sincronizar = [&](int fd) {
        if (std::exchange(vaciado, false) && fallos-- > 0) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    };
    EsperaEnDisco espera(m_motor.carpeta().path(), disco);
    QStringList guardadas;
    const auto guardar = [&](const QList<SubidaRecibida> &lote) {
        for (const SubidaRecibida &r : lote)
            guardadas << r.subida.usuario;
    };
    espera.anadir({recibida("uno")});
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, espera.devolver(guardar, 100));
    espera.anadir({recibida("dos")});
    QCOMPARE(espera.cuantas(), 1);
    QVERIFY(espera.devolver(guardar, 100));
    QCOMPARE(guardadas, (QStringList{"uno", "dos"}));
    QCOMPARE(espera.cuantas(), 0);
}

void TstEscritura::archivo_borrado_o_sustituido_data()
{
    QTest::addColumn<bool>("sustituido");
    QTest::addRow("deleted") << false;
    QTest::addRow("replaced by another store") << true;
}

// The SQLite file deleted or replaced while the service runs: the uploads
// after it are not committed to the lost file but kept, and stored in the
// file that is there now (made anew if none is).
void TstEscritura::archivo_borrado_o_sustituido()
{
    QFETCH(bool, sustituido);
    if (m_motor.postgres())
        QSKIP("a SQLite file");
    ServicioPrueba s;
    QVERIFY(s.iniciado());
    const auto subir = [&](const QByteArray &usuario) {
        return pedir(s.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida(usuario)).estado;
    };
    QCOMPARE(subir("antes"), 200);
    s.almacen();
    if (sustituido) {
        QTemporaryDir otra;
        {
            Almacen copia = Almacen::sqlite(otra.path());
            copia.abrir();
            copia.guardar({recibida("de-la-copia")});
        }
        QCOMPARE(::rename(QFile::encodeName(otra.filePath("cifrabel-servicio.sqlite")).constData(),
                          QFile::encodeName(s.carpeta() + "/cifrabel-servicio.sqlite").constData()),
                 0);
    } else {
        QVERIFY(borrar_almacen(s.carpeta()));
    }
    QCOMPARE(subir("despues"), 200);
    QVERIFY(llega([&] { return pedir(s.puerto(), "GET", "/salud").estado == 204; }));
    QCOMPARE(subir("luego"), 200);
    s.almacen();

    Almacen ahora = Almacen::sqlite(s.carpeta());
    ahora.abrir();
    QCOMPARE(ahora.direccion_de_ultima(QStringLiteral("despues")), QStringLiteral("127.0.0.1"));
    QCOMPARE(ahora.direccion_de_ultima(QStringLiteral("luego")), QStringLiteral("127.0.0.1"));
    if (sustituido)
        QCOMPARE(ahora.direccion_de_ultima(QStringLiteral("de-la-copia")), QStringLiteral("127.0.0.1"));
    QCOMPARE(ahora.cuantas_subidas(), sustituido ? 3 : 2);
}

// Another process holds the store's write lock: each upload waits a
// bounded time, is kept on the disk and answered, /salud says why, and the
// uploads are stored once the lock goes.
void TstEscritura::base_bloqueada()
{
    ServicioPrueba s(m_motor.almacen());
    QVERIFY(s.iniciado());
    QSqlDatabase db = aparte();
    QSqlQuery q(db);
    QVERIFY(q.exec(m_motor.postgres() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE")));
    if (m_motor.postgres())
        QVERIFY(q.exec(QStringLiteral("LOCK TABLE subidas IN ACCESS EXCLUSIVE MODE")));
    QElapsedTimer reloj;
    reloj.start();
    QCOMPARE(pedir(s.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana")).estado, 200);
    QVERIFY2(reloj.elapsed() < 5000, QByteArray::number(reloj.elapsed()).constData());
    const RespuestaPrueba salud = pedir(s.puerto(), "GET", "/salud");
    QCOMPARE(salud.estado, 503);
    QVERIFY2(salud.cuerpo.contains("database commits time out\n"), salud.cuerpo.constData());
    QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    db.close();
    QVERIFY(llega([&] { return pedir(s.puerto(), "GET", "/salud").estado == 204; }));
    QCOMPARE(s.almacen().cuantas_subidas(), 1);
}

// A PostgreSQL server that stops answering (its processes stopped): no
// statement timeout can end the commit, so it is not waited for; the
// upload is kept and answered, and stored once, when the server goes on.
void TstEscritura::base_que_no_contesta()
{
    if (!m_motor.postgres())
        QSKIP("PostgreSQL's processes");
    ServicioPrueba s(m_motor.almacen());
    QVERIFY(s.iniciado());
    QCOMPARE(pedir(s.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("uno")).estado, 200);
    QList<pid_t> procesos;
    {
        QSqlDatabase db = aparte();
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE backend_type = 'client backend'"
                                      " AND pid <> pg_backend_pid()")));
        while (q.next())
            procesos << pid_t(q.value(0).toInt());
        db.close();
    }
    QVERIFY(!procesos.isEmpty());
    for (const pid_t p : procesos)
        ::kill(p, SIGSTOP);
    QElapsedTimer reloj;
    reloj.start();
    const int estado = pedir(s.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("dos")).estado;
    const qint64 tardo = reloj.elapsed();
    const int salud = pedir(s.puerto(), "GET", "/salud").estado;
    for (const pid_t p : procesos)
        ::kill(p, SIGCONT);
    QCOMPARE(estado, 200);
    QVERIFY2(tardo < 6000, QByteArray::number(tardo).constData());
    QCOMPARE(salud, 503);
    QVERIFY(llega([&] { return pedir(s.puerto(), "GET", "/salud").estado == 204; }, 20000));
    QCOMPARE(s.almacen().cuantas_subidas(), 2);
}

// The export is read on the pages' threads: while the store holds it up,
// libmicrohttpd's one thread still answers /salud; the export then ends
// whole.
void TstEscritura::exportacion_con_la_base_bloqueada()
{
    if (!m_motor.postgres())
        QSKIP("a PostgreSQL lock that holds readers");
    OpcionesServidor o = ServicioPrueba::sin_registro();
    o.hilos_red = 1;
    ServicioPrueba s(m_motor.almacen(), o);
    QVERIFY(s.iniciado());
    constexpr int sesiones = 30000;
    for (int hecho = 0; hecho < sesiones; hecho += 1000) {
        QList<SubidaRecibida> lote;
        for (int i = hecho; i < hecho + 1000; ++i) {
            SubidaRecibida r = recibida(QStringLiteral("alumno%1").arg(i % 40));
            r.recibida += i;
            r.recibo = QString::number(i);
            lote << r;
        }
        s.almacen().guardar(lote);
    }
    s.almacen().guardar_docente({"marta", ""}, hash_contrasena("clave-de-prueba"));
    const QByteArray cookie = pedir(s.puerto(), "POST", "/docente/entrar",
                                    {"Origin: http://127.0.0.1:" + QByteArray::number(s.puerto())},
                                    "nombre=marta&contrasena=clave-de-prueba")
                                  .cabeceras.value("set-cookie");

    QTcpSocket exportacion;
    exportacion.connectToHost(QHostAddress::LocalHost, s.puerto());
    QVERIFY(exportacion.waitForConnected(5000));
    exportacion.setReadBufferSize(64 * 1024);
    // HTTP/1.0: the body unchunked, to the close.
    exportacion.write("GET /docente/exportar.csv?COLEGIO=Andes&CURSO=5B HTTP/1.0\r\nHost: x\r\nCookie: "
                      + cookie.left(cookie.indexOf(';')) + "\r\n\r\n");
    QByteArray recibido;
    QVERIFY(llega([&] {
        exportacion.waitForReadyRead(50);
        recibido += exportacion.readAll();
        return recibido.contains("\r\n\r\n");
    }));
    QSqlDatabase db = aparte();
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("BEGIN")));
    QVERIFY(q.exec(QStringLiteral("LOCK TABLE subidas IN ACCESS EXCLUSIVE MODE")));
    // The client takes what was read before the lock; the next piece waits for it.
    for (int i = 0; i < 20; ++i) {
        exportacion.waitForReadyRead(20);
        recibido += exportacion.readAll();
    }
    QElapsedTimer reloj;
    reloj.start();
    const int salud = pedir(s.puerto(), "GET", "/salud").estado;
    const qint64 tardo = reloj.elapsed();
    QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    db.close();
    QCOMPARE(salud, 204);
    QVERIFY2(tardo < 1000, QByteArray::number(tardo).constData());
    while (exportacion.state() == QAbstractSocket::ConnectedState && exportacion.waitForReadyRead(10000))
        recibido += exportacion.readAll();
    recibido += exportacion.readAll();
    QCOMPARE(recibido.count("Andes,5B,Bien\r\n"), sesiones);
}

// A PostgreSQL database that cannot hold every text is refused at once.
void TstEscritura::codificacion_de_la_base()
{
    if (!m_motor.postgres())
        QSKIP("PostgreSQL's encodings");
    {
        QSqlDatabase db = aparte();
        QSqlQuery q(db);
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS latina"));
        QVERIFY2(q.exec(QStringLiteral("CREATE DATABASE latina ENCODING 'LATIN1' TEMPLATE template0"
                                       " LC_COLLATE 'C' LC_CTYPE 'C'")),
                 qPrintable(q.lastError().text()));
        db.close();
    }
    Almacen latina = Almacen::postgres(QStringLiteral("dbname=latina"));
    try {
        latina.abrir();
        QFAIL("a LATIN1 database was opened");
    } catch (const AlmacenImpropio &e) {
        QVERIFY2(QByteArray(e.what()).contains("encoding is LATIN1; the service needs UTF8"), e.what());
    }
}

QTEST_GUILESS_MAIN(TstEscritura)
#include "tst_escritura.moc"
