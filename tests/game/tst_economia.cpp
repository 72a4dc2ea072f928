/*
 * Checks the economy's rules as a table: preparar() writes the starting fields directly, jugar()
 * applies one method for each letter, and describir() prints the fields that the expected text
 * names. The two texts are then compared, so a row checks only the fields it lists. No rule runs
 * while the start is written, so a balance and a position that belong together are both given. A
 * second table checks the position names at the ends of their ranges.
 */
#include "economia_prueba.h"

#include "game/economia.h"

#include <QLocale>
#include <QTest>

using namespace economia_prueba;

namespace {

// g ganar, p perder, e cobrar_entrada, t totalizar, r reiniciar.
void jugar(Economia &e, const QString &jugadas)
{
    // An unknown letter aborts the program, so a typing error in a row cannot pass for a move
    // without effect.
    for (const QChar jugada : jugadas) {
        switch (jugada.toLatin1()) {
        case 'g': e.ganar(); break;
        case 'p': e.perder(); break;
        case 'e': e.cobrar_entrada(); break;
        case 't': e.totalizar(); break;
        case 'r': e.reiniciar(); break;
        default: qFatal("jugada desconocida: %c", jugada.toLatin1());
        }
    }
}

} // namespace

// The economy rules from a given state: what a few answers leave behind.
class TestEconomia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reglas_data();
    void reglas();
    void nombre_posicion_data();
    void nombre_posicion();
};

void TestEconomia::initTestCase()
{
    // Expected figures have a decimal point and are compared as text, so the machine's own locale
    // must not decide the format.
    QLocale::setDefault(QLocale::c());
}

