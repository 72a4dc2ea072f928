/*
 * Checks that the numbers built for practising a skill are ones the plain draw could also give,
 * and that they show the skill they were built for. Fixed rows first pin down which figures belong
 * to an order of magnitude. That same check is then applied to hundreds of built numbers per
 * skill, along with their shape, expected answer and words. The remaining tests look at
 * frequencies, variety and refused skills. The random sources are made from fixed seeds inside the
 * test that uses them, so no test depends on another having run.
 */
#include "numwords/numero_a_letras.h"
#include "quiz/clasificador_habilidades.h"
#include "quiz/constructor_numeros.h"
#include "quiz/nombre_orden.h"
#include "quiz/ordenes_magnitud.h"

#include <QSet>
#include <QTest>

#include <stdexcept>

// Lets a Habilidad travel through a test data column; it has to stand at file scope, before the
// class that uses it.
Q_DECLARE_METATYPE(Habilidad)

// The numbers review builds for each skill.
class TestConstructorNumeros : public QObject
{
    Q_OBJECT

private slots:
    void pertenece_data()
    {
        QTest::addColumn<int>("orden");
        QTest::addColumn<QString>("cifras");
        QTest::addColumn<bool>("pertenece");

        // Order 0 wants 15 fixed zeros and then up to three drawn digits, so 123 ends at the 18th
        // decimal; the next row has only 14 zeros and is refused.
        QTest::addRow("0: a full draw") << 0 << "123,000000000000000123" << true;
        QTest::addRow("0: one fixed zero short") << 0 << "1,00000000000000123" << false;
        QTest::addRow("0: four whole digits") << 0 << "1234,000000000000000123" << false;
        QTest::addRow("0: decimals of zeros were dropped") << 0 << "12" << true;
        QTest::addRow("4: fewer drawn places after a trailing zero went") << 4 << "3,00007" << true;
        QTest::addRow("4: a trailing zero the draw drops") << 4 << "3,000070" << false;
        QTest::addRow("5: three free places") << 5 << "7,045" << true;
        QTest::addRow("5: four places") << 5 << "7,0451" << false;
        QTest::addRow("6: two places") << 6 << "12,45" << true;
        QTest::addRow("6: three places are thousandths") << 6 << "12,045" << false;
        QTest::addRow("7: a leading zero as drawn") << 7 << "0,5" << true;
        QTest::addRow("7: two places") << 7 << "1,25" << false;
        QTest::addRow("8: leading zeros as drawn") << 8 << "0045" << true;
        QTest::addRow("8: only zeros") << 8 << "0000" << false;
        QTest::addRow("8: three digits") << 8 << "450" << false;
        QTest::addRow("9: a comma in a whole number") << 9 << "1234567,5" << false;
        QTest::addRow("13: twenty-one digits") << 13 << "123456789012345678901" << true;
        QTest::addRow("13: twenty-two digits") << 13 << "1234567890123456789012" << false;
        QTest::addRow("a letter") << 8 << "12a4" << false;
        QTest::addRow("outside the table") << 14 << "1234" << false;
    }
    void pertenece()
    {
        QFETCH(int, orden);
        QFETCH(QString, cifras);
        QFETCH(bool, pertenece);
        QCOMPARE(pertenece_al_orden(orden, cifras), pertenece);
    }

