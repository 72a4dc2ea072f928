/*
 * Exercises the voice interface at three depths: the speech module is loaded, a recorder replaces
 * the shared voice, and the system's voice talks to a real speech-dispatcher. Requests go in
 * through consultar() and decir(); answers are caught by a QSignalSpy, which has to exist before
 * the request is made. The recorder answers inside the call, so its tests check at once, while the
 * real voice needs the event loop and waits. ServicioVoz supplies a private service, and that test
 * is skipped when none can be started.
 */
#include "core/modulos.h"
#include "core/voz.h"
#include "voz_grabadora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "idioma_prueba.h"

#include <QTest>

// Lets EstadoVoz travel inside a QVariant, as the data columns and the recorded signal arguments
// need.
Q_DECLARE_METATYPE(EstadoVoz)

namespace {

// A speech-dispatcher of our own on a private socket, its sound going to
// ALSA's null device as on a machine without a sound card; stopped with the
// test.
class ServicioVoz
{
public:
    // Runs before the members are destroyed, so the process is stopped before its folder is
    // removed. At worst it takes about ten seconds: five after the polite request and five after
    // the kill.
    ~ServicioVoz()
    {
        if (m_proceso.state() != QProcess::NotRunning) {
            m_proceso.terminate();
            if (!m_proceso.waitForFinished(5000))
                m_proceso.kill();
            m_proceso.waitForFinished(5000);
        }
    }

    // The address for SPEECHD_ADDRESS once the service listens; empty (and
    // the reason in `fallo`) when it could not start.
    QString iniciar()
    {
        const QString programa = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (programa.isEmpty()) {
            m_fallo = QStringLiteral("speech-dispatcher is not installed");
            return QString();
        }
        // The configuration is copied because the audio settings below have to change without
        // touching the machine's own files.
        const QString conf = m_carpeta.filePath(QStringLiteral("conf"));
        QDir().mkpath(m_carpeta.filePath(QStringLiteral("log")));
        if (!copiar(QStringLiteral("/etc/speech-dispatcher"), conf)) {
            m_fallo = QStringLiteral("cannot copy /etc/speech-dispatcher");
            return QString();
        }
        QFile ajustes(conf + QStringLiteral("/speechd.conf"));
        if (!ajustes.open(QIODevice::ReadOnly)) {
            m_fallo = ajustes.errorString();
            return QString();
        }
        // Added at the end, after whatever the copied file sets, with a leading newline in case
        // its last line has none.
        const QByteArray texto = ajustes.readAll()
                                 + "\nAudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n";
        ajustes.close();
        if (!ajustes.open(QIODevice::WriteOnly | QIODevice::Truncate) || ajustes.write(texto) != texto.size()) {
            m_fallo = ajustes.errorString();
            return QString();
        }
        ajustes.close();
        const QString enchufe = m_carpeta.filePath(QStringLiteral("speechd.sock"));
        m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -s keeps the service in the foreground, so m_proceso is the service itself and can stop
        // it; -t 0 turns off the shutdown for lack of clients. All the paths given lie in the
        // temporary folder, apart from any service the user is running.
        m_proceso.start(programa, {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"),
                                   QStringLiteral("-c"), QStringLiteral("unix_socket"), QStringLiteral("-S"),
                                   enchufe, QStringLiteral("-C"), conf, QStringLiteral("-L"),
                                   m_carpeta.filePath(QStringLiteral("log")), QStringLiteral("-P"),
                                   m_carpeta.filePath(QStringLiteral("pid"))});
        // The socket's appearance is the sign of readiness: up to 100 looks, 100 ms apart, so
        // about ten seconds. A program that dies early or never starts is noticed the same way, by
        // the socket still missing at the end.
        for (int i = 0; i < 100 && !QFile::exists(enchufe); ++i)
            QTest::qWait(100);
        if (!QFile::exists(enchufe)) {
            m_fallo = QStringLiteral("speech-dispatcher did not open its socket");
            return QString();
        }
        return QStringLiteral("unix_socket:") + enchufe;
    }

    QString fallo() const { return m_fallo; }

private:
    // Copies a folder tree by calling itself for each subfolder, and stops at the first failure
    // with a partial copy left behind. QFile::copy() refuses to overwrite, so the destination must
    // be new. A missing source lists no entries and counts as success; iniciar() then fails on
    // opening speechd.conf.
    static bool copiar(const QString &desde, const QString &hasta)
    {
        if (!QDir().mkpath(hasta))
            return false;
        const QDir origen(desde);
        for (const QFileInfo &f : origen.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString destino = hasta + u'/' + f.fileName();
            const bool copiado = f.isDir() ? copiar(f.absoluteFilePath(), destino)
                                           : QFile::copy(f.absoluteFilePath(), destino);
            if (!copiado)
                return false;
        }
        return true;
    }

    // Declared before m_proceso, so it is destroyed after it.
    QTemporaryDir m_carpeta;
    QProcess m_proceso;
    QString m_fallo;
};

} // namespace

// The voice seam: the speech plugin answers as the voice, a test's
// recorder stands in for the system's voice, a voice that cannot speak says
// why in the interface's language, and the system's voice, on a real speech
// service, answers through signals and says when it began to speak.
class TstVoz : public QObject
{
    Q_OBJECT

private slots:
    void el_modulo_es_la_voz()
    {
        try {
            // The macro holds a path; the loader is given the bare file name.
            cargar_modulo<ModuloVoz>(QFileInfo(QStringLiteral(CIFRABEL_MODULO_VOZ)).fileName().toUtf8().constData());
        } catch (const ErrorModulo &e) {
            QFAIL(e.what());
        }
    }

