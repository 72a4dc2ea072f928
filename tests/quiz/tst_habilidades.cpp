/*
 * Checks which skills an order of magnitude has, what they are called, and which of them a judged
 * answer counts for or against. Skills are turned into short codes and joined into one line, so a
 * whole result is compared as a single string, sequence included. The classification rows feed in
 * the expected figures, the verdict, the kind of mistake and whether there was a time limit. A
 * right answer credits the skills its figures show, while a wrong or late one is charged only to
 * the skills tied to the mistake.
 */
#include "quiz/clasificador_habilidades.h"
#include "quiz/habilidad.h"

#include "../core/idioma_prueba.h"

#include <QSet>
#include <QTest>

using numwords::Idioma;

// These declarations let the three enums be stored in test data columns and fetched back by type.
Q_DECLARE_METATYPE(ResultadoRespuesta)
Q_DECLARE_METATYPE(TipoError)
Q_DECLARE_METATYPE(Dificultad)

namespace {

// A short code per difficulty, so a row of the table reads as a line.
QString codigo(Dificultad d)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a difficulty is added.
    switch (d) {
    case Dificultad::Cifras: return QStringLiteral("cifras");
    case Dificultad::Escala: return QStringLiteral("escala");
    case Dificultad::Ceros: return QStringLiteral("ceros");
    case Dificultad::GruposCero: return QStringLiteral("grupo000");
    case Dificultad::UnAnteEscala: return QStringLiteral("un");
    case Dificultad::LugaresDecimales: return QStringLiteral("lugares");
    case Dificultad::SignoDecimal: return QStringLiteral("signo");
    case Dificultad::CerosTrasComa: return QStringLiteral("tras_coma");
    case Dificultad::Tiempo: return QStringLiteral("tiempo");
    }
    // Reached only by a value outside the listed enumerators; the empty code then shows up as a
    // mismatch in the compared line.
    return {};
}

// "+cifras +escala" for right, "-ceros" for missed, in the classifier's order;
// the order of magnitude of every skill must be the answer's own.
QString leer(const QList<Ejercicio> &ejercicios, int orden)
{
    QStringList partes;
    for (const Ejercicio &e : ejercicios) {
        partes.append((e.acierto ? u'+' : u'-') + codigo(e.habilidad.dificultad));
        // A wrong order is written into the line itself, as in "+cifras (orden 4)", so the
        // comparison fails and the message shows which skill strayed.
        if (e.habilidad.orden != orden)
            partes.append(QStringLiteral("(orden %1)").arg(e.habilidad.orden));
    }
    // An empty list gives an empty string, which is what the rows without any exercise expect.
    return partes.join(u' ');
}

} // namespace

// The skills, their names, and what each judged answer exercised, on the
// figures the draw of each order of magnitude gives (index in the comments).
class TestHabilidades : public QObject
{
    Q_OBJECT

private slots:
    void habilidades_de_cada_orden_data()
    {
        QTest::addColumn<int>("orden");
        QTest::addColumn<QString>("dificultades");

        QTest::addRow("the smallest fraction: its decimals span groups")
            << 0 << "cifras escala lugares signo tras_coma tiempo";
        QTest::addRow("millonésimos: three fixed zeros and up to three more places")
            << 4 << "cifras escala lugares signo tras_coma tiempo";
        // The three decimals fill a single group, so there is no scale skill here, unlike in the
        // millionths above.
        QTest::addRow("milésimos: three places, one group") << 5 << "cifras lugares signo tras_coma tiempo";
        QTest::addRow("décimos: one place, no room for a zero before it") << 7 << "cifras lugares signo tiempo";
        QTest::addRow("miles: the whole part's skills") << 8 << "cifras escala ceros grupo000 un tiempo";
        QTest::addRow("trillones") << 13 << "cifras escala ceros grupo000 un tiempo";
        // An index past the table must give an empty list, not an error.
        QTest::addRow("outside the table") << 14 << "";
    }
    void habilidades_de_cada_orden()
    {
        QFETCH(int, orden);
        QFETCH(QString, dificultades);
        QStringList codigos;
        for (const Habilidad &h : habilidades_del_orden(orden)) {
            QCOMPARE(h.orden, orden);
            // The list and the existence check must agree; a skill offered by one and denied by
            // the other fails here.
            QVERIFY(existe_habilidad(h));
            codigos.append(codigo(h.dificultad));
        }
        // Joining the codes makes their sequence part of the test, not only their presence.
        QCOMPARE(codigos.join(u' '), dificultades);
    }