    void cada_habilidad_data()
    {
        QTest::addColumn<Habilidad>("habilidad");
        for (const Habilidad &h : todas_las_habilidades())
            QTest::addRow("%d %s", h.orden, qPrintable(nombre_habilidad(h))) << h;
    }
    // Every number belongs to its order (which also rules out a trailing
    // decimal zero), shows the skill's shape, is expected without its
    // leading zeros, has none when whole, so the words read every group it
    // has, and has words.
    void cada_habilidad()
    {
        QFETCH(Habilidad, habilidad);
        // Multiplying the order by 16 leaves room for the difficulty, so two skills get different
        // seeds as long as the difficulty's value stays below 16.
        const FuenteAzar azar =
            fuente_azar_con_semilla(std::uint64_t(habilidad.orden) * 16 + int(habilidad.dificultad));
        const OrdenMagnitud &o = ordenes_magnitud[std::size_t(habilidad.orden)];
        for (int i = 0; i < 300; ++i) {
            const Sorteo s = construir_numero(habilidad, azar);
            QVERIFY2(pertenece_al_orden(habilidad.orden, s.cifras), qPrintable(s.cifras));
            // An empty inicio_decimal marks an order of whole numbers; fractions may keep a zero
            // before the comma.
            if (*o.inicio_decimal == '\0')
                QVERIFY2(!s.cifras.startsWith(u'0'), qPrintable(s.cifras));
            QCOMPARE(s.respuesta_esperada, quitar_ceros_iniciales(s.cifras));
            // The shape is taken from the expected answer, not from the drawn figures, because
            // leading zeros are gone there and would otherwise count as zeros to practise.
            QVERIFY2(muestra(habilidad.dificultad, forma_de(habilidad.orden, s.respuesta_esperada)),
                     qPrintable(s.cifras));
            // For the time skill the whole part must have the greatest length the order allows.
            // Without a comma indexOf gives -1, and the full length stands for the whole part.
            if (habilidad.dificultad == Dificultad::Tiempo)
                QCOMPARE(s.cifras.indexOf(u',') < 0 ? s.cifras.size() : s.cifras.indexOf(u','),
                         o.cifras_enteras_max);
            // The converter replaces the text in the string it is handed, so it works on a copy
            // and s.cifras stays intact for the failure message.
            std::string palabras = s.cifras.toStdString();
            numwords::numero_a_letras_es(palabras);
            QVERIFY2(!palabras.empty(), qPrintable(s.cifras));
        }
    }

    void parte_entera_cero_data()
    {
        QTest::addColumn<int>("orden");
        for (int orden = 0; orden < int(ordenes_magnitud.size()); ++orden) {
            if (*ordenes_magnitud[std::size_t(orden)].inicio_decimal != '\0')
                QTest::addRow("%s", qPrintable(nombre_orden(orden, numwords::Idioma::EN))) << orden;
        }
    }
    // A fraction whose whole part is zero, expected from the decimal sign on
    // (",639" for "0,639"), comes in review about as often as in the draw.
    void parte_entera_cero()
    {
        QFETCH(int, orden);
        const FuenteAzar azar = fuente_azar_con_semilla(std::uint64_t(orden) + 100);
        QList<Habilidad> habilidades = habilidades_del_orden(orden);
        // The time skill is left out because its whole part must have full length, a condition the
        // plain draw does not have, so its numbers would distort the comparison.
        habilidades.removeIf([](const Habilidad &h) { return h.dificultad == Dificultad::Tiempo; });
        const int veces = 4000;
        int sorteadas = 0;
        int construidas = 0;
        for (int i = 0; i < veces; ++i) {
            sorteadas += sortear(orden, azar).respuesta_esperada.startsWith(u',') ? 1 : 0;
            // The remainder takes the skills in turn. Order 7 has three left, so they get 1334,
            // 1333 and 1333 of the 4000 numbers.
            const Sorteo s = construir_numero(habilidades.at(i % habilidades.size()), azar);
            if (s.respuesta_esperada.startsWith(u',')) {
                ++construidas;
                // The zeros before the comma must be as many as the comma's index: "00,639" has
                // two zeros and its comma at index 2.
                QVERIFY2(s.cifras.section(u',', 0, 0).count(u'0') == s.cifras.indexOf(u','),
                         qPrintable(s.cifras));
            }
        }
        // Both limits are strict: with 400 drawn, 201 to 799 built would pass. If the draw gave
        // none at all the check would fail, so it cannot pass on empty counts.
        QVERIFY2(construidas > sorteadas / 2 && construidas < sorteadas * 2,
                 qPrintable(QStringLiteral("%1 built, %2 drawn").arg(construidas).arg(sorteadas)));
    }

    // A round of one skill can still give different numbers.
    void numeros_distintos()
    {
        const FuenteAzar azar = fuente_azar_con_semilla(7);
        QSet<QString> vistos;
        for (int i = 0; i < 20; ++i)
            vistos.insert(construir_numero({8, Dificultad::UnAnteEscala}, azar).cifras);
        // The set drops repeated figures, so at least 11 of the 20 numbers have to differ.
        QVERIFY(vistos.size() > 10);
    }

    void habilidad_que_el_orden_no_tiene()
    {
        const FuenteAzar azar = fuente_azar_con_semilla(1);
        // Order 7 is a fraction and has no skill for zeros in whole groups; order 14 lies one past
        // the end of the table. Both must throw rather than give some other number.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, construir_numero({7, Dificultad::Ceros}, azar));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, construir_numero({14, Dificultad::Cifras}, azar));
    }
};

QTEST_APPLESS_MAIN(TestConstructorNumeros)
#include "tst_constructor_numeros.moc"
