/*
 * Checks the conversion of figures to words in Spanish and English against fixed texts, against
 * error messages and against a slower assembly of the same words. One table holds the functions
 * and joining words of each language, and most tests loop over it. The word tables are loaded once
 * before any test runs. The text operations take no language argument, so the tests that need a
 * language set the global idioma first and put Spanish back when they finish.
 */
#include "numwords/grupos.h"
#include "numwords/numero_a_letras.h"

#include <QRegularExpression>
#include <QTest>

#include <random>
#include <thread>
#include <vector>

using namespace numwords;

namespace {

// What the tests need to run one language: the value for idioma, the converter that replaces its
// text in place, the writer that fills a buffer and returns the length, and the joining words with
// and without a fraction.
struct Conversion
{
    Idioma tablas;
    void (*en_sitio)(std::string &);
    std::size_t (*rapida)(std::string_view, char *);
    std::string_view con_fraccion;
    std::string_view sin_fraccion;
};
// Spanish comes first. The two texts in each row of conversion_data follow this order, and
// varios_hilos takes entry 0 as Spanish.
const Conversion conversiones[] = {
    {Idioma::ES, numero_a_letras_es, escribir_letras_es, " unidades con ", " unidades"},
    {Idioma::EN, numero_a_letras_en, escribir_letras_en, " units with ", " units"},
};

// The complete conversion in both languages through the in-out interface.
QStringList en_los_dos(const QString &cifras)
{
    // The results keep the order of conversiones, so they compare directly with the expected pair.
    QStringList r;
    for (const Conversion &c : conversiones) {
        idioma = c.tablas;
        std::string texto = cifras.toStdString();
        c.en_sitio(texto);
        r << QString::fromStdString(texto);
    }
    // Later tests start from Spanish again.
    idioma = Idioma::ES;
    return r;
}

// The complete conversion assembled step by step from the text operations:
// what the fast writer must give.
std::string referencia(std::string_view cifras, const Conversion &c)
{
    // The caller sets idioma to c.tablas beforehand. With no comma, substr(0, npos) takes the
    // whole text.
    const std::size_t coma = cifras.find(',');
    const std::string entero = colapsar_espacios(entero_a_letras(cifras.substr(0, coma)));
    const std::string fraccion
        = coma == std::string_view::npos
              ? std::string()
              : colapsar_espacios(decimales_a_letras(cifras.substr(coma + 1)));
    // The joining words go on after the collapse, so the spaces where they meet stay doubled:
    // "cinco " and " unidades" give "cinco  unidades". A fraction without words, such as the one
    // of "1,0", counts as no fraction.
    if (fraccion.empty())
        return entero + std::string(c.sin_fraccion);
    return entero + std::string(c.con_fraccion) + fraccion;
}

std::string rapida(std::string_view cifras, const Conversion &c)
{
    // The buffer starts uninitialised, and the returned length alone says how much of it is text.
    char letras[capacidad_letras];
    return std::string(letras, c.rapida(cifras, letras));
}

std::string digitos_al_azar(std::mt19937 &azar, int hasta)
{
    // The length runs from 0 to hasta, both included, so empty texts come up too.
    std::string r(std::uniform_int_distribution<int>(0, hasta)(azar), '0');
    for (char &d : r) {
        // Zeros half the time, so that zero groups and leading zeros abound.
        const int x = std::uniform_int_distribution<int>(0, 17)(azar);
        // Of the 18 equally likely values, 0 to 8 give a zero and 9 to 17 give the digits 1 to 9.
        d = x < 9 ? '0' : char('0' + x - 8);
    }
    return r;
}

} // namespace

