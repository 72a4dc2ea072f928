/*
 * Checks how the pupil's time setting changes the designed answer time of an order of magnitude,
 * and how that setting survives in the settings file. tiempo_respuesta_ms takes the index of the
 * order and the setting and gives milliseconds, or an empty optional where there is no time-out.
 * Ajustes carries the setting through the file, guardar writing it and cargar reading it back. The
 * tests share that stored state, so a test that depends on a value stores it first.
 */
#include "quiz/tiempo_respuesta.h"

#include <QSettings>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(TiempoParaResponder)
Q_DECLARE_METATYPE(std::optional<int>)

// The answer time of an order of magnitude under the pupil's setting, and the
// setting kept in the settings file.
class TstTiempoRespuesta : public QObject
{
    Q_OBJECT

private slots:
    void tiempo_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<TiempoParaResponder>("tiempo");
        QTest::addColumn<std::optional<int>>("esperado");

        using T = TiempoParaResponder;
        QTest::addRow("normal keeps the designed 45 s of atto") << 0 << T::normal << std::optional(45000);
        QTest::addRow("normal keeps the designed 10 min of kilo") << 8 << T::normal << std::optional(600000);
        QTest::addRow("normal keeps the designed 30 s of mega") << 9 << T::normal << std::optional(30000);
        QTest::addRow("x1.5 of 30 s is 45 s") << 7 << T::x1_5 << std::optional(45000);
        // The factor works on milliseconds, so half seconds are kept: 45000 times 1.5 is 67500,
        // with no rounding to whole seconds.
        QTest::addRow("x1.5 of 45 s is 67.5 s") << 5 << T::x1_5 << std::optional(67500);
        QTest::addRow("x2 of 50 s is 100 s") << 13 << T::x2 << std::optional(100000);
        QTest::addRow("x3 of 10 min is 30 min") << 1 << T::x3 << std::optional(1800000);
        // No limit is an empty optional and not 0 or a huge number, so a caller has to test for it
        // before using the value.
        QTest::addRow("no limit has no time-out") << 9 << T::sin_limite << std::optional<int>();
        QTest::addRow("no limit also for the longest") << 8 << T::sin_limite << std::optional<int>();
    }
    void tiempo()
    {
        QFETCH(int, indice);
        QFETCH(TiempoParaResponder, tiempo);
        QFETCH(std::optional<int>, esperado);
        QCOMPARE(tiempo_respuesta_ms(indice, tiempo), esperado);
    }

    void orden_inexistente_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addRow("no item selected") << -1;
        // The orders run from 0 to 13, so 14 is the first index past the end. It is refused with
        // an exception, as -1 is, instead of getting a default time.
        QTest::addRow("past the last item") << 14;
    }
    void orden_inexistente()
    {
        QFETCH(int, indice);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 tiempo_respuesta_ms(indice, TiempoParaResponder::normal));
    }

    void ajuste_guardado_data()
    {
        QTest::addColumn<TiempoParaResponder>("tiempo");
        QTest::addColumn<bool>("contraste");
        QTest::addRow("defaults") << TiempoParaResponder::normal << false;
        // Both settings change from one row to the next, so a value left over from the row before
        // would be noticed.
        QTest::addRow("x1.5 and high contrast") << TiempoParaResponder::x1_5 << true;
        QTest::addRow("x2") << TiempoParaResponder::x2 << false;
        QTest::addRow("x3") << TiempoParaResponder::x3 << true;
        QTest::addRow("no limit") << TiempoParaResponder::sin_limite << false;
    }
    void ajuste_guardado()
    {
        QFETCH(TiempoParaResponder, tiempo);
        QFETCH(bool, contraste);
        Ajustes a;
        a.tiempo_para_responder = tiempo;
        a.alto_contraste = contraste;
        a.guardar();
        const Ajustes leidos = Ajustes::cargar();
        QCOMPARE(leidos.tiempo_para_responder, tiempo);
        QCOMPARE(leidos.alto_contraste, contraste);
    }

    // A value the program does not know (a hand edit, a later version) falls
    // back to the designed times.
    void ajuste_desconocido()
    {
        Ajustes a;
        a.tiempo_para_responder = TiempoParaResponder::x3;
        a.guardar();
        {
            // The object has a block of its own because its destructor writes pending changes out
            // before cargar reads. File and key have to be the ones cargar uses, or the x3 stored
            // above would come back and the test would fail.
            QSettings archivo(QSettings::IniFormat, QSettings::UserScope,
                              QStringLiteral("Cifrabel"), QStringLiteral("Cifrabel"));
            archivo.setValue(QStringLiteral("accesibilidad/tiempo_para_responder"),
                             QStringLiteral("x7"));
        }
        QCOMPARE(Ajustes::cargar().tiempo_para_responder, TiempoParaResponder::normal);
    }
};

QTEST_GUILESS_MAIN(TstTiempoRespuesta)
#include "tst_tiempo_respuesta.moc"
