// The mail sender and the two mail reports against a real SMTP submission
// server on loopback: what arrives, how the dialogue went, and how each
// failure ends.

#include "servidor_smtp_prueba.h"

#include "../core/idioma_prueba.h"

#include "core/ajustes.h"
#include "core/reloj.h"
#include "numwords/numero_a_letras.h"
#include "report/envio_smtp.h"
#include "report/parametros_correo.h"
#include "report/reportes_correo.h"
#include "report/tfrmmessageeditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot it is named after. The tests share two servers started once, so
// each send is read back from a mailbox that init() has just emptied. Only the cached report
// outlives a row.
class TstEnvioCorreo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void llega_el_reporte_data();
    void llega_el_reporte();
    void dialogo_con_el_servidor();
    void ventana_pinta_mientras_envia();
    void casillas_del_remitente_data();
    void casillas_del_remitente();
    void tuit_a_la_pasarela();
    void fallos_data();
    void fallos();

private:
    Ajustes ajustes_servidor(const ServidorSmtpPrueba &servidor) const;
    DatosReporte datos() const;
    const QJsonObject &reporte_recibido();

    // Declared before the servers because they are built from a raw pointer to it. Members are
    // destroyed in reverse order, so the certificates outlast both servers.
    std::unique_ptr<CertificadosPrueba> certificados;
    std::unique_ptr<ServidorSmtpPrueba> servidor;
    // Built with a null certificate pointer; fallos() uses it for the case where STARTTLS is not
    // offered.
    std::unique_ptr<ServidorSmtpPrueba> servidor_sin_tls;
    // Empty until the first row asks for the report. An empty object inside it means something
    // else: the send returned, but the mailbox did not hold exactly one message.
    std::optional<QJsonObject> reporte;
};

void TstEnvioCorreo::initTestCase()
{
    certificados = std::make_unique<CertificadosPrueba>();
    servidor = std::make_unique<ServidorSmtpPrueba>(certificados.get());
    servidor_sin_tls = std::make_unique<ServidorSmtpPrueba>(nullptr);
    // Freezes the program's clock at 5 March 2024, 14:05:09, a Tuesday, so the Date header can be
    // compared with a constant.
    fijar_reloj([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)); });
}

// Qt Test calls this before every test function and again before every data row, so a row can take
// the first message in the mailbox as its own.
void TstEnvioCorreo::init()
{
    servidor->vaciar();
    servidor_sin_tls->vaciar();
}

// Builds settings that work against the given server. The result is returned by value, so a test
// can spoil one field without touching the next test. It needs initTestCase() to have run, since
// the authority comes from the certificates.
Ajustes TstEnvioCorreo::ajustes_servidor(const ServidorSmtpPrueba &s) const
{
    Ajustes a;
    a.servidor_smtp = QStringLiteral("127.0.0.1");
    // The port is asked of the running server and turned into text, the form in which the settings
    // hold it; that is also what lets fallos() try a port that is not a number.
    a.puerto_smtp = QString::number(s.puerto());
    a.usuario_smtp = ServidorSmtpPrueba::usuario;
    a.clave_smtp = ServidorSmtpPrueba::clave;
    a.remitente = QStringLiteral("reportes@escuela.example.org");
    a.organizacion = QStringLiteral("Colegio Señor Ñandú");
    a.pasarela_tuit = QStringLiteral("tuits@pasarela.example.org");
    a.ca_smtp = certificados->ca();
    a.sitio_web = QStringLiteral("sitio.example.org");
    a.servidor_anuncios = QStringLiteral("anuncios.example.org");
    return a;
}

// The pupil's results used by the report and tweet tests. Accented names exercise the encoding,
// and the expected bodies and recipients elsewhere quote these values, so a change here must be
// carried there.
DatosReporte TstEnvioCorreo::datos() const
{
    DatosReporte d;
    d.colegio = QStringLiteral("Colegio San José");
    d.curso = QStringLiteral("Quinto año");
    d.usuario = QStringLiteral("alumna@example.org");
    d.docente = QStringLiteral("docente@example.org");
    d.representante = QStringLiteral("madre@example.org");
    d.twitter = QStringLiteral("@alumna");
    d.codigo = QStringLiteral("alumna123");
    d.orden_magnitud = QStringLiteral("Unidades de millar");
    d.correctas = QStringLiteral("12");
    d.erradas = QStringLiteral("3");
    d.precision = QStringLiteral("80");
    // Two entries, so that the expected body shows the separator between items as well as the end
    // of the list.
    d.lista = {QStringLiteral("dos mil = 2000"), QStringLiteral("tres = 3")};
    return d;
}

