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
        QTest::addRow("a formula is defused") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::addRow("a leading minus is defused") << "-45" << "'-45";
        QTest::addRow("a minus inside stays") << "4-5" << "4-5";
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
