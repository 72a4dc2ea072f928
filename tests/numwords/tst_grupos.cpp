/*
 * Pins down the step-by-step reference with literal expected texts, so that it can serve as the
 * yardstick for the engine. The tables climb in the order in which a number is built: one group of
 * up to three digits, a group with its scale word, a whole part, a fraction, and finally the
 * squeezing of spaces. Word cases run once in Spanish and once in English through a helper that
 * sets the shared variable idioma before each call. Spaces are part of the expected results,
 * because each step leaves some behind for the next one.
 */
#include "referencia.h"

#include <QTest>

#include <functional>
#include <string_view>

using numwords::ErrorCifras;
using numwords::Idioma;
using numwords::idioma;

namespace {

// The result in Spanish and in English, each with idioma set to its language.
QStringList en_los_dos(const std::function<std::string()> &operacion)
{
    // The list is in the order Spanish, English, and the rows below give their expected words in
    // the same order. The operation has to do its work when called, not before, since idioma
    // changes between the two calls.
    QStringList r;
    for (const Idioma i : {Idioma::ES, Idioma::EN}) {
        idioma = i;
        r << QString::fromStdString(operacion());
    }
    // Puts Spanish back, because idioma outlives the test and a later one would otherwise start in
    // English.
    idioma = Idioma::ES;
    return r;
}

} // namespace

// The step-by-step reference the engine is compared with: groups, whole
// parts, fractions and the collapse of doubled spaces, each with its spaces
// exactly as they fall.
class TestGrupos : public QObject
{
    Q_OBJECT

private slots:
    void grupo_a_letras_data()
    {
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<QStringList>("letras");
        QTest::addRow("0 is empty") << "0" << QStringList{"", ""};
        QTest::addRow("00 is empty") << "00" << QStringList{"", ""};
        QTest::addRow("000 is empty") << "000" << QStringList{"", ""};
        QTest::addRow("05 reads its units") << "05" << QStringList{"cinco", "five"};
        QTest::addRow("10") << "10" << QStringList{"diez", "ten"};
        // Up to 15 each number has a word of its own. From 16 the word is put together: "dieci" +
        // "seis", and "six" + "teen". The same joining turns 18 into "eight" + "teen", with the
        // double t that the row below expects.
        QTest::addRow("15, last of the units table") << "15" << QStringList{"quince", "fifteen"};
        QTest::addRow("16 puts dieci first and teen last")
            << "16" << QStringList{"dieciseis", "sixteen"};
        QTest::addRow("18 is eightteen in English")
            << "18" << QStringList{"dieciocho", "eightteen"};
        QTest::addRow("20 takes the plain tens word") << "20" << QStringList{"veinte", "twenty"};
        // The tens word changes when units follow: 20 is "veinte", but 21 is "veinti" + "un".
        // English puts a hyphen there instead.
        QTest::addRow("21 is veintiun") << "21" << QStringList{"veintiun", "twenty-one"};
        QTest::addRow("22") << "22" << QStringList{"veintidos", "twenty-two"};
        QTest::addRow("31 is treintiun") << "31" << QStringList{"treintiun", "thirty-one"};
        QTest::addRow("99") << "99" << QStringList{"noventinueve", "ninety-nine"};
        QTest::addRow("100 is a capital Cien between spaces")
            << "100" << QStringList{" Cien ", " one hundred "};
        QTest::addRow("101 is ciento, no conjunction")
            << "101" << QStringList{" ciento un", " one hundred one"};
        QTest::addRow("116") << "116" << QStringList{" ciento dieciseis", " one hundred sixteen"};
        QTest::addRow("120") << "120" << QStringList{" ciento veinte", " one hundred twenty"};
        QTest::addRow("200 ends in a space")
            << "200" << QStringList{" doscientos ", " two hundred "};
        QTest::addRow("999") << "999"
                             << QStringList{" novecientos noventinueve",
                                            " nine hundred ninety-nine"};
        // A three-digit group that is not zero reads as a space, the hundreds word, a space and
        // the rest. With 007 the hundreds word is empty, so its two spaces meet: "  siete". With
        // 100 the rest is empty, which gives " Cien ". One or two digits, as in "05", have no
        // hundreds place and so no such spaces.
        QTest::addRow("007 starts with two spaces") << "007" << QStringList{"  siete", "  seven"};
        QTest::addRow("020 starts with two spaces") << "020" << QStringList{"  veinte", "  twenty"};
        // Too many digits give an empty text here, not an exception; ErrorCifras is for characters
        // that are not digits.
        QTest::addRow("four digits are no group") << "1234" << QStringList{"", ""};
    }
    void grupo_a_letras()
    {
        QFETCH(QString, cifras);
        QFETCH(QStringList, letras);
        QCOMPARE(en_los_dos([&] { return referencia::grupo_a_letras(cifras.toStdString()); }),
                 letras);
    }

