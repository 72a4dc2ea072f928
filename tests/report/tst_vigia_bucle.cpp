#include "vigia_bucle.h"

#include <QEventLoop>
#include <QTest>
#include <QThread>

// The event-loop watcher that the network flows' tests use: it must see a
// stall of the loop, and only then.
class TstVigiaBucle : public QObject
{
    Q_OBJECT

private slots:
    void ve_el_bloqueo_data();
    void ve_el_bloqueo();
};

void TstVigiaBucle::ve_el_bloqueo_data()
{
    QTest::addColumn<int>("bloqueo_ms"); // how long one handler holds the loop
    QTest::addColumn<bool>("al_final");  // the handler is the flow's last step

    QTest::addRow("a handler holds the loop 150 ms in the middle") << 150 << false;
    QTest::addRow("the flow ends while the loop is held 150 ms") << 150 << true;
}

void TstVigiaBucle::ve_el_bloqueo()
{
    QFETCH(int, bloqueo_ms);
    QFETCH(bool, al_final);

    // The blocking handler stands for a flow that stalls the window; the
    // figure must reach at least the time it held the loop.
    VigiaBucle vigia;
    QEventLoop bucle;
    vigia.empezar();
    QTimer::singleShot(20, &bucle, [&] {
        QThread::msleep(bloqueo_ms);
        if (al_final)
            bucle.quit();
        else
            QTimer::singleShot(20, &bucle, &QEventLoop::quit);
    });
    bucle.exec();
    QVERIFY2(vigia.detener() >= bloqueo_ms, qPrintable(QString::number(vigia.mayor_hueco_ms())));
}

QTEST_GUILESS_MAIN(TstVigiaBucle)
#include "tst_vigia_bucle.moc"
