// The upload and the links through the main window, and one whole play
// session end to end: Play, answers right, wrong and late, Stop; the pupil's
// file, the request the results service got and the mail the SMTP server got
// must agree with each other and with the window's counters.

#include "servidor_smtp_prueba.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/reloj.h"
#include "game/tfjuego.h"
#include "quiz/sorteo.h"
#include "report/enlaces.h"
#include "report/subida_resultados.h"
#include "shell/archivo_perfil.h"
#include "shell/clave_usuario.h"
#include "shell/fnal.h"
#include "ventanas_prueba.h"
#include "shell/registro_perfil.h"

#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <map>
#include <memory>

namespace {

using Ventanas = VentanasPrueba;

// Every digit drawn is a 7 and every length the longest, so the test can
// draw the same number the window drew.
int siete(int hasta)
{
    // The result never exceeds the bound: a bound of 9 gives 7, a bound of 4 gives 4.
    return hasta < 7 ? hasta : 7;
}

} // namespace

// One listener, one SMTP server and one set of hooks serve all the rows. init() empties what they
// gathered before each row, so anything a later row needs must already be copied as text into
// hechos.
class TstSubidaVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void enlaces_data();
    void enlaces();
    void puntuacion_no_numerica();
    void sesion_completa_data();
    void sesion_completa();

private:
    // The bytes of the next request the results listener got, or a null
    // array when no connection came.
    QByteArray peticion_recibida(int espera_ms);
    // Plays a whole session and gathers what each party ended up with.
    std::map<QString, QString> jugar_sesion();

    // Declared before smtp, which gets a plain pointer to it: members are destroyed in reverse
    // order, so the server goes first.
    std::unique_ptr<CertificadosPrueba> certificados;
    std::unique_ptr<ServidorSmtpPrueba> smtp;
    QTcpServer resultados;
    QStringList mensajes;
    QList<QUrl> abiertas;
    // The facts of the one session, filled by the first row of sesion_completa and read by the
    // rest. init() leaves it alone, or each row would play again.
    std::map<QString, QString> hechos;
};

// Runs once, before any window is built. The listener must be listening before its port is written
// into the settings, because the system picks a free port at that moment.
void TstSubidaVentana::initTestCase()
{
    // No keyring, also on a desktop: the password comes from the environment.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/cifrabel-test-bus");
    qputenv("CIFRABEL_CLAVE_SMTP", ServidorSmtpPrueba::clave.toUtf8());
    certificados = std::make_unique<CertificadosPrueba>();
    smtp = std::make_unique<ServidorSmtpPrueba>(certificados.get());
    QVERIFY(resultados.listen(QHostAddress::LocalHost));

    Ajustes a = smtp->ajustes_correo(*certificados);
    a.servidor_resultados = QStringLiteral("127.0.0.1:%1").arg(resultados.serverPort());
    a.sitio_web = QStringLiteral("www.ejemplo.org");
    a.servidor_anuncios = QStringLiteral("anuncios.ejemplo.org");
    a.correo_juego = QStringLiteral("madre@example.org");
    a.guardar();

    // Boxes and opened addresses go into lists instead of onto the screen, so no test stops to
    // wait for a person.
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { mensajes << texto; });
    fijar_abridor_url([this](const QUrl &direccion) { abiertas << direccion; });
    // Scores and play time are shown with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

// Qt Test calls this before every data row, not just before every test function.
void TstSubidaVentana::init()
{
    reportando = false;
    mensajes.clear();
    abiertas.clear();
    smtp->vaciar();
    // Drops connections left by an earlier row. A connection that brought no bytes gives an empty
    // array that is not null, so the loop goes on until none is pending.
    while (!peticion_recibida(0).isNull()) {
    }
}

// Two of these hooks hold a pointer to this object, so they are replaced before it is destroyed.
void TstSubidaVentana::cleanupTestCase()
{
    fijar_reloj({});
    fijar_abridor_url({});
    fijar_mostrador_mensaje({});
}

