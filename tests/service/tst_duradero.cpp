/*
 * Tests durability in two ways: by driving the disk queue and the site in this process, and by
 * running the real program as a child. In the child runs under load, Programa starts the service
 * and learns its port, Carga uploads from several threads and keeps the mark of each upload
 * answered 200, and sin_perdidas compares those marks with what guardadas() reads from the
 * database. That comparison comes last, once the clients are joined and the program has ended, so
 * that neither side is still changing. The tests share one m_motor, prepared again before each of
 * them, and a test that stops the PostgreSQL cluster has to start it again for those that follow.
 */
#include "service/almacen.h"
#include "service/espera_en_disco.h"
#include "service/sitio.h"
#include "servicio_prueba.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// An answered upload is a stored upload: the real program under a load of
// uploads, killed with SIGKILL, and (run inside pg_virtualenv with
// CIFRABEL_MOTOR=postgres) with its PostgreSQL server killed and started
// again; and the waiting file's replay cut short at each point a crash can
// cut it. Each upload carries its own mark in the comment, so the check is
// exact: every upload answered 200 is stored, and no upload twice.
class TstDuradero : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void repeticion_interrumpida_data();
    void repeticion_interrumpida();
    void base_inalcanzable();
    void sigkill_bajo_carga();
    void caida_de_postgres();
    void arranque_sin_postgres();
    void sigkill_durante_la_repeticion();

private:
    QHash<QString, int> guardadas();
    MotorPrueba m_motor;
};

namespace {

// The program, started on a free loopback port; its log goes to a file, so
// that a full pipe never stalls it.
class Programa
{
public:
    // Learns the port by reading the log again every 20 ms until the listening line shows up;
    // gives up after 15 seconds, or at once when the process ends by itself.
    bool iniciar(const QStringList &argumentos)
    {
        m_registro = m_carpeta.filePath(QStringLiteral("registro"));
        m_proceso.setStandardErrorFile(m_registro, QIODevice::Append);
        // Port 0 lets the kernel pick a free one, so runs don't clash over a fixed number.
        m_proceso.start(QStringLiteral(CIFRABEL_SERVICIO),
                        QStringList{"--escuchar", "127.0.0.1:0", "--sin-registro", "--hilos", "16"} + argumentos);
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < 15000 && m_proceso.state() != QProcess::NotRunning) {
            const QByteArray texto = registro();
            const qsizetype i = texto.indexOf("listening on 127.0.0.1:");
            // The comma after the number shows that the port was written whole; without this check
            // a log read halfway through the line could give a cut number.
            if (i >= 0 && texto.indexOf(',', i) > 0) {
                m_puerto = quint16(texto.mid(i + 23, texto.indexOf(',', i) - i - 23).toUInt());
                return true;
            }
            QThread::msleep(20);
        }
        return false;
    }
    QByteArray registro() const
    {
        QFile f(m_registro);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // SIGKILL can't be caught, so the program gets no chance to flush or tidy up; the wait makes
    // sure it is gone before the caller looks at what it left.
    void matar()
    {
        ::kill(pid_t(m_proceso.processId()), SIGKILL);
        m_proceso.waitForFinished(10000);
    }
    // The orderly end, in contrast to matar(): true only if the program leaves within 30 seconds
    // of SIGTERM and with exit code 0.
    bool parar()
    {
        ::kill(pid_t(m_proceso.processId()), SIGTERM);
        return m_proceso.waitForFinished(30000) && m_proceso.exitCode() == 0;
    }
    quint16 puerto() const { return m_puerto; }

private:
    QTemporaryDir m_carpeta;
    QString m_registro;
    QProcess m_proceso;
    quint16 m_puerto = 0;
};

// One upload over a plain socket, like the window's; the status, or -1.
int subir(quint16 puerto, const QByteArray &peticion)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    // Bounds each blocking send and receive to 10 seconds, so that a server that stops answering
    // can't hold a client thread, and the join in Carga::parar(), forever.
    timeval espera{10, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &espera, sizeof espera);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(puerto);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int estado = -1;
    if (::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::send(s, peticion.constData(), size_t(peticion.size()), MSG_NOSIGNAL) == peticion.size()) {
        QByteArray respuesta;
        char bloque[512];
        ssize_t n = 0;
        // Only the status line matters, so reading stops at the first line end; it also stops when
        // the peer closes, on an error or on the timeout.
        while (!respuesta.contains("\r\n") && (n = ::recv(s, bloque, sizeof bloque, 0)) > 0)
            respuesta.append(bloque, n);
        // "HTTP/1.1 " takes 9 characters and the status 3, hence at least 12: "HTTP/1.1 200 OK"
        // gives 200. An answer cut shorter stays -1 and counts as not answered.
        if (respuesta.startsWith("HTTP/1.1 ") && respuesta.size() >= 12)
            estado = respuesta.mid(9, 3).toInt();
    }
    ::close(s);
    return estado;
}

