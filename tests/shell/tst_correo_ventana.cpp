// The mail through the main window: "Enviar correo-e" with the settings from
// the settings file and the password from the environment, a failure shown in
// the error report, and the settings dialog opened by "Ajustes…".

#include "servidor_smtp_prueba.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/temporizador.h"
#include "game/tfjuego.h"
#include "report/dialogo_ajustes.h"
#include "report/tfrmmessageeditor.h"
#include "quiz/sesion.h"
#include "shell/fnal.h"
#include "ventanas_prueba.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

// The data rows of reporte_desde_la_ventana each look at one detail of a mail that is sent once
// per language and then kept. The other tests build their own window and send or save for
// themselves. QtTest runs the slots in declared order, so dialogo_de_ajustes, which overwrites the
// shared saved settings, comes last.
class TstCorreoVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void reporte_desde_la_ventana_data();
    void reporte_desde_la_ventana();
    void fallo_en_el_informe_de_error();
    void el_envio_detiene_el_tiempo_de_respuesta();
    void dialogo_de_ajustes();

private:
    QJsonObject enviar_desde_la_ventana(numwords::Idioma idioma);

    // The server is given a plain pointer to the certificates. Members are destroyed in reverse
    // order, so declaring the certificates first keeps them alive until the server is gone.
    std::unique_ptr<CertificadosPrueba> certificados;
    std::unique_ptr<ServidorSmtpPrueba> servidor;
    // One sent mail per language, with what the window showed at the time. It has to be a copy,
    // because init() empties the server before every data row.
    std::map<numwords::Idioma, QJsonObject> recibidos;
    QStringList mensajes;
};

namespace {

using Ventanas = VentanasPrueba;

} // namespace

void TstCorreoVentana::initTestCase()
{
    // No keyring, also on a desktop: the password comes from the environment.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/cifrabel-test-bus");
    certificados = std::make_unique<CertificadosPrueba>();
    servidor = std::make_unique<ServidorSmtpPrueba>(certificados.get());

    // Goes to the saved settings, not to a window; each test builds its windows after this.
    servidor->ajustes_correo(*certificados).guardar();
    // Messages are collected in a list instead of being shown, so no box waits for a click.
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { mensajes << texto; });
}

void TstCorreoVentana::init()
{
    // Set again before each test because fallo_en_el_informe_de_error leaves a wrong password in
    // the environment.
    qputenv("CIFRABEL_CLAVE_SMTP", ServidorSmtpPrueba::clave.toUtf8());
    servidor->vaciar();
    mensajes.clear();
}

// Fills in the form, plays nine numbers, presses the mail button and returns the mail as the
// server recorded it. Values read from the window are added under keys of their own, so the rows
// can compare the mail with the window it came from.
QJsonObject TstCorreoVentana::enviar_desde_la_ventana(numwords::Idioma idioma)
{
    Ventanas v;
    if (idioma == numwords::Idioma::EN)
        v.fnal.Button4Click();
    else
        v.fnal.Button3Click();
    // The markup in the school's name is there to show that typed text arrives escaped.
    v.control<QLineEdit>("edColegio")->setText(QStringLiteral("Colegio <script>"));
    v.control<QLineEdit>("edCurso")->setText(QStringLiteral("Sexto"));
    v.control<QLineEdit>("edUsuario")->setText(QStringLiteral("alumna@example.org"));
    v.control<QLineEdit>("Eddocente")->setText(QString());
    v.control<QLineEdit>("EdRepresentante")->setText(QStringLiteral("madre@example.org"));
    // Seven right answers and two wrong ones, every number 1111.
    v.fnal.fijar_indice_cifras(8);
    v.fnal.fijar_sorteo([](int hasta) { return hasta == 9 ? 1 : 0; });
    v.fnal.btPracticarClick();
    for (int i = 0; i < 9; ++i)
        v.fnal.sesion().responder(i < 7 ? QStringLiteral("1111") : QStringLiteral("2"));
    // The practice ran with index 8; moving the selection to 0 afterwards shows that the mail
    // names the item selected when it is sent.
    v.fnal.fijar_indice_cifras(0);
    // Drops whatever the practice reported, so "avisos" holds just the messages of the sending.
    mensajes.clear();
    v.control<QPushButton>("btnMail")->click();
    // With no mail delivered this is an empty object, and the rows then fail on their comparison.
    QJsonObject m = servidor->mensajes().value(0);
    m.insert(QStringLiteral("orden_magnitud"), v.fnal.elemento_cifras(0));
    m.insert(QStringLiteral("codigo"), v.control<QLabel>("lrep")->text());
    // Needs an entry in the list, which the seven right answers provide. The text is escaped here
    // because the mail's body carries it escaped.
    m.insert(QStringLiteral("primera"), v.control<QListWidget>("clbacertados")->item(0)->text().toHtmlEscaped());
    m.insert(QStringLiteral("avisos"), mensajes.join(u'|'));
    return m;
}

