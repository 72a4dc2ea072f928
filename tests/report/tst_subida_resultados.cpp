/*
 * Uploads sample results to a TCP listener held by the test object and compares what arrives, and
 * in what order, with the expected text. The address under test travels through the saved
 * settings: apuntar_a writes it there and reportar, which is given no address, works from it. The
 * test does not read while reportar runs; the connection waits in the listener until
 * peticion_recibida takes it out. The busy flag, the default locale, the settings and the
 * listener's queue outlive a data row, so init resets the first three and cleanup empties the
 * last.
 */
#include "core/ajustes.h"
#include "core/dialogos.h"
#include "report/enlaces.h"
#include "report/subida_resultados.h"
#include "report/tfregistrointernet.h"

#include <QLineEdit>
#include <QLocale>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <stdexcept>

// The web result upload against a real TCP listener on loopback: the exact
// request bytes, the guard, and what happens when the service or the mail fails.
class TstSubidaResultados : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots as tests, or as set-up and row tables by their names, so the
    // helpers stand in a plain private section, where it does not call them.
    void initTestCase();
    void init();
    void cleanup();
    void peticion_data();
    void peticion();
    void desarrollo_data();
    void desarrollo();
    void estado_conexion_data();
    void estado_conexion();
    void enlaces_data();
    void enlaces();
    void solicitud_como_datos();

private:
    void apuntar_a(quint16 puerto);
    quint16 puerto_cerrado();
    // The bytes of the next request the listener got, or a null array when no
    // connection came.
    QByteArray peticion_recibida(int espera_ms);
    static DatosReporte datos_de_ejemplo();

    QTcpServer servidor;
    QStringList mensajes;
    // Whether the client had closed the last connection read.
    bool cerrada = false;
};

void TstSubidaResultados::initTestCase()
{
    // No keyring, also on a desktop: saving the settings must not touch the
    // user's stored passwords.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/cifrabel-test-bus");
    // No port is given, so the system picks a free one and the tests have to ask serverPort() for
    // it.
    QVERIFY(servidor.listen(QHostAddress::LocalHost));
    // Message texts go into a list instead of a dialog, which would wait for a click that no one
    // makes. The lambda holds this object, so it must not be called after the object is gone.
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { mensajes << texto; });
}

void TstSubidaResultados::init()
{
    // One row of desarrollo starts with the flag set and ends with it still set; left so, the next
    // reportar would do nothing.
    reportando = false;
    mensajes.clear();
    // The default locale belongs to the whole process and peticion changes it. The sample time "
    // 0.50" needs a locale with a decimal point.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Rows with nothing listening leave a closed port in the settings, so the address is written
    // again for each row.
    apuntar_a(servidor.serverPort());
}

void TstSubidaResultados::cleanup()
{
    // Takes out connections a test left unread, such as the one the connection window makes, so
    // that the next row does not read them as its own. A connection that carried no bytes gives an
    // empty array that is not null, and the loop goes on past it.
    while (!peticion_recibida(0).isNull()) {
    }
}

void TstSubidaResultados::apuntar_a(quint16 puerto)
{
    // Loads the settings and changes one field, so the other values are saved back as they were.
    Ajustes a = Ajustes::cargar();
    a.servidor_resultados = QStringLiteral("127.0.0.1:%1").arg(puerto);
    a.guardar();
}

quint16 TstSubidaResultados::puerto_cerrado()
{
    // Listening for a moment makes the system hand out a free port; the listener closes when it
    // goes out of scope, which leaves a port that refuses connections. The result is 0 if
    // listening failed.
    QTcpServer efimero;
    if (!efimero.listen(QHostAddress::LocalHost))
        return 0;
    return efimero.serverPort();
}

QByteArray TstSubidaResultados::peticion_recibida(int espera_ms)
{
    // Waits only when nothing is queued, since the wait is for a further connection and would run
    // its full time with one already accepted. With 0 it just looks once.
    if (!servidor.hasPendingConnections())
        servidor.waitForNewConnection(espera_ms);
    // The socket is a child of the listener; owning it here closes and frees it at the end of the
    // call instead of when the listener goes.
    std::unique_ptr<QTcpSocket> s(servidor.nextPendingConnection());
    if (!s)
        return {};
    // The upload closes the connection when it ends, so read up to the close.
    while (s->state() == QAbstractSocket::ConnectedState && s->waitForReadyRead(5000)) {
    }
    // The loop above also ends after five seconds of silence; the socket is then still connected
    // and the request counts as left open.
    cerrada = s->state() != QAbstractSocket::ConnectedState;
    // What came before the close can still be read after it. If nothing came, the array is made
    // empty but not null, because null stands for no connection.
    QByteArray recibido = s->readAll();
    if (recibido.isNull())
        recibido = QByteArray("");
    return recibido;
}

