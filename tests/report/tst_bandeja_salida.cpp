#include "core/reloj.h"
#include "report/bandeja_salida.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <stdexcept>

// The outbox on real files in the data folder: what a kept report holds, the
// order, and a pass that removes only what a server accepted.
class TstBandejaSalida : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ida_y_vuelta_data();
    void ida_y_vuelta();
    void orden_de_llegada();
    void enviar_pendientes_data();
    void enviar_pendientes();
    void ilegible_apartado_data();
    void ilegible_apartado();
    void guardar_fallido();

private:
    QString m_datos;
};

namespace {

const QString clave_secreta = QStringLiteral("s3creto-ñ");

Pendiente subida(const QString &consulta = QStringLiteral("/resultados.php?USUARIO=ana&PUNTOS=7"))
{
    Pendiente p;
    p.tipo = TipoPendiente::Subida;
    p.servidor_resultados = QStringLiteral("127.0.0.1:8080");
    p.consulta = consulta;
    return p;
}

Pendiente correo(TipoPendiente tipo, const QString &asunto = QStringLiteral("Prueba de conversión"))
{
    Pendiente p;
    p.tipo = tipo;
    // The order is server, port, user, password and extra CA file. The password is the one field
    // that must not come back from disk.
    p.cuenta = {QStringLiteral("smtp.example.org"), 2525, QStringLiteral("ana"), clave_secreta,
                QStringLiteral("/etc/ca.pem")};
    MensajeCorreo &m = p.mensaje;
    m.remitente = {QStringLiteral("Ana Pérez"), QStringLiteral("ana@example.org")};
    // One recipient has no name and the other has one with an accent, so both forms go through the
    // file.
    m.para = {{QString(), QStringLiteral("docente@example.org")}, {QStringLiteral("Ñu"), QStringLiteral("nu@example.org")}};
    m.responder_a = {{QString(), QStringLiteral("ana@example.org")}};
    m.copia = {{QString(), QStringLiteral("rep@example.org")}};
    m.copia_oculta = {{QString(), QStringLiteral("oculto@example.org")}};
    m.asunto = asunto;
    // The line end, the equals sign and a character outside the 16-bit range have to survive the
    // JSON file unchanged.
    m.cuerpo_html = QStringLiteral("<p>dos mil = 2000</p>\r\n<p>😀</p>");
    m.prioridad = 1;
    m.acuse_lectura = true;
    m.organizacion = QStringLiteral("Colegio");
    // The milliseconds and the offset of one hour from UTC are there to be kept: campos() prints
    // this as 2026-12-15T09:30:00.123+01:00, so losing either one shows.
    m.fecha = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0, 123), Qt::OffsetFromUTC, 3600);
    return p;
}

// Every field as text, so that a field lost on the way shows by name.
QStringList campos(const Pendiente &p)
{
    const auto direcciones = [](const QList<Direccion> &lista) {
        QStringList textos;
        for (const Direccion &d : lista)
            textos << d.nombre + u'<' + d.correo + u'>';
        return textos.join(u',');
    };
    const MensajeCorreo &m = p.mensaje;
    // The file path is left out because a report that was not saved yet has none; ida_y_vuelta()
    // checks it separately. A field added to Pendiente has to be added here too, or its loss would
    // go unnoticed.
    return {QString::number(int(p.tipo)), p.servidor_resultados, p.consulta, p.cuenta.servidor,
            QString::number(p.cuenta.puerto), p.cuenta.usuario, QStringLiteral("clave:") + p.cuenta.clave,
            p.cuenta.ca_extra, m.remitente.nombre + u'<' + m.remitente.correo + u'>', direcciones(m.para),
            direcciones(m.responder_a), direcciones(m.copia), direcciones(m.copia_oculta), m.asunto,
            m.cuerpo_html, QString::number(m.prioridad), QString::number(m.acuse_lectura), m.organizacion,
            m.fecha.toString(Qt::ISODateWithMs)};
}