    void nombres_data()
    {
        QTest::addColumn<int>("orden");
        QTest::addColumn<Dificultad>("dificultad");
        QTest::addColumn<QString>("es");
        QTest::addColumn<QString>("en");

        QTest::addRow("zeros of the millions") << 9 << Dificultad::Ceros << "Ceros en los millones"
                                               << "Zeros in the millions";
        QTest::addRow("decimal places of the thousandths")
            << 5 << Dificultad::LugaresDecimales << QStringLiteral("Decimales: milésimos") << "Decimals: thousandths";
        QTest::addRow("zero groups of a two-word scale") << 12 << Dificultad::GruposCero
                                                         << "Grupos de tres ceros: mil billones"
                                                         << "Groups of three zeros: quadrillions";
        QTest::addRow("a lone one before the thousands")
            << 8 << Dificultad::UnAnteEscala << QStringLiteral("«Un» ante la escala: miles")
            << QStringLiteral("“One” before the scale: thousands");
        QTest::addRow("late in the smallest fraction")
            << 0 << Dificultad::Tiempo << "A tiempo: trillonesimos" << "In time: quintillionths";
        QTest::addRow("the decimal sign of the tenths") << 7 << Dificultad::SignoDecimal
                                                        << QStringLiteral("Signo decimal: décimos")
                                                        << "Decimal sign: tenths";
    }
    void nombres()
    {
        QFETCH(int, orden);
        QFETCH(Dificultad, dificultad);
        QFETCH(QString, es);
        QFETCH(QString, en);
        // The Spanish name has to be fetched before the next line switches the language to
        // English; the second call, with the same skill, then gives the other name.
        const QString en_espanol = nombre_habilidad({orden, dificultad});
        const IdiomaPrueba ingles(Idioma::EN);
        QCOMPARE(QStringList({en_espanol, nombre_habilidad({orden, dificultad})}), QStringList({es, en}));
    }

    // The progress tab lists skills by name alone, so no two may share one.
    void cada_habilidad_tiene_su_nombre()
    {
        for (const Idioma idioma : {Idioma::ES, Idioma::EN}) {
            const IdiomaPrueba en_idioma(idioma);
            // A fresh set for each language: two skills may not share a name within one language,
            // but the same name may occur in both.
            QSet<QString> vistos;
            for (const Habilidad &h : todas_las_habilidades()) {
                const QString nombre = nombre_habilidad(h);
                // A percent sign left in the name would mean a placeholder such as %1 was not
                // filled in.
                QVERIFY2(!nombre.isEmpty() && !nombre.contains(u'%'), qPrintable(nombre));
                QVERIFY2(!vistos.contains(nombre), qPrintable(nombre));
                vistos.insert(nombre);
            }
        }
    }