// The Spanish report, sent once and read back from the server's mailbox.
const QJsonObject &TstEnvioCorreo::reporte_recibido()
{
    // Later rows must use the stored copy, because init() has emptied the mailbox by then. If the
    // send throws, nothing is stored and the next row sends again.
    if (!reporte) {
        enviar_reporte_correo(datos(), ajustes_servidor(*servidor), nullptr);
        const QList<QJsonObject> recibidos = servidor->mensajes();
        // Zero or several messages are stored as an empty object, so rows that expect some text
        // fail in their comparison and the mail is not sent again for each of them.
        reporte = recibidos.size() == 1 ? recibidos.first() : QJsonObject();
    }
    return *reporte;
}

// Each row names a place in the received message and the text expected there. llega_el_reporte()
// decides from the name whether to look at the envelope, the body or the headers.
void TstEnvioCorreo::llega_el_reporte_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("esperado");

    QTest::addRow("envelope sender is the configured sender")
        << "mail_from" << "reportes@escuela.example.org";
    // The order is part of the check: usuario, docente and representante from datos(), joined with
    // single spaces.
    QTest::addRow("envelope recipients are pupil, teacher and representative")
        << "rcpt_tos" << "alumna@example.org docente@example.org madre@example.org";
    QTest::addRow("it went over TLS") << "tls" << "true";
    QTest::addRow("From") << "From" << "reportes@escuela.example.org";
    QTest::addRow("To lists the three addresses")
        << "To" << "alumna@example.org, docente@example.org, madre@example.org";
    QTest::addRow("Reply-To is the representative") << "Reply-To" << "madre@example.org";
    // A header that is absent reads as an empty string, so the empty expectation stands for no Cc.
    QTest::addRow("no copy list") << "Cc" << "";
    QTest::addRow("accented subject arrives intact") << "Subject" << "Conversión de textos en cifras";
    QTest::addRow("high priority") << "X-Priority" << "2 (High)";
    QTest::addRow("high importance") << "Importance" << "high";
    QTest::addRow("read receipt to the sender")
        << "Disposition-Notification-To" << "reportes@escuela.example.org";
    QTest::addRow("accented organization arrives intact") << "Organization" << "Colegio Señor Ñandú";
    QTest::addRow("the date comes from the program's clock")
        << "Date" << "Tue, 05 Mar 2024 14:05:09";
    QTest::addRow("HTML body") << "tipo_cuerpo" << "text/html";
    QTest::addRow("UTF-8 body") << "charset_cuerpo" << "utf-8";
    // Each LF CR between the items leaves an empty line, and every line after
    // the first starts with <br>; the list entries end with CR LF.
    const QStringList lineas = {
        QStringLiteral("Conversión de texto en cifras"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Colegio: Colegio San José"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Curso: Quinto año"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Programa de aplicación: Conversión de números en palabras"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Prueba: Unidades de millar"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Resultado de la pràctica"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Pruebas correctas:12"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Pruebas erradas:3"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Pecisión:80 %"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Conversiones realizadas"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>dos mil = 2000"),
        QStringLiteral("<br>tres = 3"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>Texto en la lista: alumna123"),
        QStringLiteral("<br>"),
        QStringLiteral("<br><a href=http://sitio.example.org/portal/tabla-de-posiciones/>Tabla de "
                       "posiciones</a><iframe src=\"http://anuncios.example.org/publicidad/"
                       "anuncio.php?tacos=5&tipo=angosto\" width=\"800\" height=\"300\" />"),
        QStringLiteral("<br>"),
    };
    // join() puts CR LF only between lines, so the last one needs its own; the body therefore ends
    // with "<br>" and a line break.
    QTest::addRow("exact body lines") << "cuerpo" << lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Turns whatever the row names into a string, so that one comparison serves recipients, a flag,
// the body and plain headers. Missing JSON keys give empty values instead of errors, and so show
// up as a mismatch.
void TstEnvioCorreo::llega_el_reporte()
{
    QFETCH(QString, campo);
    QFETCH(QString, esperado);

    const QJsonObject &m = reporte_recibido();
    QString obtenido;
    if (campo == u"rcpt_tos") {
        for (const QJsonValue &v : m.value(campo).toArray())
            obtenido += (obtenido.isEmpty() ? QString() : QStringLiteral(" ")) + v.toString();
    } else if (campo == u"tls") {
        obtenido = m.value(campo).toBool() ? QStringLiteral("true") : QStringLiteral("false");
    } else if (campo == u"cuerpo") {
        // The body is kept under another key and in base64, which preserves its exact bytes, line
        // endings included; they are decoded as UTF-8 only here.
        obtenido = QString::fromUtf8(QByteArray::fromBase64(m.value("cuerpo_b64").toString().toLatin1()));
    } else if (m.contains(campo)) {
        obtenido = m.value(campo).toString();
    } else {
        // Names that are not keys of the message itself are taken as headers, which sit in a
        // nested object.
        obtenido = m.value("encabezados").toObject().value(campo).toString();
        // Cuts the header to the length of the expected text, here 25 characters, ending at the
        // seconds. The zone offset that follows in a mail date depends on the machine, so it is
        // left out.
        if (campo == u"Date")
            obtenido = obtenido.left(esperado.size());
    }
    QCOMPARE(obtenido, esperado);
}

// Checks the order of the SMTP commands as one exact string, so an extra, missing or misplaced
// command fails. EHLO appears twice because a client must introduce itself again once TLS is up,
// and AUTH comes after that, so the password travels encrypted. The three RCPT match the three
// addresses in datos().
void TstEnvioCorreo::dialogo_con_el_servidor()
{
    enviar_reporte_correo(datos(), ajustes_servidor(*servidor), nullptr);
    QStringList ordenes;
    // Commands are cut at the first space, so "MAIL FROM:..." becomes "MAIL". AUTH is kept whole
    // because the mechanism, LOGIN, is part of what is checked.
    for (const QString &orden : servidor->ordenes())
        ordenes << (orden.startsWith(u"AUTH") ? orden : orden.section(u' ', 0, 0));
    QCOMPARE(ordenes.join(u','),
             QStringLiteral("EHLO,STARTTLS,EHLO,AUTH LOGIN,MAIL,RCPT,RCPT,RCPT,DATA,QUIT"));
}

void TstEnvioCorreo::ventana_pinta_mientras_envia()
{
    // A timer of the window fires during the send and finds the busy indicator
    // up: the event loop keeps running while the mail goes out. The indicator
    // follows the interface's language.
    const auto aviso_durante_el_envio = [&](numwords::Idioma idioma) {
        QStringList visto;
        // Queued before the send but able to run only when an event loop turns. If the send
        // blocked without one, visto would still be empty at the comparison and the test would
        // fail.
        QTimer::singleShot(0, [&] {
            // The send hands back no pointer to its dialog, so the dialog is looked for among the
            // application's top-level windows, and only a visible one counts.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *aviso = qobject_cast<QProgressDialog *>(w); aviso && aviso->isVisible()) {
                    const auto *cancelar = aviso->findChild<QPushButton *>(QStringLiteral("cancelarEspera"));
                    visto << aviso->labelText() << cancelar->text() << cancelar->accessibleName();
                }
            }
        });
        // Must exist before the send, which takes the dialog's texts from the current language,
        // and stays alive until the lambda returns.
        const IdiomaPrueba en_idioma(idioma);
        enviar_reporte_correo(datos(), ajustes_servidor(*servidor), nullptr);
        return visto.join(u'|');
    };
    QCOMPARE(aviso_durante_el_envio(numwords::Idioma::ES),
             QStringLiteral("Enviando correo…|Cancelar|Cancelar el envío"));
    QCOMPARE(aviso_durante_el_envio(numwords::Idioma::EN), QStringLiteral("Sending mail…|Cancel|Cancel sending"));
}

