/*
 * Checks the complete conversion of figures with a decimal comma into words, through both of its
 * forms: one that replaces a string in place and one that writes into a buffer of the caller and
 * returns the length. A small table ties each language to its two functions, and most checks loop
 * over it. Fixed rows state the exact words and error messages; after them, a large set of built
 * and random figures is compared with the step-by-step reference. The reference takes its language
 * from the shared variable idioma, which is therefore set before its calls and put back to Spanish
 * afterwards.
 */
#include "numwords/numero_a_letras.h"
#include "quiz/ordenes_magnitud.h"
#include "referencia.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>
#include <random>
#include <thread>
#include <vector>

using namespace numwords;

namespace {

struct Conversion
{
    Idioma tablas;
    void (*en_sitio)(std::string &);
    std::size_t (*rapida)(std::string_view, char *);
};
// The order matters: the expected lists below hold Spanish first and English second, and
// varios_hilos takes entry 0 as the Spanish one.
const Conversion conversiones[] = {
    {Idioma::ES, numero_a_letras_es, escribir_letras_es},
    {Idioma::EN, numero_a_letras_en, escribir_letras_en},
};

// The complete conversion in both languages through the in-out interface.
QStringList en_los_dos(const QString &cifras)
{
    QStringList r;
    for (const Conversion &c : conversiones) {
        idioma = c.tablas;
        // The call overwrites its argument with the words, so each language starts from a fresh
        // copy of the figures.
        std::string texto = cifras.toStdString();
        c.en_sitio(texto);
        r << QString::fromStdString(texto);
    }
    idioma = Idioma::ES;
    return r;
}

// The engine's fast form into a text of exactly the size of its words, with
// guard bytes after it that must stay as they were. Under the address
// sanitizer the words go to a heap block of exactly their size, so a byte
// written past them stops the test.
std::string rapida(std::string_view cifras, const Conversion &c, std::size_t largo_esperado)
{
    // The guard byte 0x7f is an ASCII control code. It occurs neither in plain words nor inside an
    // accented letter, whose UTF-8 bytes are 0x80 and above, so a changed guard byte can be told
    // from text.
    constexpr std::size_t guarda = 64;
    std::string letras(largo_esperado + guarda, '\x7f');
    const std::size_t largo = c.rapida(cifras, letras.data());
    // Faults come back as text with a note in brackets, which cannot equal the expected words, so
    // the caller needs just one comparison. The std::min keeps the copy inside the buffer when the
    // returned length is larger than it.
    if (largo != largo_esperado)
        return std::string(letras.data(), std::min(largo, letras.size())) + " [length "
               + std::to_string(largo) + "]";
    // The search starts right after the words and expects guard bytes up to the end, so a write of
    // even one byte too many is noticed although the returned length is right.
    if (letras.find_first_not_of('\x7f', largo) != std::string::npos)
        return letras.substr(0, largo) + " [wrote past its words]";
    // The second run has no spare room at all. Its words are the ones returned, so both runs have
    // to agree with the expected text for the check to pass.
    const std::unique_ptr<char[]> justo(new char[largo ? largo : 1]);
    c.rapida(cifras, justo.get());
    return std::string(justo.get(), largo);
}

// For callers that do not know the length beforehand. The buffer relies on capacidad_letras being
// enough for any figures, and the string is built from the returned length, not from a terminating
// zero.
std::string rapida(std::string_view cifras, const Conversion &c)
{
    char letras[capacidad_letras];
    return std::string(letras, c.rapida(cifras, letras));
}

// Figures drawn as the quiz draws them, every order of magnitude in turn.
std::vector<std::string> como_el_sorteo(std::mt19937 &azar, int cuantas)
{
    const auto digitos = [&](std::string &f, int min, int max) {
        // Both ends of the range can be drawn, so min equal to max gives a fixed number of digits.
        for (int n = std::uniform_int_distribution<int>(min, max)(azar); n > 0; --n)
            f += char('0' + azar() % 10);
    };
    std::vector<std::string> r;
    for (int i = 0; i < cuantas; ++i) {
        // Goes round the table by index, so the orders get equal shares of the figures, to within
        // one.
        const OrdenMagnitud &orden = ordenes_magnitud[std::size_t(i) % ordenes_magnitud.size()];
        std::string f;
        digitos(f, orden.cifras_enteras_min, orden.cifras_enteras_max);
        // An order whose inicio_decimal is empty yields a whole number. Otherwise that text goes
        // in front of the random fraction digits, which are drawn after it.
        if (*orden.inicio_decimal) {
            f += orden.inicio_decimal;
            digitos(f, orden.cifras_decimales_min, orden.cifras_decimales_max);
        }
        r.push_back(f);
    }
    return r;
}

std::string digitos_al_azar(std::mt19937 &azar, int hasta)
{
    std::string r(std::uniform_int_distribution<int>(0, hasta)(azar), '0');
    for (char &d : r) {
        // Zeros half the time, so that zero groups and leading zeros abound.
        const int x = std::uniform_int_distribution<int>(0, 17)(azar);
        // x runs from 0 to 17. The nine values below 9 give '0', half of the draws; 9 to 17 give
        // '1' to '9', for example x = 12 gives '4'.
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
    // Qt Test calls this slot once before the others, so cargar_tablas has returned before any
    // conversion and before varios_hilos starts its threads.
    void initTestCase() { cargar_tablas(); }

    void conversion_data()
    {
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<QStringList>("letras");
        QTest::addRow("zero has only the joining word")
            << "0" << QStringList{" unidades", " units"};
        QTest::addRow("nothing at all") << "" << QStringList{" unidades", " units"};
        QTest::addRow("a lone comma") << "," << QStringList{" unidades", " units"};
        // The units group ends in a space of its own, which remains in front of "unidades" and
        // makes two. 1000 ends in its scale word, without that space, so a single one is left
        // there.
        QTest::addRow("units keep their space before unidades")
            << "5" << QStringList{"cinco  unidades", "five  units"};
        QTest::addRow("20") << "20" << QStringList{"veinte  unidades", "twenty  units"};
        QTest::addRow("1000 ends in its scale word")
            << "1000" << QStringList{"un mil unidades", "one thousand units"};
        QTest::addRow("1001 collapses the zero hundreds")
            << "1001" << QStringList{"un mil un  unidades", "one thousand one  units"};
        QTest::addRow("100000 keeps its leading space")
            << "100000" << QStringList{" Cien mil unidades", " one hundred thousand units"};
        // A fraction of zeros has no words, and then "con" and the fraction word are left out as
        // well.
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
        // One to three fraction digits take the word of their last place,
        // whatever zeros lead them.
        QTest::addRow("one digit: tenths")
            << "3,7" << QStringList{"tres  unidades con siete décimos", "three  units with seven  tenth"};
        QTest::addRow("two digits led by zero: hundredths")
            << "3,05"
            << QStringList{"tres  unidades con cinco centésimos", "three  units with five  hundredth"};
        QTest::addRow("two digits: hundredths, not tenths")
            << "3,25"
            << QStringList{"tres  unidades con veinticinco centésimos",
                           "three  units with twenty-five  hundredth"};
        QTest::addRow("a trailing zero is read, still hundredths")
            << "3,50"
            << QStringList{"tres  unidades con cincuenta centésimos",
                           "three  units with fifty  hundredth"};
        QTest::addRow("three digits led by two zeros: thousandths")
            << "3,005"
            << QStringList{"tres  unidades con  cinco milésimos", "three  units with  five  thousandth"};
        // The fraction is named by its last place, not by its first digit that is not zero: 049 is
        // 49 thousandths. Its empty hundreds leave one more space after "con" than a two-digit
        // fraction has.
        QTest::addRow("three digits led by one zero: thousandths, not hundredths")
            << "3,049"
            << QStringList{"tres  unidades con  cuarentinueve milésimos",
                           "three  units with  forty-nine  thousandth"};
        QTest::addRow("three digits: thousandths, not tenths")
            << "3,123"
            << QStringList{"tres  unidades con  ciento veintitres milésimos",
                           "three  units with  one hundred twenty-three  thousandth"};
        QTest::addRow("a hundredths number under one")
            << ",47" << QStringList{" unidades con cuarentisiete centésimos",
                                    " units with forty-seven  hundredth"};
        QTest::addRow("a thousandths number under one")
            << "0,639" << QStringList{" unidades con  seiscientos treintinueve milésimos",
                                      " units with  six hundred thirty-nine  thousandth"};
        // The four digits are filled up to 012300, that is 12300 millionths, so the words hold a
        // larger number than the digits typed.
        QTest::addRow("four digits are millionths")
            << "45,0123"
            << QStringList{"cuarenticinco  unidades con  doce mil trescientos  millonésimos",
                           "forty-five  units with  twelve thousand three hundred  millionth"};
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
        // Thirteen digits are filled up to fifteen, 123456789012300, and read as the groups 123,
        // 456, 789, 012 and 300.
        QTest::addRow("a 13-digit fraction reads every group")
            << "1,1234567890123"
            << QStringList{
                   "un  unidades con  ciento veintitres billones cuatrocientos cincuentiseis "
                   "millardos setecientos ochentinueve millones doce mil trescientos  "
                   "milbillonesimos",
                   "one  units with  one hundred twenty-three trillion four hundred fifty-six "
                   "billion seven hundred eighty-nine million twelve thousand three hundred  "
                   "quuadrillionth"};
        QTest::addRow("21 whole digits, collapsed")
            << "123456789012345678901"
            << QStringList{
                   " ciento veintitres trillones cuatrocientos cincuentiseis mil billones "
                   "setecientos ochentinueve billones doce millardos trescientos cuarenticinco "
                   "millones seiscientos setentiocho mil novecientos un  unidades",
                   " one hundred twenty-three quintillion four hundred fifty-six quadrillion "
                   "seven hundred eighty-nine trillion twelve billion three hundred forty-five "
                   "million six hundred seventy-eight thousand nine hundred one  units"};
        // A whole part that is too long loses its words but does not stop the conversion; the
        // fraction is still read.
        QTest::addRow("22 whole digits have no words")
            << "1234567890123456789012,5"
            << QStringList{" unidades con cinco décimos", " units with five  tenth"};
        // With 19 to 21 fraction digits no fraction word follows, so the text ends in the space of
        // the units group.
        QTest::addRow("a 19-digit fraction reads like a whole number")
            << "2,0000000000000000001"
            << QStringList{"dos  unidades con  un ", "two  units with  one "};
        QTest::addRow("a 21-digit fraction reads like a whole number")
            << "2,100000000000000000002"
            << QStringList{"dos  unidades con  Cien trillones dos ",
                           "two  units with  one hundred quintillion two "};
        QTest::addRow("a 22-digit fraction has no words")
            << "2,1000000000000000000002" << QStringList{"dos  unidades", "two  units"};
    }
    void conversion()
    {
        QFETCH(QString, cifras);
        QFETCH(QStringList, letras);
        QCOMPARE(en_los_dos(cifras), letras);
    }

    void cifras_invalidas_data()
    {
        // The figures are kept as bytes, not as QString, because a row holds a NUL.
        QTest::addColumn<QByteArray>("cifras");
        QTest::addColumn<QString>("mensaje");
        const QString no_cifra
            = "'%1' no es un número en cifras: la posición %2 no es una cifra ni "
              "la coma decimal";
        QTest::addRow("a letter") << QByteArray("12a4") << no_cifra.arg("12a4").arg(3);
        QTest::addRow("a second comma")
            << QByteArray("1,2,3")
            << QString("'1,2,3' no es un número en cifras: sobra la coma de la posición 4");
        QTest::addRow("a minus sign") << QByteArray("-5") << no_cifra.arg("-5").arg(1);
        QTest::addRow("a plus sign") << QByteArray("+5") << no_cifra.arg("+5").arg(1);
        QTest::addRow("a leading space") << QByteArray(" 5") << no_cifra.arg(" 5").arg(1);
        QTest::addRow("a decimal point") << QByteArray("1.5") << no_cifra.arg("1.5").arg(2);
        // The bad character comes after "1," and 22 zeros, at position 25. Digits past the length
        // that can be read are still checked, so the length rule does not hide a bad character.
        QTest::addRow("a bad fraction digit beyond 21 digits")
            << QByteArray("1,0000000000000000000000x")
            << no_cifra.arg("1,0000000000000000000000x").arg(25);
        QTest::addRow("a control byte is shown as ?")
            << QByteArray("4\x01") << no_cifra.arg("4?").arg(2);
        // The length 3 is given because the text has a NUL in its middle. The literal is split in
        // two because "\05" written together would be read as one octal escape.
        QTest::addRow("a NUL byte") << QByteArray("4\0"
                                                  "5",
                                                  3)
                                    << no_cifra.arg("4?5").arg(2);
        // This letter takes two bytes in UTF-8. The position is that of its first byte, and the
        // message shows the letter whole.
        QTest::addRow("an accented letter")
            << QByteArray("é") << no_cifra.arg(QString::fromUtf8("é")).arg(1);
        // The message shows the first 40 characters and an ellipsis, while the position still
        // refers to the complete text: 100000 digits, then the bad one at 100001.
        QTest::addRow("a long text is cut in the message")
            << QByteArray(100000, '7') + 'x'
            << no_cifra.arg(QString(40, '7') + QString::fromUtf8("…")).arg(100001);
    }
    void cifras_invalidas()
    {
        QFETCH(QByteArray, cifras);
        QFETCH(QString, mensaje);
        QStringList mensajes;
        for (const Conversion &c : conversiones) {
            std::string texto = cifras.toStdString();
            try {
                c.en_sitio(texto);
                // Reached when bad figures were accepted. The words go into the list, so the
                // failed comparison shows what came out instead of the error.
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
        // Lengths up to 30 cover texts shorter than one step of eight bytes, exact multiples of it
        // and the remainders between them.
        for (std::size_t largo = 1; largo <= 30; ++largo) {
            for (std::size_t i = 0; i < largo; ++i) {
                // '/' and ':' stand directly before '0' and after '9' in ASCII, so they catch a
                // range check that is off by one. '\0' and '\x80' try the lowest byte and one with
                // the top bit set.
                for (const char malo : {'x', ',', '/', ':', '\0', '\x80'}) {
                    std::string cifras(largo, '7');
                    // One comma alone is allowed, so the bad one has to be the second. The first
                    // goes to i / 2, which is less than i for every i from 1 on; for i = 5 the
                    // commas are at 2 and 5. At i = 0 there is no room before it.
                    if (malo == ',') {
                        if (i == 0)
                            continue;
                        cifras[i / 2] = ',';
                    }
                    cifras[i] = malo;
                    // Remains in place when nothing is thrown, so an accepted bad byte is listed
                    // as a failure too.
                    QString hallada = "none";
                    try {
                        char letras[capacidad_letras];
                        escribir_letras_es(cifras, letras);
                    } catch (const ErrorCifras &e) {
                        hallada = posicion.match(QString::fromUtf8(e.what())).captured(1);
                    }
                    // Messages count positions from 1, the loop from 0.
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

    // The engine against the step-by-step reference: every group value in
    // each place, the longest words, figures drawn like the quiz draws them
    // for every order of magnitude, and random digits of every length with
    // and without fractions, in both languages. Each conversion writes exactly
    // its words and nothing past them.
    void rapida_como_referencia()
    {
        std::vector<std::string> figuras{"", ",", "0", "00,000", "5,", ",5", "1,0"};
        for (int v = 0; v < 1000; ++v) {
            const std::string g = std::to_string(v);
            // Fills up to three digits, so v = 7 gives "7" and "007". The subtraction cannot wrap
            // below zero, because v stays under 1000.
            const std::string g3 = std::string(3 - g.size(), '0') + g;
            // Puts the value into different places: v = 7 gives 7, 007, 007000 and 7007007 as
            // whole numbers, and fractions such as ,007, 5,0070 and 5,0007. The fractions of four
            // digits shift the value against the group borders once they are filled with zeros.
            for (const std::string &f : {g, g3, g3 + "000", "7" + g3 + "007", "," + g, "," + g3,
                                         "5," + g3 + "0", "5,0" + g3, "5,00" + g3 + "000000000"})
                figuras.push_back(f);
        }
        // The longest words every group can give, in both parts.
        for (const std::string_view g : {"777", "454", "373", "999", "878", "797"}) {
            std::string f;
            // Seven times three digits make 21, the longest whole part that has words. The
            // fractions paired with it have 21 digits, then 18, the longest with a fraction word,
            // then 15 + 1 = 16, which have to be filled up.
            for (int i = 0; i < 7; ++i)
                f += g;
            figuras.push_back(f + ',' + f);
            figuras.push_back(f + ',' + f.substr(3));
            figuras.push_back(f + ',' + f.substr(6) + "1");
        }
        // Every length of whole part and fraction around the 21 digits read.
        for (std::size_t entero = 0; entero <= 23; ++entero)
            for (std::size_t fraccion = 0; fraccion <= 23; ++fraccion)
                figuras.push_back(std::string(entero, '1') + ',' + std::string(fraccion, '9'));
        // The fixed seed makes the generator produce the same sequence on each run, so a
        // difference can be reproduced.
        std::mt19937 azar(20240607);
        for (const std::string &f : como_el_sorteo(azar, 14000))
            figuras.push_back(f);
        for (int i = 0; i < 30000; ++i) {
            std::string f = digitos_al_azar(azar, 24);
            // Three out of four figures get a comma; since digitos_al_azar may return nothing,
            // either side of it can be empty.
            if (azar() % 4 != 0)
                f += ',' + digitos_al_azar(azar, 24);
            figuras.push_back(f);
        }
        QStringList diferencias;
        for (const Conversion &c : conversiones) {
            idioma = c.tablas;
            for (const std::string &f : figuras) {
                const std::string esperada = referencia::numero_a_letras(f);
                // The expected length goes along, because the check for stray bytes needs to know
                // where the words should end.
                const std::string escrita = rapida(f, c, esperada.size());
                // At most ten differences are kept, so that a general fault does not flood the
                // report; the comparison fails from the first one on.
                if (escrita != esperada && diferencias.size() < 10)
                    diferencias << QString::fromStdString(f + " -> \"" + escrita + "\" not \""
                                                          + esperada + '"');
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
        // The expected words are made on one thread before the others start, and with the buffer
        // form, while the threads use the in-place form. The test therefore also compares the two
        // forms.
        std::vector<std::string> esperadas;
        for (const std::string &f : figuras)
            esperadas.push_back(rapida(f, conversiones[0]));
        // One counter for each thread, so no two threads write to the same element. The list must
        // not be copied while they run: a shared QList would detach inside operator[].
        QList<int> fallos(4, 0);
        std::vector<std::thread> hilos;
        for (int h = 0; h < 4; ++h) {
            // h is captured by value because the loop changes it; the rest is captured by
            // reference and has to live until the threads are joined.
            hilos.emplace_back([&, h] {
                for (int vuelta = 0; vuelta < 20000; ++vuelta) {
                    // The offset h makes the threads start on different figures: in round 0 they
                    // take entries 0, 1, 2 and 3 of the six.
                    const std::size_t i = std::size_t(vuelta + h) % figuras.size();
                    std::string texto = figuras[i];
                    numero_a_letras_es(texto);
                    fallos[h] += texto != esperadas[i];
                }
            });
        }
        // The counters may be read only after every thread has been joined; a std::thread
        // destroyed while still joinable would end the program.
        for (std::thread &hilo : hilos)
            hilo.join();
        QCOMPARE(fallos, QList<int>(4, 0));
    }
};

QTEST_APPLESS_MAIN(TestNumeroALetras)
#include "tst_numero_a_letras.moc"
