/*
 * Runs the service on loopback ports and judges it from the client's side: by status codes, by
 * whether and when a connection closes, by elapsed time and by what the store holds afterwards.
 * Time limits, connection limits, threads and trusted proxies go into OpcionesServidor before the
 * service is built, while the upload allow-list and the local-only rule are set on the site once
 * it runs. Requests whose exact bytes, timing or closing matter are written to plain sockets; the
 * others go through pedir. Each test run builds a service of its own, so no stored row or open
 * connection passes from one to the next.
 */
#include "servicio_prueba.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// The server's edge against real sockets: how a request is framed, how long
// it may take to arrive, how many connections a client may hold, who the
// client is behind a proxy, IPv6, and uploads served beside busy pages.
class TstFrontera : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, and the test then runs once per row.
    void marco_data();
    void marco();
    void plazo_data();
    void plazo();
    void limites_data();
    void limites();
    void proxy_data();
    void proxy();
    void por_cliente_tras_proxy();
    void docente_local_data();
    void docente_local();
    void ipv6();
    void subidas_entre_paginas();
    void paginas_entre_entradas();
};

namespace {

// Closing is kept apart from the bytes, since a server that answers and then holds the connection
// open must not pass for one that closed it. A failed connection leaves both at their defaults,
// which estado_de reads as status 0.
struct Intercambio {
    QByteArray recibido;
    bool cerrada = false;
};

// Writes the bytes and reads until the server closes or the time is up.
Intercambio intercambiar(quint16 puerto, const QByteArray &bytes, int espera_ms = 5000)
{
    Intercambio r;
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, puerto);
    if (!s.waitForConnected(5000))
        return r;
    s.write(bytes);
    QElapsedTimer reloj;
    reloj.start();
    // Waits in slices of 50 ms, so that both the server's close and the end of the time are
    // noticed soon. The result of a wait does not matter: the bytes gather in the socket and are
    // read in one go below, which still works after the close.
    while (reloj.elapsed() < espera_ms && s.state() == QAbstractSocket::ConnectedState)
        s.waitForReadyRead(50);
    r.recibido = s.readAll();
    r.cerrada = s.state() != QAbstractSocket::ConnectedState;
    return r;
}

int estado_de(const QByteArray &respuesta)
{
    // In "HTTP/1.1 405 ..." the version and its space take nine characters, so the three from
    // position 9 are the status. With pipelined requests this is the first answer's. No answer, or
    // one that is not HTTP, gives 0.
    return respuesta.startsWith("HTTP/1.") ? respuesta.mid(9, 3).toInt() : 0;
}

int cuantas_aceptadas(const QByteArray &recibido)
{
    // Looks through the whole stream, so it counts the later answers on a connection too, which
    // estado_de does not see.
    return int(recibido.count("HTTP/1.1 200 "));
}

// 20,000 sessions of 5,000 pupils in 50 schools: a table that takes a while.
void llenar(Almacen &almacen)
{
    QList<SubidaRecibida> lote;
    // Worked through for i = 5001: pupil alumno1, score 185037 % 1000 = 37, 7 right, school 1,
    // course 1. As 5,000 is a multiple of 50, of 4 and of 1,000, a pupil's four sessions share
    // school, course and score, and differ in the right answers and the time.
    for (int i = 0; i < 20000; ++i) {
        Subida s;
        s.usuario = QStringLiteral("alumno%1@colegio.edu").arg(i % 5000);
        s.puntuacion = (i * 37) % 1000;
        s.correctas = i % 11;
        s.colegio = QStringLiteral("Colegio %1").arg(i % 50);
        s.curso = QStringLiteral("Curso %1").arg(i % 4);
        s.comentario = QStringLiteral("Bien");
        lote.append({s, 1765000000000 + i, QStringLiteral("127.0.0.1"), QString()});
    }
    almacen.guardar(lote);
}