    void la_grabadora_ocupa_el_lugar_de_la_voz()
    {
        VozGrabadora grabadora;
        fijar_voz(&grabadora);
        QSignalSpy hablando(&grabadora, &Voz::hablando);
        voz().decir(QStringLiteral("cuarenta y cinco"), numwords::Idioma::ES);
        voz().decir(QStringLiteral("forty-five"), numwords::Idioma::EN);
        // Put back before the checks: a failed QVERIFY or QCOMPARE returns at once, and the shared
        // voice would keep pointing to a recorder that no longer exists.
        fijar_voz(nullptr);
        QVERIFY(&voz() != &grabadora);
        QCOMPARE(grabadora.dichos(),
                 QList<VozGrabadora::Dicho>({{QStringLiteral("cuarenta y cinco"), numwords::Idioma::ES},
                                             {QStringLiteral("forty-five"), numwords::Idioma::EN}}));
        QCOMPARE(hablando.size(), 2);
    }

    void la_grabadora_sin_voz_data()
    {
        QTest::addColumn<EstadoVoz>("estado");
        QTest::addColumn<int>("respuestas");
        // Two answers, because consultar() and decir() each report the state.
        QTest::addRow("an engine in error answers that it cannot speak") << EstadoVoz::motor_con_error << 2;
        QTest::addRow("a service that hangs never answers") << EstadoVoz::sin_respuesta << 0;
    }

    // Asked and told to speak, a recorder without a voice says nothing, and
    // answers with its state or not at all.
    void la_grabadora_sin_voz()
    {
        QFETCH(EstadoVoz, estado);
        QFETCH(int, respuestas);
        VozGrabadora muda(estado);
        QSignalSpy conocido(&muda, &Voz::estado_conocido);
        QSignalSpy hablando(&muda, &Voz::hablando);
        muda.consultar(numwords::Idioma::ES);
        muda.decir(QStringLiteral("cuarenta y cinco"), numwords::Idioma::ES);
        QCOMPARE(QList<qsizetype>({muda.dichos().size(), conocido.size(), hablando.size()}),
                 QList<qsizetype>({0, respuestas, 0}));
        // Argument 0 of the signal is the language, argument 1 the state.
        for (const QList<QVariant> &respuesta : std::as_const(conocido))
            QCOMPARE(respuesta.at(1).value<EstadoVoz>(), estado);
    }

    void motivo_data()
    {
        QTest::addColumn<EstadoVoz>("estado");
        QTest::addColumn<QString>("es");
        QTest::addColumn<QString>("en");
        QTest::addRow("available: nothing to say") << EstadoVoz::disponible << QString() << QString();
        QTest::addRow("no module") << EstadoVoz::sin_modulo
                                   << QStringLiteral("No se pudo cargar la biblioteca de voz.")
                                   << QStringLiteral("The speech library could not be loaded.");
        QTest::addRow("no engine") << EstadoVoz::sin_motor
                                   << QStringLiteral("No hay un motor de voz instalado.")
                                   << QStringLiteral("No speech engine is installed.");
        QTest::addRow("engine in error") << EstadoVoz::motor_con_error
                                         << QStringLiteral("El motor de voz no responde.")
                                         << QStringLiteral("The speech engine does not answer.");
        // Not translations of each other: each sentence names the missing voice by the interface's
        // own language.
        QTest::addRow("no voice for the language")
            << EstadoVoz::sin_voz_en_idioma
            << QStringLiteral("El motor de voz no tiene una voz en español.")
            << QStringLiteral("The speech engine has no English voice.");
        QTest::addRow("no answer in time")
            << EstadoVoz::sin_respuesta
            << QStringLiteral("Ninguna voz funciona: el servicio de voz no contesta. "
                              "La práctica sigue con el texto a la vista.")
            << QStringLiteral("No voice is working: the speech service does not answer. "
                              "Practice goes on with the words shown.");
    }
    void motivo()
    {
        QFETCH(EstadoVoz, estado);
        QFETCH(QString, es);
        QFETCH(QString, en);
        // Read while the interface is still in Spanish, the language the test expects to start in;
        // the second reading happens while `ingles` is alive.
        const QString en_espanol = motivo_sin_voz(estado);
        const IdiomaPrueba ingles(numwords::Idioma::EN);
        QCOMPARE(QStringList({en_espanol, motivo_sin_voz(estado)}), QStringList({es, en}));
    }

    // The system's voice on a real speech service: each request returns at
    // once, the state comes back as a signal, and saying words is followed
    // by the engine's report that it began to speak.
    void la_voz_del_sistema_contesta_y_habla()
    {
        ServicioVoz servicio;
        const QString direccion = servicio.iniciar();
        if (direccion.isEmpty())
            QSKIP(qPrintable(servicio.fallo()));
        // Set before the first request, because the speech client library looks up this address
        // when it connects.
        qputenv("SPEECHD_ADDRESS", direccion.toUtf8());
        Voz &sistema = voz();
        QSignalSpy conocido(&sistema, &Voz::estado_conocido);
        QSignalSpy hablando(&sistema, &Voz::hablando);
        sistema.consultar(numwords::Idioma::ES);
        QVERIFY(conocido.wait(20000));
        QCOMPARE(conocido.first().at(1).value<EstadoVoz>(), EstadoVoz::disponible);
        sistema.decir(QStringLiteral("cuarenta y cinco"), numwords::Idioma::ES);
        QVERIFY(hablando.wait(20000));
        sistema.decir(QStringLiteral("forty-five"), numwords::Idioma::EN);
        // wait() counts only signals that arrive after it is called, so a second report already
        // recorded has to be looked for first.
        QVERIFY(hablando.size() > 1 || hablando.wait(20000));
        // Still the one answer to consultar(): speaking with success reports no state.
        QCOMPARE(conocido.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstVoz)
#include "tst_voz.moc"
