// The programs as installed: `cmake --install` into a throwaway DESTDIR, the
// build tree's modules moved out of reach, and then what a pupil's machine
// runs: --version without a display, the window offscreen, and the report
// mail through the real SMTP test server, with our modules loaded from the
// installed place.

#include "servidor_smtp_prueba.h"

#include "core/ajustes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TstInstalacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linea_de_ordenes_data();
    void linea_de_ordenes();
    void la_ventana_arranca();
    void el_correo_sale_con_los_modulos_instalados();
    void un_modulo_que_falta_se_nombra();

private:
    struct Salida {
        bool termino = false;
        int estado = -1;
        QString salida;
        QString errores;
    };
    Salida ejecutar(const QString &programa, const QStringList &argumentos,
                    const QProcessEnvironment &entorno) const;
    QString instalado(const QString &ruta) const { return destino.filePath(QStringLiteral("usr/") + ruta); }
    QProcessEnvironment entorno_de_envio() const;

    QTemporaryDir destino;
    QString modulos_build;
    QString modulos_fuera;
    std::unique_ptr<CertificadosPrueba> certificados;
    std::unique_ptr<ServidorSmtpPrueba> servidor;
};

TstInstalacion::Salida TstInstalacion::ejecutar(const QString &programa, const QStringList &argumentos,
                                                const QProcessEnvironment &entorno) const
{
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    proceso.start(programa, argumentos);
    Salida s;
    s.termino = proceso.waitForFinished(120000);
    if (!s.termino)
        proceso.kill();
    s.estado = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
    s.salida = QString::fromUtf8(proceso.readAllStandardOutput());
    s.errores = QString::fromUtf8(proceso.readAllStandardError());
    return s;
}

void TstInstalacion::initTestCase()
{
    QVERIFY(destino.isValid());
    // What a run that crashed left aside comes back before installing.
    modulos_build = QStringLiteral(CARPETA_BUILD "/" MODULOS_DIR);
    modulos_fuera = modulos_build + QStringLiteral(".fuera");
    if (!QDir(modulos_build).exists())
        QDir().rename(modulos_fuera, modulos_build);
    QProcess instalar;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DESTDIR"), destino.path());
    instalar.setProcessEnvironment(entorno);
    instalar.setProcessChannelMode(QProcess::MergedChannels);
    instalar.start(QStringLiteral(CMAKE_COMMAND),
                   {QStringLiteral("--install"), QStringLiteral(CARPETA_BUILD), QStringLiteral("--prefix"),
                    QStringLiteral("/usr")});
    QVERIFY(instalar.waitForFinished(120000));
    QVERIFY2(instalar.exitCode() == 0, instalar.readAll().constData());

    // The helper that sends as the installed window does, beside it.
    const QString ayudante = instalado(QStringLiteral("bin/envio_instalado"));
    QVERIFY(QFile::copy(QStringLiteral(ENVIO_INSTALADO), ayudante));
    QVERIFY(QFile::setPermissions(ayudante, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // Out of reach: what the programs would find in the build tree.
    QDir(modulos_fuera).removeRecursively();
    QVERIFY(QDir().rename(modulos_build, modulos_fuera));

    certificados = std::make_unique<CertificadosPrueba>();
    servidor = std::make_unique<ServidorSmtpPrueba>(certificados.get());
    servidor->ajustes_correo(*certificados).guardar();
}

void TstInstalacion::cleanupTestCase()
{
    if (!modulos_fuera.isEmpty() && QDir(modulos_fuera).exists() && !QDir(modulos_build).exists())
        QDir().rename(modulos_fuera, modulos_build);
}

// --help and --version answer and end before any window exists, so they need
// no display; nothing else is taken.
void TstInstalacion::linea_de_ordenes_data()
{
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("salida");

    const QString version = QStringLiteral(CIFRABEL_VERSION);
    QTest::addRow("cifrabel --version") << "cifrabel" << QStringList{"--version"} << 0
                                        << "cifrabel " + version + "\n";
    QTest::addRow("cifrabel-letras --version") << "cifrabel-letras" << QStringList{"--version"} << 0
                                               << "cifrabel-letras " + version + "\n";
    QTest::addRow("cifrabel --help names both options")
        << "cifrabel" << QStringList{"--help"} << 0 << "--version";
    QTest::addRow("cifrabel refuses an unknown option")
        << "cifrabel" << QStringList{"-style", "fusion"} << 1 << "";
    QTest::addRow("cifrabel refuses an argument") << "cifrabel" << QStringList{"notas.txt"} << 1 << "";
    QTest::addRow("installed cifrabel-letras converts") << "cifrabel-letras"
                                                        << QStringList{"--lang", "en", "1001"} << 0
                                                        << "one thousand one  units\n";
}

void TstInstalacion::linea_de_ordenes()
{
    QFETCH(QString, programa);
    QFETCH(QStringList, argumentos);
    QFETCH(int, estado);
    QFETCH(QString, salida);

    QProcessEnvironment sin_pantalla = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        sin_pantalla.remove(QLatin1String(variable));
    const Salida s = ejecutar(instalado(QStringLiteral("bin/") + programa), argumentos, sin_pantalla);
    QVERIFY2(s.termino, qPrintable(s.errores));
    QCOMPARE(s.estado, estado);
    if (salida.endsWith(u'\n'))
        QCOMPARE(s.salida, salida);
    else
        QVERIFY2(s.salida.contains(salida), qPrintable(s.salida));
}

// The installed window opens, paints and closes with status 0.
void TstInstalacion::la_ventana_arranca()
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("CIFRABEL_SALIR_TRAS_PINTAR"), QStringLiteral("1"));
    const Salida s = ejecutar(instalado(QStringLiteral("bin/cifrabel")), {}, entorno);
    QVERIFY2(s.termino && s.estado == 0, qPrintable(s.errores));
    QVERIFY2(s.errores.contains(QLatin1String("primer_pintado_ns=")), qPrintable(s.errores));
}

