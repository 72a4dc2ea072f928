#include "numwords/nombres_grupos.h"
#include "quiz/tipo_error.h"

#include <QTest>

using numwords::Idioma;

Q_DECLARE_METATYPE(TipoError)

// The kind of a wrong answer and the feedback text, from figures the draw
// gives for each order of magnitude (index of the order in the comments).
class TestTipoError : public QObject
{
    Q_OBJECT

private slots:
    void nombres_de_grupos_data()
    {
        QTest::addColumn<int>("ranura");
        QTest::addColumn<QString>("es");
        QTest::addColumn<QString>("en");

        QTest::addRow("the units") << 8 << "unidades" << "units";
        QTest::addRow("mil has no plural, so the thousands are miles") << 9 << "miles" << "thousands";
        QTest::addRow("millardos and the short-scale billions") << 11 << "millardos" << "billions";
        QTest::addRow("a scale word of two words") << 13 << "mil billones" << "quadrillions";
        QTest::addRow("the highest slot") << 14 << "trillones" << "quintillions";
        QTest::addRow("tenths with their accent") << 7 << QStringLiteral("décimos") << "tenths";
        QTest::addRow("hundredths as the conversion writes them") << 6 << QStringLiteral("centésimos")
                                                                  << "hundredths";
        QTest::addRow("the smallest fraction order") << 0 << "trillonesimos" << "quintillionths";
        QTest::addRow("above the tables there is no name") << 15 << "" << "";
        QTest::addRow("below the tables there is no name") << -1 << "" << "";
    }
    void nombres_de_grupos()
    {
        QFETCH(int, ranura);
        QFETCH(QString, es);
        QFETCH(QString, en);
        QCOMPARE(QString::fromStdString(numwords::nombre_grupo(ranura, Idioma::ES)), es);
        QCOMPARE(QString::fromStdString(numwords::nombre_grupo(ranura, Idioma::EN)), en);
    }

    void clasificacion_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<bool>("tarde");
        QTest::addColumn<TipoError>("tipo");

        const auto ES = Idioma::ES;
        const auto EN = Idioma::EN;
        const auto fila = [](const char *caso, Idioma idioma, const char *esperada,
                             const char *escrita, TipoError tipo, bool tarde = false) {
            QTest::addRow("%s", caso) << idioma << QString::fromLatin1(esperada)
                                      << QString::fromLatin1(escrita) << tarde << tipo;
        };
        fila("right in Spanish is no error", ES, "12,5", "12,5", TipoError::Ninguno);
        fila("right in English with the point", EN, "12,5", "12.5", TipoError::Ninguno);
        fila("expected given with the point", EN, "12.5", " 1 2.5", TipoError::Ninguno);
        fila("a right answer too late is late", ES, "450", "450", TipoError::Tardia, true);
        fila("a late partial answer", EN, "1000005", "1000", TipoError::Tardia, true);
        fila("nothing typed (order 7)", ES, "12,5", "  ", TipoError::Vacia);

