/*
 * Checks two comparisons of an answer with the expected figures, both made on text and not on
 * numeric values. The first follows the path of Enter: the typed text is cleaned, the expected
 * figures are put into the language's decimal sign, and the two results are compared. The second,
 * used for statistics, takes both texts as they are, with no language. Neither needs a window or
 * state kept between rows.
 */
#include "quiz/comprobacion.h"

#include <QTest>

using numwords::Idioma;

// The judgement of a typed answer: cleaned, trimmed and compared as text.
class TestComprobacion : public QObject
{
    Q_OBJECT

private slots:
    // `esperada` is written with a comma in every row, English ones included; the conversion to a
    // point is part of what is tested.
    void juicio_de_enter_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<bool>("correcta");

        QTest::addRow("Spanish comma is right") << "12,5" << "12,5" << Idioma::ES << true;
        QTest::addRow("Spanish with a point is wrong") << "12.5" << "12,5" << Idioma::ES << false;
        QTest::addRow("a trailing zero is wrong, texts not values") << "12,50" << "12,5" << Idioma::ES << false;
        QTest::addRow("spaces inside are removed") << "1 2,5" << "12,5" << Idioma::ES << true;
        QTest::addRow("English point is right") << "12.5" << "12,5" << Idioma::EN << true;
        QTest::addRow("English with a comma is wrong") << "12,5" << "12,5" << Idioma::EN << false;
        QTest::addRow("leading zeros typed are wrong") << "0045" << "45" << Idioma::ES << false;
        // For a number under one the expected text begins with the sign itself, and exactly one
        // zero typed before it is accepted. The rows below mark the limits: not two zeros, not the
        // other language's sign, not a whole number and not a number over one.
        QTest::addRow("a zero before the comma is right") << "0,5" << ",5" << Idioma::ES << true;
        QTest::addRow("a zero before the point is right in English")
            << "0.639" << ",639" << Idioma::EN << true;
        // Spaces are removed before the zero is considered: " 0 ,639" becomes "0,639", which
        // matches ",639".
        QTest::addRow("the zero typed with spaces around it") << " 0 ,639" << ",639" << Idioma::ES << true;
        QTest::addRow("two zeros before the comma are wrong") << "00,5" << ",5" << Idioma::ES << false;
        QTest::addRow("a zero before the other language's sign is wrong")
            << "0.5" << ",5" << Idioma::ES << false;
        QTest::addRow("a zero before a whole number is still wrong") << "045" << "45" << Idioma::ES << false;
        QTest::addRow("a zero before a number over one is wrong") << "012,5" << "12,5" << Idioma::ES << false;
        QTest::addRow("the comma and 5 is right") << ",5" << ",5" << Idioma::ES << true;
        QTest::addRow("English point and 5 is right") << ".5" << ",5" << Idioma::EN << true;
        QTest::addRow("an empty answer is wrong") << "" << "45" << Idioma::ES << false;
        QTest::addRow("line feed and carriage return are removed") << "4\r\n5\n" << "45" << Idioma::ES << true;
        QTest::addRow("tabs at the ends are trimmed") << "\t45\t" << "45" << Idioma::ES << true;
        // Spaces and line ends are removed anywhere in the text, tabs only at its ends, so this
        // one remains between the figures.
        QTest::addRow("a tab inside stays and is wrong") << "4\t5" << "45" << Idioma::ES << false;
        QTest::addRow("a no-break space is not trimmed") << QStringLiteral("45\u00a0") << "45" << Idioma::ES << false;
        QTest::addRow("a to z compare without case") << "1e" << "1E" << Idioma::ES << true;
        // Case is ignored just for a to z; a comparison that folded all of Unicode would fail this
        // row.
        QTest::addRow("other letters keep their case") << QStringLiteral("\u00f1") << QStringLiteral("\u00d1")
                                                       << Idioma::ES << false;
    }
    // Cleaning applies to the typed side and language conversion to the expected side; skipping
    // either would break the rows with spaces or the English ones.
    void juicio_de_enter()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, esperada);
        QFETCH(Idioma, idioma);
        QFETCH(bool, correcta);
        QCOMPARE(respuesta_correcta(limpiar_respuesta(tecleado), esperada_en_idioma(esperada, idioma)), correcta);
    }

    // No language column here: a sign matches when both texts carry the same one, as in "0.639"
    // against ".639".
    void coincidencia_de_estadisticas_data()
    {
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<bool>("coincide");

        QTest::addRow("same figures") << "12,5" << "12,5" << true;
        QTest::addRow("different figures") << "12,50" << "12,5" << false;
        QTest::addRow("case of a to z does not count") << "1E" << "1e" << true;
        QTest::addRow("blanks at the ends do not count") << " 45\t" << "45" << true;
        QTest::addRow("an older answer against a new number") << "45" << "46" << false;
        QTest::addRow("the zero before the sign of a number under one") << "0,639" << ",639" << true;
        QTest::addRow("the zero before an English point") << "0.639" << ".639" << true;
    }
    // The texts go in uncleaned, so trimming the ends and accepting the single zero must happen
    // inside respuesta_coincide().
    void coincidencia_de_estadisticas()
    {
        QFETCH(QString, escrita);
        QFETCH(QString, esperada);
        QFETCH(bool, coincide);
        QCOMPARE(respuesta_coincide(escrita, esperada), coincide);
    }
};

// Only strings are handled, so no application object is created.
QTEST_APPLESS_MAIN(TestComprobacion)
#include "tst_comprobacion.moc"