QByteArray TstSubidaVentana::peticion_recibida(int espera_ms)
{
    // A connection already queued is taken at once; waiting here would be waiting for yet another
    // one.
    if (!resultados.hasPendingConnections())
        resultados.waitForNewConnection(espera_ms);
    std::unique_ptr<QTcpSocket> s(resultados.nextPendingConnection());
    if (!s)
        return {};
    // The upload closes the connection when it ends, so read up to the close.
    while (s->state() == QAbstractSocket::ConnectedState && s->waitForReadyRead(5000)) {
    }
    // A connection without bytes must stay distinct from no connection at all, since callers count
    // requests with isNull(). The empty literal makes an array that is empty but not null.
    QByteArray recibido = s->readAll();
    return recibido.isNull() ? QByteArray("") : recibido;
}

void TstSubidaVentana::enlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("direccion");

    // The "ñ" becomes its two UTF-8 bytes, %C3%B1, and the "@" becomes %40.
    QTest::addRow("the results label opens the pupil's page, the address's @ encoded")
        << "JvHTLabel1" << QByteArray("http://www.ejemplo.org/prac/resultado.php?USUARIO=ana.pe%C3%B1a%40example.org");
    QTest::addRow("the picture opens the home page") << "Image2" << QByteArray("http://www.ejemplo.org/");
}

void TstSubidaVentana::enlaces()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, direccion);

    Ventanas v;
    v.control<QLineEdit>("edUsuario")->setText(QStringLiteral("ana.peña@example.org"));
    QTest::mouseClick(v.fnal.findChild<QWidget *>(control), Qt::LeftButton);
    QByteArray obtenido;
    // Each address is followed by a space, so a click that opens nothing, or opens two addresses,
    // cannot match the single expected one.
    for (const QUrl &abierta : std::as_const(abiertas))
        obtenido += abierta.toEncoded() + ' ';
    QCOMPARE(obtenido, direccion + ' ');
}

void TstSubidaVentana::puntuacion_no_numerica()
{
    // Before any answer the score is empty, which is no number.
    Ventanas v;
    // Only boxes put up by the button press below are to be counted, not any from building the
    // windows.
    mensajes.clear();
    v.control<QPushButton>("btReportar")->click();
    // Five facts go into one text, so a failed comparison shows all of them together. The 200 ms
    // wait gives an unwanted request time to arrive.
    const QString obtenido =
        QStringLiteral("%1 box(es) naming the score, %2 request(s), %3 mail(s), button %4, %5")
            .arg(mensajes.size())
            .arg(peticion_recibida(200).isNull() ? 0 : 1)
            .arg(smtp->mensajes().size())
            .arg(v.control<QPushButton>("btReportar")->isEnabled() ? "enabled" : "disabled")
            .arg(reportando ? "busy" : "free");
    QCOMPARE(obtenido, QStringLiteral("1 box(es) naming the score, 0 request(s), 0 mail(s), button enabled, free"));
}

