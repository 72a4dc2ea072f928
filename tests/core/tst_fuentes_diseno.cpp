#include "core/fuentes_diseno.h"
#include "../shell/ventanas_prueba.h"

#include <QFontInfo>
#include <QSet>
#include <QTest>

// The design fonts of every window come from one table: each control that
// sets its own font names one family the table gives for a design font, and
// the machine draws it with that very family (no fallback search, no other
// look).
class TstFuentesDiseno : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { instalar_fuentes_alternativas(); }
    void cada_control_nombra_una_familia_de_la_tabla();
};

void TstFuentesDiseno::cada_control_nombra_una_familia_de_la_tabla()
{
    QSet<QString> de_la_tabla;
    for (const FuenteDiseno f : {FuenteDiseno::Tahoma, FuenteDiseno::Verdana,
                                 FuenteDiseno::BerlinSansFBDemi, FuenteDiseno::TempusSansITC,
                                 FuenteDiseno::Magneto})
        de_la_tabla.insert(familia_diseno(f));

    VentanasPrueba ventanas;
    QStringList fallos;
    for (QWidget *ventana : {static_cast<QWidget *>(&ventanas.fnal),
                             static_cast<QWidget *>(&ventanas.juego)}) {
        QList<QWidget *> controles = ventana->findChildren<QWidget *>();
        controles.prepend(ventana);
        for (const QWidget *control : controles) {
            if (!control->testAttribute(Qt::WA_SetFont))
                continue;
            const QString nombrada = control->font().family();
            const QString dibujada = QFontInfo(control->font()).family();
            if (!de_la_tabla.contains(nombrada) || dibujada != nombrada)
                fallos << QStringLiteral("%1: names %2, drawn with %3")
                              .arg(control->objectName(), nombrada, dibujada);
        }
    }
    QCOMPARE(fallos, QStringList());
}

QTEST_MAIN(TstFuentesDiseno)
#include "tst_fuentes_diseno.moc"
