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

QTEST_GUILESS_MAIN(TstArranque)
#include "tst_arranque.moc"
