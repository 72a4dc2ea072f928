/*
 * Starts the built service program as a child process and judges it from outside: by its exit
 * code, by what it prints and by what it leaves in its data folder. Each test gives the child a
 * fresh temporary folder through --datos, and the tests with several cases take their rows from
 * the slot of the same name ending in _data. Where uploads are sent, the test picks a port, waits
 * for the program's log to show that it listens, uploads over HTTP, sends SIGTERM and waits for
 * the end. The store and the files are looked at only after the child has gone.
 */
#include "service/almacen.h"
#include "service/credenciales.h"
#include "servicio_prueba.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/stat.h>

// The cifrabel-servicio program itself: its options, a teacher made from
// the command line, and a clean stop on SIGTERM that keeps every upload
// already answered.
class TstPrograma : public QObject
{
    Q_OBJECT

private slots:
    void opciones_data();
    void opciones();
    void nuevo_docente_data();
    void nuevo_docente();
    void parada_limpia();
    void carpeta_de_datos_data();
    void carpeta_de_datos();

private:
    static quint16 puerto_libre();
};

// Listens on a port the system chooses, reads its number and lets go of it when efimero is
// destroyed on return, so that the child can bind it. Nothing reserves the number after that, so
// callers start the child with it at once. The result is 0 when listening fails.
quint16 TstPrograma::puerto_libre()
{
    QTcpServer efimero;
    return efimero.listen(QHostAddress::LocalHost) ? efimero.serverPort() : 0;
}

void TstPrograma::opciones_data()
{
    QTest::addColumn<QStringList>("argumentos");
    // A part of what must appear on standard error, not the whole message.
    QTest::addColumn<QString>("error");

    QTest::addRow("an address without a port") << QStringList{"--escuchar", "127.0.0.1"} << "--escuchar wants HOST:PORT";
    QTest::addRow("a network that is not one") << QStringList{"--subidas-desde", "colegio"} << "--subidas-desde wants";
    QTest::addRow("a proxy that is not a network")
        << QStringList{"--proxy-de-confianza", "balanceador"} << "--proxy-de-confianza wants";
    QTest::addRow("no threads") << QStringList{"--hilos", "0"} << "--hilos and --por-cliente want";
    QTest::addRow("HTTPS without its files") << QStringList{"--escuchar-tls", "127.0.0.1:0"}
                                             << "--escuchar-tls needs readable --certificado and --clave";
    // The mark {ocupado} is replaced in opciones() by a port held there, as its number is known
    // only at run time. The expected text stops at the colon for the same reason.
    QTest::addRow("a port already taken")
        << QStringList{"--escuchar", "127.0.0.1:{ocupado}"} << "cannot listen on 127.0.0.1:";
}

void TstPrograma::opciones()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, error);

    // Lives to the end of the test, so its port is still taken when the child tries to bind it.
    // Rows without the mark are not changed by the replacement.
    QTcpServer ocupado;
    QVERIFY(ocupado.listen(QHostAddress::LocalHost));
    argumentos.replaceInStrings(QStringLiteral("{ocupado}"), QString::number(ocupado.serverPort()));
    QTemporaryDir datos;
    QProcess p;
    p.start(QStringLiteral(CIFRABEL_SERVICIO), QStringList{"--datos", datos.path()} + argumentos);
    // Each row is a refused start, so the program must end by itself with code 2. One that
    // accepted the options and went on serving would fail at this wait.
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY2(p.readAllStandardError().contains(error.toUtf8()), qPrintable(error));
}

