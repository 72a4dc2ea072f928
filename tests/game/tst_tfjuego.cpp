/*
 * Drives the game window without calling show(). A row fills the economy through the reference
 * that economia() returns, jugar() calls the window's methods or works its button and slider, and
 * the test then reads a label, a property or the strip's place by object name. Filling the economy
 * writes nothing on screen, so a label keeps its design text until a play rewrites it. Distances
 * are given in design pixels and pass through logico().
 */
#include "economia_prueba.h"

#include "game/tfjuego.h"

#include "../core/traductor_corchetes.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace economia_prueba;

namespace {

// Design pixels (120 dpi) in our logical pixels.
int logico(int diseno)
{
    // For example 554 gives 443.2, so 443, and 316 gives 252.8, so 253. Each length is rounded by
    // itself, so expected values convert figure by figure.
    return qRound(diseno * 0.8);
}

// g ganar, p perder, e cobrar_entrada, t totalizar, r "Reiniciar",
// b the trackbar moved.
void jugar(TFjuego &juego, const QString &jugadas)
{
    for (const QChar jugada : jugadas) {
        switch (jugada.toLatin1()) {
        case 'g': juego.ganar(); break;
        case 'p': juego.perder(); break;
        case 'e': juego.cobrar_entrada(); break;
        case 't': juego.totalizar(); break;
        // Goes through the button, so the window's own handling runs and rewrites its labels,
        // which resetting the economy directly would not do.
        case 'r': juego.findChild<QPushButton *>(QStringLiteral("btReset"))->click(); break;
        // Moving the bar by code emits its change signal even though it is invisible. Setting the
        // value it already has emits nothing, so a second b in the same plays would have no
        // effect.
        case 'b': juego.findChild<QSlider *>(QStringLiteral("tb"))->setValue(500); break;
        default: qFatal("jugada desconocida: %c", jugada.toLatin1());
        }
    }
}

} // namespace

// The game window: its design, the texts the rules write into its labels,
// the strip that follows the position, and what a screen reader hears.
class TestTFjuego : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void diseno_data();
    void diseno();
    void textos_data();
    void textos();
    void tira_data();
    void tira();
    void accesibilidad_data();
    void accesibilidad();
    void otro_idioma_data();
    void otro_idioma();
};

void TestTFjuego::cleanup()
{
    // Runs after each data row, also a failed one, so a comma locale set by textos() does not
    // reach the next test.
    QLocale::setDefault(QLocale::c());
}

void TestTFjuego::diseno_data()
{
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<QByteArray>("propiedad");
    QTest::addColumn<QVariant>("valor");

    // `oculto` is no Qt property; diseno() answers it with isHidden(). The explicit QByteArray
    // matters: a bare literal would be stored as a QString and not fit the column.
    QTest::addRow("se crea oculta") << "TFjuego" << QByteArray("oculto") << QVariant(true);
    QTest::addRow("título") << "TFjuego" << QByteArray("windowTitle") << QVariant("Posición");
    QTest::addRow("área de 554 x 735") << "TFjuego" << QByteArray("size")
                                       << QVariant(QSize(logico(554), logico(735)));
    QTest::addRow("tamaño fijo") << "TFjuego" << QByteArray("maximumSize")
                                 << QVariant(QSize(logico(554), logico(735)));
    QTest::addRow("la barra tb es invisible") << "tb" << QByteArray("oculto") << QVariant(true);
    QTest::addRow("la barra tb va de 0 a 1000") << "tb" << QByteArray("maximum") << QVariant(1000);
    QTest::addRow("botón Reiniciar") << "btReset" << QByteArray("text") << QVariant("Reiniciar");
    // 13300 is 38 steps of the 350 by which the strip moves for each position in tira_data().
    QTest::addRow("la tira mide 13300 x 300") << "ist" << QByteArray("geometry")
                                              << QVariant(QRect(0, logico(316), logico(13300), logico(300)));
    QTest::addRow("vm de diseño") << "vm" << QByteArray("text") << QVariant("1");
    QTest::addRow("lc de diseño") << "lc" << QByteArray("text") << QVariant("20");
    QTest::addRow("lt de diseño") << "lt" << QByteArray("text") << QVariant("-20");
    QTest::addRow("lstatus de diseño") << "lstatus" << QByteArray("text") << QVariant("Preparatorio");
    QTest::addRow("Label8 en minúscula") << "Label8" << QByteArray("text") << QVariant("crédito pagado:");
    QTest::addRow("lt justificado a la derecha") << "lt" << QByteArray("alignment")
                                                 << QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
}

void TestTFjuego::diseno()
{
    QFETCH(QString, objeto);
    QFETCH(QByteArray, propiedad);
    QFETCH(QVariant, valor);

    TFjuego juego;
    QWidget *w = objeto == QLatin1String("TFjuego") ? &juego : juego.findChild<QWidget *>(objeto);
    QVERIFY2(w, qPrintable(objeto));
    // isHidden() tells whether the widget itself is hidden; isVisible() would be false for a child
    // merely because its window is not shown.
    const QVariant leido = propiedad == "oculto" ? QVariant(w->isHidden()) : w->property(propiedad);

    QCOMPARE(leido, valor);
}