        // Order 0, trillonesimos: 15 fixed zeros then 1 to 3 digits.
        fila("0: one place short of zeros", ES, "8,000000000000000123", "8,00000000000000123",
             TipoError::LugaresDecimales);
        fila("0: milbillonesimos taken for trillonesimos", ES, "8,000000000000000123",
             "8,000000000000123", TipoError::GrupoDesplazado);
        // Order 1, milbillonesimos.
        fila("1: a wrong last digit", ES, "4521,000000000000307", "4521,000000000000308",
             TipoError::CifraErronea);
        fila("1: trillonesimos taken for milbillonesimos", EN, "4521,000000000000307",
             "4521.000000000000000307", TipoError::GrupoDesplazado);
        // Order 2, billonesimos.
        fila("2: a trailing zero adds a place", EN, "12,00000000045", "12.000000000450",
             TipoError::LugaresDecimales);
        fila("2: the Spanish comma in English", EN, "12,00000000045", "12,00000000045",
             TipoError::SignoDecimal);
        // Order 3, milmillonesimos.
        fila("3: one zero missing among the decimals", ES, "7,00000078", "7,0000078",
             TipoError::LugaresDecimales);
        // Order 4, millonesimos.
        fila("4: the English point in Spanish", ES, "3,00007", "3.00007", TipoError::SignoDecimal);
        fila("4: the point and a wrong digit still name the sign", ES, "3,00007", "3.00008",
             TipoError::SignoDecimal);
        // Order 5, milesimos.
        fila("5: two digits swapped", ES, "99,125", "99,152", TipoError::CifraErronea);
        fila("5: the same digits at other places", ES, "99,105", "99,015",
             TipoError::LugaresDecimales);
        // Order 6, centesimos.
        fila("6: the leading zero of the hundredths left out", ES, "5,05", "5,5",
             TipoError::LugaresDecimales);
        // Order 7, decimos.
        fila("7: a trailing zero is another answer", ES, "12,5", "12,50",
             TipoError::LugaresDecimales);
        fila("7: the decimals left out", EN, "12,5", "12", TipoError::LugaresDecimales);
        fila("7: a zero before the sign that is not expected", ES, ",5", "0,5", TipoError::Ceros);
        fila("7: a wrong whole part", EN, "31,5", "13.5", TipoError::CifraErronea);
        // Order 8, miles.
        fila("8: the thousands written as units", ES, "450000", "450",
             TipoError::GrupoDesplazado);
        fila("8: a zero missing inside", ES, "45120", "4512", TipoError::Ceros);
        fila("8: leading zeros typed", ES, "45", "0045", TipoError::Ceros);
        fila("8: a letter among the digits", ES, "45120", "45l20", TipoError::CifraErronea);
        // Order 9, millones.
        fila("9: un millones read as un mil", ES, "1000005", "1005", TipoError::GrupoDesplazado);
        fila("9: a zero moved inside a group is a wrong digit", ES, "1000005", "1000050",
             TipoError::CifraErronea);
        fila("9: the English thousands separator", EN, "1234567", "1,234,567",
             TipoError::SignoDecimal);
        fila("9: the Spanish thousands point", ES, "1234567", "1.234.567", TipoError::SignoDecimal);
        // Order 10, millardos.
        fila("10: a wrong digit in the millardos", ES, "450123456789", "045123456789",
             TipoError::CifraErronea);
        fila("10: the millones written as miles", ES, "12450000003", "12000450003",
             TipoError::GrupoDesplazado);
        // Order 11, billones.
        fila("11: millardos taken for billones", ES, "450000000000000", "450000000000",
             TipoError::GrupoDesplazado);
        fila("11: billions taken for trillions", EN, "450000000000000", "450000000000",
             TipoError::GrupoDesplazado);
        fila("11: every group one scale too high", EN, "12345000000000", "12345000000000000",
             TipoError::GrupoDesplazado);
        // Order 12, mil billones.
        fila("12: one zero short of the mil billones", ES, "1000000000000000", "100000000000000",
             TipoError::Ceros);
        fila("12: two zeros too many", EN, "9007000000000000", "900700000000000000",
             TipoError::Ceros);
        fila("12: quadrillions taken for quintillions", EN, "9007000000000000",
             "9007000000000000000", TipoError::GrupoDesplazado);
        fila("12: one zero too many inside", EN, "9007000000000000", "90070000000000000",
             TipoError::Ceros);
        // Order 13, trillones.
        fila("13: the last digit wrong", ES, "123456789012345678901", "123456789012345678900",
             TipoError::CifraErronea);
        fila("13: mil billones taken for trillones", ES, "5000000000000000000",
             "5000000000000000", TipoError::GrupoDesplazado);
        fila("13: a digit left out", EN, "123456789012345678901", "12345678901234567890",
             TipoError::CifraErronea);
    }
    void clasificacion()
    {
        QFETCH(Idioma, idioma);
        QFETCH(QString, esperada);
        QFETCH(QString, escrita);
        QFETCH(bool, tarde);
        QFETCH(TipoError, tipo);
        QCOMPARE(clasificar_error(esperada, escrita, tarde, idioma), tipo);
    }

    void explicacion_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<bool>("tarde");
        QTest::addColumn<QString>("texto");

        QTest::addRow("a wrong digit named by its scale")
            << Idioma::ES << "450123456789" << "045123456789" << false
            << "Hay una cifra equivocada en un grupo.\n"
               "Era: [450] 123 456 789\n"
               "Escribiste: [045] 123 456 789\n"
               "millardos: escribiste 045, era 450";
        QTest::addRow("a wrong digit named by its scale in English")
            << Idioma::EN << "450123456789" << "045123456789" << false
            << "A digit in a group is wrong.\n"
               "It was: [450] 123 456 789\n"
               "You wrote: [045] 123 456 789\n"
               "billions: you wrote 045, it was 450";
        QTest::addRow("millardos for billones names both groups")
            << Idioma::ES << "450000000000000" << "450000000000" << false
            << "Escribiste 450 en millardos; va en billones.\n"
               "Era: [450] [000] 000 000 000\n"
               "Escribiste: [450] 000 000 000\n"
               "billones: no escribiste nada, era 450\n"
               "millardos: escribiste 450, era 000";
        QTest::addRow("billions for trillions names both groups")
            << Idioma::EN << "450000000000000" << "450000000000" << false
            << "You wrote 450 in billions; it belongs in trillions.\n"
               "It was: [450] [000] 000 000 000\n"
               "You wrote: [450] 000 000 000\n"
               "trillions: you wrote nothing, it was 450\n"
               "billions: you wrote 450, it was 000";
        QTest::addRow("a group one scale too low inside the number")
            << Idioma::EN << "12450000003" << "12000450003" << false
            << "You wrote 450 in thousands; it belongs in millions.\n"
               "It was: 12 [450] [000] 003\n"
               "You wrote: 12 [000] [450] 003\n"
               "millions: you wrote 000, it was 450\n"
               "thousands: you wrote 450, it was 000";
        QTest::addRow("decimal groups by their fraction word")
            << Idioma::ES << "8,000000000000000123" << "8,000000000000123" << false
            << "Escribiste 123 en milbillonesimos; va en trillonesimos.\n"
               "Era: 8,000 000 000 000 [000] [123]\n"
               "Escribiste: 8,000 000 000 000 [123]\n"
               "milbillonesimos: escribiste 123, era 000\n"
               "trillonesimos: no escribiste nada, era 123";
        QTest::addRow("the tenths in English")
            << Idioma::EN << "12,5" << "12.6" << false
            << "A digit in a group is wrong.\n"
               "It was: 12.[5]\n"
               "You wrote: 12.[6]\n"
               "tenths: you wrote 6, it was 5";
        QTest::addRow("hundredths written as tenths")
            << Idioma::ES << "5,05" << "5,5" << false
            << QStringLiteral("Los decimales no están en su lugar.\n"
                              "Era: 5,[05]\n"
                              "Escribiste: 5,[5]\n"
                              "centésimos: escribiste 5, era 05");
        QTest::addRow("the sign shown as typed")
            << Idioma::ES << "3,00007" << "3.00007" << false
            << "En español el signo decimal es la coma.\n"
               "Era: 3,000 07\n"
               "Escribiste: 3.000 07";
        QTest::addRow("points between the groups in Spanish")
            << Idioma::ES << "1234,5" << "1.234,5" << false
            << "Escribe las cifras sin puntos entre los grupos.\n"
               "Era: 1 234,5\n"
               "Escribiste: 1 234,5";
        QTest::addRow("commas between the groups in English")
            << Idioma::EN << "1234567" << "1,234,568" << false
            << "Write the figures without commas between the groups.\n"
               "It was: 1 234 [567]\n"
               "You wrote: 1 234 [568]\n"
               "units: you wrote 568, it was 567";
        QTest::addRow("one zero missing")
            << Idioma::ES << "45120" << "4512" << false
            << "Falta un cero en el número.\n"
               "Era: [45] [120]\n"
               "Escribiste: [4] [512]\n"
               "miles: escribiste 4, era 45\n"
               "unidades: escribiste 512, era 120";
        QTest::addRow("two zeros too many")
            << Idioma::EN << "45" << "0045" << false
            << "2 zeros too many in the number.\n"
               "It was: [45]\n"
               "You wrote: [0] [045]\n"
               "thousands: you wrote 0, there was nothing\n"
               "units: you wrote 045, it was 45";
        QTest::addRow("nothing typed shows the number alone")
            << Idioma::EN << "1000005" << "" << false
            << "You typed no figures.\nIt was: 1 000 005";
        QTest::addRow("late with part of the number")
            << Idioma::ES << "1000005" << "1000" << true
            << QStringLiteral("Se acabó el tiempo.\n"
                              "Era: [1] [000] [005]\n"
                              "Escribiste: [1] [000]\n"
                              "millones: no escribiste nada, era 1\n"
                              "miles: escribiste 1, era 000\n"
                              "unidades: escribiste 000, era 005");
        QTest::addRow("a right answer has no text") << Idioma::ES << "12,5" << "12,5" << false << "";
    }
    void explicacion()
    {
        QFETCH(Idioma, idioma);
        QFETCH(QString, esperada);
        QFETCH(QString, escrita);
        QFETCH(bool, tarde);
        QFETCH(QString, texto);
        QCOMPARE(explicar_error(analizar_respuesta(esperada, escrita, tarde, idioma), idioma), texto);
    }
};

QTEST_APPLESS_MAIN(TestTipoError)
#include "tst_tipo_error.moc"
