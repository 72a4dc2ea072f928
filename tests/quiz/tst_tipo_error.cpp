/*
 * Checks what a pupil is told about a wrong answer, from the kind of mistake to the finished text.
 * Expected and typed figures go to analizar_respuesta with a late flag and the judging language;
 * explicar turns the result into a headline, two lines of figures and details of the groups,
 * worded in the program's current language. IdiomaPrueba sets that language, so it has to be in
 * place before explicar runs. clasificar_error gives the kind alone and has to agree with the full
 * analysis. The names of groups and decimal places are tested first, on their own.
 */
#include "numwords/nombres_grupos.h"
#include "quiz/comprobacion.h"
#include "quiz/tipo_error.h"

#include "sorteo_guionado.h"
#include "../core/idioma_prueba.h"

#include <QTest>

using numwords::Idioma;

// Registers the enum as a meta-type so that table columns and QFETCH can carry it. It has to stand
// at global scope, before the first use of TipoError as a column type.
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

        // A slot is not the index of an order of magnitude, because the units sit at 8, between
        // the fractions and the scales. Slots 0 to 7 equal the orders below one; from there on the
        // slot is the order plus one, so kilo, order 8, is slot 9 and exa, order 13, is slot 14.
        QTest::addRow("the units") << 8 << "unidades" << "units";
        QTest::addRow("mil has no plural, so the thousands are miles") << 9 << "miles" << "thousands";
        QTest::addRow("millardos and the short-scale billions") << 11 << "millardos" << "billions";
        QTest::addRow("a scale word of two words") << 13 << "mil billones" << "quadrillions";
        QTest::addRow("the highest slot") << 14 << "trillones" << "quintillions";
        QTest::addRow("tenths with their accent") << 7 << QStringLiteral("décimos") << "tenths";
        QTest::addRow("hundredths as the conversion writes them") << 6 << QStringLiteral("centésimos")
                                                                  << "hundredths";
        QTest::addRow("the smallest fraction order") << 0 << "trillonesimos" << "quintillionths";
        // A slot outside 0 to 14 gives an empty string and no exception, so a caller can ask
        // beyond either end without checking the range first.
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
        // The expected figures may carry either sign whatever the language; the language decides
        // which sign may be typed. Here 12,5 is expected and 12.5 is right.
        fila("right in English with the point", EN, "12,5", "12.5", TipoError::Ninguno);
        // Blanks do not count, not even between digits: the typed text is judged as 12.5.
        fila("expected given with the point", EN, "12.5", " 1 2.5", TipoError::Ninguno);
        // Lateness outranks the comparison of figures: the complete 450 and the partial 1000 both
        // come out as Tardia.
        fila("a right answer too late is late", ES, "450", "450", TipoError::Tardia, true);
        fila("a late partial answer", EN, "1000005", "1000", TipoError::Tardia, true);
        fila("nothing typed (order 7)", ES, "12,5", "  ", TipoError::Vacia);

        // Order 0, trillonesimos: 15 fixed zeros then 1 to 3 digits.
        fila("0: one place short of zeros", ES, "8,000000000000000123", "8,00000000000000123",
             TipoError::LugaresDecimales);
        // A shift of three places moves a group, a shift of one is a mistake of places. The
        // expected fraction has 15 zeros before 123: 12 zeros give GrupoDesplazado here, and the
        // 14 of the row above give LugaresDecimales.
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
        // A wrong decimal sign outranks a wrong digit: 3.00008 has both mistakes and is reported
        // for its point.
        fila("4: the point and a wrong digit still name the sign", ES, "3,00007", "3.00008",
             TipoError::SignoDecimal);
        // Order 5, milesimos.
        fila("5: two digits swapped", ES, "99,125", "99,152", TipoError::CifraErronea);
        // What decides is the order of the digits other than zero. 105 and 015 both hold 1 and
        // then 5, so a zero has moved and the places are wrong; in the row above 125 and 152 swap
        // two such digits, which makes them wrong figures.
        fila("5: the same digits at other places", ES, "99,105", "99,015",
             TipoError::LugaresDecimales);
        // Order 6, centesimos.
        fila("6: the leading zero of the hundredths left out", ES, "5,05", "5,5",
             TipoError::LugaresDecimales);
        // Order 7, decimos.
        fila("7: a trailing zero is another answer", ES, "12,5", "12,50",
             TipoError::LugaresDecimales);
        // Leaving out the whole fraction is a mistake of places, while leaving out one of several
        // decimals, as 5,33 for 5,338 below, is a mistake of figures.
        fila("7: the decimals left out", EN, "12,5", "12", TipoError::LugaresDecimales);
        // The expected answer of a drawn 0,5 is ,5, so a pupil who types the zero has one more
        // character than expected. That one zero is accepted; a second one, as in 00,5, is an
        // error.
        fila("7: a zero before the sign is right", ES, ",5", "0,5", TipoError::Ninguno);
        fila("7: the zero before the English point is right", EN, ".5", "0.5", TipoError::Ninguno);
        fila("7: two zeros before the sign", ES, ",5", "00,5", TipoError::Ceros);
        // Equal value is not enough: 5,3380 is worth the same as 5,338 and is still refused,
        // because the zero adds a decimal place.
        fila("5: a zero after the last decimal", ES, "5,338", "5,3380", TipoError::LugaresDecimales);
        fila("5: the last decimal left out", ES, "5,338", "5,33", TipoError::CifraErronea);
        fila("7: a wrong whole part", EN, "31,5", "13.5", TipoError::CifraErronea);
        // Order 8, miles.
        fila("8: the thousands written as units", ES, "450000", "450",
             TipoError::GrupoDesplazado);
        // One missing zero is a mistake of zeros, but three of them move a group: 4512 for 45120
        // is Ceros, 450 for 450000 above is GrupoDesplazado.
        fila("8: a zero missing inside", ES, "45120", "4512", TipoError::Ceros);
        fila("8: leading zeros typed", ES, "45", "0045", TipoError::Ceros);
        fila("8: a letter among the digits", ES, "45120", "45l20", TipoError::CifraErronea);
        // Order 9, millones.
        fila("9: un millones read as un mil", ES, "1000005", "1005", TipoError::GrupoDesplazado);
        // In whole numbers of the same length a moved zero counts as wrong digits. In the decimals
        // it is a mistake of places, as 99,015 for 99,105 was.
        fila("9: a zero moved inside a group is a wrong digit", ES, "1000005", "1000050",
             TipoError::CifraErronea);
        fila("9: the English thousands separator", EN, "1234567", "1,234,567",
             TipoError::Separadores);
        fila("9: the Spanish thousands point", ES, "1234567", "1.234.567", TipoError::Separadores);
        fila("9: English separators in Spanish", ES, "1234567", "1,234,567", TipoError::Separadores);
        // A lone mark is read by what follows it and by what is expected. With three figures after
        // it and no decimals expected, the comma in 12,500 separates groups even in Spanish, where
        // it is the decimal sign. In the next row a single figure follows it, which cannot be a
        // group, so it is a sign error.
        fila("9: one separator where no decimals are expected", ES, "12500", "12,500",
             TipoError::Separadores);
        fila("9: a lone mark without three figures after it is a sign", EN, "125", "12,5",
             TipoError::SignoDecimal);
        // Order 10, millardos.
        fila("10: a wrong digit in the millardos", ES, "450123456789", "045123456789",
             TipoError::CifraErronea);
        // Both numbers have 11 digits, so their length shows nothing and the groups have to be
        // compared: 12 450 000 003 is expected, and the typed 12 000 450 003 has 450 one group too
        // low.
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
        // The number of extra zeros decides between two kinds. 9007 with 12 zeros is expected; 15
        // zeros lift the figures by a whole group and give GrupoDesplazado, while the 14 of the
        // row before and the 13 of the next give Ceros.
        fila("12: quadrillions taken for quintillions", EN, "9007000000000000",
             "9007000000000000000", TipoError::GrupoDesplazado);
        fila("12: one zero too many inside", EN, "9007000000000000", "90070000000000000",
             TipoError::Ceros);
        // Order 13, trillones.
        fila("13: the last digit wrong", ES, "123456789012345678901", "123456789012345678900",
             TipoError::CifraErronea);
        fila("13: mil billones taken for trillones", ES, "5000000000000000000",
             "5000000000000000", TipoError::GrupoDesplazado);
        // One figure is missing at the end, yet counted from the right no group agrees any more:
        // 890 stands against 901, 567 against 678 and so on. It still has to come out as a mistake
        // of figures and not as a moved group.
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
        // The judging language is an argument and no text is made, so this test does not have to
        // set the program's language.
        QCOMPARE(clasificar_error(esperada, escrita, tarde, idioma), tipo);
    }

    // Real figures of every order of magnitude, as the draw gives them, with
    // the mistakes a pupil makes: a whole group left out or added, group
    // separators, the other language's decimal sign, decimals at other
    // places, a zero or a digit too many or missing and wrong digits. In the
    // typed text "d" stands for the language's own decimal sign and "x" for
    // the other language's; points and commas between groups are typed as
    // they stand. The kind and the marks are the same in both languages; the
    // headline says it in each. The expected figures are written as the
    // explanation groups them, with the marks it puts in brackets; the typed
    // figures are as typed, with their marks where there are any.
    void catorce_ordenes_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<int>("orden");
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<TipoError>("tipo");
        QTest::addColumn<QString>("titular");
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("escrita_marcada");

        // One call adds two rows, Spanish and English, from the same template. Leaving marcada out
        // means that the typed figures are shown back without brackets.
        const auto fila = [](int orden, const char *cifras, const char *caso, const char *plantilla,
                             TipoError tipo, const char *es, const char *en, const char *era,
                             const char *marcada = nullptr) {
            for (const Idioma idioma : {Idioma::ES, Idioma::EN}) {
                const bool ingles = idioma == Idioma::EN;
                const auto signos = [ingles](const char *texto) {
                    // The replacements can follow one another because neither sign is itself a d
                    // or an x. 8x819d2 becomes 8.819,2 in Spanish and 8,819.2 in English.
                    return QString::fromLatin1(texto).replace(u'd', ingles ? u'.' : u',')
                        .replace(u'x', ingles ? u',' : u'.');
                };
                // The headlines do not pass through signos, since their words contain the letters
                // d and x, and they are read as UTF-8 for their accents. cifras keeps its comma in
                // both languages because it is compared with what the draw gives.
                QTest::addRow("%d %s %s: %s", orden, cifras, ingles ? "EN" : "ES", caso)
                    << idioma << orden << QString::fromLatin1(cifras) << signos(plantilla) << tipo
                    << QString::fromUtf8(ingles ? en : es) << signos(era)
                    << signos(marcada ? marcada : plantilla);
            }
        };
        using T = TipoError;
        // A lost group of zeros is told as a move of the group behind it. Decimals are compared
        // from the sign to the right: in the fifth group 123 stands against 000 and the sixth is
        // absent, so both get brackets. The typed line has none when a group has moved.
        fila(0, "8,000000000000000123", "a group of zeros left out", "8d000000000000123", T::GrupoDesplazado,
             "Escribiste 123 en los milbillonesimos; va en los trillonesimos.",
             "You wrote 123 in the quuadrillionths; it belongs in the quintillionths.",
             "8d000 000 000 000 [000] [123]");
        fila(0, "8,000000000000000123", "the other sign", "8x000000000000000123", T::SignoDecimal,
             "En español, coma decimal.",
             "In English, a decimal point.",
             "8d000 000 000 000 000 123");
        // One zero short regroups all that follows it: the typed decimals end in 001 and 23 where
        // 000 and 123 are expected, so a single zero puts two groups in brackets.
        fila(0, "8,000000000000000123", "a zero short", "8d00000000000000123", T::LugaresDecimales,
             "Decimales fuera de lugar.",
             "Decimals in the wrong place.",
             "8d000 000 000 000 [000] [123]");
        // A decimal this far out is named by its position after the sign, here 15 zeros plus three
        // digits, so the 18th. Nearer ones have a name of their own, such as the thousandths in
        // order 5.
        fila(0, "8,000000000000000123", "a wrong digit", "8d000000000000000124", T::CifraErronea,
             "Está mal la 18.ª cifra decimal.",
             "The 18th decimal digit is wrong.",
             "8d000 000 000 000 000 12[3]", "8d00000000000000012[4]");

        // In this direction the typed 307 lands in a sixth group that the expected number does not
        // have. The fifth group, 307 against the typed 000, is therefore the one that can be
        // marked.
        fila(1, "4521,000000000000307", "a group of zeros added", "4521d000000000000000307", T::GrupoDesplazado,
             "Escribiste 307 en los trillonesimos; va en los milbillonesimos.",
             "You wrote 307 in the quintillionths; it belongs in the quuadrillionths.",
             "4 521d000 000 000 000 [307]");
        // The point is written out here and not as x, so it stays a point in both languages. The
        // English row then has two points, 4.521.000000000000307: the first is taken for a
        // separator and the last for the decimal sign.
        fila(1, "4521,000000000000307", "points between groups", "4.521d000000000000307", T::Separadores,
             "Sin puntos entre los grupos.",
             "No points between groups.",
             "4 521d000 000 000 000 307");
        fila(1, "4521,000000000000307", "commas between groups", "4,521d000000000000307", T::Separadores,
             "Sin comas entre los grupos.",
             "No commas between groups.",
             "4 521d000 000 000 000 307");
        fila(1, "4521,000000000000307", "the other sign", "4521x000000000000307", T::SignoDecimal,
             "En español, coma decimal.",
             "In English, a decimal point.",
             "4 521d000 000 000 000 307");
        fila(1, "4521,000000000000307", "a zero short", "4521d00000000000307", T::LugaresDecimales,
             "Decimales fuera de lugar.",
             "Decimals in the wrong place.",
             "4 521d000 000 000 [000] [307]");
        fila(1, "4521,000000000000307", "a wrong digit", "4521d000000000000308", T::CifraErronea,
             "Está mal la 15.ª cifra decimal.",
             "The 15th decimal digit is wrong.",
             "4 521d000 000 000 000 30[7]", "4521d00000000000030[8]");

        fila(2, "12,00000000045", "a group of zeros left out", "12d00000045", T::GrupoDesplazado,
             "Escribiste 45 en los milmillonésimos; va en los billonesimos.",
             "You wrote 45 in the billionths; it belongs in the trillionths.",
             "12d000 000 [000] [45]");
        fila(2, "12,00000000045", "the other sign", "12x00000000045", T::SignoDecimal,
             "En español, coma decimal.",
             "In English, a decimal point.",
             "12d000 000 000 45");
        // A digit too many has no place in the expected line, so the brackets stand in the typed
        // line alone.
        fila(2, "12,00000000045", "a trailing zero", "12d000000000450", T::LugaresDecimales,
             "Sobra un cero al final.",
             "A zero too many at the end.",
             "12d000 000 000 45", "12d00000000045[0]");
        fila(2, "12,00000000045", "a wrong digit", "13d00000000045", T::CifraErronea,
             "Está mal la cifra de las unidades.",
             "The units digit is wrong.",
             "1[2]d000 000 000 45", "1[3]d00000000045");

        fila(3, "70315,00000078", "a group of zeros left out", "70315d00078", T::GrupoDesplazado,
             "Escribiste 78 en los millonésimos; va en los milmillonésimos.",
             "You wrote 78 in the millionths; it belongs in the billionths.",
             "70 315d000 [000] [78]");
        fila(3, "70315,00000078", "points between groups", "70.315d00000078", T::Separadores,
             "Sin puntos entre los grupos.",
             "No points between groups.",
             "70 315d000 000 78");
        fila(3, "70315,00000078", "the other sign", "70315x00000078", T::SignoDecimal,
             "En español, coma decimal.",
             "In English, a decimal point.",
             "70 315d000 000 78");
        fila(3, "70315,00000078", "a zero short", "70315d0000078", T::LugaresDecimales,
             "Decimales fuera de lugar.",
             "Decimals in the wrong place.",
             "70 315d000 [000] [78]");
        fila(3, "70315,00000078", "a wrong digit", "70316d00000078", T::CifraErronea,
             "Está mal la cifra de las unidades.",
             "The units digit is wrong.",
             "70 31[5]d000 000 78", "7031[6]d00000078");

        fila(4, "45120,000123", "the decimal zeros left out", "45120d123", T::GrupoDesplazado,
             "Escribiste 123 en los milésimos; va en los millonésimos.",
             "You wrote 123 in the thousandths; it belongs in the millionths.",
             "45 120d[000] [123]");
        fila(4, "45120,000123", "commas between groups", "45,120d000123", T::Separadores,
             "Sin comas entre los grupos.",
             "No commas between groups.",
             "45 120d000 123");
        fila(4, "45120,000123", "the other sign", "45120x000123", T::SignoDecimal,
             "En español, coma decimal.",
             "In English, a decimal point.",
             "45 120d000 123");
        fila(4, "45120,000123", "a zero short", "45120d00123", T::LugaresDecimales,
             "Decimales fuera de lugar.",
             "Decimals in the wrong place.",
             "45 120d[000] [123]");
        fila(4, "45120,000123", "a wrong digit", "45120d000122", T::CifraErronea,
             "Está mal la 6.ª cifra decimal.",
             "The 6th decimal digit is wrong.",
             "45 120d000 12[3]", "45120d00012[2]");

        // An added group that is not all zeros is called extra and not a move. Without the added
        // 125 the typed 12 345 125 is the expected 12 345 again, so nothing is marked.
        fila(5, "12345,125", "a whole group added", "12345125d125", T::GrupoDesplazado,
             "Sobra el grupo 125.",
             "Group 125 is extra.",
             "12 345d125");
        fila(5, "12345,125", "points between groups", "12.345d125", T::Separadores,
             "Sin puntos entre los grupos.",
             "No points between groups.",
             "12 345d125");
        // Three figures follow the lone mark, as they would follow a separator, but decimals are
        // expected here and it counts as the wrong sign. In order 8 the mark in 450.123, typed for
        // 450123, counts as a separator.
        fila(5, "12345,125", "the other sign", "12345x125", T::SignoDecimal,
             "En español, coma decimal.",
             "In English, a decimal point.",
             "12 345d125");
        // Neighbouring wrong digits share one pair of brackets, and with two of them the headline
        // gives their number instead of naming a place.
        fila(5, "12345,125", "the same digits at other places", "12345d215", T::CifraErronea,
             "Están mal 2 cifras.",
             "2 digits are wrong.",
             "12 345d[12]5", "12345d[21]5");
        // This is the reverse of a digit too many: the typed line has nothing to mark, so the
        // brackets show in the expected line which figure is absent.
        fila(5, "12345,125", "the last digit left out", "12345d12", T::CifraErronea,
             "Falta una cifra.",
             "A figure is missing.",
             "12 345d12[5]");
        fila(5, "12345,125", "a zero too many at the end", "12345d1250", T::LugaresDecimales,
             "Sobra un cero al final.",
             "A zero too many at the end.",
             "12 345d125", "12345d125[0]");
        // The drawn 0,639 is expected as ,639, so the expected line begins with the sign. The
        // typed zero is accepted but still shown, and the headline speaks of the last digit alone.
        fila(5, "0,639", "a zero before the sign and a wrong digit", "0d638", T::CifraErronea,
             "Está mal la cifra de los milésimos.",
             "The thousandths digit is wrong.",
             "d63[9]", "0d63[8]");
        // One of the two zeros is allowed, so the headline counts one too many and not two.
        fila(5, "0,639", "two zeros before the sign", "00d639", T::Ceros,
             "Sobra un cero.",
             "One zero too many.",
             "d639");

        // A missing group with figures in it is named as left out, where a missing group of zeros
        // would be told as a move. Counted from the right 31 would stand against 415; the gap is
        // recognised first, so 415 alone is marked and 31 counts as right.
        fila(6, "31415,07", "the units left out", "31d07", T::GrupoDesplazado,
             "Falta el grupo 415 (unidades).",
             "You left out 415 (units).",
             "31 [415]d07");
        fila(6, "31415,07", "commas between groups", "31,415d07", T::Separadores,
             "Sin comas entre los grupos.",
             "No commas between groups.",
             "31 415d07");
        fila(6, "31415,07", "the other sign", "31415x07", T::SignoDecimal,
             "En español, coma decimal.",
             "In English, a decimal point.",
             "31 415d07");
        fila(6, "31415,07", "the hundredths' zero left out", "31415d7", T::LugaresDecimales,
             "Decimales fuera de lugar.",
             "Decimals in the wrong place.",
             "31 415d[07]");
        fila(6, "31415,07", "a wrong digit", "31415d08", T::CifraErronea,
             "Está mal la cifra de los centésimos.",
             "The hundredths digit is wrong.",
             "31 415d0[7]", "31415d0[8]");
        fila(6, "31415,47", "a zero too many at the end", "31415d470", T::LugaresDecimales,
             "Sobra un cero al final.",
             "A zero too many at the end.",
             "31 415d47", "31415d47[0]");
        // Without the 3 the typed 437 is the expected 47, so this is one figure too many and not a
        // set of wrong digits. The brackets show which one it is.
        fila(6, "31415,47", "a figure too many", "31415d437", T::CifraErronea,
             "Sobra una cifra.",
             "One figure too many.",
             "31 415d47", "31415d4[3]7");

        // The headline names the mark that was typed, so it differs between the languages: points
        // in 8.819,2 and commas in 8,819.2. The next template has the language's own sign twice,
        // and there the first of the two is the separator.
        fila(7, "8819,2", "separators of the other language", "8x819d2", T::Separadores,
             "Sin puntos entre los grupos.",
             "No commas between groups.",
             "8 819d2");
        fila(7, "8819,2", "separators of the own language's sign", "8d819d2", T::Separadores,
             "Sin comas entre los grupos.",
             "No points between groups.",
             "8 819d2");
        fila(7, "75007,8", "the other sign", "75007x8", T::SignoDecimal,
             "En español, coma decimal.",
             "In English, a decimal point.",
             "75 007d8");
        fila(7, "75007,8", "a wrong digit", "85007d8", T::CifraErronea,
             "Está mal la cifra de las decenas de millar.",
             "The ten thousands digit is wrong.",
             "[7]5 007d8", "[8]5007d8");
        // The digits are right and in order, 750078, and the sign alone has moved. The groups
        // still differ throughout: 7, 500 and 78 are typed where 75, 007 and 8 are expected.
        fila(7, "75007,8", "the sign one place early", "7500d78", T::LugaresDecimales,
             "Decimales fuera de lugar.",
             "Decimals in the wrong place.",
             "[75] [007]d[8]");
        fila(7, "12,5", "the decimals left out", "12", T::LugaresDecimales,
             "Faltan los decimales.",
             "The decimals are missing.",
             "12d[5]");

        fila(8, "450123", "the units left out", "450", T::GrupoDesplazado,
             "Falta el grupo 123 (unidades).",
             "You left out 123 (units).",
             "450 [123]");
        // Here the missing group is 000, unlike the 123 of the row above, so the typed 450 is told
        // as standing in the wrong place. Both groups are marked: 450 stands against 000, and
        // nothing against 450.
        fila(8, "450000", "the thousands written as units", "450", T::GrupoDesplazado,
             "Escribiste 450 en las unidades; va en los miles.",
             "You wrote 450 in the units; it belongs in the thousands.",
             "[450] [000]");
        // The whole part is grouped from the right, so one lost zero changes both groups: 4 512 is
        // typed against 45 120.
        fila(8, "45120", "a zero left out", "4512", T::Ceros,
             "Falta un cero.",
             "One zero is missing.",
             "[45] [120]");
        fila(8, "450123", "a point between groups", "450.123", T::Separadores,
             "Sin puntos entre los grupos.",
             "No points between groups.",
             "450 123");
        fila(8, "450123", "a comma between groups", "450,123", T::Separadores,
             "Sin comas entre los grupos.",
             "No commas between groups.",
             "450 123");
        fila(8, "450123", "a wrong digit", "450124", T::CifraErronea,
             "Está mal la cifra de las unidades.",
             "The units digit is wrong.",
             "450 12[3]", "45012[4]");

        fila(9, "123456789", "the thousands left out", "123789", T::GrupoDesplazado,
             "Falta el grupo 456 (miles).",
             "You left out 456 (thousands).",
             "123 [456] 789");
        fila(9, "1000005", "the thousands' zeros left out", "1005", T::GrupoDesplazado,
             "Escribiste 1 en los miles; va en los millones.",
             "You wrote 1 in the thousands; it belongs in the millions.",
             "[1] [000] 005");
        fila(9, "123456789", "points between groups", "123.456.789", T::Separadores,
             "Sin puntos entre los grupos.",
             "No points between groups.",
             "123 456 789");
        fila(9, "123456789", "commas between groups", "123,456,789", T::Separadores,
             "Sin comas entre los grupos.",
             "No commas between groups.",
             "123 456 789");
        fila(9, "123456789", "a wrong digit", "123457789", T::CifraErronea,
             "Está mal la cifra de las unidades de millar.",
             "The thousands digit is wrong.",
             "123 45[6] 789", "12345[7]789");

        // The headline names the highest moved group and leaves the others to the brackets. From
        // the right 003 agrees, then 450 stands against 000, 12 against 450 and nothing against
        // 12, which makes three marked groups.
        fila(10, "12450000003", "a group of zeros left out", "12450003", T::GrupoDesplazado,
             "Escribiste 12 en los millones; va en los millardos.",
             "You wrote 12 in the millions; it belongs in the billions.",
             "[12] [450] [000] 003");
        fila(10, "12450000003", "a whole group added", "12450450000003", T::GrupoDesplazado,
             "Sobra el grupo 450.",
             "Group 450 is extra.",
             "12 450 000 003");
        // The typed 12 450 000 000 003 has five groups for the expected four. From the right 003
        // and one 000 agree, the next two differ, and the fifth has nothing opposite it, so two
        // groups are marked.
        fila(10, "12450000003", "a group of zeros added", "12450000000003", T::GrupoDesplazado,
             "Escribiste 12 en los billones; va en los millardos.",
             "You wrote 12 in the trillions; it belongs in the billions.",
             "[12] [450] 000 003");
        fila(10, "12450000003", "separators", "12.450.000.003", T::Separadores,
             "Sin puntos entre los grupos.",
             "No points between groups.",
             "12 450 000 003");
        // Turning 450 into 045 changes the three digits, so the count is 3 and the brackets close
        // round the whole group. The typed number keeps its 12 digits, and its first zero is not
        // reported as one too many.
        fila(10, "450123456789", "a wrong digit", "045123456789", T::CifraErronea,
             "Están mal 3 cifras.",
             "3 digits are wrong.",
             "[450] 123 456 789", "[045]123456789");

        fila(11, "450000000000000", "the billones written as millardos", "450000000000", T::GrupoDesplazado,
             "Escribiste 450 en los millardos; va en los billones.",
             "You wrote 450 in the billions; it belongs in the trillions.",
             "[450] [000] 000 000 000");
        fila(11, "987654321012345", "the millardos left out", "987321012345", T::GrupoDesplazado,
             "Falta el grupo 654 (millardos).",
             "You left out 654 (billions).",
             "987 [654] 321 012 345");
        fila(11, "987654321012345", "commas between groups", "987,654,321,012,345", T::Separadores,
             "Sin comas entre los grupos.",
             "No commas between groups.",
             "987 654 321 012 345");
        fila(11, "987654321012345", "a wrong digit", "987654321012346", T::CifraErronea,
             "Está mal la cifra de las unidades.",
             "The units digit is wrong.",
             "987 654 321 012 34[5]", "98765432101234[6]");

        fila(12, "9007000000000000", "a whole scale too high", "9007000000000000000", T::GrupoDesplazado,
             "Escribiste 9 en los trillones; va en los mil billones.",
             "You wrote 9 in the quintillions; it belongs in the quadrillions.",
             "[9] [007] 000 000 000 000");
        fila(12, "9007000000000000", "a group of zeros left out", "9007000000000", T::GrupoDesplazado,
             "Escribiste 9 en los billones; va en los mil billones.",
             "You wrote 9 in the trillions; it belongs in the quadrillions.",
             "[9] [007] [000] 000 000 000");
        // One zero less regroups the typed figures as 900 700 000 000 000, so the three highest
        // expected groups are marked although the headline speaks of a single zero.
        fila(12, "9007000000000000", "one zero missing", "900700000000000", T::Ceros,
             "Falta un cero.",
             "One zero is missing.",
             "[9] [007] [000] 000 000 000");
        fila(12, "9007000000000000", "points between groups", "9.007.000.000.000.000", T::Separadores,
             "Sin puntos entre los grupos.",
             "No points between groups.",
             "9 007 000 000 000 000");
        // A digit is named by its place within its scale. The 7 is the last digit of 007, the
        // group of the billones in Spanish and of the trillions in English.
        fila(12, "9007000000000000", "a wrong digit", "9008000000000000", T::CifraErronea,
             "Está mal la cifra de las unidades de billón.",
             "The trillions digit is wrong.",
             "9 00[7] 000 000 000 000", "900[8]000000000000");

        fila(13, "123456789012345678901", "the top group left out", "456789012345678901", T::GrupoDesplazado,
             "Falta el grupo 123 (trillones).",
             "You left out 123 (quintillions).",
             "[123] 456 789 012 345 678 901");
        // 012 begins with a zero but is not a group of zeros, so its repetition is an extra group
        // and not a move of the groups above it.
        fila(13, "123456789012345678901", "a whole group added", "123456789012012345678901", T::GrupoDesplazado,
             "Sobra el grupo 012.",
             "Group 012 is extra.",
             "123 456 789 012 345 678 901");
        fila(13, "123456789012345678901", "a wrong digit", "123456789012345678911", T::CifraErronea,
             "Está mal la cifra de las decenas.",
             "The tens digit is wrong.",
             "123 456 789 012 345 678 9[0]1", "1234567890123456789[1]1");
        // Compared group by group from the right, the whole number would be marked. Comparing the
        // digits from the left keeps it to the one figure that is absent at the end.
        fila(13, "123456789012345678901", "a digit left out", "12345678901234567890", T::CifraErronea,
             "Falta una cifra.",
             "A figure is missing.",
             "123 456 789 012 345 678 90[1]");
    }
    void catorce_ordenes()
    {
        QFETCH(Idioma, idioma);
        QFETCH(int, orden);
        QFETCH(QString, cifras);
        QFETCH(QString, escrita);
        QFETCH(TipoError, tipo);
        QFETCH(QString, titular);
        QFETCH(QString, era);
        QFETCH(QString, escrita_marcada);

        // The scripted source leads sortear to the figures of the row, so the expected answer is
        // made by the draw itself. The comparison that follows makes sure the script fitted the
        // order before the judgement is looked at.
        const Sorteo sorteo = sortear(orden, sorteo_guionado(orden, cifras));
        QCOMPARE(sorteo.cifras, cifras);
        // The expected figures as the session hands them over after Enter.
        const QString esperada = esperada_en_idioma(sorteo.respuesta_esperada, idioma);
        // The language is passed to the analysis as an argument, so this can run before the
        // program's language is set.
        const AnalisisRespuesta a = analizar_respuesta(esperada, escrita, false, idioma);
        QCOMPARE(a.tipo, tipo);
        // explicar takes no language and words its text in the program's own, so this object has
        // to exist before the call and stay in scope during it.
        const IdiomaPrueba en_idioma(idioma);
        const Explicacion x = explicar(a);
        const bool ingles = idioma == Idioma::EN;
        QCOMPARE(QStringList({x.titular, x.era, x.escribiste}),
                 QStringList({titular, (ingles ? "It was: " : "Era: ") + era,
                              (ingles ? "You wrote: " : "Escribiste: ") + escrita_marcada}));
        QCOMPARE(clasificar_error(esperada, escrita, false, idioma), tipo);
    }

    void explicacion_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<bool>("tarde");
        QTest::addColumn<QString>("texto");

        // The text has a fixed order: the headline, the expected line, the typed line and then the
        // lines of the groups that differ, from the highest down. A group line gives the group in
        // full, here 045 against 450.
        QTest::addRow("a wrong digit named by its scale")
            << Idioma::ES << "450123456789" << "045123456789" << false
            << "Están mal 3 cifras.\n"
               "Era: [450] 123 456 789\n"
               "Escribiste: [045]123456789\n"
               "millardos: escribiste 045, era 450";
        QTest::addRow("a wrong digit named by its scale in English")
            << Idioma::EN << "450123456789" << "045123456789" << false
            << "3 digits are wrong.\n"
               "It was: [450] 123 456 789\n"
               "You wrote: [045]123456789\n"
               "billions: you wrote 045, it was 450";
        QTest::addRow("millardos for billones names both groups")
            << Idioma::ES << "450000000000000" << "450000000000" << false
            << "Escribiste 450 en los millardos; va en los billones.\n"
               "Era: [450] [000] 000 000 000\n"
               "Escribiste: 450000000000\n"
               "billones: no escribiste nada, era 450\n"
               "millardos: escribiste 450, era 000";
        // Blanks between the typed groups are shown back and are no mistake, unlike points and
        // commas. The move of 450 takes two group lines, one for the place where it is missing and
        // one for the place where it was typed.
        QTest::addRow("a group one scale too low inside the number")
            << Idioma::EN << "12450000003" << "12 000 450 003" << false
            << "You wrote 450 in the thousands; it belongs in the millions.\n"
               "It was: 12 [450] [000] 003\n"
               "You wrote: 12 000 450 003\n"
               "millions: you wrote 000, it was 450\n"
               "thousands: you wrote 450, it was 000";
        // One group line is enough although the typed number is three digits shorter: once the gap
        // is set at 456, both 123 and 789 agree.
        QTest::addRow("a whole group left out is marked alone")
            << Idioma::ES << "123456789" << "123789" << false
            << "Falta el grupo 456 (miles).\n"
               "Era: 123 [456] 789\n"
               "Escribiste: 123789\n"
               "miles: no escribiste nada, era 456";
        QTest::addRow("a whole group added")
            << Idioma::EN << "123789" << "123456789" << false
            << "Group 456 is extra.\n"
               "It was: 123 789\n"
               "You wrote: 123456789";
        QTest::addRow("decimal groups by their fraction word")
            << Idioma::ES << "8,000000000000000123" << "8,000000000000123" << false
            << "Escribiste 123 en los milbillonesimos; va en los trillonesimos.\n"
               "Era: 8,000 000 000 000 [000] [123]\n"
               "Escribiste: 8,000000000000123\n"
               "milbillonesimos: escribiste 123, era 000\n"
               "trillonesimos: no escribiste nada, era 123";
        QTest::addRow("the tenths in English")
            << Idioma::EN << "12.5" << "12.6" << false
            << "The tenths digit is wrong.\n"
               "It was: 12.[5]\n"
               "You wrote: 12.[6]\n"
               "tenths: you wrote 6, it was 5";
        // A decimal group takes the name of its last expected digit. 05 ends in the hundredths, so
        // the typed 5 is set against 05 under that name, although it stands in the tenths.
        QTest::addRow("hundredths written as tenths")
            << Idioma::ES << "5,05" << "5,5" << false
            << QStringLiteral("Decimales fuera de lugar.\n"
                              "Era: 5,[05]\n"
                              "Escribiste: 5,5\n"
                              "centésimos: escribiste 5, era 05");
        QTest::addRow("the sign shown as typed")
            << Idioma::ES << "3,00007" << "3.00007" << false
            << "En español, coma decimal.\n"
               "Era: 3,000 07\n"
               "Escribiste: 3.00007";
        QTest::addRow("points between the groups in Spanish")
            << Idioma::ES << "1234,5" << "1.234,5" << false
            << "Sin puntos entre los grupos.\n"
               "Era: 1 234,5\n"
               "Escribiste: 1.234,5";
        QTest::addRow("commas between the groups in English, typed with their commas")
            << Idioma::EN << "8819.2" << "8,819.2" << false
            << "No commas between groups.\n"
               "It was: 8 819.2\n"
               "You wrote: 8,819.2";
        // The separators take the headline, but the wrong digit is not lost: the group line sets
        // 568 against 567. In this case the expected line marks the whole group, not the digit,
        // and the typed line has no brackets.
        QTest::addRow("commas between the groups and a wrong digit")
            << Idioma::EN << "1234567" << "1,234,568" << false
            << "No commas between groups.\n"
               "It was: 1 234 [567]\n"
               "You wrote: 1,234,568\n"
               "units: you wrote 568, it was 567";
        // Both mistakes are reported, the separators in a sentence of their own after the figures.
        // In 8.819,2 the last mark stands for the decimal sign and the earlier one for a
        // separator, which is how the two are told apart.
        QTest::addRow("the other sign and separators: the sign first, the separators after")
            << Idioma::EN << "8819.2" << "8.819,2" << false
            << "In English, a decimal point.\n"
               "It was: 8 819.2\n"
               "You wrote: 8.819,2\n"
               "No points between groups.";
        QTest::addRow("one zero missing")
            << Idioma::ES << "45120" << "4512" << false
            << "Falta un cero.\n"
               "Era: [45] [120]\n"
               "Escribiste: 4512\n"
               "miles: escribiste 4, era 45\n"
               "unidades: escribiste 512, era 120";
        // The typed 0045 makes two groups, 0 and 045. The first has nothing opposite it and says
        // so in its line; the second keeps its zero, as 45 against 45 would show no difference.
        QTest::addRow("two zeros too many")
            << Idioma::EN << "45" << "0045" << false
            << "2 zeros too many.\n"
               "It was: [45]\n"
               "You wrote: 0045\n"
               "thousands: you wrote 0, there was nothing\n"
               "units: you wrote 045, it was 45";
        QTest::addRow("several groups wrong")
            << Idioma::ES << "123456" << "124457" << false
            << "Están mal 2 cifras.\n"
               "Era: 12[3] 45[6]\n"
               "Escribiste: 12[4]45[7]\n"
               "miles: escribiste 124, era 123\n"
               "unidades: escribiste 457, era 456";
        // With no figures typed there is nothing to compare, so the typed line, the brackets and
        // the group lines are left out.
        QTest::addRow("nothing typed shows the number alone")
            << Idioma::EN << "1000005" << "" << false
            << "You typed no figures.\nIt was: 1 000 005";
        // The typed 1000 is set against the expected number from the right, as 1 000 against 1 000
        // 005, so none of the three groups agrees. Even the zeros typed in the units are listed,
        // against 005.
        QTest::addRow("late with part of the number")
            << Idioma::ES << "1000005" << "1000" << true
            << QStringLiteral("Se acabó el tiempo.\n"
                              "Era: [1] [000] [005]\n"
                              "Escribiste: 1000\n"
                              "millones: no escribiste nada, era 1\n"
                              "miles: escribiste 1, era 000\n"
                              "unidades: escribiste 000, era 005");
        // Two groups have moved and both get a sentence: the highest in the headline, the next
        // after the figures. The zeros typed in the units are no moved group and appear in the
        // group lines alone.
        QTest::addRow("a group written in the millions names both places")
            << Idioma::ES << "646150" << "646150000" << false
            << "Escribiste 646 en los millones; va en los miles.\n"
               "Era: [646] [150]\n"
               "Escribiste: 646150000\n"
               "Escribiste 150 en los miles; va en las unidades.\n"
               "millones: escribiste 646, no había nada\n"
               "miles: escribiste 150, era 646\n"
               "unidades: escribiste 000, era 150";
        QTest::addRow("a group written in the millions, in English")
            << Idioma::EN << "646150" << "646150000" << false
            << "You wrote 646 in the millions; it belongs in the thousands.\n"
               "It was: [646] [150]\n"
               "You wrote: 646150000\n"
               "You wrote 150 in the thousands; it belongs in the units.\n"
               "millions: you wrote 646, there was nothing\n"
               "thousands: you wrote 150, it was 646\n"
               "units: you wrote 000, it was 150";
        // The brackets go into the typed text with its blanks in place, so the marked digit has to
        // be found by counting digits and not characters.
        QTest::addRow("the hundreds digit, marked in both lines")
            << Idioma::ES << "12450003" << "12 460 003" << false
            << "Está mal la cifra de las decenas de millar.\n"
               "Era: 12 4[5]0 003\n"
               "Escribiste: 12 4[6]0 003\n"
               "miles: escribiste 460, era 450";
        QTest::addRow("a zero too many at the end of the decimals")
            << Idioma::ES << "5,338" << "5,3380" << false
            << "Sobra un cero al final.\n"
               "Era: 5,338\n"
               "Escribiste: 5,338[0]";
        // Either 3 could be the one left out. The mark goes to the second, the first place from
        // the left where the typed digits stop agreeing.
        QTest::addRow("a digit missing is marked where it was")
            << Idioma::EN << "5.338" << "5.38" << false
            << "A figure is missing.\n"
               "It was: 5.3[3]8\n"
               "You wrote: 5.38\n"
               "thousandths: you wrote 38, it was 338";
        QTest::addRow("a zero before the sign and a wrong digit")
            << Idioma::ES << ",639" << " 0,638" << false
            << "Está mal la cifra de los milésimos.\n"
               "Era: ,63[9]\n"
               "Escribiste: 0,63[8]\n"
               "milésimos: escribiste 638, era 639";
        // A right answer gives an empty text, so explicar can be called without looking at the
        // kind first.
        QTest::addRow("a right answer has no text") << Idioma::ES << "12,5" << "12,5" << false << "";
        QTest::addRow("the zero before the sign is right and has no text")
            << Idioma::EN << ".639" << "0.639" << false << "";
    }
    void explicacion()
    {
        QFETCH(Idioma, idioma);
        QFETCH(QString, esperada);
        QFETCH(QString, escrita);
        QFETCH(bool, tarde);
        QFETCH(QString, texto);
        const IdiomaPrueba en_idioma(idioma);
        QCOMPARE(explicar(analizar_respuesta(esperada, escrita, tarde, idioma)).completa(),
                 texto);
    }

    // The short form the panel shows: the headline, the two lines of
    // figures and the first group that differs; the rest on demand.
    void breve()
    {
        const IdiomaPrueba ingles(Idioma::EN);
        // This is the late answer of the explicacion table, whose full text has three group lines.
        // The short form keeps the first of them, the highest group.
        const Explicacion x = explicar(analizar_respuesta("1000005", "1000", true, Idioma::EN));
        QCOMPARE(x.breve(), QStringLiteral("Time ran out.\n"
                                           "It was: [1] [000] [005]\n"
                                           "You wrote: 1000\n"
                                           "millions: you wrote nothing, it was 1"));
        // Two group lines are held back here, so there is more to show. With 12,6 for 12,5 the
        // single group line already fits in the short form.
        QVERIFY(x.tiene_mas());
        QVERIFY(!explicar(analizar_respuesta("12,5", "12,6", false, Idioma::ES)).tiene_mas());
    }

    // An answer judged in one language and explained in the other keeps its
    // judgement: only the words change, the figures keep their sign.
    void otro_idioma_solo_traduce_data()
    {
        QTest::addColumn<Idioma>("juicio");
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<QString>("traducida");

        QTest::addRow("an English digit mistake read in Spanish")
            << Idioma::EN << "75007.8" << "85007.8"
            << "Está mal la cifra de las decenas de millar.\nEra: [7]5 007.8\nEscribiste: [8]5007.8\n"
               "miles: escribiste 85, era 75";
        // The headline names the language the answer was judged in and not the one it is read in:
        // a Spanish text speaks of the English point.
        QTest::addRow("an English sign mistake read in Spanish")
            << Idioma::EN << "75007.8" << "75007,8"
            << QStringLiteral("En inglés, punto decimal.\nEra: 75 007.8\nEscribiste: 75007,8");
        QTest::addRow("a Spanish sign mistake read in English")
            << Idioma::ES << "75007,8" << "75007.8"
            << "In Spanish, a decimal comma.\nIt was: 75 007,8\nYou wrote: 75007.8";
        QTest::addRow("Spanish separators read in English")
            << Idioma::ES << "8819,2" << "8.819,2"
            << "No points between groups.\nIt was: 8 819,2\nYou wrote: 8.819,2";
    }
    void otro_idioma_solo_traduce()
    {
        QFETCH(Idioma, juicio);
        QFETCH(QString, esperada);
        QFETCH(QString, escrita);
        QFETCH(QString, traducida);
        // explicar gets nothing but this result, so the judging language has to travel inside it.
        // Without it the sentence about the decimal sign would follow the language set below and
        // name the wrong mark.
        const AnalisisRespuesta a = analizar_respuesta(esperada, escrita, false, juicio);
        const Idioma otro = juicio == Idioma::ES ? Idioma::EN : Idioma::ES;
        const IdiomaPrueba en_otro(otro);
        QCOMPARE(explicar(a).completa(), traducida);
    }
};

QTEST_GUILESS_MAIN(TestTipoError)
#include "tst_tipo_error.moc"