// Expected values pack recipients, Cc and receipt address into one line, in the format that
// casillas_del_remitente() builds.
void TstEnvioCorreo::casillas_del_remitente_data()
{
    QTest::addColumn<bool>("acuse");
    QTest::addColumn<QString>("cco");
    QTest::addColumn<QString>("esperado");

    QTest::addRow("read receipt unchecked: none requested")
        << false << "" << "rcpt=a@example.org c@example.org cc=c@example.org receipt=";
    // The hidden address comes last among the recipients. If a Bcc header were sent too, " BCC
    // HEADER" would be appended and the comparison would fail.
    QTest::addRow("BCC goes in the envelope only")
        << true << "oculto@example.org"
        << "rcpt=a@example.org c@example.org oculto@example.org cc=c@example.org "
           "receipt=r@example.org";
}

// Fills the mail parameters by hand and calls enviar_correo() directly, because the report
// function offers no way to choose the receipt or the hidden copy.
void TstEnvioCorreo::casillas_del_remitente()
{
    QFETCH(bool, acuse);
    QFETCH(QString, cco);
    QFETCH(QString, esperado);

    const Ajustes a = ajustes_servidor(*servidor);
    ParametrosCorreo p;
    p.texto_cuerpo = QStringLiteral("Hola");
    p.remitente = QStringLiteral("r@example.org");
    p.para = QStringLiteral("a@example.org");
    p.asunto = QStringLiteral("Prueba");
    p.copia = QStringLiteral("c@example.org");
    p.copia_oculta = cco;
    p.acuse_lectura = acuse;
    p.servidor = a.servidor_smtp;
    p.puerto = a.puerto_smtp;
    p.usuario_smtp = a.usuario_smtp;
    p.clave_smtp = a.clave_smtp;
    // The settings go along besides the parameters: server, port and login were copied into p, but
    // the certificate authority is set only in a.
    enviar_correo(p, plantilla_cuerpo_correo(), a, nullptr);
    // value(0) yields an empty object when nothing arrived, so the test fails on its text and not
    // on a bad index.
    const QJsonObject m = servidor->mensajes().value(0);
    const QJsonObject h = m.value("encabezados").toObject();
    QStringList rcpt;
    for (const QJsonValue &v : m.value("rcpt_tos").toArray())
        rcpt << v.toString();
    const QString obtenido = QStringLiteral("rcpt=%1 cc=%2 receipt=%3%4")
                                 .arg(rcpt.join(u' '), h.value("Cc").toString(),
                                      h.value("Disposition-Notification-To").toString(),
                                      h.contains("Bcc") ? QStringLiteral(" BCC HEADER") : QString());
    QCOMPARE(obtenido, esperado);
}