void TestTFjuego::textos_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("jugadas");
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("texto");

    const QString c = QStringLiteral("C");
    const QString es = QStringLiteral("es_ES");
    const QString jugando = QStringLiteral("escala=1000");

    // The figures vm, lg, lt and lpa are written without padding, while lc, le and lpe are filled
    // with blanks on the left to eight characters. The labels Reiniciar rewrites hold plain
    // numbers, such as 30 or 0, until a later play formats them again.
    QTest::addRow("vm recortado") << c << jugando << "g" << "vm" << "1.00";
    QTest::addRow("lg recortado") << c << jugando << "gg" << "lg" << "1.75";
    QTest::addRow("lg con coma") << es << jugando << "gg" << "lg" << "1,75";
    QTest::addRow("lt negativo recortado") << c << jugando << "rg" << "lt" << "-29.00";
    QTest::addRow("lt con coma") << es << jugando << "rg" << "lt" << "-29,00";
    QTest::addRow("lc con sus blancos") << c << jugando << "rg" << "lc" << "   30.00";
    QTest::addRow("lc con blancos y coma") << es << jugando << "rg" << "lc" << "   30,00";
    QTest::addRow("lpa recortado") << c << "escala=1000 credito=1 ganadas=10 balance=9 posicion=9" << "g"
                                   << "lpa" << "1.00";
    // The reset sets the coin to 1, so one wrong answer is fined 1.4 x 1.
    QTest::addRow("lpe con sus blancos tras un fallo") << c << jugando << "rp" << "lpe" << "    1.40";
    QTest::addRow("lpe con coma") << es << jugando << "rp" << "lpe" << "    1,40";
    QTest::addRow("lr entero") << c << jugando << "rpp" << "lr" << "2";
    QTest::addRow("le con sus blancos") << c << "" << "e" << "le" << "    5.00";
    QTest::addRow("le con coma") << es << "" << "e" << "le" << "    5,00";
    // The stored 5 is written again unchanged: from position 17 on no entry is charged, but the
    // label is still refreshed.
    QTest::addRow("le se reescribe sin cobrar desde la posición 17")
        << c << "posicion=17 entradas=5" << "e" << "le" << "    5.00";
    QTest::addRow("la entrada no recalcula el balance") << c << "" << "e" << "lt" << "-20";
    QTest::addRow("lstatus con el nombre de la posición") << c << jugando << "ggg" << "lstatus" << "Ambulante";
    QTest::addRow("ocho aciertos: Maganate global") << c << jugando << "gggggggg" << "lstatus"
                                                    << "Maganate global";
    QTest::addRow("balance negativo deja lstatus") << c << jugando << "rg" << "lstatus" << "Preparatorio";
    // The balance and the position's name stay from before the reset: three right answers had made
    // 2.5 and position 2.
    QTest::addRow("Reiniciar deja lt") << c << jugando << "gggr" << "lt" << "2.50";
    QTest::addRow("Reiniciar deja lstatus") << c << jugando << "gggr" << "lstatus" << "Ambulante";
    QTest::addRow("Reiniciar escribe lc 30") << c << jugando << "gggr" << "lc" << "30";
    QTest::addRow("Reiniciar escribe vm 1") << c << jugando << "gggr" << "vm" << "1";
    QTest::addRow("Reiniciar escribe lg 0") << c << jugando << "gggr" << "lg" << "0";
    QTest::addRow("Reiniciar escribe lpe 0") << c << jugando << "rpr" << "lpe" << "0";
    QTest::addRow("Reiniciar escribe lr 0") << c << jugando << "rpr" << "lr" << "0";
    // Moving the bar totals the economy without an answer: 3 won gives a balance of 3 and position
    // 3.
    QTest::addRow("la barra tb recalcula la posición") << c << "escala=1000 ganadas=3" << "b" << "lstatus"
                                                       << "Ambulante";
    QTest::addRow("la barra tb deja en lg las ganadas") << c << "escala=1000 ganadas=3" << "b" << "lg"
                                                        << "3.00";
}

void TestTFjuego::textos()
{
    QFETCH(QString, idioma);
    QFETCH(QString, inicio);
    QFETCH(QString, jugadas);
    QFETCH(QString, etiqueta);
    QFETCH(QString, texto);

    // Set before the window is made, so it is built and played under the row's locale.
    QLocale::setDefault(QLocale(idioma));
    TFjuego juego;
    juego.economia() = preparar(inicio);
    jugar(juego, jugadas);

    QCOMPARE(juego.findChild<QLabel *>(etiqueta)->text(), texto);
}