void TstPrograma::nuevo_docente_data()
{
    QTest::addColumn<QStringList>("veces");  // one run of --nuevo-docente marta per entry, its options after it
    QTest::addColumn<int>("salida");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("colegio");  // what the account sees afterwards; null: no account

    QTest::addRow("a new teacher of one school") << QStringList{"--colegio|Colegio Peña Blanca"} << 0
                                                 << "they see only the school \"Colegio Peña Blanca\""
                                                 << "Colegio Peña Blanca";
    // The empty second entry adds no options: that run only gives marta a password again, and the
    // account must keep the Andes of the first run.
    QTest::addRow("a new password keeps the teacher to their school") << QStringList{"--colegio|Andes", ""} << 0
                                                                       << "only the school \"Andes\"" << "Andes";
    // The empty but not null colegio means an account that sees every school. Only a null QString,
    // as in the last row, means that no account may exist.
    QTest::addRow("widening to every school is its own option")
        << QStringList{"--colegio|Andes", "--todos-los-colegios"} << 0 << "they see every school" << "";
    QTest::addRow("narrowing to one school") << QStringList{"--todos-los-colegios", "--colegio|Andes"} << 0
                                             << "only the school \"Andes\"" << "Andes";
    QTest::addRow("a new teacher must say which schools") << QStringList{""} << 2 << "marta is a new teacher"
                                                          << QString();
}

void TstPrograma::nuevo_docente()
{
    QFETCH(QStringList, veces);
    QFETCH(int, salida);
    QFETCH(QString, dice);
    QFETCH(QString, colegio);

    QTemporaryDir datos;
    QProcess p;
    // With both channels merged, the message is found whichever one carries it, and the search for
    // the password covers both.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The runs share one data folder, so each acts on the account the earlier ones left. The exit
    // code checked after the loop is that of the last run.
    for (const QString &vez : veces) {
        // The bar parts an option from its value, because a school's name may hold spaces:
        // "--colegio|Andes" gives two arguments and "" gives none.
        p.start(QStringLiteral(CIFRABEL_SERVICIO), QStringList{"--datos", datos.path(), "--nuevo-docente", "marta"}
                                                       + vez.split('|', Qt::SkipEmptyParts));
        // The password goes in as one line on standard input; closing the channel then marks the
        // end of the input.
        p.write("clave de prueba\n");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
    }
    QCOMPARE(p.exitCode(), salida);
    const QByteArray dicho = p.readAll();
    QVERIFY2(QString::fromUtf8(dicho).contains(dice), dicho.constData());
    // The password never shows on the terminal or in the log.
    QVERIFY(!dicho.contains("clave"));

    Almacen a = Almacen::sqlite(datos.path());
    a.abrir();
    Docente d;
    const auto hash = a.hash_de("marta", &d);
    // The account must exist exactly when the row names a colegio, so a refused run must leave
    // none behind.
    QCOMPARE(hash.has_value(), !colegio.isNull());
    if (!hash)
        return;
    QVERIFY(hash->startsWith("$argon2id$"));
    // The password is checked without the line break that was written after it, so the program
    // must not hash the line break too.
    QVERIFY(contrasena_valida(*hash, "clave de prueba"));
    QCOMPARE(d.colegio, colegio);
}

void TstPrograma::parada_limpia()
{
    QTemporaryDir datos;
    const quint16 puerto = puerto_libre();
    QProcess p;
    // waitForReadyRead looks at the current read channel only, and the log comes on standard
    // error.
    p.setReadChannel(QProcess::StandardError);
    p.start(QStringLiteral(CIFRABEL_SERVICIO),
            {"--datos", datos.path(), "--escuchar", QStringLiteral("127.0.0.1:%1").arg(puerto)});
    QByteArray inicio;
    // One read may bring only part of a line, so this gathers until a line break. It also stops
    // when ten seconds bring nothing or the child ends, and the next check then shows what did
    // arrive.
    while (!inicio.contains('\n') && p.waitForReadyRead(10000))
        inicio += p.readAllStandardError();
    QVERIFY2(inicio.contains("listening on 127.0.0.1:" + QByteArray::number(puerto)), inicio.constData());
    constexpr int subidas = 300;
    // Each upload is answered before the next is sent, so all 300 have their answer when the
    // signal goes out.
    for (int i = 0; i < subidas; ++i)
        QCOMPARE(pedir(puerto, "GET", "/prac/insertar_prueba.php?" + consulta_subida("alumno" + QByteArray::number(i))).estado,
                 200);
    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(10000));
    // A process killed by the signal itself would give CrashExit: SIGTERM has to be handled.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QByteArray registro = p.readAllStandardError();
    QVERIFY(registro.contains("cifrabel-servicio: stopping"));
    QCOMPARE(registro.count("GET /prac/insertar_prueba.php 200"), subidas);

    // An upload answered with 200 but not yet written when the signal came would be missing from
    // this count.
    Almacen a = Almacen::sqlite(datos.path());
    a.abrir();
    QCOMPARE(a.cuantas_subidas(), subidas);
}