QByteArray leer(const QString &ruta)
{
    QFile archivo(ruta);
    // A file that cannot be opened reads as empty, so a check that something is absent from the
    // bytes needs another check that the file exists.
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

void escribir(const QString &ruta, const QByteArray &bytes)
{
    // The checks return from this helper alone; the calling test goes on after a failure here,
    // though it is already marked as failed. The bytes are flushed when archivo goes out of scope.
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QCOMPARE(archivo.write(bytes), bytes.size());
}

QStringList asuntos(const QList<Pendiente> &lista)
{
    // An upload has no subject, so its request text serves as the label.
    QStringList textos;
    for (const Pendiente &p : lista)
        textos << (p.tipo == TipoPendiente::Subida ? p.consulta : p.mensaje.asunto);
    return textos;
}

} // namespace

// Makes the type known to Qt's meta-type system, so that it can be a column of test data and be
// read with QFETCH.
Q_DECLARE_METATYPE(Pendiente)

void TstBandejaSalida::init()
{
    m_datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(QDir(m_datos).removeRecursively());
    QVERIFY(QDir().mkpath(m_datos));
}

void TstBandejaSalida::cleanup()
{
    // Takes away the fixed clock set by orden_de_llegada(). Being in cleanup(), it runs also when
    // that test stopped at a failed check.
    fijar_reloj({});
}

void TstBandejaSalida::ida_y_vuelta_data()
{
    QTest::addColumn<Pendiente>("pendiente");

    QTest::addRow("the upload request") << subida();
    QTest::addRow("the e-mail report") << correo(TipoPendiente::Correo);
    QTest::addRow("the short message") << correo(TipoPendiente::MensajeCorto);
}

void TstBandejaSalida::ida_y_vuelta()
{
    QFETCH(Pendiente, pendiente);

    BandejaSalida bandeja(m_datos);
    const QString archivo = bandeja.guardar(pendiente);
    QCOMPARE(QFileInfo(archivo).absolutePath(), m_datos + QStringLiteral("/salida"));
    // The whole file is searched as bytes, so the password is found under any key, and not just
    // where the reader would look for it.
    QVERIFY2(!leer(archivo).contains(clave_secreta.toUtf8()), "the password reached the disk");

    const QList<Pendiente> leidos = bandeja.pendientes();
    QCOMPARE(leidos.size(), 1);
    QCOMPARE(leidos.first().archivo, archivo);
    // The expected report is the original less its password. An upload is expected back with an
    // empty account and an empty message, which is also how subida() builds it.
    Pendiente esperado = pendiente;
    esperado.cuenta.clave.clear();
    if (esperado.tipo == TipoPendiente::Subida) {
        esperado.cuenta = CuentaSmtp{};
        esperado.mensaje = MensajeCorreo{};
    }
    QCOMPARE(campos(leidos.first()), campos(esperado));
    QCOMPARE(bandeja.cuantos(), 1);
}

void TstBandejaSalida::orden_de_llegada()
{
    // Three reports in the same millisecond and one a day earlier by the
    // clock: the list follows the clock, then the order they were kept.
    const QDateTime momento(QDate(2026, 12, 15), QTime(9, 30));
    BandejaSalida bandeja(m_datos);
    // With the clock standing still the three reports have equal times, so nothing but the order
    // of saving can tell them apart.
    fijar_reloj([momento] { return momento; });
    bandeja.guardar(correo(TipoPendiente::Correo, QStringLiteral("primero")));
    bandeja.guardar(subida(QStringLiteral("segundo")));
    bandeja.guardar(correo(TipoPendiente::MensajeCorto, QStringLiteral("tercero")));
    // This one is saved last but has to be listed first, which a list ordered by saving alone
    // would get wrong.
    fijar_reloj([momento] { return momento.addDays(-1); });
    bandeja.guardar(correo(TipoPendiente::Correo, QStringLiteral("de ayer")));
    QCOMPARE(asuntos(bandeja.pendientes()),
             (QStringList{QStringLiteral("de ayer"), QStringLiteral("primero"), QStringLiteral("segundo"),
                          QStringLiteral("tercero")}));
}