// Clients uploading one after another until stopped; each upload's mark
// ("c3-17") is in its comment.
class Carga
{
public:
    Carga(quint16 puerto, int clientes)
    {
        for (int c = 0; c < clientes; ++c) {
            m_hilos.emplace_back([this, puerto, c] {
                // n goes up after a failed upload too, so a mark is never sent twice. Otherwise an
                // upload stored but left unanswered by a kill, then sent again, would look like a
                // doubled one.
                for (int n = 0; !m_parar; ++n) {
                    const QByteArray marca = 'c' + QByteArray::number(c) + '-' + QByteArray::number(n);
                    const QByteArray peticion =
                        "GET /prac/insertar_prueba.php?"
                        + consulta_subida("carga" + QByteArray::number(c) + "%40colegio.edu")
                              .replace("COMENTARIO=Bien", "COMENTARIO=" + marca)
                        + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
                    const int estado = subir(puerto, peticion);
                    // Only a 200 is a promise that the upload is kept; the mark of any other
                    // outcome is dropped, whether or not the upload was stored.
                    if (estado == 200) {
                        std::lock_guard<std::mutex> turno(m_cerrojo);
                        m_respondidas.append(QString::fromLatin1(marca));
                    } else if (estado < 0) {
                        // With the service dead, connections fail at once; the pause keeps the
                        // threads from spinning until parar().
                        QThread::msleep(5);
                    }
                }
            });
        }
    }
    // A failed QVERIFY returns from the test early; the threads still have to be joined here,
    // since destroying a joinable std::thread ends the whole process.
    ~Carga() { parar(); }
    // Each client finishes the upload it is on before it sees the flag, so the list of marks is
    // final once this returns. Clearing the threads makes a second call, such as the destructor's,
    // do nothing.
    void parar()
    {
        m_parar = true;
        for (std::thread &h : m_hilos)
            h.join();
        m_hilos.clear();
    }
    qsizetype cuantas() const
    {
        std::lock_guard<std::mutex> turno(m_cerrojo);
        return m_respondidas.size();
    }
    QStringList respondidas() const
    {
        std::lock_guard<std::mutex> turno(m_cerrojo);
        return m_respondidas;
    }

private:
    std::atomic<bool> m_parar = false;
    // Guards m_respondidas, which the client threads append to while the test polls cuantas();
    // mutable so that the const readers can lock it.
    mutable std::mutex m_cerrojo;
    QStringList m_respondidas;
    std::vector<std::thread> m_hilos;
};

// Every answered upload is stored, and none twice; the figures to the log.
bool sin_perdidas(const char *caso, const QStringList &respondidas, const QHash<QString, int> &guardadas)
{
    // Works from the answered marks only: a stored mark that was never answered is no error, as
    // the kill may fall between the commit and the answer.
    qsizetype perdidas = 0;
    for (const QString &marca : respondidas)
        perdidas += guardadas.contains(marca) ? 0 : 1;
    // Counts the surplus rows: a mark found 3 times adds 2. The "stored" figure below is the
    // number of different marks, not of rows.
    qsizetype dobles = 0;
    for (const int veces : guardadas)
        dobles += veces > 1 ? veces - 1 : 0;
    qInfo("%s: answered %lld, stored %lld, lost %lld, doubled %lld", caso,
          static_cast<long long>(respondidas.size()), static_cast<long long>(guardadas.size()),
          static_cast<long long>(perdidas), static_cast<long long>(dobles));
    return perdidas == 0 && dobles == 0;
}