QProcessEnvironment TstInstalacion::entorno_de_envio() const
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("CIFRABEL_CLAVE_SMTP"), ServidorSmtpPrueba::clave);
    return entorno;
}

// The report reaches the server, and every module of ours that the sender
// loaded (the mail transport and the keyring client) came from the installed
// folder.
void TstInstalacion::el_correo_sale_con_los_modulos_instalados()
{
    servidor->vaciar();
    const Salida s = ejecutar(instalado(QStringLiteral("bin/envio_instalado")), {}, entorno_de_envio());
    QVERIFY2(s.termino && s.estado == 0, qPrintable(s.errores));

    const QList<QJsonObject> recibidos = servidor->mensajes();
    QCOMPARE(recibidos.size(), 1);
    QCOMPARE(recibidos.first().value(QStringLiteral("rcpt_tos")).toArray().size(), 3);

    const QString carpeta = QDir::cleanPath(instalado(QStringLiteral(MODULOS_DIR)));
    QStringList cargados = s.salida.split(u'\n', Qt::SkipEmptyParts);
    for (QString &ruta : cargados)
        ruta = QDir::cleanPath(ruta);
    cargados.sort();
    QCOMPARE(cargados, (QStringList{carpeta + QStringLiteral("/libcifrabel_llavero.so"),
                                    carpeta + QStringLiteral("/libcifrabel_smtp.so")}));
}

// Without its transport the send fails with the designed message, naming the
// installed place where the module was looked for.
void TstInstalacion::un_modulo_que_falta_se_nombra()
{
    const QString modulo = instalado(QStringLiteral(MODULOS_DIR "/libcifrabel_smtp.so"));
    QVERIFY(QFile::rename(modulo, modulo + QStringLiteral(".fuera")));
    servidor->vaciar();
    const Salida s = ejecutar(instalado(QStringLiteral("bin/envio_instalado")), {}, entorno_de_envio());
    QFile::rename(modulo + QStringLiteral(".fuera"), modulo);

    QCOMPARE(s.estado, 1);
    QVERIFY2(s.errores.contains(QStringLiteral("No se pudo cargar el envío de correo")), qPrintable(s.errores));
    QVERIFY2(s.errores.contains(QDir::cleanPath(modulo)), qPrintable(s.errores));
    QCOMPARE(servidor->mensajes().size(), 0);
}

QTEST_GUILESS_MAIN(TstInstalacion)
#include "tst_instalacion.moc"