namespace {

// The four ways a sender can behave: it returns true, returns false, throws, or is not there at
// all, which is an empty function.
enum class Respuesta { Aceptado, Rechazado, Excepcion, SinEnviador };

} // namespace

Q_DECLARE_METATYPE(Respuesta)

void TstBandejaSalida::enviar_pendientes_data()
{
    QTest::addColumn<Respuesta>("responde_correo");
    QTest::addColumn<Respuesta>("responde_resto"); // the upload and the short message
    // The labels expected to stay after the first pass, oldest first. They are saved in the order
    // c1, s1, m1, c2, with mails at both ends, so that a kept mail has to let the later reports
    // through.
    QTest::addColumn<QStringList>("quedan");

    const QStringList todos = {QStringLiteral("c1"), QStringLiteral("s1"), QStringLiteral("m1"),
                               QStringLiteral("c2")};
    QTest::addRow("every server accepts: the outbox empties")
        << Respuesta::Aceptado << Respuesta::Aceptado << QStringList();
    QTest::addRow("the mail server is down: only the mails stay")
        << Respuesta::Rechazado << Respuesta::Aceptado << QStringList{QStringLiteral("c1"), QStringLiteral("c2")};
    QTest::addRow("a sender that throws counts as not accepted")
        << Respuesta::Aceptado << Respuesta::Excepcion << QStringList{QStringLiteral("s1"), QStringLiteral("m1")};
    QTest::addRow("no sender for a kind: it waits")
        << Respuesta::SinEnviador << Respuesta::Aceptado << QStringList{QStringLiteral("c1"), QStringLiteral("c2")};
    QTest::addRow("nothing accepted: nothing lost") << Respuesta::Rechazado << Respuesta::Rechazado << todos;
}

void TstBandejaSalida::enviar_pendientes()
{
    QFETCH(Respuesta, responde_correo);
    QFETCH(Respuesta, responde_resto);
    QFETCH(QStringList, quedan);

    BandejaSalida bandeja(m_datos);
    bandeja.guardar(correo(TipoPendiente::Correo, QStringLiteral("c1")));
    bandeja.guardar(subida(QStringLiteral("s1")));
    bandeja.guardar(correo(TipoPendiente::MensajeCorto, QStringLiteral("m1")));
    bandeja.guardar(correo(TipoPendiente::Correo, QStringLiteral("c2")));

    QStringList intentos;
    // Makes the sender for one kind of report. The inner lambda copies respuesta, since that
    // parameter is gone by the time the sender is called, but refers to intentos, which outlives
    // the passes.
    const auto enviador = [&intentos](Respuesta respuesta) -> EnviadorPendiente {
        if (respuesta == Respuesta::SinEnviador)
            return {};
        return [&intentos, respuesta](const Pendiente &p) {
            // The attempt is noted before the answer, so a sender that throws leaves its trace
            // too.
            intentos << asuntos({p}).first();
            if (respuesta == Respuesta::Excepcion)
                throw std::runtime_error("connection refused");
            return respuesta == Respuesta::Aceptado;
        };
    };
    // The second sender is the one for mails; the first and third serve the upload and the short
    // message, which share one answer.
    const EnviadoresPendientes enviadores{enviador(responde_resto), enviador(responde_correo),
                                          enviador(responde_resto)};
    const ResultadoEnvioPendientes primera = bandeja.enviar_pendientes(enviadores);
    QCOMPARE(asuntos(bandeja.pendientes()), quedan);
    // With the mail server down two of the four stay, so the numbers are 2 sent, 2 waiting, 0 set
    // aside and 2 counted by cuantos(). A refusal or an exception leaves a report waiting and does
    // not set it aside.
    QCOMPARE((QList<int>{primera.enviados, primera.pendientes, primera.apartados, bandeja.cuantos()}),
             (QList<int>{int(4 - quedan.size()), int(quedan.size()), 0, int(quedan.size())}));

    // The servers come back: what waited goes once, oldest first, and what
    // went before is not sent again.
    intentos.clear();
    const auto acepta = [&intentos](const Pendiente &p) {
        intentos << asuntos({p}).first();
        return true;
    };
    // The same lambda serves the three kinds, so intentos holds one list in the order of sending
    // across kinds.
    bandeja.enviar_pendientes({acepta, acepta, acepta});
    // Equality with quedan checks three things at once: each waiting report was tried, it was
    // tried once, and the order was kept.
    QCOMPARE(intentos, quedan);
    QCOMPARE(bandeja.cuantos(), 0);
}

