#include "core/dialogos.h"
#include "quiz/panel_progreso.h"

#include <QAbstractSeries>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using numwords::Idioma;

Q_DECLARE_METATYPE(Idioma)

namespace {

const QString ana = QStringLiteral("ana@example.org");
const QDateTime comienzo(QDate(2026, 3, 2), QTime(9, 0), Qt::LocalTime);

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

QStringList fila(const QTableWidget *tabla, int n)
{
    QStringList celdas;
    for (int c = 0; c < tabla->columnCount(); ++c)
        celdas.append(tabla->item(n, c)->text());
    return celdas;
}

} // namespace

// The progress tab on its own, over a real SQLite history.
class TestPanelProgreso : public QObject
{
    Q_OBJECT

    QTemporaryDir m_carpeta;
    std::unique_ptr<Historial> m_historial;
    QStringList m_mensajes;

    template <class T>
    static T *hijo(const PanelProgreso &panel, const char *nombre)
    {
        return panel.findChild<T *>(QLatin1String(nombre));
    }

private slots:
    void initTestCase()
    {
        fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes.append(texto); });
        m_historial = std::make_unique<Historial>(m_carpeta.filePath(QStringLiteral("historial.sqlite")));
        Historial &h = *m_historial;
        const auto s1 = h.abrir_sesion(ana, comienzo, ModoSesion::Practica, Idioma::ES);
        anotar(h, s1, 8, "45120", "45120", ResultadoRespuesta::acierto, 2, 1);
        anotar(h, s1, 8, "450000", "450", ResultadoRespuesta::error, 4, 2);
        anotar(h, s1, 11, "450000000000000", "450000000000", ResultadoRespuesta::error, 9.5, 3);
        const auto s2 = h.abrir_sesion(ana, comienzo.addDays(1), ModoSesion::Practica, Idioma::ES);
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
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(QStringLiteral("nadie@example.org"));
        panel.fijar_idioma(idioma);
        panel.show();
        const QLabel *aviso = hijo<QLabel>(panel, "lSinRespuestas");
        QCOMPARE(aviso->text(), texto);
        QVERIFY(aviso->isVisible());
        QVERIFY(!hijo<QTableWidget>(panel, "tabla")->isVisible());
    }

    void tabla_y_errores_en_cada_idioma_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QStringList>("cabecera");
        QTest::addColumn<QStringList>("miles");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("error_mas_frecuente");

        const QString dia1 = comienzo.addSecs(60 * 1442).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        QTest::addRow("Spanish")
            << Idioma::ES
            << QStringList{"Orden de magnitud", "Respuestas", QStringLiteral("Precisión"), "Mediana (s)",
                           QStringLiteral("Última práctica")}
            << QStringList{"miles", "4", "50 %", "3,5", dia1} << "Total de respuestas: 5"
            << "Grupo escrito en otra escala: 2 veces. Ejemplo: era 450 000 000 000 000, "
               "escribiste 450000000000";
        QTest::addRow("English")
            << Idioma::EN
            << QStringList{"Order of magnitude", "Answers", "Precision", "Median (s)", "Last practised"}
            << QStringList{"thousands", "4", "50 %", "3.5", dia1} << "Total answers: 5"
            << "Group written in another scale: 2 times. Example: it was 450 000 000 000 000, "
               "you wrote 450000000000";
    }
    void tabla_y_errores_en_cada_idioma()
    {
        QFETCH(Idioma, idioma);
        QFETCH(QStringList, cabecera);
        QFETCH(QStringList, miles);
        QFETCH(QString, total);
        QFETCH(QString, error_mas_frecuente);
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        panel.fijar_idioma(idioma == Idioma::ES ? Idioma::EN : Idioma::ES);
        panel.fijar_idioma(idioma); // the switch rewrites everything
        const QTableWidget *tabla = hijo<QTableWidget>(panel, "tabla");
        QStringList titulos;
        for (int c = 0; c < tabla->columnCount(); ++c)
            titulos.append(tabla->horizontalHeaderItem(c)->text());
        QCOMPARE(titulos, cabecera);
        QCOMPARE(tabla->rowCount(), 2);
        QCOMPARE(fila(tabla, 0), miles);
        QCOMPARE(hijo<QLabel>(panel, "lTotal")->text(), total);
        const QListWidget *errores = hijo<QListWidget>(panel, "listaErrores");
        QCOMPARE(errores->item(0)->text(), error_mas_frecuente);
    }

    void grafico_por_orden()
    {
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        const auto series = hijo<QChartView>(panel, "grafico")->chart()->series();
        QCOMPARE(series.size(), 2);
        const auto *precision = qobject_cast<QLineSeries *>(series[0]);
        const auto *mediana = qobject_cast<QLineSeries *>(series[1]);
        QCOMPARE(precision->count(), 2);
        QCOMPARE(precision->at(0).y(), 100.0 / 3);
        QCOMPARE(mediana->at(0).y(), 4.0);

        QComboBox *orden = hijo<QComboBox>(panel, "cbOrden");
        QCOMPARE(orden->count(), 3); // all, then the two orders practised
        orden->setCurrentIndex(orden->findData(11));
        QCOMPARE(precision->count(), 1);
        QCOMPARE(precision->at(0).y(), 0.0);
        QCOMPARE(mediana->at(0).y(), 9.5);

        // A refresh keeps the chosen order.
        panel.refrescar();
        QCOMPARE(orden->currentData(), QVariant(11));
        QCOMPARE(precision->count(), 1);
    }

    void nombres_accesibles_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addRow("Spanish") << Idioma::ES;
        QTest::addRow("English") << Idioma::EN;
    }
    void nombres_accesibles()
    {
        QFETCH(Idioma, idioma);
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        panel.fijar_idioma(idioma);
        QStringList nombres;
        for (const char *control : {"cbOrden", "grafico", "tabla", "listaErrores", "btExportar"}) {
            const QString nombre = hijo<QWidget>(panel, control)->accessibleName();
            QVERIFY2(!nombre.isEmpty(), control);
            nombres.append(nombre);
        }
        QCOMPARE(nombres.contains(idioma == Idioma::EN ? QStringLiteral("Export CSV")
                                                       : QStringLiteral("Exportar CSV")),
                 true);
    }

    void exportar_csv_data()
    {
        QTest::addColumn<QString>("elegido");
        QTest::addColumn<bool>("escrito");
        QTest::addColumn<bool>("mensaje");
        QTest::addRow("a file chosen is written") << "ana.csv" << true << false;
        QTest::addRow("a cancelled dialog writes nothing") << "" << false << false;
        QTest::addRow("a folder cannot be written and says so") << "." << false << true;
    }
    void exportar_csv()
    {
        QFETCH(QString, elegido);
        QFETCH(bool, escrito);
        QFETCH(bool, mensaje);
        m_mensajes.clear();
        PanelProgreso panel(*m_historial);
        panel.fijar_alumno(ana);
        panel.fijar_idioma(Idioma::EN);
        QString titulo;
        const QString ruta = elegido.isEmpty() ? QString() : m_carpeta.filePath(elegido);
        panel.fijar_elector_archivo([&](QWidget *, const QString &t, const QString &) {
            titulo = t;
            return ruta;
        });
        QFile::remove(m_carpeta.filePath(QStringLiteral("ana.csv")));
        panel.show();
        QTest::mouseClick(hijo<QPushButton>(panel, "btExportar"), Qt::LeftButton);
        QCOMPARE(titulo, QStringLiteral("Export the history"));
        QFile archivo(m_carpeta.filePath(QStringLiteral("ana.csv")));
        QCOMPARE(archivo.exists(), escrito);
        if (escrito) {
            QVERIFY(archivo.open(QIODevice::ReadOnly));
            QCOMPARE(archivo.readAll().count("\r\n"), 6); // the header and five answers
        }
        QCOMPARE(m_mensajes.size(), mensaje ? 1 : 0);
    }
};

QTEST_MAIN(TestPanelProgreso)
#include "tst_panel_progreso.moc"
