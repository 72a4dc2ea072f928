/*
 * Compares the texts shown for statistics with exact expected strings, table row by table row. The
 * functions under test get plain counts, typed text or times and return a number or finished text.
 * Score and elapsed time also depend on the default locale, which belongs to the whole process;
 * those two tests set it before the call and a cleanup step puts it back. Spaces, padding and
 * decimal signs are therefore part of what is checked.
 */
#include "quiz/estadisticas.h"

#include <QLocale>
#include <QTest>

// The statistics texts: precision, score, list entries, the teaching message
// and the elapsed play time.
class TestEstadisticas : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, so a locale set by one row cannot reach the next,
    // even when that row failed.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void precision_truncada_data()
    {
        QTest::addColumn<int>("aciertos");
        QTest::addColumn<int>("jugados");
        QTest::addColumn<int>("porcentaje");

        QTest::addRow("one right of three is 33") << 1 << 3 << 33;
        // 2 * 100 / 3 is 66.67, and the fraction is cut off, not rounded.
        QTest::addRow("two right of three is 66, not 67") << 2 << 3 << 66;
        QTest::addRow("all right is 100") << 4 << 4 << 100;
        QTest::addRow("none right is 0") << 0 << 5 << 0;
        // 30,000,000 * 100 is 3,000,000,000, above the 32-bit limit of 2,147,483,647, so the
        // product needs a wider type.
        QTest::addRow("counts past 21 million do not overflow") << 30000000 << 40000000 << 75;
    }
    void precision_truncada()
    {
        QFETCH(int, aciertos);
        QFETCH(int, jugados);
        QFETCH(int, porcentaje);
        QCOMPARE(precision(aciertos, jugados), porcentaje);
    }

    void puntuacion_en_formato_general_data()
    {
        QTest::addColumn<int>("aciertos");
        QTest::addColumn<int>("jugados");
        QTest::addColumn<double>("valor_moneda");
        QTest::addColumn<QString>("idioma_regional");
        QTest::addColumn<QString>("texto");

        QTest::addRow("coin 0 at program start scores 0") << 1 << 1 << 0.0 << "es_ES" << "0";
        QTest::addRow("one of three at coin 1 rounds back to 1") << 1 << 3 << 1.0 << "es_ES" << "1";
        // Three right at 0.75 make 2.25; the fourth, wrong answer takes nothing away.
        QTest::addRow("user's decimal comma") << 3 << 4 << 0.75 << "es_ES" << "2,25";
        QTest::addRow("user's decimal point") << 3 << 4 << 0.75 << "en_US" << "2.25";
        // The en_US locale would by itself write 1,500, so grouping has to be suppressed while the
        // decimal sign still follows the locale.
        QTest::addRow("no thousands separator") << 1500 << 1500 << 1.0 << "en_US" << "1500";
    }
    void puntuacion_en_formato_general()
    {
        QFETCH(int, aciertos);
        QFETCH(int, jugados);
        QFETCH(double, valor_moneda);
        QFETCH(QString, idioma_regional);
        QFETCH(QString, texto);
        // texto_puntuacion takes no locale argument, so the default has to be in place before the
        // call.
        QLocale::setDefault(QLocale(idioma_regional));
        QCOMPARE(texto_puntuacion(aciertos, jugados, valor_moneda), texto);
    }

    void entrada_de_lista_data()
    {
        QTest::addColumn<bool>("ultima_correcta");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("entrada");

        QTest::addRow("right in play: plain") << true << "12,5" << "doce coma cinco=12,5";
        // The typed text is kept as it is, final zero included, and the contact follows the
        // closing arrow with no space.
        QTest::addRow("otherwise: arrows and contact")
            << false << "12,50" << "--->doce coma cinco=12,50<---contacto@example.org";
        QTest::addRow("typed spaces stay") << true << " 1 2,5" << "doce coma cinco= 1 2,5";
        QTest::addRow("time-out without typing, plain") << true << "" << "doce coma cinco=";
        QTest::addRow("time-out without typing, arrows")
            << false << "" << "--->doce coma cinco=<---contacto@example.org";
    }
    void entrada_de_lista()
    {
        QFETCH(bool, ultima_correcta);
        QFETCH(QString, escrito);
        QFETCH(QString, entrada);
        QCOMPARE(entrada_lista(ultima_correcta, QStringLiteral("doce coma cinco"), escrito,
                               QStringLiteral("contacto@example.org")),
                 entrada);
    }

    void mensaje_de_ensenanza_data()
    {
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<QString>("mensaje");

        QTest::addRow("Spanish figures") << "12,5" << "doce coma cinco=12,5";
        // The figures are put in unchanged: no decimal sign is converted to suit the language.
        QTest::addRow("English figures keep their point") << "12.5" << "doce coma cinco=12.5";
        QTest::addRow("a lone comma fraction") << ",5" << "doce coma cinco=,5";
    }
    void mensaje_de_ensenanza()
    {
        QFETCH(QString, esperada);
        QFETCH(QString, mensaje);
        QCOMPARE(texto_ensenanza(QStringLiteral("doce coma cinco"), esperada), mensaje);
    }

    void tiempo_transcurrido_data()
    {
        QTest::addColumn<qint64>("milisegundos");
        QTest::addColumn<QString>("idioma_regional");
        QTest::addColumn<QString>("texto");

        // 4000 ms are 0.0667 minutes, rounded to 0.07 and padded on the left to eight characters.
        QTest::addRow("four seconds, decimal comma") << qint64(4000) << "es_ES" << "    0,07";
        QTest::addRow("four seconds, decimal point") << qint64(4000) << "en_US" << "    0.07";
        QTest::addRow("a clock set back counts the same span") << qint64(-4000) << "en_US" << "    0.07";
        QTest::addRow("two hours") << qint64(7200000) << "en_US" << "  120.00";
        // 7,200,000,000 ms are 120,000 minutes, nine characters when written with two decimals.
        // The count of milliseconds no longer fits 32 bits either, hence qint64.
        QTest::addRow("wider than eight characters is not cut")
            << qint64(7200000000) << "en_US" << "120000.00";
    }
    void tiempo_transcurrido()
    {
        QFETCH(qint64, milisegundos);
        QFETCH(QString, idioma_regional);
        QFETCH(QString, texto);
        QLocale::setDefault(QLocale(idioma_regional));
        // Two seconds before midnight, so that adding four seconds crosses into the next day; a
        // difference of clock times alone would come out wrong.
        const QDateTime desde(QDate(2024, 3, 1), QTime(23, 59, 58));
        QCOMPARE(texto_tiempo_total(minutos_entre(desde, desde.addMSecs(milisegundos))), texto);
    }
};

QTEST_APPLESS_MAIN(TestEstadisticas)
#include "tst_estadisticas.moc"
