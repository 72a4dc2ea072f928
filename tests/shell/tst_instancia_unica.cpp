/*
 * Checks that a single copy runs per user, with this program playing both parts: main turns the
 * process into a lock holder when a certain environment variable is set, and otherwise runs the
 * tests. Before each row, init empties the data folder, starts that child and waits until it
 * reports the lock as taken. A test that needs the lock abandoned or forged kills the child first;
 * the others meet a live holder. The last tests go through the application's own start, looking at
 * its messages, the main window pointer and the folder.
 */
#include "core/dialogos.h"
#include "numwords/numero_a_letras.h"
#include "shell/aplicacion.h"
#include "shell/archivo_perfil.h"
#include "shell/fnal.h"
#include "shell/instancia_unica.h"

#include "proceso_hijo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// One running copy per user: a real second process holds the lock, or held
// it and was killed.
class TstInstanciaUnica : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void candado_data();
    void candado();
    void segunda_copia_data();
    void segunda_copia();
    void primera_copia_ordena_la_carpeta();
    void latido();

private:
    QStringList m_mensajes;
    // One object is started again for each row, so cleanup must have seen the previous child end
    // before init calls start.
    QProcess m_otra;
};

namespace {

// In the child process: takes the lock at this path, says so and holds it
// until its input closes or it is killed.
constexpr char variable_hijo[] = "CIFRABEL_CANDADO_HIJO";

int sostener_candado(const QString &ruta)
{
    // A local object, so the lock is held for as long as the function waits below; a killed child
    // does not get to run the destructor.
    CandadoInstancia candado(ruta);
    avisar_y_esperar(candado.tomar() == EstadoCandado::Tomado ? "tomado" : "no tomado");
    return 0;
}

enum class Otra {
    Abierta,
    AbiertaHaceUnaHora,
    Matada,
    OtraMaquinaReciente, // a copy on another machine sharing the folder
    OtraMaquinaCaida,    // one that stopped renewing its lock ten minutes ago
};

// The data folder's files with their bytes and times.
QStringList estado_carpeta()
{
    // Times are listed beside the bytes so that a file rewritten with the same content still
    // counts as changed. The lock file is in the list too.
    QStringList estado;
    const QDir carpeta(carpeta_datos());
    for (const QFileInfo &info : carpeta.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile archivo(info.filePath());
        archivo.open(QIODevice::ReadOnly);
        estado << info.fileName() + u' ' + QString::fromLatin1(archivo.readAll().toHex()) + u' '
                      + info.lastModified().toString(Qt::ISODateWithMs);
    }
    return estado;
}

// The first copy's profile, and the copy a save of it left a minute ago.
void perfil_y_guardado_a_medias()
{
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-60);
    crear_con_fecha(ruta_perfil_general(), "Institucion=Escuela\r\n", antes);
    // The suffix imitates the temporary name under which QSaveFile writes before it renames the
    // file into place.
    crear_con_fecha(ruta_perfil_general() + QStringLiteral(".aB3xYz"), "Institucion=Escuela nueva\r\n", antes);
}

} // namespace

Q_DECLARE_METATYPE(Otra)
Q_DECLARE_METATYPE(numwords::Idioma)

void TstInstanciaUnica::initTestCase()
{
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes << texto; });
}

void TstInstanciaUnica::init()
{
    m_mensajes.clear();
    QVERIFY(QDir(carpeta_datos()).removeRecursively());
    // The result is dropped; the call stands here for what it does to the folder just removed,
    // since the child can create its lock only in an existing one.
    carpeta_datos();
    // Starts from the full environment because setProcessEnvironment replaces it, and the child
    // still needs the usual variables to run.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(variable_hijo), ruta_candado_instancia());
    m_otra.setProcessEnvironment(entorno);
    m_otra.start(QCoreApplication::applicationFilePath(), {});
    // Without this wait a row could try the lock before the child has it, and the outcome would
    // depend on timing.
    QVERIFY(m_otra.waitForReadyRead(20000));
    QCOMPARE(m_otra.readAllStandardOutput(), QByteArray("tomado\n"));
}

void TstInstanciaUnica::cleanup()
{
    m_otra.kill();
    m_otra.waitForFinished(20000);
    terminar_aplicacion();
    // The language is a global that the English row changes, so it goes back to Spanish here even
    // when a check failed.
    numwords::idioma = numwords::Idioma::ES;
}

void TstInstanciaUnica::candado_data()
{
    QTest::addColumn<Otra>("otra");
    QTest::addColumn<EstadoCandado>("estado");

    QTest::addRow("another copy running: refused") << Otra::Abierta << EstadoCandado::OtraCopiaAbierta;
    // Age alone must not cost a copy its lock while its process still lives on this machine.
    QTest::addRow("another copy running for an hour: still refused")
        << Otra::AbiertaHaceUnaHora << EstadoCandado::OtraCopiaAbierta;
    QTest::addRow("the other copy was killed: its lock is taken over")
        << Otra::Matada << EstadoCandado::Tomado;
    // For other machines age is all there is to go by: these two rows put the limit somewhere
    // between 60 and 600 seconds.
    QTest::addRow("another machine renewed its lock a minute ago: refused")
        << Otra::OtraMaquinaReciente << EstadoCandado::OtraCopiaAbierta;
    QTest::addRow("another machine stopped renewing ten minutes ago: taken over")
        << Otra::OtraMaquinaCaida << EstadoCandado::Tomado;
}