void TstCorreoVentana::reporte_desde_la_ventana_data()
{
    QTest::addColumn<numwords::Idioma>("idioma");
    QTest::addColumn<QString>("que");
    // Words beginning with @ stand for values known only after the sending; the test replaces them
    // with what was read from the window.
    QTest::addColumn<QString>("esperado");

    const auto es = numwords::Idioma::ES;
    const auto en = numwords::Idioma::EN;
    QTest::addRow("nothing shown in the error report") << es << "avisos" << "";
    QTest::addRow("an empty teacher's address leaves pupil and representative")
        << es << "rcpt" << "alumna@example.org madre@example.org";
    QTest::addRow("Spanish subject") << es << "asunto" << "Conversión de textos en cifras";
    QTest::addRow("English subject") << en << "asunto" << "Text to figure conversion test";
    QTest::addRow("the typed school arrives escaped")
        << es << "linea 2" << "<br>Colegio: Colegio &lt;script&gt;";
    QTest::addRow("the order of magnitude is the selected item")
        << es << "linea 8" << "<br>Prueba: @orden_magnitud";
    QTest::addRow("right answers come from the session") << es << "linea 12" << "<br>Pruebas correctas:7";
    QTest::addRow("wrong answers come from the session") << es << "linea 14" << "<br>Pruebas erradas:2";
    // 7 right of 9 is 77.7…, and the mail is expected to show 77: the fraction is cut off, not
    // rounded to 78.
    QTest::addRow("precision comes from the session") << es << "linea 16" << "<br>Pecisión:77 %";
    QTest::addRow("the converted-number list") << es << "linea 20" << "<br>@primera";
    QTest::addRow("the user code comes from lrep")
        << es << "linea 31" << "<br>Texto en la lista: @codigo";
    QTest::addRow("English labels") << en << "linea 12" << "<br>Successfull tests:7";
}

void TstCorreoVentana::reporte_desde_la_ventana()
{
    QFETCH(numwords::Idioma, idioma);
    QFETCH(QString, que);
    QFETCH(QString, esperado);

    // The first row of each language pays for the sending; later rows reuse its result.
    if (!recibidos.count(idioma))
        recibidos[idioma] = enviar_desde_la_ventana(idioma);
    const QJsonObject &m = recibidos[idioma];
    // The body is kept in base64 inside the JSON. Decoded and split at CRLF, it gives the lines
    // that the "linea N" rows count from 0.
    const QStringList lineas =
        QString::fromUtf8(QByteArray::fromBase64(m.value("cuerpo_b64").toString().toLatin1()))
            .split(QStringLiteral("\r\n"));
    QString obtenido;
    if (que == u"avisos") {
        obtenido = m.value("avisos").toString();
    } else if (que == u"rcpt") {
        for (const QJsonValue &d : m.value("rcpt_tos").toArray())
            obtenido += (obtenido.isEmpty() ? QString() : QStringLiteral(" ")) + d.toString();
    } else if (que == u"asunto") {
        obtenido = m.value("encabezados").toObject().value("Subject").toString();
    } else {
        // Skips the six characters of "linea ", so "linea 12" reads index 12, the thirteenth line.
        // A line past the end reads as an empty string.
        obtenido = lineas.value(que.mid(6).toInt());
    }
    esperado.replace(QStringLiteral("@orden_magnitud"), m.value("orden_magnitud").toString());
    esperado.replace(QStringLiteral("@codigo"), m.value("codigo").toString());
    esperado.replace(QStringLiteral("@primera"), m.value("primera").toString());
    QCOMPARE(obtenido, esperado);
}