DatosReporte TstSubidaResultados::datos_de_ejemplo()
{
    // The values are texts, as typed or shown, and their form matters: the score "3" goes out as
    // 300 hundredths and the time loses its leading blanks.
    DatosReporte d;
    d.usuario = QStringLiteral("ana@colegio.edu");
    d.colegio = QStringLiteral("Andes");
    d.curso = QStringLiteral("5B");
    d.comentario = QStringLiteral("Bien");
    d.llt = QStringLiteral("0");
    d.ltp = QStringLiteral("0");
    d.puntuacion = QStringLiteral("3");
    d.tiempo = QStringLiteral("    0.50");
    d.correctas = QStringLiteral("4");
    d.erradas = QStringLiteral("1");
    return d;
}

void TstSubidaResultados::peticion_data()
{
    QTest::addColumn<QString>("localidad");
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("colegio");
    QTest::addColumn<QString>("comentario");
    QTest::addColumn<QString>("puntuacion");
    QTest::addColumn<QString>("tiempo");
    QTest::addColumn<QString>("consulta");

    // The ñ is replaced first and percent-encoded afterwards, so the & and ; of the entity are
    // encoded too: "Peña" becomes "Pe&ntilde;a" and then "Pe%26ntilde%3Ba".
    QTest::addRow("pupil address keeps its @ encoded, school spaces and ñ reach the service whole")
        << "en_US" << false << "ana.perez@colegio.edu" << "Colegio Peña Blanca" << "Bien" << "3"
        << "    0.50"
        << "/prac/insertar_prueba.php?USUARIO=ana.perez%40colegio.edu&AREA=Texto%20a%20cifras&LT=0&TP=0"
           "&PUNTUACION=300&TR=0.50&CORRECTAS=4&ERRADAS=1&COLEGIO=Colegio%20Pe%26ntilde%3Ba%20Blanca"
           "&CURSO=5B&COMENTARIO=Bien";
    QTest::addRow("only the lower-case ñ becomes an entity, other letters go as UTF-8")
        << "en_US" << false << "luis" << "ÑUÑOA año" << "Bien" << "3" << "0.50"
        << "/prac/insertar_prueba.php?USUARIO=luis&AREA=Texto%20a%20cifras&LT=0&TP=0"
           "&PUNTUACION=300&TR=0.50&CORRECTAS=4&ERRADAS=1&COLEGIO=%C3%91U%C3%91OA%20a%26ntilde%3Bo"
           "&CURSO=5B&COMENTARIO=Bien";
    // The & inside the comment must go as %26, or the service would take "más" for the start of
    // another parameter.
    QTest::addRow("comment lines run together with nothing between them")
        << "en_US" << false << "luis" << "Andes" << "Primera línea\r\nsegunda\nfin&más" << "3" << "0.50"
        << "/prac/insertar_prueba.php?USUARIO=luis&AREA=Texto%20a%20cifras&LT=0&TP=0"
           "&PUNTUACION=300&TR=0.50&CORRECTAS=4&ERRADAS=1&COLEGIO=Andes"
           "&CURSO=5B&COMENTARIO=Primera%20l%C3%ADneasegundafin%26m%C3%A1s";
    // 12,345 is 1234.5 hundredths and the half is dropped. The time goes out with a point although
    // it was read with a comma.
    QTest::addRow("comma locale: time of four blanks and 1,25 gives 1.25, score 12,345 gives 1234")
        << "es_ES" << false << "luis" << "Andes" << "Bien" << "12,345" << "    1,25"
        << "/prac/insertar_prueba.php?USUARIO=luis&AREA=Texto%20a%20cifras&LT=0&TP=0"
           "&PUNTUACION=1234&TR=1.25&CORRECTAS=4&ERRADAS=1&COLEGIO=Andes"
           "&CURSO=5B&COMENTARIO=Bien";
    // As a double, 0.29 times 100 is 28.999999999999996, so cutting off the decimals of that
    // product would give 28.
    QTest::addRow("score 0,29 gives 29 hundredths, not 28 from binary rounding")
        << "es_ES" << false << "luis" << "Andes" << "Bien" << "0,29" << "    0,00"
        << "/prac/insertar_prueba.php?USUARIO=luis&AREA=Texto%20a%20cifras&LT=0&TP=0"
           "&PUNTUACION=29&TR=0.00&CORRECTAS=4&ERRADAS=1&COLEGIO=Andes"
           "&CURSO=5B&COMENTARIO=Bien";
    // The area follows the language in the data and not the locale: rows above send the Spanish
    // area under en_US. An empty comment still sends its parameter, with nothing after the equals
    // sign.
    QTest::addRow("English interface sends the English area")
        << "en_US" << true << "luis" << "Andes" << "" << "2.25" << "   12.05"
        << "/prac/insertar_prueba.php?USUARIO=luis&AREA=Text%20to%20figures&LT=0&TP=0"
           "&PUNTUACION=225&TR=12.05&CORRECTAS=4&ERRADAS=1&COLEGIO=Andes"
           "&CURSO=5B&COMENTARIO=";
}