// Stops or starts the cluster named "regress" of the version in PGVERSION, and waits for the
// command to finish; false on a timeout or a non-zero exit code.
bool pg_ctlcluster(const QString &orden)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList argumentos{qEnvironmentVariable("PGVERSION"), QStringLiteral("regress"), orden};
    // Immediate mode makes the server quit without a clean shutdown, so it has to recover from its
    // log at the next start, as after a crash.
    if (orden == QLatin1String("stop"))
        argumentos << QStringLiteral("-m") << QStringLiteral("immediate");
    p.start(QStringLiteral("pg_ctlcluster"), argumentos);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// The same n always gives the same upload, so a test can work out again the comment it expects to
// find stored; different n differ in comment, score, time and receipt.
SubidaRecibida recibida(int n)
{
    SubidaRecibida r;
    r.subida.usuario = QStringLiteral("ana@colegio.edu");
    r.subida.colegio = QStringLiteral("Andes");
    r.subida.curso = QStringLiteral("5B");
    // The tab, the quotes and the ñ have to come through both the waiting file and the database
    // unchanged, as the final check looks the comment up by its exact text.
    r.subida.comentario = QStringLiteral("m%1\tcon \"comillas\" y ñ").arg(n);
    r.subida.puntuacion = n;
    r.recibida = 1765000000000 + n;
    r.direccion = QStringLiteral("192.0.2.1");
    r.recibo = QStringLiteral("recibo-%1").arg(n);
    return r;
}

} // namespace

void TstDuradero::initTestCase()
{
    // Skipping here, in initTestCase(), skips every test of the class, not just one.
    if (m_motor.sin_postgres())
        QSKIP("PostgreSQL is not installed (pg_virtualenv from postgresql-common not found): "
              "the durability tests on PostgreSQL did not run");
    QVERIFY2(m_motor.listo(), "CIFRABEL_MOTOR=postgres runs inside pg_virtualenv");
}

void TstDuradero::init()
{
    // Qt Test calls init() before each test function and before each data row, so the three rows
    // of repeticion_interrumpida() don't see each other's uploads.
    QString error;
    QVERIFY2(m_motor.preparar(&error), qPrintable(error));
}

// Comment -> how many rows carry it.
QHash<QString, int> TstDuradero::guardadas()
{
    // Stays empty when the database can't be opened or the query fails.
    // sigkill_durante_la_repeticion() relies on that while it polls; in sin_perdidas() it makes
    // all answered uploads count as lost.
    QHash<QString, int> veces;
    {
        // This inner block destroys the query and the connection object before removeDatabase(),
        // which Qt requires: a connection still in use can't be removed cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase(m_motor.postgres() ? QStringLiteral("QPSQL")
                                                                       : QStringLiteral("QSQLITE"),
                                                    QStringLiteral("recuento"));
        if (!m_motor.postgres())
            db.setDatabaseName(m_motor.carpeta().filePath(QStringLiteral("cifrabel-servicio.sqlite")));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT comentario, COUNT(*) FROM subidas GROUP BY comentario"));
            while (q.next())
                veces.insert(q.value(0).toString(), q.value(1).toInt());
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("recuento"));
    return veces;
}

void TstDuradero::repeticion_interrumpida_data()
{
    QTest::addColumn<QString>("corte");

    // The service dies during the replay...
    QTest::addRow("after the first group is committed") << "grupo";
    QTest::addRow("after the last commit, before the file is emptied") << "vaciado";
    // ...or while it appended an upload it had not yet answered.
    QTest::addRow("in the middle of writing a line") << "linea";
}