// The timer slots are called by hand and the clock is moved by hand, so the minute of play takes
// no real minute. After Stop the facts are gathered under keys that begin with their source:
// ventana, juego, peticion, correo or archivo. They are all text, because the windows are gone
// when this returns.
std::map<QString, QString> TstSubidaVentana::jugar_sesion()
{
    std::map<QString, QString> h;
    QDateTime momento(QDate(2026, 3, 2), QTime(10, 0));
    // The clock reads momento by reference, so each addSecs below moves the program's time. The
    // hook must be replaced before this function returns and the variable ends.
    fijar_reloj([&momento] { return momento; });

    // A first play: no file of the pupil's from an earlier run of this test.
    const QString alumna = QStringLiteral("ana.perez@example.org");
    QFile::remove(ruta_perfil_usuario(clave_usuario(alumna), alumna));

    Ventanas v;
    // Set before Play, so that the first number is already drawn with siete.
    v.fnal.fijar_sorteo(siete);
    v.control<QLineEdit>("edUsuario")->setText(alumna);
    v.control<QPushButton>("btJugar")->click();

    // Right, wrong, right, right, late: each number waits 12 s for a tick of
    // the play clock, so five numbers make one minute of play.
    enum class Respuesta { bien, mal, tarde };
    QLineEdit *eProd = v.control<QLineEdit>("eProd");
    // Each turn moves the clock 1 s before the number and 12 s after it. That is 65 s in all, of
    // which the rows expect only the 5 x 12 = 60 s of waiting to count as play.
    for (Respuesta r : {Respuesta::bien, Respuesta::mal, Respuesta::bien, Respuesta::bien, Respuesta::tarde}) {
        momento = momento.addSecs(1);
        v.fnal.TverificacionTimer();
        // Repeats the window's draw with the same digit index and the same siete, which gives the
        // same number and so its right answer.
        const QString esperada = sortear(v.fnal.indice_cifras(), siete).respuesta_esperada;
        momento = momento.addSecs(12);
        v.fnal.tspan1Timer();
        // A late answer types nothing: the answer timer's slot is called instead of Return.
        if (r == Respuesta::tarde) {
            v.fnal.TRespuestaTimer();
            continue;
        }
        // The right answer with one more character can never equal the right answer.
        eProd->setText(r == Respuesta::bien ? esperada : esperada + QStringLiteral("9"));
        QTest::keyClick(eProd, Qt::Key_Return);
    }

    // From here on only the boxes shown by Stop are counted.
    mensajes.clear();
    v.control<QPushButton>("btDescansar")->click();
    fijar_reloj({});

    // The window.
    h["ventana contadores"] = v.texto("lracertados") + u'/' + v.texto("lrerrados") + u'/' + v.texto("lrjugados");
    h["ventana lPC"] = v.texto("lPC");
    h["ventana lPE"] = v.texto("lPE");
    h["ventana usuario"] = v.control<QLineEdit>("edUsuario")->text();
    h["ventana colegio"] = v.control<QLineEdit>("edColegio")->text();
    // The results service shows the school's "ñ" from an HTML entity.
    h["ventana colegio con entidades"] = QString(h["ventana colegio"]).replace(u'ñ', QStringLiteral("&ntilde;"));
    h["ventana curso"] = v.control<QLineEdit>("edCurso")->text();
    // Empty fields are left out, and the order is pupil, teacher, representative. It must match
    // the order in which the mail server got the recipients, since the two are compared as joined
    // texts.
    QStringList destinatarios;
    for (const char *campo : {"edUsuario", "Eddocente", "EdRepresentante"})
        if (const QString d = v.control<QLineEdit>(campo)->text(); !d.isEmpty())
            destinatarios << d;
    h["ventana destinatarios"] = destinatarios.join(u' ');
    bool ok = false;
    // Reads the score with the Spanish default locale, so "4,35" is 4.35. Rounding is needed
    // because 4.35 * 100 comes out just under 435 in a double and truncation would give 434. A
    // text that is no number gives "?".
    const double puntuacion = QLocale().toDouble(v.texto("lpuntuacion"), &ok);
    h["ventana puntuacion en centesimas"] = ok ? QString::number(qRound64(puntuacion * 100)) : QStringLiteral("?");
    h["ventana tiempo con punto"] = v.texto("ttr").trimmed().replace(u',', u'.');
    // The order of these labels must follow that of claves_perfil::juego(), because both lists are
    // joined with "|" and compared whole.
    QStringList juego;
    for (const char *etiqueta : {"vm", "lc", "lg", "lpa", "le", "lpe", "lt", "lr", "lstatus"})
        juego << v.juego.findChild<QLabel *>(QLatin1String(etiqueta))->text();
    h["juego etiquetas"] = juego.join(u'|');
    // The second and third lines of the box tell how each report went. When a line has another
    // ending its own text goes into the fact, so the failure shows what the program said.
    const QStringList dicho = mensajes.value(0).split(u'\n');
    h["estado al terminar"] = QStringLiteral("button %1, %2, %3 box(es): %4, %5")
                                  .arg(v.control<QPushButton>("btReportar")->isEnabled() ? "enabled" : "disabled")
                                  .arg(reportando ? "busy" : "free")
                                  .arg(mensajes.size())
                                  .arg(dicho.value(1).endsWith(QLatin1String(": enviados.")) ? "sent" : dicho.value(1),
                                       dicho.value(2).endsWith(QLatin1String(": enviado.")) ? "sent" : dicho.value(2));

    // The request.
    const QByteArray peticion = peticion_recibida(5000);
    const QByteArray linea = peticion.left(peticion.indexOf("\r\n"));
    // Takes what lies between the "?" and the last space: "GET /p?A=1&B=2 HTTP/1.1" gives
    // "A=1&B=2".
    const QByteArray consulta = linea.mid(linea.indexOf('?') + 1, linea.lastIndexOf(' ') - linea.indexOf('?') - 1);
    // Split first and decode afterwards, so an encoded "&" inside a value, as in the school's
    // "&ntilde;", does not cut it in two. A "+" is not turned into a space by this decoding.
    for (const QByteArray &par : consulta.split('&')) {
        const qsizetype igual = par.indexOf('=');
        h["peticion " + QString::fromLatin1(par.left(igual))] = QUrl::fromPercentEncoding(par.mid(igual + 1));
    }
    h["peticion cabecera"] = QString::fromLatin1(linea.left(linea.indexOf('?'))) + QStringLiteral(" ... ")
                             + QString::fromLatin1(linea.mid(linea.lastIndexOf(' ') + 1));

    // The mail.
    const QList<QJsonObject> correos = smtp->mensajes();
    // After the first request, 200 ms more are allowed for a second, so a report sent twice shows
    // as 2.
    h["cantidad"] = QStringLiteral("%1 request(s), %2 mail(s)")
                        .arg(peticion.isNull() ? 0 : 1 + (peticion_recibida(200).isNull() ? 0 : 1))
                        .arg(correos.size());
    // With no mail this is an empty object, and the facts taken from it come out empty instead of
    // stopping the test.
    const QJsonObject correo = correos.value(0);
    QStringList rcpt;
    for (const QJsonValue &d : correo.value("rcpt_tos").toArray())
        rcpt << d.toString();
    h["correo destinatarios"] = rcpt.join(u' ');
    const QStringList lineas =
        QString::fromUtf8(QByteArray::fromBase64(correo.value("cuerpo_b64").toString().toLatin1()))
            .split(QStringLiteral("\r\n"));
    // The value is what follows the label up to the end of its line, so "<br>Pruebas erradas:2"
    // gives "2". The first line holding the label wins.
    const std::map<QString, QString> rotulos = {{"correo correctas", "<br>Pruebas correctas:"},
                                                {"correo erradas", "<br>Pruebas erradas:"},
                                                {"correo colegio", "Colegio: "},
                                                {"correo curso", "<br>Curso: "}};
    for (const auto &[clave, rotulo] : rotulos)
        for (const QString &l : lineas)
            if (const qsizetype en = l.indexOf(rotulo); en >= 0 && !h.count(clave))
                h[clave] = l.mid(en + rotulo.size());

    // The pupil's file.
    const QString usuario = h["ventana usuario"];
    QFile archivo(ruta_perfil_usuario(clave_usuario(usuario), usuario));
    QStringList en_archivo;
    if (archivo.open(QIODevice::ReadOnly)) {
        const QStringList lineas_archivo = decodificar_perfil(archivo.readAll()).lineas;
        // Values are gathered in the order of the keys, whatever their order in the file. The "="
        // in the comparison keeps a key from matching a longer one that starts the same way.
        for (const QString &clave : claves_perfil::juego())
            for (const QString &l : lineas_archivo)
                if (l.startsWith(clave + u'='))
                    en_archivo << l.mid(clave.size() + 1);
    }
    h["archivo juego"] = en_archivo.join(u'|');
    // Position 7, counted from 0, is that of the lr label in the list above. It holds only while
    // each earlier key has exactly one line in the file.
    h["archivo Retrocesos"] = en_archivo.value(7);
    return h;
}

