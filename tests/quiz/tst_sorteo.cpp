/*
 * Checks the random draw of quiz figures by putting scripted number sources in the place of
 * chance. A FuenteAzar takes an upper bound, itself included, and gives a number from 0 up to it;
 * the draw spends such numbers on how many digits to make and on the digits themselves. The tests
 * go from the zero-stripping helpers through cifras_al_azar, which makes one raw set of figures,
 * to sortear, which repeats an all-zero draw and strips the result. The real seeded source is
 * tested last, on its range alone, since its numbers cannot be foreseen.
 */
#include "quiz/sorteo.h"

#include <QSet>
#include <QTest>

#include <deque>

namespace {

// A source that hands out the given numbers in order, and fails the test if
// the draw asks for more or for a number beyond its range.
FuenteAzar secuencia(std::deque<int> numeros)
{
    // The lambda owns the queue and is mutable because a call removes the number it hands out. A
    // copy of it has a queue of its own and starts from the numbers left at that moment.
    return [numeros = std::move(numeros)](int hasta) mutable {
        if (numeros.empty()) {
            // qFail records the failure but, unlike the QFAIL macro, does not leave the function,
            // so the draw still has to get a number within its range.
            QTest::qFail("the draw asked for more numbers than given", __FILE__, __LINE__);
            return 0;
        }
        const int n = numeros.front();
        numeros.pop_front();
        if (n < 0 || n > hasta)
            QTest::qFail("a scripted number is outside the range asked for", __FILE__, __LINE__);
        return n;
    };
}

// Every count as small as it can be and every digit 9, or every count and
// digit as large as they can be.
int siempre_minimo(int hasta) { return hasta == 9 ? 9 : 0; }
// The bound alone tells a digit from a count: 9 means a digit, for which siempre_minimo answers 9
// as well. This works as long as no count is asked for with a bound of 9; a count of up to five
// digits has the bound 4.
int siempre_maximo(int hasta) { return hasta; }

} // namespace

// The draw for each order of magnitude and its reduction to the expected figures.
class TestSorteo : public QObject
{
    Q_OBJECT

private slots:
    void reduce_ceros_data()
    {
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<QString>("sin_finales");
        QTest::addColumn<QString>("sin_iniciales");

        QTest::addRow("trailing zero of the fraction goes") << "3,000070" << "3,00007" << "3,000070";
        QTest::addRow("fraction of zeros goes with its comma") << "7,000" << "7" << "7,000";
        QTest::addRow("zeros of the whole part stay after the comma goes") << "100,0" << "100" << "100,0";
        QTest::addRow("leading zeros of a whole number go") << "0045" << "0045" << "45";
        QTest::addRow("a lone whole-part zero goes") << "0,5" << "0,5" << ",5";
        QTest::addRow("all zeros leave nothing") << "0000" << "" << "";
    }
    void reduce_ceros()
    {
        QFETCH(QString, cifras);
        QFETCH(QString, sin_finales);
        QFETCH(QString, sin_iniciales);
        QCOMPARE(QStringList({quitar_ceros_finales(cifras), quitar_ceros_iniciales(cifras)}),
                 QStringList({sin_finales, sin_iniciales}));
    }

    void formas_de_cada_orden_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("mas_largas");
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<int>("tiempo_respuesta_ms");