void TstSubidaResultados::peticion()
{
    QFETCH(QString, localidad);
    QFETCH(bool, ingles);
    QFETCH(QString, usuario);
    QFETCH(QString, colegio);
    QFETCH(QString, comentario);
    QFETCH(QString, puntuacion);
    QFETCH(QString, tiempo);
    QFETCH(QString, consulta);

    // Must come before reportar, which reads the score and time texts by the default locale.
    QLocale::setDefault(QLocale(localidad));
    DatosReporte d = datos_de_ejemplo();
    d.idioma = ingles ? numwords::Idioma::EN : numwords::Idioma::ES;
    d.usuario = usuario;
    d.colegio = colegio;
    d.comentario = comentario;
    d.puntuacion = puntuacion;
    d.tiempo = tiempo;
    // Neither step is set here, so the upload has to work without a button to switch and without a
    // mail to send.
    reportar(d, {});

    // The query is already percent-encoded and so plain ASCII, which toLatin1 keeps unchanged. The
    // whole request is compared, so header order, line ends and the closing blank line count.
    const QByteArray esperada = "GET " + consulta.toLatin1() + " HTTP/1.1\r\n"
                                "Connection: Keep-Alive\r\n"
                                "HOST: 127.0.0.1:" + QByteArray::number(servidor.serverPort()) + "\r\n"
                                "Accept: text/html, text/plain\r\n"
                                "Accept-Language: en-us\r\n"
                                "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; .NET CLR 1.0.3705;)\r\n"
                                "\r\n";
    QCOMPARE(peticion_recibida(5000), esperada);
}

void TstSubidaResultados::desarrollo_data()
{
    QTest::addColumn<bool>("ocupado");
    QTest::addColumn<bool>("escuchando");
    QTest::addColumn<bool>("correo_falla");
    // One upload runs for each score, within the same row, so init does not clear the flag between
    // them.
    QTest::addColumn<QStringList>("puntuaciones");
    QTest::addColumn<QString>("sucesos");

    QTest::addRow("an upload writes the request, then mails, with the button off meanwhile")
        << false << true << false << QStringList{"3"}
        << "boton off|correo tras la peticion|boton on|peticion completa, cerrada|libre";
    // The last word shows that the refused call leaves the flag set, since it belongs to the
    // upload under way.
    QTest::addRow("an upload while another runs does nothing at all")
        << true << true << false << QStringList{"3"} << "ocupado";
    QTest::addRow("a non-numeric score: no request, no mail, the error raised, button on, flag clear")
        << false << true << false << QStringList{"tres"}
        << "boton off|boton on|error: 'tres' no es un número decimal válido|libre";
    QTest::addRow("after a failed upload the next one runs")
        << false << true << false << QStringList{"tres", "3"}
        << "boton off|boton on|error: 'tres' no es un número decimal válido"
           "|boton off|correo tras la peticion|boton on|peticion completa, cerrada|libre";
    // The error comes after "boton on" because the exception reaches the test only once reportar
    // has put the button back.
    QTest::addRow("a failing mail leaves the upload after the request, button on, flag clear")
        << false << true << true << QStringList{"3"}
        << "boton off|correo tras la peticion|boton on|error: sin servidor de correo|peticion completa, cerrada|libre";
    QTest::addRow("nothing listening: no message, the mail is still sent")
        << false << false << false << QStringList{"3"}
        << "boton off|correo sin peticion|boton on|libre";
}