// Joins first recipient, subject and decoded body with "|" for a single comparison. The address is
// the gateway from the settings, not one of the pupil's. The blanks before the second bar and
// before the body's first line break are part of the expected text.
void TstEnvioCorreo::tuit_a_la_pasarela()
{
    enviar_reporte_tuit(datos(), ajustes_servidor(*servidor), nullptr);
    const QJsonObject m = servidor->mensajes().value(0);
    const QString obtenido =
        m.value("rcpt_tos").toArray().at(0).toString() + u'|'
        + m.value("encabezados").toObject().value("Subject").toString() + u'|'
        + QString::fromUtf8(QByteArray::fromBase64(m.value("cuerpo_b64").toString().toLatin1()));
    QCOMPARE(obtenido, QStringLiteral("tuits@pasarela.example.org|#MATEMATICAS Convertir textos en "
                                      "cifras. |#Resultados de @alumna Prueba: Unidades de millar "
                                      "Correctas:12 Erradas:3 Pecisi&oacute;n:80% \r\n<br>\r\n"));
}

// One value per way of spoiling settings that otherwise work; the switch in fallos() applies it.
enum class Caso { clave_errada, sin_starttls, ca_ajena, puerto_no_numerico, puerto_vacio, nadie_escucha };

// fragmento must occur in the error's text, and esperado is the bare kind of error. fallos()
// appends a note to the kind for each further check that fails, so a clean kind means they held.
void TstEnvioCorreo::fallos_data()
{
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<QString>("fragmento");
    QTest::addColumn<QString>("esperado");

    QTest::addRow("wrong password: login refused with the server's reply")
        << Caso::clave_errada << "535" << "acceso";
    QTest::addRow("server without STARTTLS: TLS error")
        << Caso::sin_starttls << "STARTTLS" << "tls";
    QTest::addRow("certificate from an untrusted CA: TLS error")
        << Caso::ca_ajena << "certificate" << "tls";
    QTest::addRow("port text that is not a number: conversion error")
        << Caso::puerto_no_numerico << "58x7" << "puerto";
    // Every string contains the empty string, so an empty fragment leaves the wording unchecked
    // and only the kind counts.
    QTest::addRow("empty port text: conversion error") << Caso::puerto_vacio << "" << "puerto";
    QTest::addRow("nothing listening: connection error") << Caso::nadie_escucha << "" << "conexion";
}

