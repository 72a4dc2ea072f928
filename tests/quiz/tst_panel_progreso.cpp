/*
 * Drives the progress panel as a user would, through its child widgets, and compares what the
 * tables, charts and labels show with answers stored in a real history. The first step fills one
 * shared history with two sessions and five answers, which several tests only read. Tests that
 * hide sessions or need another set of answers build their own history file in the same temporary
 * folder. Each test then makes its own panel, chooses the student, finds widgets by object name
 * and mostly compares them as text. Message boxes and the file chooser are replaced by functions,
 * so no dialog has to be answered.
 */
#include "core/alto_contraste.h"
#include "core/dialogos.h"
#include "quiz/panel_progreso.h"

#include "../core/idioma_prueba.h"

#include <QAccessible>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

using numwords::Idioma;

// Lets the language travel through QTest's data columns, which store each cell as a QVariant.
Q_DECLARE_METATYPE(Idioma)

namespace {

const QString ana = QStringLiteral("ana@example.org");
// Every time in the tests is counted from here, so expected texts such as "02/03 09:01" hold only
// for this date and hour.
const QDateTime comienzo(QDate(2026, 3, 2), QTime(9, 0), Qt::LocalTime);

// Stores one answer of the test student. The minute counts from comienzo, not from the start of
// the session: 1441 is 09:01 on the second day. The caller must keep it in step with the session
// it passes, as nothing here compares the two.
void anotar(Historial &h, std::optional<qint64> sesion, int orden, const char *esperada,
            const char *escrita, ResultadoRespuesta resultado, double segundos, int minuto)
{
    RespuestaGuardada r;
    r.alumno = ana;
    r.momento = comienzo.addSecs(60 * minuto);
    r.orden = orden;
    r.palabras = QStringLiteral("…");
    r.esperada = QString::fromLatin1(esperada);
    r.escrita = QString::fromLatin1(escrita);
    r.resultado = resultado;
    r.segundos = segundos;
    QVERIFY(h.registrar(sesion, r));
}

// One row as its cell texts. Every cell must hold an item, even an empty one, because the pointer
// is used unchecked.
QStringList fila(const QTableWidget *tabla, int n)
{
    QStringList celdas;
    for (int c = 0; c < tabla->columnCount(); ++c)
        celdas.append(tabla->item(n, c)->text());
    return celdas;
}

// The whole table, one string a row. An empty last cell still leaves its bar, so a row that ends
// in "|4,0|" has nothing in its last column.
QStringList filas(const QTableWidget *tabla)
{
    QStringList lineas;
    for (int n = 0; n < tabla->rowCount(); ++n)
        lineas.append(fila(tabla, n).join(u'|'));
    return lineas;
}

QStringList cabecera(const QTableWidget *tabla)
{
    QStringList titulos;
    for (int c = 0; c < tabla->columnCount(); ++c)
        titulos.append(tabla->horizontalHeaderItem(c)->text());
    return titulos;
}

// The first series of the chart, or null if there is none or it is not a line series.
QLineSeries *serie(const QChartView *vista)
{
    return qobject_cast<QLineSeries *>(vista->chart()->series().value(0));
}

// The points of a chart as "x:y".
QStringList puntos(const QChartView *vista)
{
    // The numbers go through QString's default format, so an expected value that is not round,
    // such as 100.0 / 3, must be formatted the same way and not typed out.
    QStringList p;
    for (const QPointF &punto : serie(vista)->points())
        p.append(QStringLiteral("%1:%2").arg(punto.x()).arg(punto.y()));
    return p;
}

// The axis along x, whose categories carry the session labels. The cast gives null for any other
// kind of axis.
QCategoryAxis *eje_sesiones(const QChartView *vista)
{
    return qobject_cast<QCategoryAxis *>(vista->chart()->axes(Qt::Horizontal).value(0));
}

} // namespace

// The progress tab on its own, over a real SQLite history.
class TestPanelProgreso : public QObject
{
    Q_OBJECT

    QTemporaryDir m_carpeta;
    // Declared after the folder and therefore destroyed before it, so the history is gone when its
    // file is deleted. Tests must not change its rows, since later ones count them.
    std::unique_ptr<Historial> m_historial;
    // Texts the panel wanted to show in a message. They pile up over the whole run, so a test that
    // counts them clears the list first.
    QStringList m_mensajes;