    void centenas_y_escala_data()
    {
        QTest::addColumn<QString>("cifras");
        // The slot picks the scale word: slot 8 is the units, and each step up multiplies by a
        // thousand, so 9 is thousands, 10 millions and 14 is 10^18.
        QTest::addColumn<int>("ranura");
        QTest::addColumn<QStringList>("letras");
        // The result is the group, one space and the scale word. The units have an empty scale
        // word, but the space is still written, hence "cinco ".
        QTest::addRow("units slot adds one space") << "5" << 8 << QStringList{"cinco ", "five "};
        QTest::addRow("a zero group drops its scale word") << "000" << 9 << QStringList{"", ""};
        // The group already ends in a space and the scale adds another: " Cien " + " " + "mil".
        // The doubling is expected at this stage.
        QTest::addRow("a round hundred doubles the space before the scale")
            << "100" << 9 << QStringList{" Cien  mil", " one hundred  thousand"};
        QTest::addRow("Spanish scale words stay plural after un")
            << "1" << 10 << QStringList{"un millones", "one million"};
        QTest::addRow("mil billones is two words")
            << "1" << 13 << QStringList{"un mil billones", "one quadrillion"};
        QTest::addRow("the top slot")
            << "001" << 14 << QStringList{"  un trillones", "  one quintillion"};
    }
    void centenas_y_escala()
    {
        QFETCH(QString, cifras);
        QFETCH(int, ranura);
        QFETCH(QStringList, letras);
        QCOMPARE(en_los_dos([&] {
                     return referencia::grupo_con_escala(cifras.toStdString(), ranura);
                 }),
                 letras);
    }

    void entero_a_letras_data()
    {
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<QStringList>("letras");
        QTest::addRow("nothing") << "" << QStringList{"", ""};
        QTest::addRow("zero has no word") << "0" << QStringList{"", ""};
        QTest::addRow("zeros have no word") << "000" << QStringList{"", ""};
        QTest::addRow("5 ends in the units space") << "5" << QStringList{"cinco ", "five "};
        // Leading zeros go before the digits are split into groups, so 007 is read as the
        // one-digit group "7" and lacks the two spaces that the group "007" would bring.
        QTest::addRow("leading zeros are dropped") << "007" << QStringList{"siete ", "seven "};
        QTest::addRow("20") << "20" << QStringList{"veinte ", "twenty "};
        QTest::addRow("100") << "100" << QStringList{" Cien  ", " one hundred  "};
        QTest::addRow("1000 is un mil") << "1000" << QStringList{"un mil", "one thousand"};
        // Groups are counted from the right and put together with nothing between them, because a
        // three-digit group brings its own leading space. 1001 splits into 1 and 001: "un mil" + "
        // un" + " ".
        QTest::addRow("1001") << "1001" << QStringList{"un mil  un ", "one thousand  one "};
        QTest::addRow("1234") << "1234"
                              << QStringList{"un mil doscientos treinticuatro ",
                                             "one thousand two hundred thirty-four "};
        QTest::addRow("20000") << "20000" << QStringList{"veinte mil", "twenty thousand"};
        QTest::addRow("100000") << "100000" << QStringList{" Cien  mil", " one hundred  thousand"};
        QTest::addRow("1000000") << "1000000" << QStringList{"un millones", "one million"};
        // Splits into 2, 500 and 000: "dos millones" + " quinientos " + " mil". The last group is
        // zero and adds nothing, not even the units space.
        QTest::addRow("2500000") << "2500000"
                                 << QStringList{"dos millones quinientos  mil",
                                                "two million five hundred  thousand"};
        QTest::addRow("10^9 is millardos")
            << "1000000000" << QStringList{"un millardos", "one billion"};
        QTest::addRow("10^12") << "1000000000000" << QStringList{"un billones", "one trillion"};
        QTest::addRow("10^15") << "1000000000000000"
                               << QStringList{"un mil billones", "one quadrillion"};
        QTest::addRow("10^18") << "1000000000000000000"
                               << QStringList{"un trillones", "one quintillion"};
        const QStringList veintiuno{
            " ciento veintitres trillones cuatrocientos cincuentiseis mil billones setecientos "
            "ochentinueve billones  doce millardos trescientos cuarenticinco millones seiscientos "
            "setentiocho mil novecientos un ",
            " one hundred twenty-three quintillion four hundred fifty-six quadrillion seven "
            "hundred "
            "eighty-nine trillion  twelve billion three hundred forty-five million six hundred "
            "seventy-eight thousand nine hundred one "};
        QTest::addRow("21 digits, every slot") << "123456789012345678901" << veintiuno;
        // These are 22 characters, but the leading zero is dropped before the length is judged, so
        // 21 digits remain and fill the seven slots from 14 down to 8. With 22 digits that count,
        // the next row expects an empty text.
        QTest::addRow("a zero before 21 digits is dropped")
            << "0123456789012345678901" << veintiuno;
        QTest::addRow("22 digits have no words") << "1234567890123456789012" << QStringList{"", ""};
    }
    void entero_a_letras()
    {
        QFETCH(QString, cifras);
        QFETCH(QStringList, letras);
        QCOMPARE(en_los_dos([&] { return referencia::entero_a_letras(cifras.toStdString()); }),
                 letras);
    }