        // From atto to micro the fraction is a run of fixed zeros and then one to three free
        // digits. For atto that is 15 zeros before 9 or 999, and its whole part stops at three
        // digits instead of five.
        QTest::addRow("atto, shortest") << 0 << false << "9,0000000000000009" << 45000;
        QTest::addRow("atto, longest") << 0 << true << "999,000000000000000999" << 45000;
        QTest::addRow("femto, shortest") << 1 << false << "9,0000000000009" << 600000;
        QTest::addRow("femto, longest") << 1 << true << "99999,000000000000999" << 600000;
        QTest::addRow("pico, shortest") << 2 << false << "9,0000000009" << 600000;
        QTest::addRow("pico, longest") << 2 << true << "99999,000000000999" << 600000;
        QTest::addRow("nano, shortest") << 3 << false << "9,0000009" << 45000;
        QTest::addRow("nano, longest") << 3 << true << "99999,000000999" << 45000;
        QTest::addRow("micro, shortest") << 4 << false << "9,0009" << 45000;
        QTest::addRow("micro, longest") << 4 << true << "99999,000999" << 45000;
        QTest::addRow("mili, three free places") << 5 << false << "9,999" << 45000;
        QTest::addRow("mili, longest") << 5 << true << "99999,999" << 45000;
        QTest::addRow("centi, two places") << 6 << false << "9,99" << 30000;
        QTest::addRow("centi, longest") << 6 << true << "99999,99" << 30000;
        QTest::addRow("deci, shortest") << 7 << false << "9,9" << 30000;
        QTest::addRow("deci, longest") << 7 << true << "99999,9" << 30000;
        QTest::addRow("kilo, shortest") << 8 << false << "9999" << 600000;
        QTest::addRow("kilo, longest") << 8 << true << "999999" << 600000;
        QTest::addRow("mega, shortest") << 9 << false << "9999999" << 30000;
        QTest::addRow("mega, longest") << 9 << true << "999999999" << 30000;
        QTest::addRow("giga, shortest") << 10 << false << QString(10, u'9') << 50000;
        QTest::addRow("giga, longest") << 10 << true << QString(12, u'9') << 50000;
        QTest::addRow("tera, shortest") << 11 << false << QString(13, u'9') << 50000;
        QTest::addRow("tera, longest") << 11 << true << QString(15, u'9') << 50000;
        QTest::addRow("peta, shortest") << 12 << false << QString(16, u'9') << 50000;
        QTest::addRow("peta, longest") << 12 << true << QString(18, u'9') << 50000;
        QTest::addRow("exa, shortest") << 13 << false << QString(19, u'9') << 50000;
        QTest::addRow("exa, longest") << 13 << true << QString(21, u'9') << 50000;
    }
    void formas_de_cada_orden()
    {
        QFETCH(int, indice);
        QFETCH(bool, mas_largas);
        QFETCH(QString, cifras);
        QFETCH(int, tiempo_respuesta_ms);
        const FuenteAzar azar = mas_largas ? FuenteAzar(siempre_maximo) : FuenteAzar(siempre_minimo);
        QCOMPARE(cifras_al_azar(indice, azar) + u' '
                     + QString::number(ordenes_magnitud[std::size_t(indice)].tiempo_respuesta_ms),
                 cifras + u' ' + QString::number(tiempo_respuesta_ms));
    }

    void sorteo_guiado_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QList<int>>("numeros");
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<QString>("respuesta_esperada");

        // A count is one less than the digits it stands for. Here 1 asks for two whole digits, 1
        // and 2 fill them, and 5 is the one decimal, for which no count is drawn.
        QTest::addRow("deci 12,5") << 7 << QList<int>{1, 1, 2, 5} << "12,5" << "12,5";
        QTest::addRow("kilo 0045 reads as 45 and expects 45")
            << 8 << QList<int>{0, 0, 0, 4, 5} << "0045" << "45";
        QTest::addRow("deci 0,5 expects the comma and 5") << 7 << QList<int>{0, 0, 5} << "0,5" << ",5";
        // A fraction of variable length draws a second count after the whole part. 0 gives one
        // whole digit, 3; then 2 gives three free decimals, 0, 7 and 0. Behind three fixed zeros
        // that makes 3,000070, which loses its last zero.
        QTest::addRow("micro 3,000070 becomes 3,00007")
            << 4 << QList<int>{0, 3, 2, 0, 7, 0} << "3,00007" << "3,00007";
        QTest::addRow("mili 7,000 becomes 7") << 5 << QList<int>{0, 7, 0, 0, 0} << "7" << "7";
        QTest::addRow("centi 0,47 expects the comma and 47")
            << 6 << QList<int>{0, 0, 4, 7} << "0,47" << ",47";
        QTest::addRow("centi 3,50 becomes 3,5") << 6 << QList<int>{0, 3, 5, 0} << "3,5" << "3,5";
        // The counts are drawn again too: the first three numbers make 0,0 and the next three
        // start over and make 0,3.
        QTest::addRow("deci 0,0 is drawn again")
            << 7 << QList<int>{0, 0, 0, 0, 0, 3} << "0,3" << ",3";
        QTest::addRow("kilo 0000 is drawn again")
            << 8 << QList<int>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0} << "1000" << "1000";
        // The two attempts differ in length: 1, 0, 0, 0, 0 is two whole zeros and one zero
        // decimal, then 0, 0, 0, 4 is one whole zero and the decimal 4.
        QTest::addRow("atto 00,...0 is drawn again")
            << 0 << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 4} << "0,0000000000000004" << ",0000000000000004";
    }
    void sorteo_guiado()
    {
        QFETCH(int, indice);
        QFETCH(QList<int>, numeros);
        QFETCH(QString, cifras);
        QFETCH(QString, respuesta_esperada);
        const Sorteo s = sortear(indice, secuencia({numeros.begin(), numeros.end()}));
        QCOMPARE(QStringList({s.cifras, s.respuesta_esperada}), QStringList({cifras, respuesta_esperada}));
    }

    void fuente_sembrada_cubre_el_rango_data()
    {
        QTest::addColumn<int>("hasta");
        QTest::addRow("a digit") << 9;
        QTest::addRow("a count of up to five digits") << 4;
    }
    void fuente_sembrada_cubre_el_rango()
    {
        QFETCH(int, hasta);
        const FuenteAzar azar = fuente_azar_sembrada();
        QSet<int> vistos;
        // With an even source 2000 draws leave practically no chance of a miss: a given digit
        // stays away with a probability of 0.9 to the power 2000. Comparing whole sets also
        // catches a number outside the range.
        for (int i = 0; i < 2000; ++i)
            vistos.insert(azar(hasta));
        QSet<int> todos;
        for (int n = 0; n <= hasta; ++n)
            todos.insert(n);
        QCOMPARE(vistos, todos);
    }
};

QTEST_APPLESS_MAIN(TestSorteo)
#include "tst_sorteo.moc"