    // Finds a child at any depth by object name and type. A missing name or a wrong type ends the
    // run at once, which is why callers use the pointer without a check.
    template <class T>
    static T *hijo(const PanelProgreso &panel, const char *nombre)
    {
        auto *h = panel.findChild<T *>(QLatin1String(nombre));
        if (!h)
            qFatal("no child named %s", nombre);
        return h;
    }

    // A history of its own, for a test that changes it.
    std::unique_ptr<Historial> historial_nuevo(const char *nombre)
    {
        // The folder lasts for the whole run, so each test needs a file name of its own or it
        // would share a file with another.
        return std::make_unique<Historial>(m_carpeta.filePath(QLatin1String(nombre)));
    }

    // A history of its own with a session a day, one right answer each.
    std::unique_ptr<Historial> historial_de_dias(const char *nombre, int dias)
    {
        auto h = historial_nuevo(nombre);
        for (int i = 0; i < dias; ++i) {
            // Session i opens at 09:00 of day i and its answer comes one minute later: for i = 2
            // that is minute 2881, 09:01 on 4 March.
            const auto s = h->abrir_sesion(ana, comienzo.addDays(i), ModoSesion::Practica, Idioma::ES);
            anotar(*h, s, 8, "1000", "1000", ResultadoRespuesta::acierto, 2, 1440 * i + 1);
        }
        return h;
    }

private slots:
    // QTest runs this once, before the other slots.
    void initTestCase()
    {
        // Set before any panel exists, so that a message lands in the list instead of opening a
        // box that would wait for a click.
        fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes.append(texto); });
        m_historial = historial_nuevo("historial.sqlite");
        Historial &h = *m_historial;
        // These numbers feed most expectations below. Session 1 has 1 right of 3 (33 %) and times
        // 2, 4 and 9.5, median 4. Session 2 has 1 right of 2 (50 %) and times 3 and 5, median 4
        // again. Order 8 alone has 2 right of 4 and times 2, 3, 4 and 5, median 3.5.
        const auto s1 = h.abrir_sesion(ana, comienzo, ModoSesion::Practica, Idioma::ES);
        anotar(h, s1, 8, "45120", "45120", ResultadoRespuesta::acierto, 2, 1);
        anotar(h, s1, 8, "450000", "450", ResultadoRespuesta::error, 4, 2);
        anotar(h, s1, 11, "450000000000000", "450000000000", ResultadoRespuesta::error, 9.5, 3);
        const auto s2 = h.abrir_sesion(ana, comienzo.addDays(1), ModoSesion::Juego, Idioma::ES);
        anotar(h, s2, 8, "7005", "7005", ResultadoRespuesta::acierto, 3, 1441);
        anotar(h, s2, 8, "9100", "910", ResultadoRespuesta::error, 5, 1442);
    }

    void sin_historial_lo_dice_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::addRow("Spanish") << Idioma::ES << QStringLiteral("Sin respuestas todavía");
        QTest::addRow("English") << Idioma::EN << QStringLiteral("No answers yet");
    }
    void sin_historial_lo_dice()
    {
        QFETCH(Idioma, idioma);
        QFETCH(QString, texto);
        // Declared before the panel, so it is destroyed after it.
        const IdiomaPrueba en_idioma(idioma);
        PanelProgreso panel(*m_historial);
        // The history has rows, but none of this student: the notice must depend on the student
        // chosen and not on an empty file.
        panel.fijar_alumno(QStringLiteral("nadie@example.org"));
        // A child of a window that was never shown is not visible, so without this the notice
        // would fail and the check on the hidden table would prove nothing.
        panel.show();
        const QLabel *aviso = hijo<QLabel>(panel, "lSinRespuestas");
        QCOMPARE(aviso->text(), texto);
        QVERIFY(aviso->isVisible());
        QVERIFY(!hijo<QTableWidget>(panel, "tablaSesiones")->isVisible());
    }

    void tablas_y_errores_en_cada_idioma_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QStringList>("cabecera_sesiones");
        QTest::addColumn<QStringList>("sesiones");
        QTest::addColumn<QStringList>("cabecera_ordenes");
        QTest::addColumn<QStringList>("miles");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("error_mas_frecuente");

        // Builds the expected times from the same base as the stored ones, in the format of the
        // table cells.
        const auto hora = [](int minuto) {
            return comienzo.addSecs(60 * minuto).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        };
        // The newest session comes first and is dated by its first answer (minute 1441), not by
        // its opening at 1440, while an order shows its last answer (1442). Of the three wrong
        // answers, two lack a whole group, 450 for 450000 and 450000000000 for 450000000000000,
        // hence "2 veces"; 910 for 9100 is not counted with them.
        QTest::addRow("Spanish")
            << Idioma::ES
            << QStringList{QStringLiteral("N.º"), "Fecha y hora", "Modo", "Orden de magnitud", "Respuestas",
                           QStringLiteral("Precisión"), "Mediana (s)", "Estado"}
            << QStringList{"2|" + hora(1441) + "|Juego|miles|2|50 %|4,0|",
                           "1|" + hora(1) + QStringLiteral("|Práctica|miles, billones|3|33 %|4,0|")}
            << QStringList{"Orden de magnitud", "Respuestas", QStringLiteral("Precisión"), "Mediana (s)",
                           QStringLiteral("Última práctica")}
            << QStringList{"miles", "4", "50 %", "3,5", hora(1442)} << "Total de respuestas: 5"
            << "Grupo que falta, sobra o va en otra escala: 2 veces. Ejemplo: era 450 000 000 000 000, "
               "escribiste 450000000000";
        QTest::addRow("English")
            << Idioma::EN
            << QStringList{"No.", "Date and time", "Mode", "Order of magnitude", "Answers", "Precision",
                           "Median (s)", "State"}
            << QStringList{"2|" + hora(1441) + "|Play|thousands|2|50 %|4.0|",
                           "1|" + hora(1) + "|Practice|thousands, trillions|3|33 %|4.0|"}
            << QStringList{"Order of magnitude", "Answers", "Precision", "Median (s)", "Last practised"}
            << QStringList{"thousands", "4", "50 %", "3.5", hora(1442)} << "Total answers: 5"
            << "Group missing, extra or in another scale: 2 times. Example: it was 450 000 000 000 000, "
               "you wrote 450000000000";
    }
    void tablas_y_errores_en_cada_idioma()
    {
        QFETCH(Idioma, idioma);
        QFETCH(QStringList, cabecera_sesiones);
        QFETCH(QStringList, sesiones);
        QFETCH(QStringList, cabecera_ordenes);
        QFETCH(QStringList, miles);
        QFETCH(QString, total);
        QFETCH(QString, error_mas_frecuente);
        // The panel is built in the other language on purpose: a text set only at construction
        // would stay in that language and fail the comparison.
        const IdiomaPrueba en_otro(idioma == Idioma::ES ? Idioma::EN : Idioma::ES);
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        // The switch rewrites everything.
        numwords::idioma = idioma;
        // Nothing refreshes the panel by hand after this call, so headers, cells, total and error
        // list must all follow the switch by themselves.
        traducir_interfaz(idioma);
        const QTableWidget *tabla_sesiones = hijo<QTableWidget>(panel, "tablaSesiones");
        QCOMPARE(cabecera(tabla_sesiones), cabecera_sesiones);
        QCOMPARE(filas(tabla_sesiones), sesiones);
        const QTableWidget *tabla = hijo<QTableWidget>(panel, "tabla");
        QCOMPARE(cabecera(tabla), cabecera_ordenes);
        // One row for each order practised, 8 and 11, with the lower one first.
        QCOMPARE(tabla->rowCount(), 2);
        QCOMPARE(fila(tabla, 0), miles);
        QCOMPARE(hijo<QLabel>(panel, "lTotal")->text(), total);
        const QListWidget *errores = hijo<QListWidget>(panel, "listaErrores");
        // Only the first entry is compared, the place of the most frequent kind of error.
        QCOMPARE(errores->item(0)->text(), error_mas_frecuente);
    }

    // Two small charts count the sessions along x, each named by its
    // number, date and time, for all orders or one.
    void graficos_por_sesion_y_orden()
    {
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        const auto *precision = hijo<QChartView>(panel, "graficoPrecision");
        const auto *mediana = hijo<QChartView>(panel, "graficoMediana");
        // Session 1 has 1 right of 3 and session 2 has 1 of 2, so the second point is exactly 50.
        QCOMPARE(puntos(precision), QStringList({QStringLiteral("1:%1").arg(100.0 / 3), "2:50"}));
        QCOMPARE(puntos(mediana), QStringList({"1:4", "2:4"}));
        QCOMPARE(eje_sesiones(precision)->categoriesLabels(),
                 QStringList({"1<br>02/03 09:01", "2<br>03/03 09:01"}));
        QCOMPARE(eje_sesiones(mediana)->categoriesLabels(), eje_sesiones(precision)->categoriesLabels());

        QComboBox *orden = hijo<QComboBox>(panel, "cbOrden");
        QCOMPARE(orden->count(), 3); // all, then the two orders practised
        // Chosen by the order stored as item data, not by its text, which changes with the
        // language. Order 11 was asked once, in session 1, and missed after 9.5 s, so session 2
        // gets no point at all instead of a zero.
        orden->setCurrentIndex(orden->findData(11));
        QCOMPARE(puntos(precision), QStringList({"1:0"}));
        QCOMPARE(puntos(mediana), QStringList({"1:9.5"}));

        // A refresh keeps the chosen order.
        panel.refrescar();
        QCOMPARE(orden->currentData(), QVariant(11));
        QCOMPARE(puntos(precision), QStringList({"1:0"}));
    }

    // Three sessions on one day are three points apart, told by their time.
    void tres_sesiones_de_un_dia()
    {
        auto h = historial_nuevo("un_dia.sqlite");
        for (int i = 0; i < 3; ++i) {
            const auto s = h->abrir_sesion(ana, comienzo.addSecs(3600 * i), ModoSesion::Practica, Idioma::ES);
            // Only the middle session is wrong, so the precision goes 100, 0, 100 and points
            // merged by day could not pass.
            anotar(*h, s, 8, "1000", i == 1 ? "100" : "1000",
                   i == 1 ? ResultadoRespuesta::error : ResultadoRespuesta::acierto, 2 + i, 60 * i + 1);
        }
        PanelProgreso panel(*h);
        panel.fijar_alumno(ana);
        const auto *precision = hijo<QChartView>(panel, "graficoPrecision");
        QCOMPARE(puntos(precision), QStringList({"1:100", "2:0", "3:100"}));
        QCOMPARE(eje_sesiones(precision)->categoriesLabels(),
                 QStringList({"1<br>02/03 09:01", "2<br>02/03 10:01", "3<br>02/03 11:01"}));
        // The axis leaves half a step on each side of sessions 1 to 3, so the end points do not
        // lie on the border.
        QCOMPARE(eje_sesiones(precision)->min(), 0.5);
        QCOMPARE(eje_sesiones(precision)->max(), 3.5);
    }

    // The last 30 sessions by default, all on demand; under the chart only a
    // few are named, the last always.
    void las_ultimas_30_sesiones()
    {
        auto h = historial_de_dias("muchas.sqlite", 35);
        PanelProgreso panel(*h);
        panel.fijar_alumno(ana);
        const auto *precision = hijo<QChartView>(panel, "graficoPrecision");
        // Reads the widgets anew on each call, so the same line serves before and after the choice
        // changes.
        const auto resumen = [&] {
            const QStringList p = puntos(precision);
            QStringList numeros;
            for (const QString &rotulo : eje_sesiones(precision)->categoriesLabels())
                numeros << rotulo.section(QStringLiteral("<br>"), 0, 0);
            return QStringLiteral("%1 points %2..%3, table %4, named %5")
                .arg(p.size())
                .arg(p.value(0).section(u':', 0, 0), p.value(p.size() - 1).section(u':', 0, 0))
                .arg(hijo<QTableWidget>(panel, "tablaSesiones")->rowCount())
                .arg(numeros.join(u','));
        };
        // With 35 sessions the last 30 are 6 to 35, and they keep their numbers in the full
        // history. Names go back from the last in steps of 6, which gives 35, 29, 23, 17 and 11.
        QCOMPARE(resumen(), QStringLiteral("30 points 6..35, table 30, named 11,17,23,29,35"));
        QComboBox *cuantas = hijo<QComboBox>(panel, "cbSesiones");
        QCOMPARE(cuantas->currentText(), QStringLiteral("Últimas 30 sesiones"));
        // The second entry asks for all sessions. With 35 points the step between names grows to
        // 7, so there are still five.
        cuantas->setCurrentIndex(1);
        QCOMPARE(resumen(), QStringLiteral("35 points 1..35, table 35, named 7,14,21,28,35"));
    }

    // A session hidden leaves the charts and the tables and is marked in the
    // sessions table; the same button shows it again.
    void ocultar_una_sesion_y_deshacer()
    {
        auto h = historial_nuevo("ocultar.sqlite");
        const auto s1 = h->abrir_sesion(ana, comienzo, ModoSesion::Practica, Idioma::ES);
        anotar(*h, s1, 8, "1000", "1000", ResultadoRespuesta::acierto, 2, 1);
        // A held Enter key.
        const auto s2 = h->abrir_sesion(ana, comienzo.addSecs(600), ModoSesion::Practica, Idioma::ES);
        // Forty blank answers at 0.04 s each, all in the same minute. They pull the precision of
        // the order down to 1 of 41, shown as 2 %, and its median to 0,0.
        for (int i = 0; i < 40; ++i)
            anotar(*h, s2, 8, "1000", "", ResultadoRespuesta::error, 0.04, 11);
        PanelProgreso panel(*h);
        panel.fijar_alumno(ana);
        panel.show();
        auto *tabla = hijo<QTableWidget>(panel, "tablaSesiones");
        auto *boton = hijo<QPushButton>(panel, "btOcultarSesion");
        // Sessions, chart, total, first order and button in one string, so a single comparison
        // with the text taken earlier shows that undoing restores all of them.
        const auto estado = [&] {
            return QStringLiteral("%1 | %2 | %3 | %4 | %5 [%6]")
                .arg(filas(tabla).join(QStringLiteral("; ")), puntos(hijo<QChartView>(panel, "graficoPrecision")).join(u' '),
                     hijo<QLabel>(panel, "lTotal")->text(), fila(hijo<QTableWidget>(panel, "tabla"), 0).join(u'|'),
                     boton->text())
                .arg(boton->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
        };
        const QString hora1 = comienzo.addSecs(60).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString hora2 = comienzo.addSecs(660).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString antes = estado();
        // In the expected text %1 is the time of session 1 and %2 that of session 2. The button is
        // off because no row is chosen yet.
        QCOMPARE(antes, QStringLiteral("2|%2|Práctica|miles|40|0 %|0,0|; 1|%1|Práctica|miles|1|100 %|2,0| | "
                                       "1:100 2:0 | Total de respuestas: 41 | miles|41|2 %|0,0|%2 | "
                                       "Ocultar sesión [off]")
                            .arg(hora1, hora2));
        // Row 0 is session 2, as the table puts the newest first.
        tabla->selectRow(0);
        QCOMPARE(boton->text() + (boton->isEnabled() ? u'+' : u'-'), QStringLiteral("Ocultar sesión+"));
        QTest::mouseClick(boton, Qt::LeftButton);
        // The hidden session keeps its row and its figures and gains the mark, while the chart,
        // the total and the order are counted again without its 40 answers. The row is still
        // chosen, so the button stays on and now offers the opposite.
        QCOMPARE(estado(), QStringLiteral("2|%2|Práctica|miles|40|0 %|0,0|Oculta; 1|%1|Práctica|miles|1|100 %|2,0| | "
                                          "1:100 | Total de respuestas: 1 | miles|1|100 %|2,0|%1 | "
                                          "Mostrar sesión [on]")
                              .arg(hora1, hora2));
        QVERIFY(tabla->item(0, 0)->font().italic());
        // The history lists the oldest session first, so session 2 is at index 1 here although it
        // is at row 0 of the table.
        QCOMPARE(h->sesiones(ana).value(1).oculta, true);
        // Undone with the same button; the session is still chosen.
        QTest::mouseClick(boton, Qt::LeftButton);
        // The earlier text was taken with no row chosen and the button off, so the selection must
        // go before the two can match.
        tabla->clearSelection();
        QCOMPARE(estado(), antes);
    }

    // Under charts as wide as the window gives them, the sessions named
    // never touch: each label (a date and a time) has its room, in both
    // languages; a wider panel names more of them.
    void rotulos_que_no_se_tocan_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("nombradas");
        // Each row has five sessions: at 812 pixels three of them are named, and at 1400 there is
        // room for all five.
        QTest::addRow("Spanish, the window's width") << Idioma::ES << 812 << 3;
        QTest::addRow("English, the window's width") << Idioma::EN << 812 << 3;
        QTest::addRow("English, a wide panel") << Idioma::EN << 1400 << 5;
    }
    void rotulos_que_no_se_tocan()
    {
        QFETCH(Idioma, idioma);
        QFETCH(int, ancho);
        QFETCH(int, nombradas);
        // The row's tag names the file, so each data row starts from a history of its own.
        auto h = historial_de_dias(QTest::currentDataTag(), 5);
        const IdiomaPrueba en_idioma(idioma);
        PanelProgreso panel(*h);
        panel.fijar_alumno(ana);
        panel.resize(ancho, 560);
        panel.show();
        // Positions in the chart mean something only once the window is laid out at its real size.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        for (const char *nombre : {"graficoPrecision", "graficoMediana"}) {
            const auto *vista = hijo<QChartView>(panel, nombre);
            QCategoryAxis *eje = eje_sesiones(vista);
            const QStringList rotulos = eje->categoriesLabels();
            // A label such as "1<br>02/03 09:01" has two lines. The part after the break is the
            // wider one, so it decides the room needed.
            const int ancho_rotulo = QFontMetrics(eje->labelsFont())
                                         .horizontalAdvance(rotulos.first().section(QStringLiteral("<br>"), 1));
            for (qsizetype i = 1; i < rotulos.size(); ++i) {
                // The end value of a category is the place of its session along x, here turned
                // into pixels. Two labels of equal width centred at a and b stay apart as long as
                // b - a is more than that width.
                const qreal a = vista->chart()->mapToPosition({eje->endValue(rotulos.at(i - 1)), 0}).x();
                const qreal b = vista->chart()->mapToPosition({eje->endValue(rotulos.at(i)), 0}).x();
                QVERIFY2(b - a > ancho_rotulo, qPrintable(QStringLiteral("%1 and %2 are %3 px apart, a label is %4 px")
                                                              .arg(rotulos.at(i - 1), rotulos.at(i)).arg(b - a).arg(ancho_rotulo)));
            }
            // The loop has nothing to compare when there is only one label, so the count makes
            // sure that enough sessions are named.
            QCOMPARE(rotulos.size(), nombradas);
        }
    }

    // The sessions table is one stop of the Tab key, as every list is: the
    // arrows choose a session, Tab goes on to "Ocultar sesión", Space hides
    // the session, and Shift+Tab leaves the table the other way.
    void sesiones_con_el_teclado()
    {
        auto h = historial_de_dias("teclado.sqlite", 3);
        PanelProgreso panel(*h);
        panel.fijar_alumno(ana);
        panel.show();
        // Keyboard focus exists only in the active window, and the checks on focusWidget() depend
        // on it.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        auto *tabla = hijo<QTableWidget>(panel, "tablaSesiones");
        auto *boton = hijo<QPushButton>(panel, "btOcultarSesion");
        tabla->setFocus();
        tabla->setCurrentCell(0, 0);
        QTest::keyClick(tabla, Qt::Key_Down);
        QCOMPARE(tabla->currentRow(), 1);
        // By default a table view uses Tab to move from cell to cell, so this fails if that
        // behaviour comes back.
        QTest::keyClick(tabla, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), boton);
        QTest::keyClick(boton, Qt::Key_Space);
        // Of three sessions, row 1 is the middle one, which has index 1 whether the newest or the
        // oldest comes first.
        QCOMPARE(h->sesiones(ana).value(1).oculta, true);
        tabla->setFocus();
        QTest::keyClick(tabla, Qt::Key_Backtab);
        // Only leaving the table is required, not which widget receives the focus.
        QVERIFY(QApplication::focusWidget() != tabla);
    }

    void nombres_accesibles_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("exportar");
        QTest::addRow("Spanish") << Idioma::ES << QStringLiteral("Exportar CSV…");
        QTest::addRow("English") << Idioma::EN << QStringLiteral("Export CSV…");
    }
    void nombres_accesibles()
    {
        QFETCH(Idioma, idioma);
        QFETCH(QString, exportar);
        const IdiomaPrueba en_idioma(idioma);
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        QStringList nombres;
        // The export button must stay last, because its name is the one compared with the expected
        // text after the loop. The others only need a name that is not empty.
        for (const char *control : {"cbOrden", "cbSesiones", "graficoPrecision", "graficoMediana",
                                    "seccionesProgreso", "tablaSesiones", "tabla", "listaErrores",
                                    "btOcultarSesion", "btExportar"}) {
            QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(hijo<QWidget>(panel, control));
            // A control without an accessible interface counts as having no name, so the test
            // fails with the control's name instead of using a null pointer.
            const QString nombre = ai ? ai->text(QAccessible::Name) : QString();
            QVERIFY2(!nombre.isEmpty(), control);
            nombres.append(nombre);
        }
        QCOMPARE(nombres.last(), exportar);
    }

    // In Spanish the charts' figures take the comma, in English the point.
    void cifras_de_los_graficos_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("decimal");
        QTest::addRow("Spanish") << Idioma::ES << ",";
        QTest::addRow("English") << Idioma::EN << ".";
    }
    void cifras_de_los_graficos()
    {
        QFETCH(Idioma, idioma);
        QFETCH(QString, decimal);
        const IdiomaPrueba en_idioma(idioma);
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        for (const char *grafico : {"graficoPrecision", "graficoMediana"}) {
            const QChart *chart = hijo<QChartView>(panel, grafico)->chart();
            // Both parts matter: a chart ignores its locale when it writes axis numbers unless
            // this is on.
            QVERIFY(chart->localizeNumbers());
            QCOMPARE(chart->locale().decimalPoint(), decimal);
        }
    }

    // High contrast: dark thick lines and black texts on white; off again,
    // the light chart as designed.
    void alto_contraste_en_los_graficos()
    {
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        panel.show();
        const auto *vista = hijo<QChartView>(panel, "graficoPrecision");
        // Line colour, line width, colour of the axis figures and background, read from the live
        // chart at each call.
        const auto aspecto = [&] {
            const QChart *chart = vista->chart();
            const QValueAxis *eje = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
            return QStringLiteral("%1 %2 %3 %4")
                .arg(serie(vista)->pen().color().name())
                .arg(serie(vista)->pen().width())
                .arg(eje->labelsColor().name(), chart->backgroundBrush().color().name());
        };
        // The normal look is taken from the panel itself, so a change in the design's colours does
        // not break the test.
        const QString diseno = aspecto();
        // Applied while the panel is already on screen, so an open chart has to change both ways
        // without being rebuilt by the test.
        aplicar_alto_contraste(true);
        QCOMPARE(aspecto(), QStringLiteral("#0b2f55 3 #000000 #ffffff"));
        aplicar_alto_contraste(false);
        QCOMPARE(aspecto(), diseno);
    }

    void exportar_csv_data()
    {
        QTest::addColumn<QString>("elegido");
        QTest::addColumn<bool>("escrito");
        QTest::addColumn<bool>("mensaje");
        // The three outcomes of the file chooser. An empty name stands for a cancelled dialog and
        // "." for the temporary folder itself, which cannot be opened as a file to write.
        QTest::addRow("a file chosen is written") << "ana.csv" << true << false;
        QTest::addRow("a cancelled dialog writes nothing") << "" << false << false;
        QTest::addRow("a folder cannot be written and says so") << "." << false << true;
    }
    void exportar_csv()
    {
        QFETCH(QString, elegido);
        QFETCH(bool, escrito);
        QFETCH(bool, mensaje);
        // Messages from earlier rows would otherwise be counted at the end.
        m_mensajes.clear();
        const IdiomaPrueba en_idioma(Idioma::EN);
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        QString titulo;
        // filePath() with an empty name would give the folder, which is the failing case and not
        // the cancelled one, so an empty path is made here explicitly.
        const QString ruta = elegido.isEmpty() ? QString() : m_carpeta.filePath(elegido);
        // Takes the place of the file dialog: it notes the title it was asked to show and answers
        // at once with the row's path.
        panel.fijar_elector_archivo([&](QWidget *, const QString &t, const QString &) {
            titulo = t;
            return ruta;
        });
        // The folder is shared by all rows, so the file written by the first would make the other
        // two seem to have written one.
        QFile::remove(m_carpeta.filePath(QStringLiteral("ana.csv")));
        panel.show();
        QTest::mouseClick(hijo<QPushButton>(panel, "btExportar"), Qt::LeftButton);
        // Holds in all three rows, as the chooser is asked before its answer is known.
        QCOMPARE(titulo, QStringLiteral("Export the history"));
        QFile archivo(m_carpeta.filePath(QStringLiteral("ana.csv")));
        QCOMPARE(archivo.exists(), escrito);
        if (escrito) {
            QVERIFY(archivo.open(QIODevice::ReadOnly));
            // Opened without text mode, so the line ends are counted as they are in the file, on
            // any platform.
            QCOMPARE(archivo.readAll().count("\r\n"), 6); // the header and five answers
        }
        // A cancelled dialog must stay silent too; only the failed write may speak, and just once.
        QCOMPARE(m_mensajes.size(), mensaje ? 1 : 0);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestPanelProgreso)
#include "tst_panel_progreso.moc"
