#include "service/almacen.h"
#include "service/credenciales.h"
#include "servicio_prueba.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The cifrabel-servicio program itself: its options, a teacher made from
// the command line, and a clean stop on SIGTERM that keeps every upload
// already answered.
class TstPrograma : public QObject
{
    Q_OBJECT

private slots:
    void opciones_data();
    void opciones();
    void nuevo_docente();
    void parada_limpia();

private:
    static quint16 puerto_libre();
};

quint16 TstPrograma::puerto_libre()
{
    QTcpServer efimero;
    return efimero.listen(QHostAddress::LocalHost) ? efimero.serverPort() : 0;
}

void TstPrograma::opciones_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("error");

    QTest::addRow("an address without a port") << QStringList{"--escuchar", "127.0.0.1"} << "--escuchar wants HOST:PORT";
    QTest::addRow("a network that is not one") << QStringList{"--subidas-desde", "colegio"} << "--subidas-desde wants";
    QTest::addRow("a proxy that is not a network")
        << QStringList{"--proxy-de-confianza", "balanceador"} << "--proxy-de-confianza wants";
    QTest::addRow("no threads") << QStringList{"--hilos", "0"} << "--hilos and --por-cliente want";
    QTest::addRow("HTTPS without its files") << QStringList{"--escuchar-tls", "127.0.0.1:0"}
                                             << "--escuchar-tls needs readable --certificado and --clave";
    QTest::addRow("a port already taken")
        << QStringList{"--escuchar", "127.0.0.1:{ocupado}"} << "cannot listen on 127.0.0.1:";
}

void TstPrograma::opciones()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, error);

    QTcpServer ocupado;
    QVERIFY(ocupado.listen(QHostAddress::LocalHost));
    argumentos.replaceInStrings(QStringLiteral("{ocupado}"), QString::number(ocupado.serverPort()));
    QTemporaryDir datos;
    QProcess p;
    p.start(QStringLiteral(CIFRABEL_SERVICIO), QStringList{"--datos", datos.path()} + argumentos);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY2(p.readAllStandardError().contains(error.toUtf8()), qPrintable(error));
}

void TstPrograma::nuevo_docente()
{
    QTemporaryDir datos;
    QProcess p;
    p.start(QStringLiteral(CIFRABEL_SERVICIO),
            {"--datos", datos.path(), "--nuevo-docente", "marta", "--colegio", "Colegio Peña Blanca"});
    p.write("clave de prueba\n");
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    // The password never shows on the terminal or in the log.
    QVERIFY(!p.readAll().contains("clave"));

    Almacen a = Almacen::sqlite(datos.path());
    a.abrir();
    Docente d;
    const auto hash = a.hash_de("marta", &d);
    QVERIFY(hash && hash->startsWith("$argon2id$"));
    QVERIFY(contrasena_valida(*hash, "clave de prueba"));
    QCOMPARE(d.colegio, QStringLiteral("Colegio Peña Blanca"));
}

void TstPrograma::parada_limpia()
{
    QTemporaryDir datos;
    const quint16 puerto = puerto_libre();
    QProcess p;
    p.setReadChannel(QProcess::StandardError);
    p.start(QStringLiteral(CIFRABEL_SERVICIO),
            {"--datos", datos.path(), "--escuchar", QStringLiteral("127.0.0.1:%1").arg(puerto)});
    QByteArray inicio;
    while (!inicio.contains('\n') && p.waitForReadyRead(10000))
        inicio += p.readAllStandardError();
    QVERIFY2(inicio.contains("listening on 127.0.0.1:" + QByteArray::number(puerto)), inicio.constData());
    constexpr int subidas = 300;
    for (int i = 0; i < subidas; ++i)
        QCOMPARE(pedir(puerto, "GET", "/prac/insertar_prueba.php?" + consulta_subida("alumno" + QByteArray::number(i))).estado,
                 200);
    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QByteArray registro = p.readAllStandardError();
    QVERIFY(registro.contains("cifrabel-servicio: stopping"));
    QCOMPARE(registro.count("GET /prac/insertar_prueba.php 200"), subidas);

    Almacen a = Almacen::sqlite(datos.path());
    a.abrir();
    QCOMPARE(a.cuantas_subidas(), subidas);
}

QTEST_GUILESS_MAIN(TstPrograma)
#include "tst_programa.moc"