void TstSubidaResultados::desarrollo()
{
    QFETCH(bool, ocupado);
    QFETCH(bool, escuchando);
    QFETCH(bool, correo_falla);
    QFETCH(QStringList, puntuaciones);
    QFETCH(QString, sucesos);

    if (!escuchando)
        apuntar_a(puerto_cerrado());
    reportando = ocupado;
    QStringList registro;
    PasosSubida pasos;
    pasos.habilitar_boton = [&](bool si) { registro << (si ? "boton on" : "boton off"); };
    // Looks at the listener at the very moment of the mail. The connection stays in the queue, so
    // its bytes can still be read and judged after the uploads.
    pasos.enviar_correo = [&] {
        if (!servidor.hasPendingConnections())
            servidor.waitForNewConnection(0);
        registro << (servidor.hasPendingConnections() ? "correo tras la peticion" : "correo sin peticion");
        if (correo_falla)
            throw std::runtime_error("sin servidor de correo");
    };
    for (const QString &puntuacion : puntuaciones) {
        DatosReporte d = datos_de_ejemplo();
        d.puntuacion = puntuacion;
        // Catching inside the loop lets the next score run after a failure and puts the error in
        // its place among the events.
        try {
            reportar(d, pasos);
        } catch (const std::exception &e) {
            registro << QStringLiteral("error: ") + QString::fromUtf8(e.what());
        }
    }
    // Rows without a connection wait out these 200 ms. One read is enough, as no row expects more
    // than one request.
    const QByteArray recibida = peticion_recibida(200);
    if (!recibida.isNull())
        registro << QStringLiteral("peticion %1, %2")
                        .arg(recibida.endsWith("\r\n\r\n") ? "completa" : "cortada",
                             cerrada ? "cerrada" : "abierta");
    // No expected text contains a message, so a message shown during an upload makes the row fail.
    registro << mensajes;
    registro << (reportando ? "ocupado" : "libre");
    QCOMPARE(registro.join(QLatin1Char('|')), sucesos);
}

void TstSubidaResultados::estado_conexion_data()
{
    QTest::addColumn<bool>("escuchando");
    QTest::addColumn<QString>("estado");

    QTest::addRow("connected to the results service") << true << "Conectado";
    QTest::addRow("connection refused") << false << "Desconectado";
}

void TstSubidaResultados::estado_conexion()
{
    QFETCH(bool, escuchando);
    QFETCH(QString, estado);

    if (!escuchando)
        apuntar_a(puerto_cerrado());
    // The window is made after the settings change, so it meets the closed port whenever it reads
    // them.
    TFregistroInternet ventana;
    ventana.findChild<QLineEdit *>(QStringLiteral("edDato"))->setText(QStringLiteral("/"));
    // The handler is called directly and the status bar read straight after, so the outcome must
    // be shown before the call returns.
    ventana.BtEnviarClick();
    QCOMPARE(ventana.findChild<QStatusBar *>(QStringLiteral("sb"))->currentMessage(), estado);
}

void TstSubidaResultados::enlaces_data()
{
    QTest::addColumn<QUrl>("direccion");
    QTest::addColumn<QByteArray>("esperada");

    // In this link the ñ goes as its UTF-8 bytes, %C3%B1, not as the entity the upload uses.
    QTest::addRow("results page of a pupil address, its @ encoded")
        << direccion_resultados("www.ejemplo.org", "ana.peña@colegio.edu")
        << QByteArray("http://www.ejemplo.org/prac/resultado.php?USUARIO=ana.pe%C3%B1a%40colegio.edu");
    QTest::addRow("home page") << direccion_inicio("www.ejemplo.org") << QByteArray("http://www.ejemplo.org/");
}

void TstSubidaResultados::enlaces()
{
    QFETCH(QUrl, direccion);
    QFETCH(QByteArray, esperada);

    // The encoded form is compared because other text forms of a QUrl may show %C3%B1 as ñ again.
    QCOMPARE(direccion.toEncoded(), esperada);
}

void TstSubidaResultados::solicitud_como_datos()
{
    // The request is plain data: stored and read back it writes the same bytes.
    const SolicitudSubida solicitud = solicitud_subida(datos_de_ejemplo(), QStringLiteral("127.0.0.1:8080"));
    const SolicitudSubida leida = SolicitudSubida::de_json(solicitud.a_json());
    // The expected side is built without going through JSON, so a field lost or changed on the way
    // shows up.
    QCOMPARE(QList<QByteArray>({leida.peticion(), leida.servidor.toUtf8()}),
             QList<QByteArray>({peticion_resultados(consulta_resultados(datos_de_ejemplo()),
                                                    QStringLiteral("127.0.0.1:8080")),
                                "127.0.0.1:8080"}));
}

QTEST_MAIN(TstSubidaResultados)
#include "tst_subida_resultados.moc"
