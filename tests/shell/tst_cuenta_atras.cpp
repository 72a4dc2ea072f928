/*
 * Checks the countdown bar in a shown window whose timers and clock run on manual time, so minutes
 * pass at once. Each test starts a practice, advances the time and reads the bar through its
 * accessibility interface. init() makes the manual time, installs its timer factory and then
 * builds the windows; cleanup() takes them down in the opposite order. A global counter, fed by an
 * accessibility handler, records the events sent for the bar.
 */
#include "core/dialogos.h"
#include "core/reloj.h"
#include "core/temporizador.h"
#include "numwords/numero_a_letras.h"
#include "quiz/sesion.h"
#include "shell/cuenta_atras.h"

#include "ventanas_prueba.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

using numwords::Idioma;

// Lets the type travel as a column of the test data, which is stored in QVariant-like form.
Q_DECLARE_METATYPE(TiempoParaResponder)

namespace {

// The accessibility events sent for the countdown.
int eventos_de_la_barra = 0;

// Receives the accessibility events of the whole program, so it picks the bar out by its object
// name. An event may carry no object, hence the check before the name is read.
void contar_eventos(QAccessibleEvent *evento)
{
    if (evento->object() && evento->object()->objectName() == QLatin1String("pbTiempoRestante"))
        ++eventos_de_la_barra;
}

} // namespace

// The thin bar under the answer box shows the time left for the number from
// the session's answer timer, and a screen reader finds it by name with its
// value, without being told of every tick.
class TstCuentaAtras : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sigue_el_tiempo_de_respuesta_data();
    void sigue_el_tiempo_de_respuesta();
    void de_numero_en_numero();
    void un_lector_la_encuentra_sin_avisos();

private:
    // Looked up anew each time, since init() builds new windows for every test.
    CuentaAtras *barra() const { return m_v->control<CuentaAtras>("pbTiempoRestante"); }
    // What the bar shows: hidden, or the seconds left of the whole.
    QString mostrado() const
    {
        // Reading through this interface checks the same numbers a screen reader would get.
        QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(barra());
        if (!barra()->isVisible())
            return QStringLiteral("hidden");
        return QStringLiteral("%1/%2")
            .arg(ai->valueInterface()->currentValue().toInt())
            .arg(ai->valueInterface()->maximumValue().toInt());
    }
    void practicar(int orden)
    {
        m_v->fnal.fijar_indice_cifras(orden);
        m_v->fnal.btPracticarClick();
    }

    std::unique_ptr<TiempoManual> m_tiempo;
    std::unique_ptr<VentanasPrueba> m_v;
};

void TstCuentaAtras::initTestCase()
{
    numwords::cargar_tablas();
    // What a screen reader switches on when it connects.
    QPlatformAccessibility *plataforma = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(plataforma);
    // Qt drops accessibility events while accessibility is inactive; without this the count would
    // stay 0 whatever the bar did.
    plataforma->setActive(true);
    QAccessible::installUpdateHandler(contar_eventos);
    fijar_mostrador_mensaje([](QWidget *, const QString &) {});
    // Reads m_tiempo at each call, so the one clock set here follows the new manual time of every
    // test. It must not be asked between cleanup() and the next init(), when m_tiempo is null.
    fijar_reloj([this] { return m_tiempo->ahora(); });
}