void TstBandejaSalida::ilegible_apartado_data()
{
    QTest::addColumn<QByteArray>("contenido");

    QTest::addRow("cut JSON") << QByteArray("{\"version\": 1, \"tipo\": \"corr");
    QTest::addRow("a kind this program does not send") << QByteArray("{\"version\": 1, \"tipo\": \"fax\"}");
    // The kind is valid here; the version number alone has to be enough to set the file aside.
    QTest::addRow("a later format") << QByteArray("{\"version\": 2, \"tipo\": \"subida\"}");
    QTest::addRow("a mail without its account") << QByteArray("{\"version\": 1, \"tipo\": \"correo\"}");
    // The length is given because of the zero byte inside, where QByteArray would otherwise stop
    // after two bytes. The 13 are four escaped bytes, eight of " binario" and the literal's
    // closing zero.
    QTest::addRow("random bytes") << QByteArray("\xFF\xFE\x00\x01 binario", 13);
}

void TstBandejaSalida::ilegible_apartado()
{
    QFETCH(QByteArray, contenido);

    BandejaSalida bandeja(m_datos);
    bandeja.guardar(correo(TipoPendiente::Correo, QStringLiteral("bueno")));
    // Written straight into the outbox's folder under a name shaped like a report's, so that the
    // outbox takes it for one of its own.
    const QString danado = bandeja.carpeta() + QStringLiteral("/20200101-000000000-0001.json");
    escribir(danado, contenido);
    // Both files count as waiting at this point: the damaged one is not told apart before a pass
    // tries to read it.
    QCOMPARE(bandeja.cuantos(), 2);

    int enviados = 0;
    // There is a sender for mails alone, and it accepts whatever it gets. The good report has to
    // go out in the same pass in spite of the damaged one.
    const ResultadoEnvioPendientes resultado = bandeja.enviar_pendientes(
        {{}, [&enviados](const Pendiente &) { return ++enviados > 0; }, {}});
    // One sent, none waiting, one set aside. The final 0 shows that cuantos() does not count a
    // file that was set aside, although it stays in the folder.
    QCOMPARE((QList<int>{resultado.enviados, resultado.pendientes, resultado.apartados, bandeja.cuantos()}),
             (QList<int>{1, 0, 1, 0}));
    // Set aside beside the others, its bytes whole, never sent.
    const QStringList resto = QDir(bandeja.carpeta()).entryList(QDir::Files);
    QCOMPARE(resto.size(), 1);
    // The original name is kept at the front; what follows the hyphen is left open.
    QVERIFY2(resto.first().startsWith(QStringLiteral("20200101-000000000-0001.json.ilegible-")),
             qPrintable(resto.first()));
    QCOMPARE(leer(bandeja.carpeta() + u'/' + resto.first()), contenido);
}

void TstBandejaSalida::guardar_fallido()
{
    // A file where the outbox's folder goes: the report cannot be kept, the
    // caller is told, and nothing is left half-written.
    escribir(m_datos + QStringLiteral("/salida"), "no es una carpeta");
    BandejaSalida bandeja(m_datos);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, bandeja.guardar(subida()));
    // Files and folders are both listed, so a temporary file left in the data folder would show up
    // as a second entry.
    QCOMPARE(QDir(m_datos).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("salida")});
    QCOMPARE(leer(m_datos + QStringLiteral("/salida")), QByteArray("no es una carpeta"));
}

// The outbox uses no widgets, so the test runs without a display.
QTEST_GUILESS_MAIN(TstBandejaSalida)
#include "tst_bandeja_salida.moc"