void TstPrograma::carpeta_de_datos_data()
{
    QTest::addColumn<QString>("subcarpeta");  // made by the service when not empty
    QTest::addColumn<int>("modo_antes");      // of the folder, when the test makes it
    QTest::addColumn<bool>("almacen_legible"); // an older store readable by others
    QTest::addColumn<QString>("error");       // empty: it starts

    // Neither nueva nor datos exists, so the program makes both. The mode 0 is not used in this
    // row.
    QTest::addRow("a new data folder") << "nueva/datos" << 0 << false << "";
    QTest::addRow("an older store readable by others") << "" << 0755 << true << "";
    QTest::addRow("a folder others can write") << "" << 0777 << false << "may be written by other users";
    QTest::addRow("a folder its group can write") << "" << 0770 << false << "may be written by other users";
}

// The store and the waiting uploads hold pupils' addresses and teachers'
// password hashes: no other user of the machine reads or replaces them.
void TstPrograma::carpeta_de_datos()
{
    QFETCH(QString, subcarpeta);
    QFETCH(int, modo_antes);
    QFETCH(bool, almacen_legible);
    QFETCH(QString, error);

    QTemporaryDir raiz;
    const QString datos = raiz.filePath(subcarpeta.isEmpty() ? QStringLiteral("datos") : subcarpeta);
    if (subcarpeta.isEmpty()) {
        QVERIFY(QDir().mkdir(datos));
        // chmod sets the exact mode; one given while making the folder would be cut down by the
        // umask.
        QCOMPARE(::chmod(QFile::encodeName(datos).constData(), mode_t(modo_antes)), 0);
    }
    const QString sqlite = datos + QStringLiteral("/cifrabel-servicio.sqlite");
    // SQLite takes an empty file as an empty database, so the program can open it. Its mode 0644
    // must have become 0600 by the end.
    if (almacen_legible) {
        QFile viejo(sqlite);
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.close();
        QCOMPARE(::chmod(QFile::encodeName(sqlite).constData(), 0644), 0);
    }
    const quint16 puerto = puerto_libre();
    QProcess p;
    p.setReadChannel(QProcess::StandardError);
    p.start(QStringLiteral(CIFRABEL_SERVICIO), {"--datos", datos, "--escuchar", QStringLiteral("127.0.0.1:%1").arg(puerto)});
    if (!error.isEmpty()) {
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardError().contains(error.toUtf8()));
        return;
    }
    QByteArray inicio;
    // Waits for the word and not for the first line break, so that an earlier line in the log does
    // not end the wait too soon.
    while (!inicio.contains("listening") && p.waitForReadyRead(10000))
        inicio += p.readAllStandardError();
    QCOMPARE(pedir(puerto, "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana")).estado, 200);
    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(10000));

    // Gives the permission bits without the file type, or -1 when stat fails, which matches no
    // expected mode.
    const auto modo = [](const QString &ruta) {
        struct stat datos {};
        return ::stat(QFile::encodeName(ruta).constData(), &datos) == 0 ? int(datos.st_mode & 07777) : -1;
    };
    if (!subcarpeta.isEmpty())
        QCOMPARE(modo(datos), 0700);
    // Goes over the files found rather than a list of names, so one with another name is checked
    // as well. The two checks after it keep an empty folder from passing.
    for (const QString &archivo : QDir(datos).entryList(QDir::Files))
        QVERIFY2(modo(datos + '/' + archivo) == 0600, qPrintable(archivo));
    QVERIFY(QFileInfo::exists(sqlite));
    QVERIFY(QFileInfo::exists(datos + QStringLiteral("/cifrabel-servicio.espera")));
}

QTEST_GUILESS_MAIN(TstPrograma)
#include "tst_programa.moc"