void TestTFjuego::tira_data()
{
    QTest::addColumn<QString>("jugadas");
    QTest::addColumn<int>("izquierda");

    QTest::addRow("al empezar") << "" << 0;
    QTest::addRow("un fallo en la posición 0") << "p" << 0;
    // An answer at position 0 raises it to 1 before the strip is placed, hence one step of 350.
    QTest::addRow("el primer acierto ya cuenta la posición 1") << "g" << -350;
    // The strip is placed by the position held before the new balance, so the fourth answer, which
    // goes from 2 to 4, leaves it at 2 x 350 = 700. The label lstatus, in contrast, already names
    // the new position.
    QTest::addRow("tras saltar de 2 a 4 sigue en la 2") << "gggg" << -700;
    QTest::addRow("el siguiente balance la lleva a la 4") << "ggggt" << -1400;
    // Position 36 is reached, but the strip shows the 21 held before: 21 x 350 = 7350.
    QTest::addRow("el octavo acierto la deja en la 21") << "gggggggg" << -7350;
    // The third answer was given at position 1, hence 350, though the position is 2 by then.
    QTest::addRow("Reiniciar no la mueve") << "gggr" << -350;
}

void TestTFjuego::tira()
{
    QFETCH(QString, jugadas);
    QFETCH(int, izquierda);

    TFjuego juego;
    juego.economia().escala_posicion = 1000;
    jugar(juego, jugadas);

    QCOMPARE(juego.findChild<QWidget *>(QStringLiteral("ist"))->x(), logico(izquierda));
}

void TestTFjuego::accesibilidad_data()
{
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("descripcion");

    QTest::addRow("vm") << "vm" << "Valor de la moneda";
    QTest::addRow("lc") << "lc" << "Crédito";
    QTest::addRow("lg") << "lg" << "Ganadas";
    QTest::addRow("lpa") << "lpa" << "Crédito pagado";
    QTest::addRow("le") << "le" << "Entradas";
    QTest::addRow("lpe") << "lpe" << "Multas";
    QTest::addRow("lt") << "lt" << "Balance";
    QTest::addRow("lr") << "lr" << "Retrocesos";
    QTest::addRow("lstatus") << "lstatus" << "Posición";
}

void TestTFjuego::accesibilidad()
{
    QFETCH(QString, etiqueta);
    QFETCH(QString, descripcion);

    TFjuego juego;
    QLabel *label = juego.findChild<QLabel *>(etiqueta);
    // Qt's accessibility cache owns this interface, so it is not deleted here.
    QAccessibleInterface *interfaz = QAccessible::queryAccessibleInterface(label);
    QVERIFY(interfaz);

    // The reader says the label's own text and, on request, what it shows;
    // a name set on the label would hide the text.
    QCOMPARE(QStringList({interfaz->text(QAccessible::Name), interfaz->text(QAccessible::Description)}),
             QStringList({label->text(), descripcion}));
}

void TestTFjuego::otro_idioma_data()
{
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<QByteArray>("propiedad");
    QTest::addColumn<QString>("texto");

    QTest::addRow("título") << "TFjuego" << QByteArray("windowTitle") << "[Posición]";
    QTest::addRow("botón Reiniciar") << "btReset" << QByteArray("text") << "[Reiniciar]";
    QTest::addRow("rótulo de una cifra") << "Label7" << QByteArray("text") << "[Valor de la moneda:]";
    QTest::addRow("rótulo del logo") << "Label9" << QByteArray("text") << "[Tesoria]";
    QTest::addRow("descripción de una cifra") << "vm" << QByteArray("accessibleDescription")
                                              << "[Valor de la moneda]";
    // Figures are data and not captions, so they must come out without brackets.
    QTest::addRow("una cifra sigue siendo la cifra") << "vm" << QByteArray("text") << "1";
    QTest::addRow("el balance sigue siendo el balance") << "lt" << QByteArray("text") << "-20";
    QTest::addRow("el nombre de la posición") << "lstatus" << QByteArray("text") << "[Preparatorio]";
}

void TestTFjuego::otro_idioma()
{
    // Another interface language than the two shipped: the window writes
    // every caption again in it, open or made afterwards, leaves the figures
    // alone, and is back as designed when the language goes.
    QFETCH(QString, objeto);
    QFETCH(QByteArray, propiedad);
    QFETCH(QString, texto);

    // Made before the language changes, so it has to rewrite its texts while open.
    TFjuego abierta;
    const auto leer = [&](TFjuego &juego) {
        QObject *o = objeto == QLatin1String("TFjuego") ? &juego : juego.findChild<QObject *>(objeto);
        return o->property(propiedad).toString();
    };
    const QString de_diseno = leer(abierta);
    QStringList leidos;
    {
        // The block bounds the language: `corchetes` is destroyed at its end, after `nueva`, and
        // the reading that follows expects the design text back.
        const TraductorCorchetes corchetes;
        TFjuego nueva;
        leidos << leer(abierta) << leer(nueva);
    }
    leidos << leer(abierta);

    // In order: the open window, one made in the new language, and the open one once that language
    // is gone.
    QCOMPARE(leidos, QStringList({texto, texto, de_diseno}));
}

// Widgets need a full QApplication, which the guiless main does not create.
QTEST_MAIN(TestTFjuego)
#include "tst_tfjuego.moc"