void TstInstanciaUnica::candado()
{
    QFETCH(Otra, otra);
    QFETCH(EstadoCandado, estado);

    const QString ruta = ruta_candado_instancia();
    if (otra == Otra::AbiertaHaceUnaHora) {
        QFile archivo(ruta);
        // ReadWrite opens the file without emptying it, and an open file is what setFileTime
        // needs; the lock's content stays the child's.
        QVERIFY(archivo.open(QIODevice::ReadWrite));
        QVERIFY(archivo.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                    QFileDevice::FileModificationTime));
    }
    if (otra == Otra::Matada) {
        m_otra.kill();
        QVERIFY(m_otra.waitForFinished(20000));
        QVERIFY(QFile::exists(ruta)); // a killed copy leaves its lock behind
    }
    if (otra == Otra::OtraMaquinaReciente || otra == Otra::OtraMaquinaCaida) {
        // The lock file as a copy on another machine writes it: its process
        // number means nothing here.
        m_otra.kill();
        QVERIFY(m_otra.waitForFinished(20000));
        QFile::remove(ruta);
        // The five lines follow QLockFile's format: process number, program, machine name, machine
        // id and boot id. The foreign names keep 4242 from being looked up among local processes.
        crear_con_fecha(ruta, "4242\ncifrabel\notra-maquina\nid-de-otra-maquina\nid-de-otro-arranque\n",
                        QDateTime::currentDateTime().addSecs(otra == Otra::OtraMaquinaCaida ? -600 : -60));
    }
    CandadoInstancia candado(ruta);
    QCOMPARE(candado.tomar(), estado);
}

void TstInstanciaUnica::latido()
{
    // A running copy keeps its lock's time fresh, so that copies on other
    // machines do not take it for a crashed one.
    m_otra.kill();
    QVERIFY(m_otra.waitForFinished(20000));
    CandadoInstancia candado(ruta_candado_instancia());
    QCOMPARE(candado.tomar(), EstadoCandado::Tomado);
    QFile archivo(ruta_candado_instancia());
    QVERIFY(archivo.open(QIODevice::ReadWrite));
    QVERIFY(archivo.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    // One second of slack, for file systems that store times more coarsely than the clock gives
    // them.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    candado.renovar();
    QVERIFY(QFileInfo(ruta_candado_instancia()).lastModified() >= antes);
}

void TstInstanciaUnica::segunda_copia_data()
{
    QTest::addColumn<numwords::Idioma>("idioma");
    QTest::addColumn<QString>("mensaje");

    QTest::addRow("Spanish") << numwords::Idioma::ES << QStringLiteral("Cifrabel ya está abierto");
    QTest::addRow("English") << numwords::Idioma::EN << QStringLiteral("Cifrabel is already open");
}

void TstInstanciaUnica::segunda_copia()
{
    QFETCH(numwords::Idioma, idioma);
    QFETCH(QString, mensaje);

    perfil_y_guardado_a_medias();
    // Taken while the child holds the lock, so the refused start must leave the lock file, the
    // profile and the half-finished save exactly as they are.
    const QStringList carpeta = estado_carpeta();

    numwords::idioma = idioma;
    iniciar_aplicacion();
    // Called although the start was refused, as a program's main would do; it has to return 0 at
    // once, without a main window.
    const int estado = ejecutar_aplicacion();
    QCOMPARE((QStringList{m_mensajes.join(u'|'), QStringLiteral("Fnal %1").arg(Fnal != nullptr),
                          QStringLiteral("estado %1").arg(estado)}),
             (QStringList{mensaje, QStringLiteral("Fnal 0"), QStringLiteral("estado 0")}));
    QCOMPARE(estado_carpeta(), carpeta);
}

void TstInstanciaUnica::primera_copia_ordena_la_carpeta()
{
    // The killed child leaves its lock file, so this start also has to take over an abandoned
    // lock.
    m_otra.kill();
    QVERIFY(m_otra.waitForFinished(20000));
    perfil_y_guardado_a_medias();

    iniciar_aplicacion();
    QCOMPARE((QStringList{m_mensajes.join(u'|'), QStringLiteral("Fnal %1").arg(Fnal != nullptr)}),
             (QStringList{QString(), QStringLiteral("Fnal 1")}));
    // The half-finished save is gone, and the profile stays beside the lock that is now held.
    QCOMPARE(QDir(carpeta_datos()).entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("Cifrabel.lock"), QStringLiteral("Cifrabel.txt")}));
    // While it runs, a second start is refused.
    CandadoInstancia otra(ruta_candado_instancia());
    QCOMPARE(otra.tomar(), EstadoCandado::OtraCopiaAbierta);
}

int main(int argc, char *argv[])
{
    // Decided before any application object exists, since a process may have just one: the child
    // needs no windows and takes the core one, the tests take QApplication.
    if (qEnvironmentVariableIsSet(variable_hijo)) {
        QCoreApplication aplicacion(argc, argv);
        return sostener_candado(qEnvironmentVariable(variable_hijo));
    }
    QApplication aplicacion(argc, argv);
    TstInstanciaUnica prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_instancia_unica.moc"