void TestEconomia::reglas_data()
{
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("jugadas");
    QTest::addColumn<QString>("esperado");

    const QString jugando = QStringLiteral("escala=1000");
    // Balance and position after each right answer in a row. From the second on, the gain fits
    // 0.75 per position held: 1.75 + 0.75 = 2.5 at position 1, then 2.5 + 2 x 0.75 = 4 and 4 + 4 x
    // 0.75 = 7. The position is the balance without its fraction, with 37 held at 36.
    const QList<std::pair<const char *, const char *>> escalera = {
        {"1", "1"}, {"1.75", "1"}, {"2.5", "2"}, {"4", "4"},
        {"7", "7"}, {"12.25", "12"}, {"21.25", "21"}, {"37", "36"}};
    for (int n = 1; n <= escalera.size(); ++n) {
        const auto &[balance, posicion] = escalera.at(n - 1);
        QTest::addRow("acierto %d seguido desde el inicio", n)
            << jugando << QString(n, u'g')
            << QStringLiteral("balance=%1 posicion=%2").arg(balance, posicion);
    }

    QTest::addRow("el primer acierto gana 1 porque el balance 0 es múltiplo de 10")
        << jugando << "g" << "moneda=1 ganadas=1 balance=1 posicion=1 nivel=7 correcta=1";
    QTest::addRow("un fallo antes de acertar no multa y cuenta un retroceso")
        << jugando << "p" << "multas=0 retrocesos=1 balance=0 posicion=0 nivel=8 correcta=0";
    QTest::addRow("tras ese fallo se gana 1 y luego 0.74")
        << jugando << "pgg" << "moneda=0.74 ganadas=1.74 balance=1.74 posicion=1";
    // The fine is 1.4 x 2 = 2.8, the balance 5 - 2.8 = 2.2 and the position its whole part, 2.
    QTest::addRow("un fallo multa 1.4 monedas y no cambia la moneda")
        << "escala=1000 moneda=2 ganadas=5 posicion=5" << "p"
        << "moneda=2 multas=2.8 balance=2.2 retrocesos=1 posicion=2";
    // One setback lowers the 0.75 to 0.74, so 66 would leave 0.09, under the floor of 0.1.
    QTest::addRow("66 retrocesos en la posición 1: la moneda no baja de 0.1")
        << "escala=1000 posicion=1 retrocesos=66 ganadas=1 balance=1" << "g"
        << "moneda=0.1 ganadas=1.1";
    QTest::addRow("balance -20 múltiplo de 10 también paga 1")
        << "escala=1000 posicion=1 credito=30 ganadas=10 balance=-20" << "g"
        << "moneda=1 ganadas=11 balance=-19";
    QTest::addRow("balance negativo: la posición se queda y el nivel vuelve a 8")
        << "escala=1000 posicion=5 nivel=4 multas=0.01" << "t"
        << "balance=-0.01 posicion=5 nivel=8";
    QTest::addRow("balance 35.99: posición 35")
        << "escala=1000 ganadas=35.99" << "t" << "posicion=35 nivel=0";
    QTest::addRow("balance 36: posición 36, la más alta")
        << "escala=1000 ganadas=36" << "t" << "posicion=36 nivel=0";
    // 1e300 is far beyond the range of int, so the limit has to act before the balance becomes a
    // position.
    QTest::addRow("un balance enorme se queda en la posición 36")
        << "escala=1000 ganadas=1e300" << "t" << "posicion=36 nivel=0";
    QTest::addRow("balance 0.99: posición 0")
        << "escala=1000 posicion=3 ganadas=0.99" << "t" << "posicion=0 nivel=8";
    QTest::addRow("posición 12: el penúltimo nivel")
        << "escala=1000 ganadas=12" << "t" << "posicion=12 nivel=1";
    QTest::addRow("posición 13: el nivel más pequeño")
        << "escala=1000 ganadas=13" << "t" << "posicion=13 nivel=0";
    QTest::addRow("en práctica cada posición vale 31 tesorones")
        << "escala=22680 ganadas=93" << "t" << "posicion=3 nivel=6";
    QTest::addRow("sin escala el divisor es 1")
        << "escala=0 ganadas=5" << "t" << "posicion=5";
    QTest::addRow("la entrada cuesta 5 hasta la posición 16")
        << "posicion=16 entradas=5" << "e" << "entradas=10 balance=0";
    QTest::addRow("desde la posición 17 no se cobra entrada")
        << "posicion=17 entradas=5" << "e" << "entradas=5";
    // Charging adds to the entries alone; the balance of 20 - 5 = 15 appears when totalizar()
    // runs.
    QTest::addRow("la entrada se descuenta en el siguiente balance")
        << "escala=1000 ganadas=20" << "et" << "entradas=5 balance=15 posicion=15";
    // The gain is 9 x 0.75 = 6.75, but 1 is all that is owed. Credit and paid credit are both
    // subtracted, so the payment itself leaves the balance alone: 16.75 - 0 - 1 = 15.75.
    QTest::addRow("el pago que pasa del crédito sólo paga lo debido")
        << "escala=1000 credito=1 ganadas=10 balance=9 posicion=9" << "g"
        << "moneda=6.75 credito=0 pagado=1 ganadas=16.75 balance=15.75 posicion=15";
    QTest::addRow("no se paga crédito mientras las ganadas no lo superan")
        << "escala=1000 credito=30 ganadas=28 balance=-2 posicion=1" << "g"
        << "credito=30 pagado=0";
    QTest::addRow("Reiniciar da crédito 30 y moneda 1 y conserva balance, posición y nivel")
        << "escala=1000 moneda=3 ganadas=9 pagado=2 entradas=5 multas=1 retrocesos=4 "
           "balance=7 posicion=7 nivel=4 correcta=1"
        << "r"
        << "moneda=1 credito=30 ganadas=0 pagado=0 entradas=0 multas=0 retrocesos=0 "
           "balance=7 posicion=7 nivel=4 correcta=1";

    // "Reiniciar" at program start, then only right answers.
    const QString reinicio = QStringLiteral("escala=1000");
    QTest::addRow("Reiniciar y un acierto: gana 1, balance -29")
        << reinicio << "rg" << "moneda=1 balance=-29 posicion=1 nivel=8";
    // The first answer leaves -29 and twelve of 0.75 raise it to -20; the fourteenth finds a
    // multiple of 10 and earns 1.
    QTest::addRow("Reiniciar: con balance -20 se vuelve a ganar 1")
        << reinicio << "r" + QString(14, u'g') << "moneda=1 balance=-19 posicion=1";
    // The same cycle of 13 answers repeats: -20, -10 and 0 after 13, 26 and 39. The fortieth earns
    // 1, so 31 has been won against 30 of credit and paying begins.
    QTest::addRow("Reiniciar: con balance 0 se gana 1 y empieza a pagarse el crédito")
        << reinicio << "r" + QString(40, u'g')
        << "moneda=1 credito=29.75 pagado=0.25 balance=1 posicion=1";
    QTest::addRow("Reiniciar: el crédito pagado termina en 30 justos")
        << reinicio << "r" + QString(51, u'g') << "credito=0 pagado=30 balance=145 posicion=36";
}

void TestEconomia::reglas()
{
    QFETCH(QString, inicio);
    QFETCH(QString, jugadas);
    QFETCH(QString, esperado);

    Economia e = preparar(inicio);
    jugar(e, jugadas);

    // Numbers in the table must be spelled just as the fixture prints them: 0.740 would fail where
    // 0.74 passes.
    QCOMPARE(describir(e, esperado), esperado);
}

void TestEconomia::nombre_posicion_data()
{
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QString>("nombre");

    const QList<std::tuple<int, int, const char *>> peldanos = {
        {0, 1, "Quebrado"},          {2, 6, "Ambulante"},        {7, 9, "Empleado"},
        {10, 13, "Profesional"},     {14, 17, "Empresario"},     {18, 24, "Millonario"},
        {25, 29, "Multi milonario"}, {30, 35, "Maganate de la región"}, {36, 36, "Maganate global"}};
    for (const auto &[desde, hasta, nombre] : peldanos) {
        QTest::addRow("posición %d", desde) << desde << QString::fromUtf8(nombre);
        // A range of a single position, such as 36 to 36, gets one row instead of two equal ones.
        if (hasta != desde)
            QTest::addRow("posición %d", hasta) << hasta << QString::fromUtf8(nombre);
    }
}

void TestEconomia::nombre_posicion()
{
    QFETCH(int, posicion);
    QFETCH(QString, nombre);

    QCOMPARE(Economia::nombre_posicion(posicion), nombre);
}

QTEST_GUILESS_MAIN(TestEconomia)
#include "tst_economia.moc"