// Each failure raises its own kind of error, quotes what went wrong, never
// carries the password and delivers nothing.
void TstEnvioCorreo::fallos()
{
    QFETCH(Caso, caso);
    QFETCH(QString, fragmento);
    QFETCH(QString, esperado);

    // Starts from settings that work and changes one field, so the failure can be put down to that
    // field.
    Ajustes a = ajustes_servidor(*servidor);
    switch (caso) {
    case Caso::clave_errada:
        // Differs from the server's password, so the search for leaked passwords below can
        // recognise the one that was actually sent.
        a.clave_smtp = QStringLiteral("Clave-Equivocada-4417");
        break;
    case Caso::sin_starttls:
        a.puerto_smtp = QString::number(servidor_sin_tls->puerto());
        break;
    case Caso::ca_ajena:
        // The server keeps its certificate; what changes is the authority the client accepts.
        a.ca_smtp = certificados->otra_ca();
        break;
    case Caso::puerto_no_numerico:
        a.puerto_smtp = QStringLiteral("58x7");
        break;
    case Caso::puerto_vacio:
        a.puerto_smtp = QString();
        break;
    case Caso::nadie_escucha: {
        // Listening without naming a port makes the system pick a free one. The braces end the
        // socket's life before the send, leaving a port number with nobody behind it.
        QTcpServer libre;
        QVERIFY(libre.listen(QHostAddress::LocalHost));
        a.puerto_smtp = QString::number(libre.serverPort());
        break; // closed again when `libre` goes
    }
    }

    // Stays as it is when the send throws neither error, which matches no row and so fails the
    // test.
    QString tipo = QStringLiteral("ninguno");
    QString texto;
    try {
        enviar_reporte_correo(datos(), a, nullptr);
    } catch (const ErrorCorreo &e) {
        // Indexed by the numeric value of e.fallo(), so the names must follow the order of that
        // enumeration; a new or moved enumerator needs the same change here.
        static const char *const nombres[] = {"conexion", "tls", "acceso", "servidor"};
        tipo = QLatin1String(nombres[int(e.fallo())]);
        texto = QString::fromUtf8(e.what());
    } catch (const ErrorPuerto &e) {
        tipo = QStringLiteral("puerto");
        texto = QString::fromUtf8(e.what());
    }
    // Both mailboxes are counted, because the case without STARTTLS talks to the second server.
    const int entregados = servidor->mensajes().size() + servidor_sin_tls->mensajes().size();
    QString obtenido = tipo;
    // A refused login whose text lacked the reply code would give: acceso without "535" in:
    // followed by the text.
    if (!texto.contains(fragmento))
        obtenido += QStringLiteral(" without \"%1\" in: %2").arg(fragmento, texto);
    // In the wrong-password case these are two different strings, the one tried and the real one;
    // neither may appear.
    if (texto.contains(a.clave_smtp) || texto.contains(ServidorSmtpPrueba::clave))
        obtenido += QStringLiteral(" with the password in the text");
    if (entregados)
        obtenido += QStringLiteral(" and delivered");
    QCOMPARE(obtenido, esperado);
}

// The sends put up a progress dialog, so the test needs the full QApplication that this macro
// creates when widgets are in use.
QTEST_MAIN(TstEnvioCorreo)
#include "tst_envio_correo.moc"
