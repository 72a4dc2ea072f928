/*
 * Plants files in the data folder, calls quitar_copias_temporales with a start time and checks
 * which files are gone and which paths it returns. The data rows cover names, folders and
 * modification times with made-up files, while guardado_matado gets its leftover from a real
 * QSaveFile. For that the program starts itself again: main() sees the variable in the environment
 * and runs the unfinished save instead of the tests. The folder is rebuilt before every row, so no
 * leftover passes from one case to the next.
 */
#include "report/bandeja_salida.h"
#include "shell/archivo_perfil.h"
#include "shell/copias_temporales.h"

#include "proceso_hijo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTest>

// The temporary copies an interrupted save leaves, removed at start-up; every
// other file of the data folder stays.
class TstCopiasTemporales : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void quitar_data();
    void quitar();
    void guardado_matado();
};

namespace {

// In the child process: starts a save of the general profile, says so and
// waits to be killed before it commits.
constexpr char variable_hijo[] = "CIFRABEL_GUARDADO_SIN_TERMINAR";

// The save is never committed, so the text stays in QSaveFile's temporary file and the profile's
// own name is not touched. flush() pushes the bytes out of the buffer before the parent is told.
// If a step fails, the child ends without a word and the parent's wait for output fails.
int guardar_sin_terminar()
{
    QSaveFile archivo(ruta_perfil_general());
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write("Institucion=nueva\r\n") < 0 || !archivo.flush())
        return 1;
    avisar_y_esperar("escrito"); // killed while waiting here
    return 0;
}

} // namespace

// QtTest calls this before each data row too. The outbox folder must exist already, because some
// rows plant their file inside it.
void TstCopiasTemporales::init()
{
    QDir carpeta(carpeta_datos());
    QVERIFY(carpeta.removeRecursively());
    QVERIFY(QDir().mkpath(carpeta_datos() + QStringLiteral("/salida")));
}

void TstCopiasTemporales::quitar_data()
{
    QTest::addColumn<QString>("nombre"); // in the data folder
    QTest::addColumn<bool>("despues");   // modified after the start
    QTest::addColumn<bool>("queda");

    QTest::addRow("the general profile's copy") << QStringLiteral("Cifrabel.txt.aB3xYz") << false << false;
    QTest::addRow("a pupil's copy") << QStringLiteral("Cifrabel_anaxes.txt.Q9w2E1") << false << false;
    QTest::addRow("a pupil's copy, accents in the key")
        << QStringLiteral("Cifrabel_joséñ-1xy.txt.abcdef") << false << false;
    QTest::addRow("an outbox report's copy")
        << QStringLiteral("salida/20261215-093000123-0001.json.Zz09aA") << false << false;
    QTest::addRow("a copy modified after the start") << QStringLiteral("Cifrabel.txt.aB3xYz") << true << true;
    QTest::addRow("the general profile itself") << QStringLiteral("Cifrabel.txt") << false << true;
    QTest::addRow("a pupil's profile itself") << QStringLiteral("Cifrabel_anaxes.txt") << false << true;
    // The ending here is 24 characters long, against the six of the copies above; the next row
    // misses by one the other way.
    QTest::addRow("a file set aside") << QStringLiteral("Cifrabel.txt.ilegible-20261215-093000") << false << true;
    QTest::addRow("five characters after the name") << QStringLiteral("Cifrabel.txt.aB3xY") << false << true;
    QTest::addRow("another program's file") << QStringLiteral("Otro.txt.aB3xYz") << false << true;
    QTest::addRow("a report waiting in the outbox")
        << QStringLiteral("salida/20261215-093000123-0001.json") << false << true;
    // The last two rows swap the folders: each name would be a copy's in the other folder, so a
    // name has to be matched together with the place it lies in.
    QTest::addRow("a profile copy's name inside the outbox")
        << QStringLiteral("salida/Cifrabel.txt.aB3xYz") << false << true;
    QTest::addRow("an outbox copy's name in the data folder")
        << QStringLiteral("20261215-093000123-0001.json.Zz09aA") << false << true;
}

void TstCopiasTemporales::quitar()
{
    QFETCH(QString, nombre);
    QFETCH(bool, despues);
    QFETCH(bool, queda);

    const QDateTime inicio = QDateTime::currentDateTime();
    const QString ruta = carpeta_datos() + u'/' + nombre;
    // A minute on either side of the start keeps the file's date clear of it, whatever precision
    // the file system stores.
    crear_con_fecha(ruta, "x", inicio.addSecs(despues ? 60 : -60));
    const QStringList quitados = quitar_copias_temporales(carpeta_datos(), inicio);
    // Both results go into one comparison, so a failure shows them together. A file that stays
    // gives "1" and an empty string; a removed one gives "0" and its full path, which also proves
    // that nothing else was reported.
    QCOMPARE((QStringList{QString::number(QFile::exists(ruta)), quitados.join(u'|')}),
             (QStringList{QString::number(queda), queda ? QString() : ruta}));
}

void TstCopiasTemporales::guardado_matado()
{
    // A real save killed between writing and renaming.
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(variable_hijo), QStringLiteral("1"));
    hijo.setProcessEnvironment(entorno);
    hijo.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(hijo.waitForReadyRead(20000));
    QCOMPARE(hijo.readAllStandardOutput(), QByteArray("escrito\n"));
    hijo.kill();
    QVERIFY(hijo.waitForFinished(20000));

    const QStringList dejados = QDir(carpeta_datos()).entryList(QDir::Files);
    // The copy was written a moment ago, so the start is set one second ahead to make the copy
    // older than it. A copy newer than the start would be kept, as in the row with that name.
    const QStringList quitados = quitar_copias_temporales(carpeta_datos(), QDateTime::currentDateTime().addSecs(1));
    // Where the system offers unnamed temporary files the killed save leaves
    // nothing; otherwise it leaves one copy, and that copy goes.
    QVERIFY2(dejados.size() <= 1, qPrintable(dejados.join(u'|')));
    // Holds for both outcomes: 0 removed of 0 left, or 1 of 1.
    QCOMPARE(quitados.size(), dejados.size());
    QCOMPARE(QDir(carpeta_datos()).entryList(QDir::Files), QStringList());
    qInfo("the killed save left: %s", qPrintable(dejados.join(u'|')));
}

int main(int argc, char *argv[])
{
    QCoreApplication aplicacion(argc, argv);
    // The child has to branch off before qExec: running the tests there would reach
    // guardado_matado again and start yet another child.
    if (qEnvironmentVariableIsSet(variable_hijo))
        return guardar_sin_terminar();
    TstCopiasTemporales prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_copias_temporales.moc"