// Ends after the request line, without headers or the blank line that closes them, so that a row
// can add a wrong set of headers or none.
QByteArray subida(const QByteArray &usuario, const QByteArray &metodo = "GET")
{
    return metodo + " /prac/insertar_prueba.php?" + consulta_subida(usuario) + " HTTP/1.1\r\n";
}

} // namespace

void TstFrontera::marco_data()
{
    // Of the expected values, the status is the first answer's, while the accepted uploads and the
    // stored rows are counted over the whole connection.
    QTest::addColumn<QByteArray>("peticion");
    QTest::addColumn<int>("estado");
    QTest::addColumn<int>("aceptadas");
    QTest::addColumn<int>("guardadas");

    // Each request is followed on the same connection by a plain upload: a
    // request that was refused must have closed the connection before it.
    const QByteArray eva = subida("eva") + "Host: x\r\nConnection: close\r\n\r\n";
    QTest::addRow("a plain upload, then the next on the same connection")
        << subida("ana") + "Host: x\r\n\r\n" + eva << 200 << 2 << 2;
    // The two lengths disagree about where the request ends. The last chunk "0\r\n\r\n" is 5
    // bytes: by the chunks the body stops there and eva is a second request, by Content-Length
    // (eva's size + 5) eva is part of the body. Neither reading may be chosen, hence 400 and
    // nothing stored.
    QTest::addRow("chunked beside Content-Length, an upload hidden in the body")
        << subida("ana") + "Host: x\r\nTransfer-Encoding: chunked\r\nContent-Length: "
               + QByteArray::number(eva.size() + 5) + "\r\n\r\n0\r\n\r\n" + eva
        << 400 << 0 << 0;
    // With 3 the body is "abc" and eva follows as a request; with 40 the body swallows the
    // beginning of eva.
    QTest::addRow("two different Content-Length")
        << "POST /docente/entrar HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nContent-Length: 40\r\n\r\nabc" + eva << 400
        << 0 << 0;
    // HTTP allows digits alone here. A number parser that accepts the sign would read 3 and go on
    // to serve eva.
    QTest::addRow("a Content-Length that is not a number")
        << "POST /docente/entrar HTTP/1.1\r\nHost: x\r\nContent-Length: +3\r\n\r\nabc" + eva << 400 << 0 << 0;
    // Without chunked as the last coding, nothing marks the end of the request's body, so the
    // start of the next request cannot be known.
    QTest::addRow("a transfer coding that does not end in chunked")
        << subida("ana") + "Host: x\r\nTransfer-Encoding: chunked, gzip\r\n\r\n" + eva << 400 << 0 << 0;
    QTest::addRow("no Host") << subida("ana") + "\r\n" + eva << 400 << 0 << 0;
    QTest::addRow("two Host") << subida("ana") + "Host: x\r\nHost: y\r\n\r\n" + eva << 400 << 0 << 0;
    // Unlike the rows above, the framing here is sound and just the method is refused: the
    // connection goes on, and the one accepted and stored upload is eva's.
    QTest::addRow("a HEAD on the receiver stores nothing") << subida("ana", "HEAD") + "Host: x\r\n\r\n" + eva << 405 << 1
                                                           << 1;
    QTest::addRow("a POST on the receiver stores nothing")
        << subida("ana", "POST") + "Host: x\r\nContent-Length: 0\r\n\r\n" + eva << 405 << 1 << 1;
}

void TstFrontera::marco()
{
    QFETCH(QByteArray, peticion);
    QFETCH(int, estado);
    QFETCH(int, aceptadas);
    QFETCH(int, guardadas);

    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    const Intercambio r = intercambiar(servicio.puerto(), peticion);
    // False if the five seconds ran out with the connection still open, so a refusal that leaves
    // it open fails even with the right status.
    QVERIFY(r.cerrada);
    QCOMPARE(estado_de(r.recibido), estado);
    QCOMPARE(cuantas_aceptadas(r.recibido), aceptadas);
    QCOMPARE(servicio.almacen().cuantas_subidas(), guardadas);
}