// Each row compares one gathered fact with another, or with a fixed text after "=". The names must
// match the keys written by jugar_sesion() letter for letter.
void TstSubidaVentana::sesion_completa_data()
{
    QTest::addColumn<QString>("dato");
    QTest::addColumn<QString>("igual_a"); // another fact, or "=" and a text

    // Three right, one wrong and one late: the late answer counts as wrong.
    QTest::addRow("the window counted three right and two wrong of five")
        << "ventana contadores" << "=3/2/5";
    QTest::addRow("Stop tells both reports sent in one box, and leaves the button enabled, the flag clear")
        << "estado al terminar" << "=button enabled, free, 1 box(es): sent, sent";
    QTest::addRow("one request and one mail") << "cantidad" << "=1 request(s), 1 mail(s)";
    QTest::addRow("the request goes to the service's insert page")
        << "peticion cabecera" << "=GET /prac/insertar_prueba.php ... HTTP/1.1";
    QTest::addRow("the request's right answers are the window's") << "peticion CORRECTAS" << "ventana lPC";
    QTest::addRow("the request's wrong answers are the window's") << "peticion ERRADAS" << "ventana lPE";
    QTest::addRow("the mail's right answers are the request's") << "correo correctas" << "peticion CORRECTAS";
    QTest::addRow("the mail's wrong answers are the request's") << "correo erradas" << "peticion ERRADAS";
    QTest::addRow("the step-backs in the file are the wrong answers sent")
        << "archivo Retrocesos" << "peticion ERRADAS";
    QTest::addRow("the file holds the game window's figures") << "archivo juego" << "juego etiquetas";
    QTest::addRow("the request's score is the window's in hundredths")
        << "peticion PUNTUACION" << "ventana puntuacion en centesimas";
    QTest::addRow("the request's time is the window's play time with a point")
        << "peticion TR" << "ventana tiempo con punto";
    QTest::addRow("five numbers of 12 s make one minute of play") << "peticion TR" << "=1.00";
    QTest::addRow("the request names the window's pupil") << "peticion USUARIO" << "ventana usuario";
    QTest::addRow("the mail goes to the window's pupil, teacher and representative")
        << "correo destinatarios" << "ventana destinatarios";
    QTest::addRow("the request's school is Play's") << "peticion COLEGIO" << "ventana colegio con entidades";
    QTest::addRow("the mail's school is Play's") << "correo colegio" << "ventana colegio";
    QTest::addRow("the request's course is Play's") << "peticion CURSO" << "ventana curso";
    QTest::addRow("the mail's course is the request's") << "correo curso" << "peticion CURSO";
    QTest::addRow("the Spanish area") << "peticion AREA" << "=Texto a cifras";
}

void TstSubidaVentana::sesion_completa()
{
    QFETCH(QString, dato);
    QFETCH(QString, igual_a);

    // The first row to run plays the session, whichever it is, so a single row can also be run
    // alone.
    if (hechos.empty())
        hechos = jugar_sesion();
    const QString esperado = igual_a.startsWith(u'=') ? igual_a.mid(1) : hechos[igual_a];
    // The fact's name stands on both sides, so a failure tells which fact differs.
    QCOMPARE(dato + u':' + hechos[dato], dato + u':' + esperado);
}

QTEST_MAIN(TstSubidaVentana)
#include "tst_subida_ventana.moc"