void TstCorreoVentana::fallo_en_el_informe_de_error()
{
    // The server answers a failed login with SMTP code 535, and that code has to reach the user's
    // message.
    qputenv("CIFRABEL_CLAVE_SMTP", "Clave-Equivocada-4417");
    Ventanas v;
    v.control<QPushButton>("btnMail")->click();
    // Four facts in one string: a single box, the server's code quoted in it, no TfrmMessageEditor
    // left under the window, and nothing delivered.
    const QString obtenido = QStringLiteral("%1 box(es), 535 %2, %3 sender(s) left, %4 delivered")
                                 .arg(mensajes.size())
                                 .arg(mensajes.value(0).contains(u"535") ? "quoted" : "missing")
                                 .arg(v.fnal.findChildren<TfrmMessageEditor *>().size())
                                 .arg(servidor->mensajes().size());
    QCOMPARE(obtenido, QStringLiteral("1 box(es), 535 quoted, 0 sender(s) left, 0 delivered"));
}

void TstCorreoVentana::el_envio_detiene_el_tiempo_de_respuesta()
{
    // A number with a minute left; the mail takes two minutes of manual time
    // behind the busy indicator, and the number still has its minute after.
    TiempoManual tiempo(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
    // Set before the window is built, so that its session gets manual timers.
    fijar_fabrica_temporizadores(tiempo.fabrica());
    QString obtenido;
    {
        Ventanas v;
        v.fnal.fijar_indice_cifras(8);
        v.fnal.btPracticarClick();
        // Nine of the thousands' ten minutes: 600000 - 540000 leaves 60000 ms.
        tiempo.avanzar(540000);
        QString durante = QStringLiteral("nothing waited on");
        // This is a real timer, so it fires when the click below turns the event loop while it
        // waits for the mail. If the click never waited, the text would stay "nothing waited on".
        // The two minutes exceed the one that is left, so a running answer timer would expire and
        // count a wrong answer.
        QTimer::singleShot(0, [&] {
            durante = v.fnal.sesion().TRespuesta().en_pausa() ? QStringLiteral("paused") : QStringLiteral("running");
            tiempo.avanzar(120000);
        });
        v.control<QPushButton>("btnMail")->click();
        obtenido = QStringLiteral("%1, %2 wrong, %3 ms left, %4 mail(s)")
                       .arg(durante)
                       .arg(v.fnal.sesion().errados())
                       .arg(v.fnal.sesion().TRespuesta().remainingTime())
                       .arg(servidor->mensajes().size());
    }
    // Comes after the inner block, which has destroyed the windows while the manual time still
    // exists.
    fijar_fabrica_temporizadores({});
    QCOMPARE(obtenido, QStringLiteral("paused, 0 wrong, 60000 ms left, 1 mail(s)"));
}

void TstCorreoVentana::dialogo_de_ajustes()
{
    Ventanas v;
    // Fills in and saves the dialog once it is up; any other modal window is
    // closed so the test cannot hang on it.
    QTimer cuidador;
    // click() does not return while the modal dialog is open, so the dialog has to be filled in
    // from a timer that runs inside its event loop. Until a modal window appears, each tick does
    // nothing.
    connect(&cuidador, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped first, so that a later tick cannot act on the dialog a second time.
        cuidador.stop();
        auto *dialogo = qobject_cast<DialogoAjustes *>(modal);
        if (!dialogo) {
            modal->close();
            return;
        }
        dialogo->findChild<QLineEdit *>(QStringLiteral("ed_servidor_resultados"))
            ->setText(QStringLiteral("resultados.example.org"));
        dialogo->accept();
    });
    cuidador.start(10);
    v.control<QPushButton>("btAjustes")->click();
    // Three parts joined by bars: the link label already shows the new host, the saved settings
    // hold it, and no message appeared, which is why the expected text ends in a bar.
    QCOMPARE(v.control<QLabel>("JvHTLabel1")->text() + u'|' + Ajustes::cargar().servidor_resultados
                 + u'|' + mensajes.join(u'|'),
             QStringLiteral("resultados.example.org/prac (Click!)|resultados.example.org|"));
}

QTEST_MAIN(TstCorreoVentana)
#include "tst_correo_ventana.moc"