void TstFrontera::plazo_data()
{
    QTest::addColumn<QByteArray>("inicio");
    QTest::addColumn<QByteArray>("goteo");

    // At about 100 ms a byte, 200 bytes last some 20 s, well past the 8 s the test watches. The
    // trickle therefore cannot run out before the time limit has had its chance to act.
    const QByteArray relleno(200, 'a');
    QTest::addRow("the request line trickled") << QByteArray() << "GET /salud?" + relleno;
    QTest::addRow("the headers trickled") << QByteArray("GET /salud HTTP/1.1\r\nHost: x\r\n") << "X-Relleno: " + relleno;
    // The announced 4,000 bytes are never reached with 200, so this request stays incomplete
    // whatever the pace.
    QTest::addRow("the body trickled")
        << QByteArray("POST /docente/entrar HTTP/1.1\r\nHost: x\r\nContent-Length: 4000\r\n\r\n") << relleno;
    // Here the request is complete and answered; what is timed is the wait for a next one that
    // does not come.
    QTest::addRow("silent after an answer") << QByteArray("GET /salud HTTP/1.1\r\nHost: x\r\n\r\n") << QByteArray();
}

// A byte every 100 ms never leaves the connection idle, yet the request has
// only its time limit to arrive.
void TstFrontera::plazo()
{
    QFETCH(QByteArray, inicio);
    QFETCH(QByteArray, goteo);

    OpcionesServidor o = ServicioPrueba::sin_registro();
    o.plazo_peticion_ms = 600;
    ServicioPrueba servicio(o);
    QVERIFY(servicio.iniciado());
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, servicio.puerto());
    QVERIFY(s.waitForConnected(5000));
    s.write(inicio);
    QElapsedTimer reloj;
    reloj.start();
    for (qsizetype i = 0; reloj.elapsed() < 8000 && s.state() == QAbstractSocket::ConnectedState; ++i) {
        if (i < goteo.size())
            s.write(goteo.mid(i, 1));
        // No event loop runs here, so these waits drive the socket: the first sends the byte, the
        // second sets the pace and notices the server's close.
        s.waitForBytesWritten(100);
        s.waitForReadyRead(100);
    }
    QVERIFY(s.state() != QAbstractSocket::ConnectedState);
    // The lower bound catches a server that closes at once instead of granting the 600 ms. It sits
    // 100 ms below them because the clock starts after the connection is made and the first bytes
    // are written.
    QVERIFY2(reloj.elapsed() >= 500 && reloj.elapsed() < 3000, QByteArray::number(reloj.elapsed()).constData());
}

void TstFrontera::limites_data()
{
    QTest::addColumn<int>("por_cliente");
    QTest::addColumn<int>("conexiones");

    // Each row sets one limit to 8 and the other to 1,000, so the 20 slow sockets can reach just
    // the one under test.
    QTest::addRow("a client's own limit") << 8 << 1000;
    QTest::addRow("the limit in all") << 1000 << 8;
}