    void decimales_a_letras_data()
    {
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<QStringList>("letras");
        QTest::addRow("nothing") << "" << QStringList{"", ""};
        QTest::addRow("a zero fraction has no words") << "000" << QStringList{"", ""};
        QTest::addRow("one digit is tenths")
            << "5" << QStringList{"cinco  décimos", "five   tenth"};
        QTest::addRow("two digits are hundredths")
            << "25" << QStringList{"veinticinco  centésimos", "twenty-five   hundredth"};
        QTest::addRow("two digits led by a zero are hundredths")
            << "05" << QStringList{"cinco  centésimos", "five   hundredth"};
        QTest::addRow("three digits are thousandths")
            << "123" << QStringList{" ciento veintitres  milésimos",
                                    " one hundred twenty-three   thousandth"};
        // Zeros in front of a fraction carry meaning and stay: 025 is read as a three-digit group,
        // with the two spaces of its empty hundreds, and named by its last place.
        QTest::addRow("three digits led by one zero are thousandths")
            << "025" << QStringList{"  veinticinco  milésimos", "  twenty-five   thousandth"};
        QTest::addRow("three digits led by two zeros are thousandths")
            << "005" << QStringList{"  cinco  milésimos", "  five   thousandth"};
        // Beyond three digits the fraction is filled with zeros on the right to whole groups: 0123
        // becomes 012300, read as 12300 millionths, which is the same value as 0,0123.
        QTest::addRow("four digits are padded to millionths")
            << "0123"
            << QStringList{"  doce mil trescientos   millonésimos",
                           "  twelve thousand three hundred   millionth"};
        // Seven digits are filled up to nine: 0000001 becomes 000000100, so one ten-millionth is
        // read as a hundred billionths.
        QTest::addRow("seven digits are billionths")
            << "0000001" << QStringList{" Cien   milmillonésimos", " one hundred   billionth"};
        QTest::addRow("18 digits are the smallest fraction word")
            << "000000000000000123"
            << QStringList{" ciento veintitres  trillonesimos",
                           " one hundred twenty-three  quintillionth"};
        // From 19 digits on there is no fraction word and no filling with zeros: filled up to 21
        // digits, the last group here would be 100 and read "Cien" instead of "un".
        QTest::addRow("19 digits read as a whole number, zeros kept, no fraction word")
            << "0000000000000000001" << QStringList{"  un ", "  one "};
        QTest::addRow("21 digits read as a whole number")
            << "100000000000000000002"
            << QStringList{" Cien  trillones  dos ", " one hundred  quintillion  two "};
        // Unlike in a whole part, leading zeros count towards the length here, so 21 zeros and a 1
        // are already too many digits.
        QTest::addRow("22 digits have no words") << "0000000000000000000001" << QStringList{"", ""};
    }
    void decimales_a_letras()
    {
        QFETCH(QString, cifras);
        QFETCH(QStringList, letras);
        QCOMPARE(en_los_dos([&] { return referencia::decimales_a_letras(cifras.toStdString()); }),
                 letras);
    }

    void colapsar_espacios_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("colapsado");
        QTest::addRow("nothing") << ""
                                 << "";
        QTest::addRow("single spaces stay") << " a b "
                                            << " a b ";
        QTest::addRow("two become one") << "a  b"
                                        << "a b";
        // One pass from left to right turns each pair of spaces into one and does not look at the
        // result again: three become 1 + 1 = 2, five become 1 + 1 + 1 = 3. Repeating it until no
        // pair is left would change the expected words.
        QTest::addRow("three become two") << "a   b"
                                          << "a  b";
        QTest::addRow("four become two") << "a    b"
                                         << "a  b";
        QTest::addRow("five become three") << "a     b"
                                           << "a   b";
        QTest::addRow("at both ends") << "  a  "
                                      << " a ";
    }
    void colapsar_espacios()
    {
        QFETCH(QString, texto);
        QFETCH(QString, colapsado);
        QCOMPARE(QString::fromStdString(referencia::colapsar_espacios(texto.toStdString())),
                 colapsado);
    }

    void digitos_invalidos_data()
    {
        QTest::addColumn<QString>("cifras");
        QTest::addRow("a letter") << "1a";
        QTest::addRow("a space") << " 5";
        // The comma separates the whole part from the fraction and has no place inside a group, so
        // at this level it is as bad as a letter.
        QTest::addRow("a comma") << "1,";
    }
    void digitos_invalidos()
    {
        QFETCH(QString, cifras);
        QVERIFY_THROWS_EXCEPTION(ErrorCifras, referencia::grupo_a_letras(cifras.toStdString()));
    }
};

QTEST_APPLESS_MAIN(TestGrupos)
#include "tst_grupos.moc"