void TstDuradero::repeticion_interrumpida()
{
    QFETCH(QString, corte);

    // 2500 in groups of 1000 makes three groups, 1000, 1000 and 500, so a cut after the first
    // leaves both stored and unstored uploads behind.
    constexpr int total = 2500;
    constexpr qsizetype grupo = 1000;
    Almacen almacen = m_motor.almacen();
    const QString carpeta = m_motor.carpeta().filePath(QStringLiteral("espera"));
    const auto guardar = [&](const QList<SubidaRecibida> &g) { almacen.guardar(g); };
    {
        // The block ends this object before a second one opens the same folder, which stands for
        // the service starting again.
        EsperaEnDisco espera(carpeta);
        QList<SubidaRecibida> lote;
        for (int n = 0; n < total; ++n)
            lote.append(recibida(n));
        espera.anadir(lote);
        QCOMPARE(espera.cuantas(), total);

        if (corte == QLatin1String("grupo")) {
            // devolver() hands one group to the function given and returns false while more wait:
            // here 1000 are stored and 1500 remain.
            QVERIFY(!espera.devolver(guardar, grupo));
            // The next group fails (the database went away): nothing of the
            // file is given up.
            const auto falla = [](const QList<SubidaRecibida> &) { throw std::runtime_error("gone"); };
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, espera.devolver(falla, grupo));
            QCOMPARE(espera.cuantas(), total - grupo);
        } else if (corte == QLatin1String("vaciado")) {
            // The content is kept aside before the replay empties the file, and written back
            // afterwards, which gives the state of a crash between the last commit and the
            // emptying.
            QFile archivo(espera.archivo());
            QVERIFY(archivo.open(QIODevice::ReadOnly));
            const QByteArray antes = archivo.readAll();
            archivo.close();
            while (!espera.devolver(guardar, grupo)) {
            }
            QCOMPARE(almacen.cuantas_subidas(), total);
            // What the disk holds had the service died before emptying it.
            QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            archivo.write(antes);
        } else {
            QFile archivo(espera.archivo());
            QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Append));
            // A line without its closing brace or its line end, as left by a write that was cut
            // short.
            archivo.write(R"({"recibo":"medio","usuario":"ana@col)");
        }
    }

    // The service starts again on the same folder.
    EsperaEnDisco espera(carpeta);
    // All 2500 count again in each case. After "grupo" the new object knows nothing of the 1000
    // already stored, so they are handed to guardar a second time, and the check at the end proves
    // that they aren't doubled.
    QCOMPARE(espera.cuantas(), total);
    if (corte == QLatin1String("linea")) {
        // The half line is gone, and the next upload starts a line of its own.
        espera.anadir({recibida(total)});
        QCOMPARE(espera.cuantas(), total + 1);
    }
    while (!espera.devolver(guardar, grupo)) {
    }
    QCOMPARE(espera.cuantas(), 0);
    // The replay has to empty the file as well as the count, or the next start would read the
    // stored uploads again.
    QCOMPARE(QFileInfo(espera.archivo()).size(), 0);
    const QHash<QString, int> veces = guardadas();
    const int esperadas = corte == QLatin1String("linea") ? total + 1 : total;
    // The number of different comments rules out strange rows, and the loop below rules out
    // missing and doubled ones. For "linea" it is 2501, with the upload added after the restart.
    QCOMPARE(veces.size(), esperadas);
    for (int n = 0; n < esperadas; ++n)
        QVERIFY2(veces.value(recibida(n).subida.comentario) == 1, qPrintable(recibida(n).subida.comentario));
}

// With the database unreachable an upload is still answered 200, once on
// the disk, and /salud says why the service should not get uploads.
void TstDuradero::base_inalcanzable()
{
    // No server is expected on port 1, so connecting fails; connect_timeout=2 bounds the wait to
    // about two seconds should the attempt hang.
    Almacen sin_servidor = Almacen::postgres(QStringLiteral("host=127.0.0.1 port=1 connect_timeout=2"));
    Sitio sitio(sin_servidor, {}, m_motor.carpeta().path());
    Peticion subida;
    subida.metodo = "GET";
    subida.ruta = "/prac/insertar_prueba.php";
    subida.consulta = consulta_subida("ana%40colegio.edu");
    subida.direccion = QHostAddress::LocalHost;
    QCOMPARE(sitio.atender(subida).estado, 200);
    // The very same request again: it counts as an upload of its own, which is why two are
    // expected to wait below.
    QCOMPARE(sitio.atender(subida).estado, 200);

    Peticion salud;
    salud.metodo = "GET";
    salud.ruta = "/salud";
    const Respuesta r = sitio.atender(salud);
    QCOMPARE(r.estado, 503);
    QVERIFY2(r.cuerpo.contains("database unreachable\n"), r.cuerpo.constData());
    // The line end before the 2 pins the whole number; without it "12 uploads" would match too.
    QVERIFY2(r.cuerpo.contains("\n2 uploads waiting to be stored\n"), r.cuerpo.constData());
    QFile archivo(m_motor.carpeta().filePath(QStringLiteral("cifrabel-servicio.espera")));
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    // The waiting file holds one line for each upload, so its line ends count the uploads.
    QCOMPARE(archivo.readAll().count('\n'), 2);
}