// Slow sockets at the limit: a quick request still gets in, in place of the
// one that has waited longest for its request to arrive.
void TstFrontera::limites()
{
    QFETCH(int, por_cliente);
    QFETCH(int, conexiones);

    OpcionesServidor o = ServicioPrueba::sin_registro();
    o.por_cliente = por_cliente;
    o.conexiones = conexiones;
    ServicioPrueba servicio(o);
    QVERIFY(servicio.iniciado());
    // Holds the sockets open for the whole test: destroying one would close it and free its place,
    // and the limit would not be reached.
    std::vector<std::unique_ptr<QTcpSocket>> lentas;
    for (int i = 0; i < 20; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, servicio.puerto());
        QVERIFY(s->waitForConnected(5000));
        // The blank line that ends the headers is missing, so the server goes on waiting for the
        // rest of this request.
        s->write("GET /salud HTTP/1.1\r\nHost: x\r\n");
        QVERIFY(s->waitForBytesWritten(1000));
        lentas.push_back(std::move(s));
        QTest::qWait(10);
    }
    QElapsedTimer reloj;
    reloj.start();
    // Comes from the same address as the slow sockets, so under the client's own limit it competes
    // with them for the same eight places.
    QCOMPARE(pedir(servicio.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana")).estado, 200);
    QVERIFY2(reloj.elapsed() < 2000, QByteArray::number(reloj.elapsed()).constData());
    QCOMPARE(servicio.almacen().cuantas_subidas(), 1);
    int abiertas = 0;
    for (const auto &s : lentas) {
        // A socket learns that the server closed it only while it is being worked; without this
        // wait, its state would still read connected.
        s->waitForReadyRead(20);
        abiertas += s->state() == QAbstractSocket::ConnectedState;
    }
    // Of eight places the quick request needed one, so at most seven slow sockets can have been
    // left open.
    QVERIFY2(abiertas < 8, QByteArray::number(abiertas).constData());
}

void TstFrontera::proxy_data()
{
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("subidas_desde");
    QTest::addColumn<QByteArray>("reenviada");
    QTest::addColumn<int>("estado");
    // A plain address must match exactly, one with a slash is a range the stored address must lie
    // in, and an empty one goes with a refused upload, which leaves no row for ana.
    QTest::addColumn<QString>("direccion");

    QTest::addRow("no trusted proxy: the header is ignored") << "" << "" << QByteArray("10.1.2.3") << 200 << "127.0.0.1";
    QTest::addRow("from the trusted proxy: its last hop")
        << "127.0.0.1/32" << "" << QByteArray("192.0.2.7, 10.1.2.3") << 200 << "10.1.2.3";
    QTest::addRow("an IPv6 client through the proxy") << "127.0.0.1" << "" << QByteArray("2001:db8::7") << 200
                                                      << "2001:db8::7";
    QTest::addRow("a proxy trusted elsewhere: the header is ignored")
        << "10.9.0.0/16" << "" << QByteArray("10.1.2.3") << 200 << "127.0.0.1";
    QTest::addRow("an address with its port") << "127.0.0.1/32" << "" << QByteArray("192.0.2.7, 10.1.2.3:4711") << 200
                                              << "10.1.2.3";
    QTest::addRow("a bracketed IPv6 address with its port")
        << "127.0.0.1/32" << "" << QByteArray("[2001:db8::7]:4711") << 200 << "2001:db8::7";
    QTest::addRow("a bracketed IPv6 address") << "127.0.0.1/32" << "" << QByteArray("[2001:db8::7]") << 200
                                              << "2001:db8::7";
    // Neither the proxy nor a school's network: the documentation range.
    QTest::addRow("a last hop that is no address: an unknown client, not the proxy")
        << "127.0.0.1/32" << "" << QByteArray("10.1.2.3, unknown") << 200 << "2001:db8::/32";
    QTest::addRow("an unknown client is outside the allow-list")
        << "127.0.0.1/32" << "10.1.0.0/16" << QByteArray("unknown") << 403 << "";
    QTest::addRow("the allow-list reads the client behind the proxy")
        << "127.0.0.1/32" << "10.1.0.0/16" << QByteArray("10.1.2.3") << 200 << "10.1.2.3";
    QTest::addRow("a client outside the allow-list behind the proxy")
        << "127.0.0.1/32" << "10.1.0.0/16" << QByteArray("192.0.2.7") << 403 << "";
    QTest::addRow("a forged header does not pass the allow-list")
        << "" << "10.1.0.0/16" << QByteArray("10.1.2.3") << 403 << "";
}

void TstFrontera::proxy()
{
    QFETCH(QString, proxy);
    QFETCH(QString, subidas_desde);
    QFETCH(QByteArray, reenviada);
    QFETCH(int, estado);
    QFETCH(QString, direccion);

    OpcionesServidor o = ServicioPrueba::sin_registro();
    Red red;
    if (!proxy.isEmpty()) {
        QVERIFY(leer_red(proxy, red));
        // The list takes its own copy, so red can be reused for the allow-list below. This must
        // come before the service is built from these options.
        o.proxies = {red};
    }
    ServicioPrueba servicio(o);
    QVERIFY(servicio.iniciado());
    if (!subidas_desde.isEmpty()) {
        QVERIFY(leer_red(subidas_desde, red));
        servicio.sitio().fijar_redes_subida({red});
    }
    const RespuestaPrueba r = pedir(servicio.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana"),
                                    {"X-Forwarded-For: " + reenviada});
    QCOMPARE(r.estado, estado);
    const QString guardada = servicio.almacen().direccion_de_ultima(QStringLiteral("ana"));
    if (direccion.contains('/'))
        QVERIFY2(QHostAddress(guardada).isInSubnet(QHostAddress::parseSubnet(direccion)), qPrintable(guardada));
    else
        QCOMPARE(guardada, direccion);
}

void TstFrontera::docente_local_data()
{
    QTest::addColumn<QByteArray>("ruta");
    QTest::addColumn<QByteArray>("reenviada");
    QTest::addColumn<int>("estado");

    // An empty value sends no header at all, so the client is the connection's own address,
    // 127.0.0.1.
    QTest::addRow("the teachers' page on this machine") << QByteArray("/docente/") << QByteArray() << 200;
    QTest::addRow("the teachers' page from elsewhere") << QByteArray("/docente/") << QByteArray("10.0.0.5") << 403;
    QTest::addRow("a sign-in from elsewhere") << QByteArray("/docente/entrar") << QByteArray("10.0.0.5") << 403;
    QTest::addRow("the teachers' page from elsewhere, with a port") << QByteArray("/docente/")
                                                                     << QByteArray("10.0.0.5:4711") << 403;
    QTest::addRow("the teachers' page for a client the proxy could not name") << QByteArray("/docente/")
                                                                               << QByteArray("unknown") << 403;
    // The IPv6 loopback counts as this machine too, once brackets and port are taken off.
    QTest::addRow("the teachers' page from this machine, bracketed with a port")
        << QByteArray("/docente/") << QByteArray("[::1]:4711") << 200;
    QTest::addRow("the public table from elsewhere") << QByteArray("/portal/tabla-de-posiciones/")
                                                     << QByteArray("10.0.0.5") << 200;
}

// Without HTTPS, the teachers' pages can be kept to the machine itself.
void TstFrontera::docente_local()
{
    QFETCH(QByteArray, ruta);
    QFETCH(QByteArray, reenviada);
    QFETCH(int, estado);

    OpcionesServidor o = ServicioPrueba::sin_registro();
    // Trusting the loopback address lets the header name the client. Otherwise each row would come
    // from this machine, and none could be refused as coming from elsewhere.
    o.proxies = {{QHostAddress::LocalHost, 32}};
    ServicioPrueba servicio(o);
    QVERIFY(servicio.iniciado());
    servicio.sitio().fijar_docente_local(true);
    QList<QByteArray> extra;
    if (!reenviada.isEmpty())
        extra << "X-Forwarded-For: " + reenviada;
    QCOMPARE(pedir(servicio.puerto(), "GET", ruta, extra).estado, estado);
}

// Behind the proxy one client may have only so many pages in hand at once;
// another client, and any upload, is served all the same.
void TstFrontera::por_cliente_tras_proxy()
{
    OpcionesServidor o = ServicioPrueba::sin_registro();
    o.proxies = {{QHostAddress::LocalHost, 32}};
    // Two pages in hand for one client and a single thread to make them: of six tables asked for
    // together, two are served and four get 503. The six connections share the proxy's address, so
    // the limit must follow the forwarded client and not the connection.
    o.por_cliente = 2;
    o.hilos = 1;
    ServicioPrueba servicio(o);
    QVERIFY(servicio.iniciado());
    // The big table keeps the first pages in hand while the other requests arrive; with an empty
    // store they could finish one by one and none would be refused.
    llenar(servicio.almacen());
    auto peticion = [](const QByteArray &ruta, const QByteArray &cliente) {
        return "GET " + ruta + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Forwarded-For: " + cliente + "\r\n\r\n";
    };
    std::vector<std::unique_ptr<QTcpSocket>> tablas;
    // All six connect before the first one writes, so that the requests then arrive close
    // together.
    for (int i = 0; i < 6; ++i) {
        tablas.push_back(std::make_unique<QTcpSocket>());
        tablas.back()->connectToHost(QHostAddress::LocalHost, servicio.puerto());
        QVERIFY(tablas.back()->waitForConnected(5000));
    }
    for (const auto &t : tablas) {
        t->write(peticion("/portal/tabla-de-posiciones/", "10.0.0.1"));
        QVERIFY(t->waitForBytesWritten(1000));
    }
    const QByteArray subida_del_mismo = peticion("/prac/insertar_prueba.php?" + consulta_subida("ana"), "10.0.0.1");
    QCOMPARE(estado_de(intercambiar(servicio.puerto(), subida_del_mismo).recibido), 200);
    QCOMPARE(estado_de(intercambiar(servicio.puerto(), peticion("/", "10.0.0.2")).recibido), 200);
    QList<int> estados;
    for (const auto &t : tablas) {
        // Nothing is read until the server closes, as "Connection: close" asks it to; the answer
        // gathers in the socket meanwhile.
        while (t->state() == QAbstractSocket::ConnectedState && t->waitForReadyRead(10000)) {
        }
        estados << estado_de(t->readAll());
    }
    // Which two of the six are served depends on the order they reach the server, so the statuses
    // are compared sorted.
    std::sort(estados.begin(), estados.end());
    QCOMPARE(estados, (QList<int>{200, 200, 503, 503, 503, 503}));
}

// "[::]" serves IPv6 and, on the same port, IPv4.
void TstFrontera::ipv6()
{
    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    OpcionesServidor o = ServicioPrueba::sin_registro();
    // Port 0 lets the system choose a free one, which is why the port is asked of the server once
    // it has started.
    QVERIFY(leer_escucha(QStringLiteral("[::]:0"), o.direccion, o.puerto));
    // A second server in front of the same site, so its uploads land in servicio's store. Declared
    // after servicio, it is destroyed first and does not outlive the site it serves.
    ServidorHttp doble(servicio.sitio(), o);
    QString error;
    if (!doble.iniciar(&error))
        QSKIP("no IPv6 on this machine");
    const QByteArray peticion = subida("ana") + "Host: x\r\nConnection: close\r\n\r\n";
    for (const QHostAddress &desde : {QHostAddress(QHostAddress::LocalHostIPv6), QHostAddress(QHostAddress::LocalHost)}) {
        QTcpSocket s;
        s.connectToHost(desde, doble.puerto());
        QVERIFY2(s.waitForConnected(5000), qPrintable(desde.toString()));
        s.write(peticion);
        while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(5000)) {
        }
        QCOMPARE(estado_de(s.readAll()), 200);
        QCOMPARE(servicio.almacen().direccion_de_ultima(QStringLiteral("ana")), desde.toString());
    }
}

