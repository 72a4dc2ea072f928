/*
 * Compares campo_csv with the exact text expected for each field. The rows cover two separate
 * rules, quoting for commas, quotes and line breaks, and an apostrophe before whatever could start
 * a formula, and also the texts that must come out untouched.
 */
#include "core/registro_csv.h"

#include <QTest>

// CSV fields as spreadsheets read them, formulas defused.
class TstRegistroCsv : public QObject
{
    Q_OBJECT

private slots:
    void campos_csv_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("escrito");

        QTest::addRow("plain text stays") << "45120" << "45120";
        QTest::addRow("accents stay as they are") << QStringLiteral("décimos") << QStringLiteral("décimos");
        QTest::addRow("a comma is quoted") << "12,5" << "\"12,5\"";
        QTest::addRow("quotes are doubled") << "4\"5" << "\"4\"\"5\"";
        QTest::addRow("a line break is quoted") << "4\n5" << "\"4\n5\"";
        // Both rules meet here: the apostrophe goes in front of the '=', and the field is then
        // quoted with its inner quotes doubled, so the apostrophe ends up inside the outer quotes.
        QTest::addRow("a formula is defused") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::addRow("a leading minus is defused") << "-45" << "'-45";
        QTest::addRow("a minus inside stays") << "4-5" << "4-5";
        // Leading blanks are looked past to find the '=', but they are kept, and the apostrophe
        // goes before them.
        QTest::addRow("a space before a formula") << " =1+2" << "' =1+2";
        QTest::addRow("a tab before a formula") << "\t@SUM(A1)" << "'\t@SUM(A1)";
        QTest::addRow("a no-break space before a plus") << QStringLiteral("\u00A0+1") << QStringLiteral("'\u00A0+1");
        QTest::addRow("a fullwidth equals sign") << QStringLiteral("\uFF1D1+2") << QStringLiteral("'\uFF1D1+2");
        // One apostrophe at the front is enough: the signs further inside get none.
        QTest::addRow("fullwidth plus, minus and at")
            << QStringLiteral("\uFF0B1 \uFF0D1 \uFF20A") << QStringLiteral("'\uFF0B1 \uFF0D1 \uFF20A");
        QTest::addRow("blanks before plain text stay") << "  hola" << "  hola";
        QTest::addRow("empty stays empty") << "" << "";
    }
    void campos_csv()
    {
        QFETCH(QString, campo);
        QFETCH(QString, escrito);
        QCOMPARE(campo_csv(campo), escrito);
    }
};

QTEST_GUILESS_MAIN(TstRegistroCsv)
#include "tst_registro_csv.moc"