void TstDuradero::sigkill_bajo_carga()
{
    Programa programa;
    // The folder given to the program is the one where guardadas() opens the SQLite file.
    const QString datos = m_motor.carpeta().path();
    QVERIFY(programa.iniciar(m_motor.postgres() ? QStringList{"--postgres", "", "--datos", datos}
                                                : QStringList{"--datos", datos}));
    Carga carga(programa.puerto(), 16);
    QElapsedTimer reloj;
    reloj.start();
    // Waits for a number of answers rather than a fixed time, so a slow machine still builds up
    // enough load; the limit of 10 seconds only ends a hopeless run.
    while (carga.cuantas() < 500 && reloj.elapsed() < 10000)
        QThread::msleep(10);
    QThread::msleep(300);
    // The kill comes before the clients stop, so that it falls among uploads in flight; stopping
    // them first would leave the service idle when it dies.
    programa.matar();
    carga.parar();
    QVERIFY2(carga.cuantas() >= 500, "too few uploads answered before the kill");
    QVERIFY(sin_perdidas(m_motor.postgres() ? "PostgreSQL, service killed with SIGKILL under load"
                                    : "SQLite, service killed with SIGKILL under load",
                         carga.respondidas(), guardadas()));
}

void TstDuradero::caida_de_postgres()
{
    if (!m_motor.postgres())
        QSKIP("needs the PostgreSQL cluster of pg_virtualenv");
    Programa programa;
    QVERIFY(programa.iniciar({"--postgres", "", "--datos", m_motor.carpeta().path()}));
    Carga carga(programa.puerto(), 8);
    QElapsedTimer reloj;
    reloj.start();
    while (carga.cuantas() < 200 && reloj.elapsed() < 10000)
        QThread::msleep(10);

    QVERIFY(pg_ctlcluster(QStringLiteral("stop")));
    // Read once the server is down, so that durante counts only the uploads answered from then on.
    const qsizetype antes = carga.cuantas();
    RespuestaPrueba salud;
    reloj.restart();
    while ((salud = pedir(programa.puerto(), "GET", "/salud")).estado != 503 && reloj.elapsed() < 10000)
        QThread::msleep(20);
    QCOMPARE(salud.estado, 503);
    QVERIFY2(salud.texto().contains(QStringLiteral("database unreachable\n")), qPrintable(salud.texto()));
    // The load goes on for another second and a half, to show that the service keeps answering and
    // keeps saying 503 through a longer outage, not just at its first moment.
    QThread::msleep(1500);
    salud = pedir(programa.puerto(), "GET", "/salud");
    QCOMPARE(salud.estado, 503);
    QVERIFY2(salud.texto().contains(QStringLiteral(" uploads waiting to be stored\n")), qPrintable(salud.texto()));
    const qsizetype durante = carga.cuantas() - antes;
    QVERIFY2(durante > 0, "no upload answered while PostgreSQL was down");

    QVERIFY(pg_ctlcluster(QStringLiteral("start")));
    reloj.restart();
    // 204 is taken as the sign that the service has recovered; clients are still uploading
    // meanwhile, so new uploads arrive during the recovery.
    while ((salud = pedir(programa.puerto(), "GET", "/salud")).estado != 204 && reloj.elapsed() < 30000)
        QThread::msleep(50);
    QCOMPARE(salud.estado, 204);
    carga.parar();
    // The clients are stopped first and the program ends in order, so nothing is being written
    // when guardadas() counts.
    QVERIFY(programa.parar());
    qInfo("uploads answered while PostgreSQL was down: %lld", static_cast<long long>(durante));
    QVERIFY(sin_perdidas("PostgreSQL killed and started again under load", carga.respondidas(), guardadas()));
}