// Sixteen clients keep asking for a costly table on one page thread; each
// upload and health check is answered at once all the same.
void TstFrontera::subidas_entre_paginas()
{
    OpcionesServidor o = ServicioPrueba::sin_registro();
    o.hilos = 1;
    ServicioPrueba servicio(o);
    QVERIFY(servicio.iniciado());
    llenar(servicio.almacen());

    QElapsedTimer reloj;
    reloj.start();
    QCOMPARE(pedir(servicio.puerto(), "GET", "/portal/tabla-de-posiciones/").estado, 200);
    // One table with nobody else asking is the yardstick for the bound below. If it takes 100 ms,
    // an upload with its health check may take 400, while a queue of sixteen would take 1,600. For
    // a quick table the floor of 250 ms absorbs the machine's own jitter.
    const qint64 tabla_ms = reloj.elapsed();

    std::atomic<bool> seguir{true};
    std::atomic<int> tablas{0};
    std::vector<std::thread> visitantes;
    for (int i = 0; i < 16; ++i) {
        // Asks again as soon as it is answered, so the page thread keeps a queue. Answers other
        // than 200 are left out of the count.
        visitantes.emplace_back([&] {
            while (seguir)
                tablas += pedir(servicio.puerto(), "GET", "/portal/tabla-de-posiciones/").estado == 200;
        });
    }
    // Gives the visitors time to fill the queue; measured sooner, the uploads would meet an idle
    // server.
    QTest::qWait(300);
    qint64 peor_ms = 0;
    for (int i = 0; i < 20; ++i) {
        reloj.restart();
        QCOMPARE(pedir(servicio.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana")).estado, 200);
        QCOMPARE(pedir(servicio.puerto(), "GET", "/salud").estado, 204);
        // The worst of the twenty rounds is kept, since an average would hide a single upload
        // stuck behind a table.
        peor_ms = std::max(peor_ms, reloj.elapsed());
    }
    seguir = false;
    // The threads use this function's variables by reference, so they must end before it does.
    // Joining them here also makes the count of tables final for the message below.
    for (std::thread &t : visitantes)
        t.join();
    // Behind sixteen tables on the one page thread, an upload would wait
    // many times the table's own time.
    QVERIFY2(peor_ms < std::max<qint64>(250, 4 * tabla_ms),
             qPrintable(QStringLiteral("worst upload + health %1 ms, one table %2 ms, %3 tables served")
                            .arg(peor_ms).arg(tabla_ms).arg(tablas.load())));
    // The 20,000 rows from llenar and the twenty uploads just made: being answered quickly is not
    // enough, each must also be stored.
    QCOMPARE(servicio.almacen().cuantas_subidas(), 20020);
}

// A crowd of wrong sign-ins, each from its own address and for its own
// name, so that every one costs a password hash: they wait for the hash
// slots in a queue of their own, and a page is served meanwhile as quickly
// as without them.
void TstFrontera::paginas_entre_entradas()
{
    OpcionesServidor o = ServicioPrueba::sin_registro();
    o.proxies = {{QHostAddress::LocalHost, 32}};
    ServicioPrueba servicio(o);
    QVERIFY(servicio.iniciado());
    const QByteArray origen = "http://127.0.0.1:" + QByteArray::number(servicio.puerto());
    constexpr int multitud = 80;
    std::vector<std::unique_ptr<QTcpSocket>> entradas;
    for (int i = 0; i < multitud; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, servicio.puerto());
        QVERIFY(s->waitForConnected(5000));
        const QByteArray cuerpo = "nombre=nadie" + QByteArray::number(i) + "&contrasena=adivinada";
        s->write("POST /docente/entrar HTTP/1.1\r\nHost: " + origen.mid(7) + "\r\nConnection: close\r\nOrigin: " + origen
                 + "\r\nX-Forwarded-For: 10.9." + QByteArray::number(i / 200) + '.' + QByteArray::number(i % 200 + 1)
                 + "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                 + QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo);
        QVERIFY(s->waitForBytesWritten(5000));
        entradas.push_back(std::move(s));
    }
    // Lets the sign-ins reach the server, so that the page is timed with the crowd already there.
    QTest::qWait(200);
    QElapsedTimer reloj;
    reloj.start();
    QCOMPARE(pedir(servicio.puerto(), "GET", "/portal/tabla-de-posiciones/").estado, 200);
    const qint64 pagina_ms = reloj.elapsed();
    int respondidas = 0;
    for (const auto &s : entradas) {
        while (s->state() == QAbstractSocket::ConnectedState && s->waitForReadyRead(20000)) {
        }
        const int estado = s->readAll().mid(9, 3).toInt();
        // A wrong password (401) and being told to wait (429) both count as answered. A connection
        // closed without an answer reads as 0 and makes the total fall short.
        respondidas += estado == 401 || estado == 429;
    }
    QVERIFY2(pagina_ms < 1000, qPrintable(QStringLiteral("a page took %1 ms among %2 sign-ins").arg(pagina_ms).arg(multitud)));
    QCOMPARE(respondidas, multitud);
}

// Supplies main with a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(TstFrontera)
#include "tst_frontera.moc"
