#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The real program, started as a pupil starts it but without a display: it
// must open its main window, paint it, close and end with status 0.
class TstArranque : public QObject
{
    Q_OBJECT

private slots:
    void abre_y_cierra_limpio();
    void arranca_sin_lo_que_se_carga_al_primer_uso();
};

void TstArranque::abre_y_cierra_limpio()
{
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("CIFRABEL_SALIR_TRAS_PINTAR"), QStringLiteral("1"));
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(CIFRABEL_EJECUTABLE), {});
    const bool termino = programa.waitForFinished(60000);
    if (!termino)
        programa.kill();
    const QString errores = QString::fromLocal8Bit(programa.readAllStandardError());
    const QString visto = QStringLiteral("finished %1, normal exit %2, status %3, painted %4")
                              .arg(termino)
                              .arg(programa.exitStatus() == QProcess::NormalExit)
                              .arg(programa.exitCode())
                              .arg(errores.contains(QLatin1String("primer_pintado_ns=")));
    QCOMPARE(visto, QStringLiteral("finished 1, normal exit 1, status 0, painted 1"));
}

void TstArranque::arranca_sin_lo_que_se_carga_al_primer_uso()
{
    // The libraries behind the modules loaded on first use (the upload's
    // network, the keyring, the mail, the voice, the answer history and its
    // chart) are not among those the program loads to start. The system's
    // loader lists them without running the program, as ldd does.
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(CIFRABEL_EJECUTABLE), {});
    QVERIFY(programa.waitForFinished(60000));
    const QByteArray cargadas = programa.readAllStandardOutput();
    QVERIFY2(cargadas.contains("libQt6Widgets"), cargadas.constData());
    for (const char *biblioteca : {"libQt6Network", "libqt6keychain", "libcurl", "libQt6TextToSpeech",
                                   "libQt6Sql", "libsqlite3", "libQt6Charts"})
        QVERIFY2(!cargadas.contains(biblioteca), biblioteca);
}

QTEST_GUILESS_MAIN(TstArranque)
#include "tst_arranque.moc"