// The complete conversion: figures with a decimal comma in, the words exactly
// as shown to the pupil out; bad figures rejected; the fast writer.
class TestNumeroALetras : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other test functions, so the tables are in place before a
    // conversion needs them and before varios_hilos starts its threads.
    void initTestCase() { cargar_tablas(); }

    void conversion_data()
    {
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<QStringList>("letras");
        // No words come before the joining word, which keeps its own leading space.
        QTest::addRow("zero has only the joining word")
            << "0" << QStringList{" unidades", " units"};
        QTest::addRow("nothing at all") << "" << QStringList{" unidades", " units"};
        QTest::addRow("a lone comma") << "," << QStringList{" unidades", " units"};
        // A group in the units place ends in a space and the joining word begins with one. The
        // collapse has already run by then, so both remain.
        QTest::addRow("units keep their space before unidades")
            << "5" << QStringList{"cinco  unidades", "five  units"};
        QTest::addRow("20") << "20" << QStringList{"veinte  unidades", "twenty  units"};
        // The zero group after "un mil" adds nothing, not even a space, so only the space of the
        // joining word is left.
        QTest::addRow("1000 ends in its scale word")
            << "1000" << QStringList{"un mil unidades", "one thousand units"};
        // The group 001 has no hundreds word but keeps the two spaces around its place; the
        // collapse makes them one.
        QTest::addRow("1001 collapses the zero hundreds")
            << "1001" << QStringList{"un mil un  unidades", "one thousand one  units"};
        // The leading space is the one before the hundreds word, and joining words alone do not
        // remove it. A shorter first group, as in 1000, has none.
        QTest::addRow("100000 keeps its leading space")
            << "100000" << QStringList{" Cien mil unidades", " one hundred thousand units"};
        QTest::addRow("a zero fraction is no fraction")
            << "1,0" << QStringList{"un  unidades", "one  units"};
        QTest::addRow("a comma with nothing after it")
            << "5," << QStringList{"cinco  unidades", "five  units"};
        QTest::addRow("all zeros") << "00,000" << QStringList{" unidades", " units"};
        QTest::addRow("only a fraction")
            << "0,5" << QStringList{" unidades con cinco décimos", " units with five  tenth"};
        QTest::addRow("no whole part")
            << ",5" << QStringList{" unidades con cinco décimos", " units with five  tenth"};
        QTest::addRow("12,5") << "12,5"
                              << QStringList{"doce  unidades con cinco décimos",
                                             "twelve  units with five  tenth"};
        QTest::addRow("hundredths") << "3,05"
                                    << QStringList{"tres  unidades con cinco centésimos",
                                                   "three  units with five  hundredth"};
        // Up to three digits, these rows expect the fraction word to follow the place of the first
        // digit that is not zero: 25 and 50 take tenths, 05 and 025 hundredths, 005 thousandths.
        // The number before it is read from all the digits.
        QTest::addRow("two digits led by a digit are tenths")
            << "3,25"
            << QStringList{"tres  unidades con veinticinco décimos",
                           "three  units with twenty-five  tenth"};
        QTest::addRow("a trailing zero is read")
            << "3,50"
            << QStringList{"tres  unidades con cincuenta décimos",
                           "three  units with fifty  tenth"};
        // Three digits bring the spaces of the empty hundreds place. They collapse to one, which
        // stands next to the space that ends "con".
        QTest::addRow("thousandths") << "3,005"
                                     << QStringList{"tres  unidades con  cinco milésimos",
                                                    "three  units with  five  thousandth"};
        QTest::addRow("three digits led by one zero are hundredths")
            << "3,025"
            << QStringList{"tres  unidades con  veinticinco centésimos",
                           "three  units with  twenty-five  hundredth"};
        QTest::addRow("three digits led by a digit are tenths")
            << "3,123"
            << QStringList{"tres  unidades con  ciento veintitres décimos",
                           "three  units with  one hundred twenty-three  tenth"};
        // Zeros fill the last group, so 0123 is read as 012300: twelve thousand three hundred
        // millionths.
        QTest::addRow("four digits are millionths")
            << "45,0123"
            << QStringList{"cuarenticinco  unidades con  doce mil trescientos  millonésimos",
                           "forty-five  units with  twelve thousand three hundred  millionth"};
        // Filled up to nine digits this is 000000100, hence one hundred and not one.
        QTest::addRow("seven digits are billionths")
            << "7,0000001"
            << QStringList{"siete  unidades con  Cien  milmillonésimos",
                           "seven  units with  one hundred  billionth"};
        QTest::addRow("15 digits are quuadrillionths")
            << "7,000000000000123"
            << QStringList{"siete  unidades con  ciento veintitres milbillonesimos",
                           "seven  units with  one hundred twenty-three quuadrillionth"};
        QTest::addRow("18 digits are quintillionths")
            << "8,000000000000000123"
            << QStringList{"ocho  unidades con  ciento veintitres trillonesimos",
                           "eight  units with  one hundred twenty-three quintillionth"};
        // Two zeros complete the fifth group: 123, 456, 789, 012 and 300. The last one therefore
        // reads three hundred instead of three.
        QTest::addRow("a 13-digit fraction reads every group")
            << "1,1234567890123"
            << QStringList{
                   "un  unidades con  ciento veintitres billones cuatrocientos cincuentiseis "
                   "millardos setecientos ochentinueve millones doce mil trescientos  "
                   "milbillonesimos",
                   "one  units with  one hundred twenty-three trillion four hundred fifty-six "
                   "billion seven hundred eighty-nine million twelve thousand three hundred  "
                   "quuadrillionth"};
        // Seven full groups, the longest whole part that has words. The first group has three
        // digits, so the text begins with a space.
        QTest::addRow("21 whole digits, collapsed")
            << "123456789012345678901"
            << QStringList{
                   " ciento veintitres trillones cuatrocientos cincuentiseis mil billones "
                   "setecientos ochentinueve billones doce millardos trescientos cuarenticinco "
                   "millones seiscientos setentiocho mil novecientos un  unidades",
                   " one hundred twenty-three quintillion four hundred fifty-six quadrillion "
                   "seven hundred eighty-nine trillion twelve billion three hundred forty-five "
                   "million six hundred seventy-eight thousand nine hundred one  units"};
        // A whole part that is too long loses its words without an error, and the fraction is
        // still converted.
        QTest::addRow("22 whole digits have no words")
            << "1234567890123456789012,5"
            << QStringList{" unidades con cinco décimos", " units with five  tenth"};
        // From 19 digits on no fraction word follows, so the text ends in the space after the last
        // group.
        QTest::addRow("a 19-digit fraction reads like a whole number")
            << "2,0000000000000000001"
            << QStringList{"dos  unidades con  un ", "two  units with  one "};
        // The five zero groups between 100 and 002 leave out their scale words as well.
        QTest::addRow("a 21-digit fraction reads like a whole number")
            << "2,100000000000000000002"
            << QStringList{"dos  unidades con  Cien trillones dos ",
                           "two  units with  one hundred quintillion two "};
        // A fraction without words also drops "con" or "with", just as a zero fraction does.
        QTest::addRow("a 22-digit fraction has no words")
            << "2,1000000000000000000002" << QStringList{"dos  unidades", "two  units"};
    }
    void conversion()
    {
        QFETCH(QString, cifras);
        QFETCH(QStringList, letras);
        // Both languages are compared in one list, so a failure in English still shows when
        // Spanish fails too.
        QCOMPARE(en_los_dos(cifras), letras);
    }

    void cifras_invalidas_data()
    {
        QTest::addColumn<QByteArray>("cifras");
        QTest::addColumn<QString>("mensaje");
        // The text goes into %1 and the position, counted from 1, into %2.
        const QString no_cifra
            = "'%1' no es un número en cifras: la posición %2 no es una cifra ni "
              "la coma decimal";
        QTest::addRow("a letter") << QByteArray("12a4") << no_cifra.arg("12a4").arg(3);
        // A second comma has a message of its own, which names the place of the extra comma and
        // not of the first.
        QTest::addRow("a second comma")
            << QByteArray("1,2,3")
            << QString("'1,2,3' no es un número en cifras: sobra la coma de la posición 4");
        QTest::addRow("a minus sign") << QByteArray("-5") << no_cifra.arg("-5").arg(1);
        QTest::addRow("a plus sign") << QByteArray("+5") << no_cifra.arg("+5").arg(1);
        QTest::addRow("a leading space") << QByteArray(" 5") << no_cifra.arg(" 5").arg(1);
        QTest::addRow("a decimal point") << QByteArray("1.5") << no_cifra.arg("1.5").arg(2);
        // A fraction this long would have no words, yet its digits are still checked. The x
        // follows one digit, the comma and 22 zeros, which makes position 25.
        QTest::addRow("a bad fraction digit beyond 21 digits")
            << QByteArray("1,0000000000000000000000x")
            << no_cifra.arg("1,0000000000000000000000x").arg(25);
        QTest::addRow("a control byte is shown as ?")
            << QByteArray("4\x01") << no_cifra.arg("4?").arg(2);
        // The length 3 is given because the constructor would otherwise stop at the NUL. The
        // literal is split so that \0 and 5 are not read together as one octal escape.
        QTest::addRow("a NUL byte") << QByteArray("4\0"
                                                  "5",
                                                  3)
                                    << no_cifra.arg("4?5").arg(2);
        // The letter takes two bytes in UTF-8. The message must show it whole and name the first
        // of them.
        QTest::addRow("an accented letter")
            << QByteArray("é") << no_cifra.arg(QString::fromUtf8("é")).arg(1);
        // The message keeps 40 digits and an ellipsis, but the position still counts through the
        // whole text.
        QTest::addRow("a long text is cut in the message")
            << QByteArray(100000, '7') + 'x'
            << no_cifra.arg(QString(40, '7') + QString::fromUtf8("…")).arg(100001);
    }
    void cifras_invalidas()
    {
        QFETCH(QByteArray, cifras);
        QFETCH(QString, mensaje);
        QStringList mensajes;
        // The message is the same Spanish text for both converters, and idioma is left alone here.
        for (const Conversion &c : conversiones) {
            std::string texto = cifras.toStdString();
            try {
                c.en_sitio(texto);
                // A text that is accepted by mistake appears in the comparison as its converted
                // words, instead of leaving a gap in the list.
                mensajes << "converted to: " + QString::fromStdString(texto);
            } catch (const ErrorCifras &e) {
                mensajes << QString::fromUtf8(e.what());
            }
        }
        QCOMPARE(mensajes, QStringList({mensaje, mensaje}));
    }

    // A bad byte or a second comma at any place of a text of any length is
    // caught and its position named: the check reads eight bytes at a time and
    // splits texts differently by length.
    void malo_en_cualquier_sitio()
    {
        const QRegularExpression posicion(QStringLiteral("posición (\\d+)"));
        QStringList fallos;
        for (std::size_t largo = 1; largo <= 30; ++largo) {
            for (std::size_t i = 0; i < largo; ++i) {
                // Here '/' and ':' are the neighbours of '0' and '9' in ASCII, so they catch a
                // range check that is off by one; '\x80' has the high bit set.
                for (const char malo : {'x', ',', '/', ':', '\0', '\x80'}) {
                    std::string cifras(largo, '7');
                    // A comma is an error only when another comes before it, so one is put at i /
                    // 2, which is below i from 1 on: for i = 5 the first stands at index 2. At
                    // index 0 none can come before it, so that case is left out.
                    if (malo == ',') {
                        if (i == 0)
                            continue;
                        cifras[i / 2] = ',';
                    }
                    cifras[i] = malo;
                    // Stays "none" when nothing is raised, which never equals a position and so
                    // counts as a failure.
                    QString hallada = "none";
                    try {
                        // The words written here are not looked at; the test wants only the
                        // exception.
                        char letras[capacidad_letras];
                        escribir_letras_es(cifras, letras);
                    } catch (const ErrorCifras &e) {
                        hallada = posicion.match(QString::fromUtf8(e.what())).captured(1);
                    }
                    // The index i counts from 0 and the message from 1.
                    if (hallada != QString::number(i + 1))
                        fallos << QStringLiteral("length %1, byte %2 at %3: %4")
                                      .arg(largo)
                                      .arg(int(static_cast<unsigned char>(malo)))
                                      .arg(i + 1)
                                      .arg(hallada);
                }
            }
        }
        QCOMPARE(fallos, QStringList());
    }

    // Every group value in each place, and random figures of every length,
    // with and without fractions: the fast writer gives what the text
    // operations and the collapse give.
    void rapida_como_referencia()
    {
        std::vector<std::string> figuras;
        for (int v = 0; v < 1000; ++v) {
            const std::string g = std::to_string(v);
            // The three-digit form with leading zeros, 7 as 007, is needed wherever other digits
            // stand to the left.
            const std::string g3 = std::string(3 - g.size(), '0') + g;
            // The shapes put the group in the units, the thousands, between other groups and in
            // the fraction. "5,0" before it shifts it across a group boundary: 123 becomes 0123,
            // read as 012 and 300.
            for (const std::string &f : {g, g3, g3 + "000", "7" + g3 + "007", "," + g, "," + g3,
                                         "5," + g3 + "0", "5,0" + g3, "5,00" + g3 + "000000000"})
                figuras.push_back(f);
        }
        // The longest words every group can give, in both parts.
        for (const std::string_view g : {"777", "454", "373", "999"}) {
            std::string f;
            for (int i = 0; i < 7; ++i)
                f += g;
            // Seven groups of three give 21 digits on each side of the comma, the most that still
            // have words.
            figuras.push_back(f + ',' + f);
            // Dropping one group leaves 18 digits, the longest fraction that still takes a
            // fraction word.
            figuras.push_back(f + ',' + f.substr(3));
        }
        // The fixed seed gives the same figures on each run with the same standard library, so a
        // difference can be reproduced.
        std::mt19937 azar(20240607);
        for (int i = 0; i < 30000; ++i) {
            // Up to 24 digits, to go past the limit of 21 as well.
            std::string f = digitos_al_azar(azar, 24);
            // About three figures in four get a comma. Either side of it may be empty.
            if (azar() % 4 != 0)
                f += ',' + digitos_al_azar(azar, 24);
            figuras.push_back(f);
        }
        QStringList diferencias;
        for (const Conversion &c : conversiones) {
            // Needed by referencia, whose text operations are not told the language.
            idioma = c.tablas;
            for (const std::string &f : figuras) {
                // At most ten differences are kept over both languages, so that a broad failure
                // stays readable.
                if (rapida(f, c) != referencia(f, c) && diferencias.size() < 10)
                    diferencias << QString::fromStdString(f + " -> \"" + rapida(f, c) + "\" not \""
                                                          + referencia(f, c) + '"');
            }
        }
        idioma = Idioma::ES;
        QCOMPARE(diferencias, QStringList());
    }

    // Conversions running on several threads at once give the same words.
    void varios_hilos()
    {
        const std::vector<std::string> figuras{
            "1001", "45,0123", "123456789012345678901", "1,1234567890123", "0,5", "3,025"};
        // The expected words come from the buffer writer on one thread, while the threads use the
        // in-place converter, so the two must agree as well.
        std::vector<std::string> esperadas;
        for (const std::string &f : figuras)
            esperadas.push_back(rapida(f, conversiones[0]));
        // One counter for each thread, so no two threads write the same element. The list must not
        // be copied while they run: QList shares its data, and the next write would then detach
        // it.
        QList<int> fallos(4, 0);
        std::vector<std::thread> hilos;
        for (int h = 0; h < 4; ++h) {
            // h is captured by value because the loop goes on changing it while the thread runs.
            hilos.emplace_back([&, h] {
                for (int vuelta = 0; vuelta < 20000; ++vuelta) {
                    // Adding h makes each thread start at a different figure, so that different
                    // texts are converted at the same time.
                    const std::size_t i = std::size_t(vuelta + h) % figuras.size();
                    // The converter overwrites its argument, so each turn works on a fresh copy.
                    std::string texto = figuras[i];
                    numero_a_letras_es(texto);
                    fallos[h] += texto != esperadas[i];
                }
            });
        }
        // The counters may be read only after all threads have ended, and destroying a std::thread
        // that was not joined would end the program.
        for (std::thread &hilo : hilos)
            hilo.join();
        QCOMPARE(fallos, QList<int>(4, 0));
    }
};

// Runs the tests without creating an application object, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestNumeroALetras)
#include "test_numero_a_letras.moc"
