#include "shell/pulsacion_enter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

// The rule that only an Enter pressed in the answer edit judges, on a real
// edit: a sequence of events, each "take" noting whether a press was there.
class TstPulsacionEnter : public QObject
{
    Q_OBJECT

private slots:
    void secuencia_data();
    void secuencia();
};

void TstPulsacionEnter::secuencia_data()
{
    // Events: E Enter pressed, K keypad Enter pressed, X another key pressed,
    // F the edit loses the focus, S the session starts, T take.
    QTest::addColumn<QString>("eventos");
    QTest::addColumn<QString>("tomas");

    QTest::addRow("no press: nothing to take") << "ST" << "0";
    QTest::addRow("Enter pressed in the edit") << "SET" << "1";
    QTest::addRow("keypad Enter pressed in the edit") << "SKT" << "1";
    QTest::addRow("another key is no Enter") << "SXT" << "0";
    QTest::addRow("a press is taken once") << "SETT" << "10";
    QTest::addRow("each press taken in turn") << "SETET" << "11";
    QTest::addRow("before the session starts nothing counts") << "EST" << "0";
    QTest::addRow("leaving the edit forgets the press") << "SEFT" << "0";
    QTest::addRow("a press after coming back counts") << "SEFET" << "1";
}

void TstPulsacionEnter::secuencia()
{
    QFETCH(QString, eventos);
    QFETCH(QString, tomas);

    QLineEdit campo;
    bool activa = false;
    PulsacionEnter pulsacion(&campo, [&activa] { return activa; });
    QString tomado;
    for (const QChar evento : eventos) {
        const auto pulsar = [&campo](int tecla) {
            QKeyEvent tecla_pulsada(QEvent::KeyPress, tecla, Qt::NoModifier);
            QCoreApplication::sendEvent(&campo, &tecla_pulsada);
        };
        if (evento == u'E') {
            pulsar(Qt::Key_Return);
        } else if (evento == u'K') {
            pulsar(Qt::Key_Enter);
        } else if (evento == u'X') {
            pulsar(Qt::Key_A);
        } else if (evento == u'F') {
            QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(&campo, &salida);
        } else if (evento == u'S') {
            activa = true;
        } else if (evento == u'T') {
            tomado += pulsacion.tomar() ? u'1' : u'0';
        }
    }
    QCOMPARE(tomado, tomas);
}

QTEST_MAIN(TstPulsacionEnter)
#include "tst_pulsacion_enter.moc"