// The service starts while PostgreSQL is down: it answers uploads from its
// disk, says 503, and makes the schema and stores them once the server is up.
void TstDuradero::arranque_sin_postgres()
{
    if (!m_motor.postgres())
        QSKIP("needs the PostgreSQL cluster of pg_virtualenv");
    QVERIFY(pg_ctlcluster(QStringLiteral("stop")));
    // Starts the cluster again if a check fails and the test returns while it is down; otherwise
    // the tests after this one would find no server. It is declared before programa, so the
    // program is gone by the time it acts.
    struct Arrancar {
        bool parado = true;
        ~Arrancar()
        {
            if (parado)
                pg_ctlcluster(QStringLiteral("start"));
        }
    } arrancar;
    Programa programa;
    QVERIFY2(programa.iniciar({"--postgres", "", "--datos", m_motor.carpeta().path()}), programa.registro().constData());
    QVERIFY(programa.registro().contains("the database is unreachable; uploads wait on the disk"));
    const RespuestaPrueba salud = pedir(programa.puerto(), "GET", "/salud");
    QCOMPARE(salud.estado, 503);
    QVERIFY2(salud.texto().contains(QStringLiteral("database unreachable\n")), qPrintable(salud.texto()));
    for (const QByteArray usuario : {"uno", "dos", "tres"})
        QCOMPARE(pedir(programa.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida(usuario)).estado, 200);

    QVERIFY(pg_ctlcluster(QStringLiteral("start")));
    // From here the cluster runs, and the destructor has nothing left to do.
    arrancar.parado = false;
    QElapsedTimer reloj;
    reloj.start();
    while (pedir(programa.puerto(), "GET", "/salud").estado != 204 && reloj.elapsed() < 30000)
        QThread::msleep(50);
    QCOMPARE(pedir(programa.puerto(), "GET", "/salud").estado, 204);
    QVERIFY(programa.parar());
    // Three uploads were answered while the server was down, so exactly three rows must be there,
    // neither lost nor doubled.
    QCOMPARE(m_motor.almacen().cuantas_subidas(), 3);
}

// The service dies while it stores what waited on its disk, and once more
// when started again: the third start stores the rest, each upload once.
void TstDuradero::sigkill_durante_la_repeticion()
{
    if (!m_motor.postgres())
        QSKIP("needs the PostgreSQL cluster of pg_virtualenv");
    const QStringList argumentos{"--postgres", "", "--datos", m_motor.carpeta().path()};
    QStringList respondidas;
    {
        Programa programa;
        QVERIFY(programa.iniciar(argumentos));
        // The server goes down before the load begins, so the uploads answered in this block have
        // only the disk to wait on.
        QVERIFY(pg_ctlcluster(QStringLiteral("stop")));
        Carga carga(programa.puerto(), 8);
        QElapsedTimer reloj;
        reloj.start();
        while (carga.cuantas() < 3000 && reloj.elapsed() < 15000)
            QThread::msleep(10);
        programa.matar();
        carga.parar();
        // Copied out because carga ends with this block; the last check compares against these
        // marks, as the later starts get no uploads.
        respondidas = carga.respondidas();
    }
    QVERIFY2(respondidas.size() >= 3000, "too few uploads answered while PostgreSQL was down");
    QVERIFY(pg_ctlcluster(QStringLiteral("start")));
    {
        Programa programa;
        QVERIFY(programa.iniciar(argumentos));
        QElapsedTimer reloj;
        reloj.start();
        // The first rows to appear show that the replay has begun, so the kill right after is
        // aimed at its middle. The 3000 or more waiting uploads make that window wide enough to
        // hit.
        while (guardadas().isEmpty() && reloj.elapsed() < 15000)
            QThread::msleep(5);
        programa.matar();
    }
    qInfo("stored before the second kill: %lld", static_cast<long long>(guardadas().size()));
    Programa programa;
    QVERIFY(programa.iniciar(argumentos));
    QElapsedTimer reloj;
    reloj.start();
    RespuestaPrueba salud;
    while ((salud = pedir(programa.puerto(), "GET", "/salud")).estado != 204 && reloj.elapsed() < 30000)
        QThread::msleep(50);
    QCOMPARE(salud.estado, 204);
    QVERIFY(programa.parar());
    QVERIFY(sin_perdidas("service killed twice, the second time while storing what waited", respondidas,
                         guardadas()));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc below has to be
// included because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_GUILESS_MAIN(TstDuradero)
#include "tst_duradero.moc"