void TstCuentaAtras::init()
{
    numwords::idioma = Idioma::ES;
    m_tiempo = std::make_unique<TiempoManual>(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
    fijar_fabrica_temporizadores(m_tiempo->fabrica());
    m_v = std::make_unique<VentanasPrueba>();
    m_v->fnal.fijar_sorteo([](int hasta) { return hasta == 9 ? 1 : 0; });
    m_v->fnal.show();
    // Building and showing the window may send events of their own; counting starts after them.
    eventos_de_la_barra = 0;
}

// The windows go first because their timers came from m_tiempo, which must outlive them.
void TstCuentaAtras::cleanup()
{
    m_v.reset();
    fijar_fabrica_temporizadores({});
    m_tiempo.reset();
}

void TstCuentaAtras::sigue_el_tiempo_de_respuesta_data()
{
    QTest::addColumn<int>("orden");
    QTest::addColumn<TiempoParaResponder>("ritmo");
    QTest::addColumn<int>("espera_ms");
    QTest::addColumn<QString>("al_empezar");
    QTest::addColumn<QString>("tras_esperar");

    // Seconds are rounded up: 600 - 100.5 = 499.5 shows as 500.
    QTest::addRow("the thousands' ten minutes")
        << 8 << TiempoParaResponder::normal << 100500 << "600/600" << "500/600";
    // 30 s doubled is 60, and 45 s later 15 are left.
    QTest::addRow("the tenths' 30 s made twice as long")
        << 7 << TiempoParaResponder::x2 << 45000 << "60/60" << "15/60";
    // Half a second is left, and rounding up shows it as 1; the bar reads 0 once the time is
    // really over.
    QTest::addRow("the last second still shows") << 9 << TiempoParaResponder::normal << 29500
                                                 << "30/30" << "1/30";
    QTest::addRow("no answer time, no bar")
        << 7 << TiempoParaResponder::sin_limite << 45000 << "hidden" << "hidden";
}

void TstCuentaAtras::sigue_el_tiempo_de_respuesta()
{
    QFETCH(int, orden);
    QFETCH(TiempoParaResponder, ritmo);
    QFETCH(int, espera_ms);
    QFETCH(QString, al_empezar);
    QFETCH(QString, tras_esperar);

    QCOMPARE(mostrado(), QStringLiteral("hidden"));
    m_v->fnal.sesion().fijar_ritmo(ritmo);
    practicar(orden);
    const QString antes = mostrado();
    m_tiempo->avanzar(espera_ms);
    QCOMPARE(QStringList({antes, mostrado()}), QStringList({al_empezar, tras_esperar}));
    // While a report is sent the session is paused, and so is the bar.
    {
        const Sesion::Pausa pausa(m_v->fnal.sesion());
        m_tiempo->avanzar(300);
        QCOMPARE(mostrado(), tras_esperar);
    }
}

// After the answer the bar stays, empty, until the next number; Stop takes it away.
void TstCuentaAtras::de_numero_en_numero()
{
    // Each state is read before the time moves on: answered after 10 s, the bar reads 0/0; a
    // second later the next number has its full 30 s; 30 s without an answer empty it again.
    practicar(9);
    m_tiempo->avanzar(10000);
    auto *respuesta = m_v->control<QLineEdit>("eProd");
    respuesta->setText(QStringLiteral("1"));
    QTest::keyClick(respuesta, Qt::Key_Return);
    const QString tras_responder = mostrado();
    m_tiempo->avanzar(1000);
    const QString siguiente = mostrado();
    m_tiempo->avanzar(30000);
    const QString agotado = mostrado();
    m_v->fnal.btDescansarClick();
    QCOMPARE(QStringList({tras_responder, siguiente, agotado, mostrado()}),
             QStringList({"0/0", "30/30", "0/0", "hidden"}));
}

void TstCuentaAtras::un_lector_la_encuentra_sin_avisos()
{
    practicar(9);
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(barra());
    QCOMPARE(ai->role(), QAccessible::ProgressBar);
    QCOMPARE(ai->text(QAccessible::Name), QStringLiteral("Tiempo restante"));
    QCOMPARE(ai->text(QAccessible::Value), QStringLiteral("30 s"));
    // The interface obtained before the change of language is asked again, so the name has to
    // follow the language and not be fixed when the bar is made.
    QTest::mouseClick(m_v->control<QAbstractButton>("Button4"), Qt::LeftButton);
    QCOMPARE(ai->text(QAccessible::Name), QStringLiteral("Time left"));
    // The bar repaints as time passes; none of that reaches a screen reader.
    eventos_de_la_barra = 0;
    // The manual second moves the countdown, and the real wait lets the event loop carry out the
    // repaint that could send an event.
    for (int i = 0; i < 5; ++i) {
        m_tiempo->avanzar(1000);
        QTest::qWait(120);
    }
    // 30 - 5 = 25 proves that the bar did move, so the count of 0 below is not due to a bar
    // standing still.
    QCOMPARE(ai->valueInterface()->currentValue().toInt(), 25);
    QCOMPARE(eventos_de_la_barra, 0);
}

QTEST_MAIN(TstCuentaAtras)
#include "tst_cuenta_atras.moc"
