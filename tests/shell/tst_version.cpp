/*
 * Checks that the version label sits on the "Info" tab and follows the interface language, by
 * pressing the language buttons of a real main window and reading the label afterwards.
 */
#include "ventanas_prueba.h"

#include <QAbstractButton>
#include <QTest>

// The program's version on the "Info" tab, in the language of the interface.
class TstVersion : public QObject
{
    Q_OBJECT

private slots:
    void en_la_pestana_info_data();
    void en_la_pestana_info();
};

void TstVersion::en_la_pestana_info_data()
{
    QTest::addColumn<QStringList>("botones");
    QTest::addColumn<QString>("texto");
    const QString version = QStringLiteral(CIFRABEL_VERSION);
    QTest::addRow("Spanish at start") << QStringList{} << QStringLiteral("Versión ") + version;
    QTest::addRow("after English") << QStringList{"Button4"} << QStringLiteral("Version ") + version;
    // Both buttons are pressed in this order, so the label has to change twice.
    QTest::addRow("back to Spanish") << QStringList{"Button4", "Button3"}
                                     << QStringLiteral("Versión ") + version;
}

void TstVersion::en_la_pestana_info()
{
    QFETCH(QStringList, botones);
    QFETCH(QString, texto);
    VentanasPrueba v;
    v.fnal.show();
    // With an empty list nothing is pressed, which tests the language at start.
    for (const QString &boton : botones)
        QTest::mouseClick(v.fnal.findChild<QAbstractButton *>(boton), Qt::LeftButton);
    auto *etiqueta = v.control<QLabel>("lversion");
    QVERIFY(etiqueta);
    // The label is looked up in the whole window, so its place on the tab needs its own check.
    QVERIFY(v.control<QWidget>("tsInfo")->isAncestorOf(etiqueta));
    QCOMPARE(etiqueta->text(), texto);
}

QTEST_MAIN(TstVersion)
#include "tst_version.moc"
