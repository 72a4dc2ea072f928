#include "servicio_prueba.h"

#include <QTest>

// The receiver of the window's uploads over real HTTP: what is stored, and
// what is refused with nothing stored.
class TstRecepcion : public QObject
{
    Q_OBJECT

private slots:
    void subida_data();
    void subida();
    void redes_permitidas_data();
    void redes_permitidas();
    void limites_data();
    void limites();
};

void TstRecepcion::subida_data()
{
    QTest::addColumn<QByteArray>("metodo");
    QTest::addColumn<QByteArray>("consulta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("colegio");
    QTest::addColumn<QString>("comentario");
    QTest::addColumn<qint64>("puntuacion");
    QTest::addColumn<bool>("ingles");

    const QByteArray ana = "ana.perez%40colegio.edu";
    auto con_comentario = [&](const QByteArray &comentario) {
        return consulta_subida(ana).replace("COMENTARIO=Bien", "COMENTARIO=" + comentario);
    };

    QTest::addRow("the school's ñ comes back from its entity")
        << QByteArray("GET") << consulta_subida(ana, "Colegio%20Pe%26ntilde%3Ba%20Blanca") << 200
        << "ana.perez@colegio.edu" << "Colegio Peña Blanca" << "Bien" << qint64(300) << false;
    QTest::addRow("English area, negative score of fines")
        << QByteArray("GET") << consulta_subida(ana, "Andes", "5B", "0", "3", "-150", "Text%20to%20figures") << 200
        << "ana.perez@colegio.edu" << "Andes" << "Bien" << qint64(-150) << true;
    QTest::addRow("markup is stored as typed")
        << QByteArray("GET") << con_comentario("%3Cscript%3Ealert(1)%3C%2Fscript%3E") << 200
        << "ana.perez@colegio.edu" << "Andes" << "<script>alert(1)</script>" << qint64(300) << false;
    QTest::addRow("SQL quotes are stored as typed and run nothing")
        << QByteArray("GET") << consulta_subida("o%27brien%27)%3B%20DROP%20TABLE%20subidas%3B--") << 200
        << "o'brien'); DROP TABLE subidas;--" << "Andes" << "Bien" << qint64(300) << false;
    QTest::addRow("accents and an emoji, the longest comment")
        << QByteArray("GET") << con_comentario("%F0%9F%98%80" + QByteArray(1999, 'x')) << 200
        << "ana.perez@colegio.edu" << "Andes" << QString::fromUtf8("\xF0\x9F\x98\x80") + QString(1999, 'x')
        << qint64(300) << false;
    QTest::addRow("empty school and course")
        << QByteArray("GET") << consulta_subida(ana, "", "") << 200
        << "ana.perez@colegio.edu" << "" << "Bien" << qint64(300) << false;

    auto refusal = [&](const char *caso, const QByteArray &consulta, int estado = 400) {
        QTest::addRow("%s", caso) << QByteArray("GET") << consulta << estado << "" << "" << "" << qint64(0) << false;
    };
    refusal("a missing key", consulta_subida(ana).replace("&COMENTARIO=Bien", ""));
    refusal("a repeated key", consulta_subida(ana) + "&CURSO=6A");
    refusal("an unknown key", consulta_subida(ana) + "&ADMIN=1");
    refusal("letters in a count", consulta_subida(ana, "Andes", "5B", "4a"));
    refusal("a negative count", consulta_subida(ana, "Andes", "5B", "-1"));
    refusal("a count in exponent form", consulta_subida(ana, "Andes", "5B", "1e3"));
    refusal("a count of ten digits", consulta_subida(ana, "Andes", "5B", "1234567890"));
    refusal("a score of sixteen digits", consulta_subida(ana, "Andes", "5B", "4", "1", "1234567890123456"));
    refusal("a time with a comma", consulta_subida(ana).replace("TR=0.50", "TR=0%2C50"));
    refusal("a time with three decimals", consulta_subida(ana).replace("TR=0.50", "TR=0.505"));
    refusal("an unknown area", consulta_subida(ana, "Andes", "5B", "4", "1", "300", "Matem%C3%A1ticas"));
    refusal("an empty pupil", consulta_subida(""));
    refusal("a pupil of 255 characters", consulta_subida(QByteArray(255, 'a')));
    refusal("a comment of 2001 characters", con_comentario(QByteArray(2001, 'x')));
    refusal("bytes that are not UTF-8", consulta_subida("ana%C3%28"));
    refusal("a lone continuation byte", con_comentario("%FF"));
    refusal("a broken escape", consulta_subida("ana%G1"));
    refusal("an escape cut short", con_comentario("%4"));
    refusal("a line break in the pupil", consulta_subida("ana%0Aperez"));
    refusal("a NUL in the school", consulta_subida(ana, "An%00des"));
    refusal("no query at all", QByteArray());
    QTest::addRow("a POST to the receiver")
        << QByteArray("POST") << consulta_subida(ana) << 405 << "" << "" << "" << qint64(0) << false;
}

void TstRecepcion::subida()
{
    QFETCH(QByteArray, metodo);
    QFETCH(QByteArray, consulta);
    QFETCH(int, estado);
    QFETCH(QString, usuario);
    QFETCH(QString, colegio);
    QFETCH(QString, comentario);
    QFETCH(qint64, puntuacion);
    QFETCH(bool, ingles);

    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    const QByteArray ruta = "/prac/insertar_prueba.php" + (consulta.isNull() ? QByteArray() : "?" + consulta);
    QCOMPARE(pedir(servicio.puerto(), metodo, ruta).estado, estado);
    if (estado != 200) {
        QCOMPARE(servicio.almacen().cuantas_subidas(), 0);
        return;
    }
    QCOMPARE(servicio.almacen().cuantas_subidas(), 1);
    const QList<Sesion> sesiones = servicio.almacen().sesiones(usuario, 10);
    QCOMPARE(sesiones.size(), 1);
    const Subida &s = sesiones.front().subida;
    QCOMPARE(s.colegio, colegio);
    QCOMPARE(s.comentario, comentario);
    QCOMPARE(s.puntuacion, puntuacion);
    QCOMPARE(s.idioma, ingles ? numwords::Idioma::EN : numwords::Idioma::ES);
    QCOMPARE(s.tiempo, 50);
    QCOMPARE(servicio.almacen().direccion_de_ultima(usuario), QStringLiteral("127.0.0.1"));
}

void TstRecepcion::redes_permitidas_data()
{
    QTest::addColumn<QString>("red");
    QTest::addColumn<int>("estado");

    QTest::addRow("no list: anyone may upload") << "" << 200;
    QTest::addRow("loopback in the list") << "127.0.0.0/8" << 200;
    QTest::addRow("only the school's network: loopback refused") << "10.20.0.0/16" << 403;
}

void TstRecepcion::redes_permitidas()
{
    QFETCH(QString, red);
    QFETCH(int, estado);

    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    if (!red.isEmpty()) {
        QPair<QHostAddress, int> subred;
        QVERIFY(leer_red(red, subred));
        servicio.sitio().fijar_redes_subida({subred});
    }
    QCOMPARE(pedir(servicio.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana")).estado, estado);
    QCOMPARE(servicio.almacen().cuantas_subidas(), estado == 200 ? 1 : 0);
    // The pages stay open to everyone.
    QCOMPARE(pedir(servicio.puerto(), "GET", "/portal/tabla-de-posiciones/").estado, 200);
}

void TstRecepcion::limites_data()
{
    QTest::addColumn<QByteArray>("peticion");
    QTest::addColumn<QList<int>>("estados");

    const QByteArray inicio = "GET /prac/insertar_prueba.php?" + consulta_subida("ana") + " HTTP/1.1\r\nHost: x\r\n";
    QByteArray muchas;
    for (int i = 0; i < 60; ++i)
        muchas += "X-Relleno-" + QByteArray::number(i) + ": 1\r\n";
    QTest::addRow("sixty headers") << inicio + muchas + "Connection: close\r\n\r\n" << QList<int>{431};
    QTest::addRow("a request line of 40 KiB")
        << "GET /prac/insertar_prueba.php?" + consulta_subida(QByteArray(40000, 'a'))
               + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"
        << QList<int>{414, 431, 0};
    QTest::addRow("a form of 9 KiB")
        << "POST /docente/entrar HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 9216\r\n\r\n"
               + QByteArray(9216, 'a')
        << QList<int>{413};
}

void TstRecepcion::limites()
{
    QFETCH(QByteArray, peticion);
    QFETCH(QList<int>, estados);

    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    const int estado = enviar_bytes(servicio.puerto(), peticion).estado;
    QVERIFY2(estados.contains(estado), QByteArray::number(estado).constData());
    QCOMPARE(servicio.almacen().cuantas_subidas(), 0);
}

QTEST_GUILESS_MAIN(TstRecepcion)
#include "tst_recepcion.moc"