    void clasificacion_data()
    {
        QTest::addColumn<int>("orden");
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<ResultadoRespuesta>("resultado");
        QTest::addColumn<TipoError>("tipo");
        QTest::addColumn<bool>("sin_limite");
        QTest::addColumn<QString>("ejercicios");

        const auto bien = ResultadoRespuesta::acierto;
        const auto mal = ResultadoRespuesta::error;
        const auto tarde = ResultadoRespuesta::tarde;
        // Builds one row. The time limit flag comes last and defaults to false, so only untimed
        // rows mention it. The case name goes through "%s" so that a percent sign in it would not
        // be read as a format.
        const auto fila = [](const char *caso, int orden, const char *esperada, ResultadoRespuesta r,
                             TipoError tipo, const char *ejercicios, bool sin_limite = false) {
            QTest::addRow("%s", caso) << orden << QString::fromLatin1(esperada) << r << tipo
                                      << sin_limite << QString::fromLatin1(ejercicios);
        };
        // Fractions: the fixed zeros after the comma are the order's own.
        fila("0: right, three drawn places", 0, "8,000000000000000123", bien, TipoError::Ninguno,
             "+cifras +escala +lugares +signo +tiempo");
        // After the 15 fixed zeros the drawn digits are 045. Their leading zero brings in the
        // skill for zeros after the comma, so that is missed along with the places.
        fila("0: places wrong where the drawn digits begin with a zero", 0, "8,000000000000000045", mal,
             TipoError::LugaresDecimales, "-lugares -tras_coma");
        // A late answer is charged to time alone, although its figures show several other skills.
        fila("1: late", 1, "12345,000000000000007", tarde, TipoError::Tardia, "-tiempo");
        // Nine fixed zeros come first, then 0 and 5 as drawn digits. The missing whole part costs
        // no credit for digits or sign.
        fila("2: right, whole part zero, a zero before the drawn digit", 2, ",00000000005", bien,
             TipoError::Ninguno, "+cifras +escala +lugares +signo +tras_coma +tiempo");
        fila("3: the other language's sign", 3, "45,000000123", mal, TipoError::SignoDecimal, "-signo");
        // The decimals are three fixed zeros and then 07, so a displaced group counts against the
        // scale and against the zeros after the comma.
        fila("4: a decimal group at another place, zeros before the digit", 4, "3,00007", mal,
             TipoError::GrupoDesplazado, "-escala -tras_coma");
        fila("5: right with a leading zero of its own", 5, "7,045", bien, TipoError::Ninguno,
             "+cifras +lugares +signo +tras_coma +tiempo");
        fila("5: the same in English figures", 5, "7.045", bien, TipoError::Ninguno,
             "+cifras +lugares +signo +tras_coma +tiempo");
        // The thousandths have no scale skill to charge, so the displaced group falls back to the
        // digits.
        fila("5: a whole-part group moved, and the order has no such skill", 5, "12345,6", mal,
             TipoError::GrupoDesplazado, "-cifras");
        fila("6: right, a zero before the drawn digit", 6, "12,05", bien, TipoError::Ninguno,
             "+cifras +lugares +signo +tras_coma +tiempo");
        fila("6: right, two places of their own", 6, "12,47", bien, TipoError::Ninguno,
             "+cifras +lugares +signo +tiempo");
        fila("7: right", 7, "12,5", bien, TipoError::Ninguno, "+cifras +lugares +signo +tiempo");
        fila("7: drawn 0,5, expected as the comma and 5", 7, ",5", bien, TipoError::Ninguno,
             "+cifras +lugares +signo +tiempo");
        // Without a comma the figures show neither places nor a sign, so a right answer earns
        // nothing for those two.
        fila("7: drawn 12,0: no decimals left", 7, "12", bien, TipoError::Ninguno, "+cifras +tiempo");
        // An empty answer shows nothing about places or sign, so just the digits are charged.
        fila("7: nothing typed", 7, "12,5", mal, TipoError::Vacia, "-cifras");
        // With no answer time a right answer says nothing of answering in time.
        fila("7: right with no time limit", 7, ",5", bien, TipoError::Ninguno, "+cifras +lugares +signo",
             true);
        // The missing time limit changes nothing for a wrong answer: the charge is the same as
        // with a clock.
        fila("7: wrong with no time limit", 7, "12,5", mal, TipoError::SignoDecimal, "-signo", true);
        // Whole numbers: the groups as the engine reads them.
        fila("8: right, a zero group", 8, "45000", bien, TipoError::Ninguno,
             "+cifras +escala +ceros +grupo000 +tiempo");
        // The groups are 1 and 234: a lone one stands before the thousands, and no zero occurs, so
        // the zero skills are not credited.
        fila("8: right, un mil", 8, "1234", bien, TipoError::Ninguno, "+cifras +escala +un +tiempo");
        // A single group is left, so there is no scale to name and only digits and time count.
        fila("8: drawn 0045: one group left", 8, "45", bien, TipoError::Ninguno, "+cifras +tiempo");
        // The groups are 1, 000 and 005. They hold a lone one before a scale, a group of three
        // zeros and zeros inside a group, so all three skills are missed.
        fila("9: zeros missing in un millones cinco", 9, "1000005", mal, TipoError::Ceros,
             "-ceros -grupo000 -un");
        // The groups are 4, 050 and 123: there are zeros inside a group, but neither a group of
        // only zeros nor a lone one in front.
        fila("9: zeros missing inside a group only", 9, "4050123", mal, TipoError::Ceros, "-ceros");
        fila("10: right, dos millardos cinco mil", 10, "2000005000", bien, TipoError::Ninguno,
             "+cifras +escala +ceros +grupo000 +tiempo");
        // The same figures as in the row above; their zeros are not blamed when the mistake is a
        // wrong digit.
        fila("10: a wrong digit misses the digits alone", 10, "2000005000", mal, TipoError::CifraErronea,
             "-cifras");
        // The groups are 450 and four times 000. The displaced group is charged to the scale, and
        // also to the zero groups because the number has some.
        fila("11: a group a scale too low", 11, "450000000000000", mal, TipoError::GrupoDesplazado,
             "-escala -grupo000");
        // Whole numbers have no skill for decimal places, so this kind falls back to the digits.
        fila("12: a decimal sign in a whole number", 12, "123456789012345678", mal,
             TipoError::LugaresDecimales, "-cifras");
        // The lone one stands before five zero groups, so it earns the skill for a one before the
        // scale along with both zero skills.
        fila("12: un mil billones", 12, "1000000000000000", bien, TipoError::Ninguno,
             "+cifras +escala +ceros +grupo000 +un +tiempo");
        // Zeros occur inside 012 and 901, yet no group is 000, so one zero skill is credited and
        // the other is not.
        fila("13: right, no zero group", 13, "123456789012345678901", bien, TipoError::Ninguno,
             "+cifras +escala +ceros +tiempo");
        fila("13: late wins over the kind", 13, "123456789012345678901", tarde, TipoError::Ninguno,
             "-tiempo");
        fila("13: right with no time limit", 13, "123456789012345678901", bien, TipoError::Ninguno,
             "+cifras +escala +ceros", true);
        // An error stored without a kind still has to count against something, and the digits are
        // the fallback.
        fila("13: an old answer without a kind", 13, "123456789012345678901", mal, TipoError::Ninguno,
             "-cifras");
        // Even a right answer exercises nothing when its order is not in the table.
        fila("an order outside the table", 14, "12", bien, TipoError::Ninguno, "");
        // Without expected figures there is nothing to read a skill from, so not even the digits
        // are charged.
        fila("no figures", 9, "", mal, TipoError::Vacia, "");
    }
    void clasificacion()
    {
        QFETCH(int, orden);
        QFETCH(QString, esperada);
        QFETCH(ResultadoRespuesta, resultado);
        QFETCH(TipoError, tipo);
        QFETCH(bool, sin_limite);
        QFETCH(QString, ejercicios);
        QCOMPARE(leer(clasificar_respuesta(orden, esperada, resultado, tipo, sin_limite), orden),
                 ejercicios);
    }
};

// Runs the tests with a QCoreApplication but no graphical application object.
QTEST_GUILESS_MAIN(TestHabilidades)
#include "tst_habilidades.moc"
