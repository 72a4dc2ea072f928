/*
 * Checks the spaced-review planner: how moments map to review days, when a skill is due, what a
 * round hands out and what memory a list of answers leaves. Apart from the day-change and
 * reference-memory tests, each test builds a fresh PlanificadorRepaso, tells it dated answers in
 * time order and then asks about a chosen moment, so the real clock plays no part. Rounds are
 * drawn from seeded random sources, which keeps their choices repeatable. The last two tests join
 * the pieces: one feeds a round's answers back while it runs, the other replays a history file
 * into the planner.
 */
#include "quiz/clasificador_habilidades.h"
#include "quiz/composicion_ronda.h"
#include "quiz/constructor_numeros.h"
#include "quiz/historial.h"
#include "quiz/planificador_repaso.h"
#include "quiz/ronda_repaso.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>


Q_DECLARE_METATYPE(Habilidad)

namespace {

// A moment on the review clock: a day, then hours and minutes after its start.
Instante en(int dia, int hora, int minuto = 0)
{
    // An instant is a number of days whose fraction is the time of day: en(1, 12) is 1.5 and en(0,
    // 10, 5) is 605 / 1440, about 0.42. The 24.0 keeps the division in floating point; with
    // integers each time of day would collapse to the start of its day.
    return dia + (hora * 60 + minuto) / (24.0 * 60);
}

// "0 10:00 bien; 1 10:00 mal": answers of one skill, day and time each.
void anotar(PlanificadorRepaso &p, Habilidad h, const QString &respuestas)
{
    // Skipping empty parts lets an empty script mean no answers at all, which the "never answered"
    // row relies on.
    for (const QString &r : respuestas.split(u';', Qt::SkipEmptyParts)) {
        // The space after each semicolon would otherwise become an empty first field and shift
        // day, time and verdict by one.
        const QStringList partes = r.simplified().split(u' ');
        const QStringList hora = partes.at(1).split(u':');
        // Only the exact word "bien" counts as right; whatever else stands in third place is
        // recorded as a miss.
        p.anotar(h, en(partes.at(0).toInt(), hora.at(0).toInt(), hora.at(1).toInt()),
                 partes.at(2) == QLatin1String("bien"));
    }
}

Instante leer_momento(const QString &texto)
{
    // Takes exactly one moment such as "13 09:00". The text is not trimmed here, so the rows must
    // use a single space and no leading one.
    const QStringList partes = texto.split(u' ');
    const QStringList hora = partes.at(1).split(u':');
    return en(partes.at(0).toInt(), hora.at(0).toInt(), hora.at(1).toInt());
}


// A kind of error whose answer misses the skill.
std::pair<ResultadoRespuesta, TipoError> fallo_de(Dificultad d)
{
    // Several skills share one kind of error: the three about zeros all map to TipoError::Ceros,
    // and both about decimal places to LugaresDecimales. Tiempo is the one that pairs with a late
    // result instead of a wrong one. Cifras leaves the switch and gets the wrong-digit pair below.
    switch (d) {
    case Dificultad::Escala: return {ResultadoRespuesta::error, TipoError::GrupoDesplazado};
    case Dificultad::Ceros:
    case Dificultad::GruposCero:
    case Dificultad::UnAnteEscala: return {ResultadoRespuesta::error, TipoError::Ceros};
    case Dificultad::LugaresDecimales:
    case Dificultad::CerosTrasComa: return {ResultadoRespuesta::error, TipoError::LugaresDecimales};
    case Dificultad::SignoDecimal: return {ResultadoRespuesta::error, TipoError::SignoDecimal};
    case Dificultad::Tiempo: return {ResultadoRespuesta::tarde, TipoError::Tardia};
    case Dificultad::Cifras: break;
    }
    return {ResultadoRespuesta::error, TipoError::CifraErronea};
}

// The skill most planner tests follow. Its order, 9, matters too: new skills offered beside it are
// expected to come from the same order.
const Habilidad ceros_millones{9, Dificultad::Ceros};

} // namespace

// The review schedule on a clock of its own, the rounds it composes, and the
// memory it rebuilds from a pupil's history.
class TestPlanificadorRepaso : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function with the _data suffix first and then calls the test of the same
    // name once per row. The column names must match the names given to QFETCH.
    void cambio_de_dia_data()
    {
        QTest::addColumn<QDateTime>("antes");
        QTest::addColumn<QDateTime>("despues");
        QTest::addColumn<int>("dias");

        const QDate martes(2026, 3, 10);
        // Five hours apart and across midnight, yet zero days, because the review day changes at
        // four in the morning.
        QTest::addRow("past midnight is still the same day")
            << QDateTime(martes.addDays(-1), QTime(23, 0)) << QDateTime(martes, QTime(3, 59)) << 0;
        // A single minute is enough to count as a day when it crosses the change at four.
        QTest::addRow("a new day starts at four") << QDateTime(martes, QTime(3, 59))
                                                  << QDateTime(martes, QTime(4, 0)) << 1;
        QTest::addRow("morning and evening of one day") << QDateTime(martes, QTime(8, 0))
                                                        << QDateTime(martes, QTime(22, 0)) << 0;
        // Only six days and 23 hours pass here, but seven day changes do. Days are counted by the
        // changes crossed, not by full 24-hour spans.
        QTest::addRow("a week") << QDateTime(martes, QTime(10, 0))
                                << QDateTime(martes.addDays(7), QTime(9, 0)) << 7;
    }
    void cambio_de_dia()
    {
        QFETCH(QDateTime, antes);
        QFETCH(QDateTime, despues);
        QFETCH(int, dias);
        // Comparing the difference of two day numbers keeps the test free of whatever day the
        // count starts from.
        QCOMPARE(dia_de(instante_de(despues)) - dia_de(instante_de(antes)), dias);
    }

    void pendiente_data()
    {
        QTest::addColumn<QString>("respuestas");
        QTest::addColumn<QString>("momento");
        QTest::addColumn<bool>("pendiente");

        const QString fallo = QStringLiteral("0 10:00 mal");
        QTest::addRow("never answered: nothing due") << "" << "0 10:00" << false;
        // These rows trace the two waits after a miss at 10:00: due at 10:01 and still at 10:14,
        // no longer due at 12:00, and due again from the next day on.
        QTest::addRow("a miss is due again a minute later") << fallo << "0 10:01" << true;
        QTest::addRow("and for a quarter of an hour") << fallo << "0 10:14" << true;
        QTest::addRow("then it waits for the next day") << fallo << "0 12:00" << false;
        QTest::addRow("a miss is due the next day") << fallo << "1 09:00" << true;
        QTest::addRow("and stays due until answered") << fallo << "5 09:00" << true;
        // At 10:11 the quarter of an hour after the miss has not run out, so it is the right
        // answers given since that end the short wait. The next row shows that they do not cancel
        // the return on the following day.
        QTest::addRow("answered right after the miss: not again today")
            << "0 10:00 mal; 0 10:05 bien; 0 10:10 bien" << "0 10:11" << false;
        QTest::addRow("answered right after the miss: back the next day")
            << "0 10:00 mal; 0 10:05 bien; 0 10:10 bien" << "1 09:00" << true;
        // The gaps of 1, 3 and 8 days are the rests the 0.95 rows of memoria_de_referencia_data
        // give for a skill known each time. Even after that build-up a miss brings the skill back
        // within a day.
        QTest::addRow("known for long, missed, back the next day")
            << "0 10:00 bien; 1 10:00 bien; 4 10:00 bien; 12 10:00 mal; 12 10:05 bien" << "13 09:00"
            << true;
        QTest::addRow("right once: not again the same day") << "0 10:00 bien" << "0 20:00" << false;
        QTest::addRow("right once: due the next day") << "0 10:00 bien" << "1 10:00" << true;
    }
    void pendiente()
    {
        QFETCH(QString, respuestas);
        QFETCH(QString, momento);
        QFETCH(bool, pendiente);
        PlanificadorRepaso p;
        anotar(p, ceros_millones, respuestas);
        QCOMPARE(p.pendiente(ceros_millones, leer_momento(momento)), pendiente);
    }

    // Right each time it comes back, on three separate days: each rest is
    // longer than the one before, and the third at least a week.
    void tres_dias_bien_descansa_una_semana()
    {
        // Each turn records a right answer and then walks forward one day at a time, at the same
        // hour, until the planner reports the skill due. That day becomes the day of the next
        // answer. With rests of 1, 3 and 8 the answers would fall on days 0, 1 and 4, and the
        // skill would come back on day 12.
        PlanificadorRepaso p;
        int dia = 0;
        QList<int> descansos;
        for (int vez = 0; vez < 3; ++vez) {
            p.anotar(ceros_millones, en(dia, 10), true);
            int siguiente = dia + 1;
            while (!p.pendiente(ceros_millones, en(siguiente, 10)))
                ++siguiente;
            descansos.append(siguiente - dia);
            dia = siguiente;
        }
        // Only the growth and the lower bound of a week are fixed here; the exact rests are the
        // business of memoria_de_referencia.
        QVERIFY2(descansos.at(0) < descansos.at(1) && descansos.at(1) < descansos.at(2),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(descansos.at(0)).arg(descansos.at(1)).arg(descansos.at(2))));
        QVERIFY(descansos.at(2) >= 7);
    }

    void memoria_de_referencia_data()
    {
        // The retention aimed for changes only the rest, not the memory: right once leaves a
        // stability of 2.3065 in both groups, with a rest of 1 day at 0.95 and of 2 days at 0.9.
        QTest::addColumn<double>("retencion");
        // "bien; bien 1; mal 3": right or missed, each after so many whole
        // days since the answer before (0: the same day).
        QTest::addColumn<QString>("respuestas");
        QTest::addColumn<double>("estabilidad");
        QTest::addColumn<double>("dificultad");
        QTest::addColumn<int>("descanso");

        // FSRS-6's default parameters, as the reference scheduler computes them.
        QTest::addRow("right once") << 0.95 << "bien" << 2.3065 << 2.11810397 << 1;
        QTest::addRow("right twice, a rest apart") << 0.95 << "bien; bien 1" << 7.31530068 << 2.11121424 << 3;
        QTest::addRow("right three times") << 0.95 << "bien; bien 1; bien 3" << 19.83347414 << 2.1043314 << 8;
        // The lapse cuts the stability from 19.83 to 1.88 and lifts the difficulty from 2.10 to
        // 7.39, so the rest falls from 8 days to 1.
        QTest::addRow("then a lapse") << 0.95 << "bien; bien 1; bien 3; mal 8" << 1.88059471 << 7.38997579 << 1;
        // The stability is about a fifth of a day, and the rest still comes out as one whole day.
        QTest::addRow("missed first") << 0.95 << "mal" << 0.212 << 6.4133 << 1;
        QTest::addRow("missed, then right the same day") << 0.95 << "mal; bien 0" << 0.24668919 << 6.40211507 << 1;
        QTest::addRow("and the next day") << 0.95 << "mal; bien 0; bien 1" << 2.02147724 << 6.39094132 << 1;
        // At 0.9 the rest equals the stability rounded to whole days: 2.31 gives 2, 10.96 gives
        // 11, 46.28 gives 46 and 2.93 gives 3. Each row answers after exactly the rest of the row
        // before it.
        QTest::addRow("at 90%: right once") << 0.9 << "bien" << 2.3065 << 2.11810397 << 2;
        QTest::addRow("at 90%: right twice") << 0.9 << "bien; bien 2" << 10.96433194 << 2.11121424 << 11;
        QTest::addRow("at 90%: right three times") << 0.9 << "bien; bien 2; bien 11" << 46.28021494 << 2.1043314 << 46;
        QTest::addRow("at 90%: then a lapse") << 0.9 << "bien; bien 2; bien 11; mal 46" << 2.93258041 << 7.38997579 << 3;
    }
    // The memory and the rest that follows a few answers.
    void memoria_de_referencia()
    {
        QFETCH(double, retencion);
        QFETCH(QString, respuestas);
        QFETCH(double, estabilidad);
        QFETCH(double, dificultad);
        QFETCH(int, descanso);
        std::optional<MemoriaFsrs> m;
        for (const QString &r : respuestas.split(u';')) {
            const QStringList partes = r.simplified().split(u' ');
            const bool acierto = partes.at(0) == QLatin1String("bien");
            // The first answer creates the memory and has no day count in the script; the count is
            // read only once a memory exists, so "bien" alone is valid just in first place.
            m = m ? repasar(*m, partes.at(1).toInt(), acierto) : primera_memoria(acierto);
        }
        // The tolerance is relative, one part in a million: about 0.00002 for a stability of 19.83
        // but only 0.0000002 for 0.212. It needs a positive reference value.
        const auto cerca = [](double valor, double referencia) {
            return std::abs(valor - referencia) <= 1e-6 * referencia;
        };
        QVERIFY2(cerca(m->estabilidad, estabilidad) && cerca(m->dificultad, dificultad),
                 qPrintable(QStringLiteral("S %1 D %2").arg(m->estabilidad, 0, 'f', 8).arg(m->dificultad, 0, 'f', 8)));
        QCOMPARE(intervalo_dias(*m, retencion), descanso);
    }

    // A new pupil has an empty repertoire, and everything built on it must stay empty too: no due
    // skills, no weakest ones, and a round that yields no number instead of inventing one.
    void sin_historial_nada_que_repasar()
    {
        PlanificadorRepaso p;
        QVERIFY(p.repertorio().isEmpty());
        QCOMPARE(p.cuantas_pendientes(en(0, 10)), 0);
        QVERIFY(p.mas_debiles(en(0, 10), 3).isEmpty());
        RondaRepaso ronda(p, p.repertorio(), fuente_azar_con_semilla(1));
        QVERIFY(ronda.vacia());
        QVERIFY(!ronda.siguiente_numero(en(0, 10)));
    }

    // Due skills fill the first two thirds, the weakest first, turn by turn;
    // then come the skills never exercised.
    void pendientes_primero_y_los_mas_debiles()
    {
        // On day 2 the missed skill is due, and so is the one answered right once, whose rest was
        // one day. The scale skill was right on days 0 and 1 and now rests longer, so it is left
        // out.
        PlanificadorRepaso p;
        const Habilidad escala{9, Dificultad::Escala};
        const Habilidad cifras{9, Dificultad::Cifras};
        anotar(p, ceros_millones, QStringLiteral("0 10:00 mal"));
        anotar(p, escala, QStringLiteral("0 10:00 bien; 1 10:00 bien"));
        anotar(p, cifras, QStringLiteral("0 10:00 bien"));
        const Instante ahora = en(2, 10);
        QCOMPARE(p.pendientes(p.repertorio(), ahora), (QList<Habilidad>{ceros_millones, cifras}));
        QCOMPARE(p.cuantas_pendientes(ahora), 2);

        // Two thirds of ten places come to seven here. The two due skills take turns in them, four
        // places for the weaker one and three for the other.
        const QList<Habilidad> plan = componer_ronda(p, p.repertorio(), ahora, {}, fuente_azar_con_semilla(2));
        QCOMPARE(plan.size(), 10);
        QCOMPARE(plan.mid(0, 7), (QList<Habilidad>{ceros_millones, cifras, ceros_millones, cifras,
                                                   ceros_millones, cifras, ceros_millones}));
        // The last three places go to skills of the practised order without any recorded state,
        // which also rules out the resting scale skill.
        for (const Habilidad &h : plan.mid(7)) {
            QCOMPARE(h.orden, 9);
            QVERIFY(!p.estado(h));
        }
    }

    void nada_pendiente_formas_nuevas()
    {
        PlanificadorRepaso p;
        anotar(p, ceros_millones, QStringLiteral("0 10:00 bien"));
        // One hour after its only answer the known skill is not due, so the whole plan has to be
        // filled from elsewhere.
        const QList<Habilidad> plan = componer_ronda(p, p.repertorio(), en(0, 11), {}, fuente_azar_con_semilla(3));
        QCOMPARE(plan.size(), 10);
        // Five new shapes of the millones, then the known one, then round again.
        for (const Habilidad &h : plan.mid(0, 5))
            QVERIFY(!p.estado(h));
        QCOMPARE(plan.at(5), ceros_millones);
        // Five new skills and the known one make six different entries; the other four of the ten
        // places are repeats.
        QCOMPARE(QSet<Habilidad>(plan.begin(), plan.end()).size(), 6);
    }

    void lo_recien_preguntado_no_va_primero()
    {
        PlanificadorRepaso p;
        const Habilidad escala{9, Dificultad::Escala};
        anotar(p, ceros_millones, QStringLiteral("0 10:00 mal"));
        anotar(p, escala, QStringLiteral("0 10:00 mal"));
        PedidoRonda pedido;
        // Both skills were missed at the same moment, so either could lead. Naming the planner's
        // own first choice as just asked forces the plan to open with the other one, which must
        // still be a due skill.
        pedido.recientes = {p.pendientes(p.repertorio(), en(1, 10)).first()};
        const QList<Habilidad> plan = componer_ronda(p, p.repertorio(), en(1, 10), pedido, fuente_azar_con_semilla(4));
        QVERIFY(plan.first() != pedido.recientes.first());
        QVERIFY(p.pendiente(plan.first(), en(1, 10)));
    }

    // A whole round as the window will drive it, the answers told to the
    // planner as the history records them.
    void ronda_completa()
    {
        PlanificadorRepaso p;
        const QDateTime ayer(QDate(2026, 3, 9), QTime(10, 0));
        const QStringList practicadas = {QStringLiteral("1000005"), QStringLiteral("4050000"),
                                         QStringLiteral("12,045"), QStringLiteral("3,5")};
        // Runs parallel to practicadas: the order at each index belongs to the number at the same
        // index.
        const QList<int> ordenes = {9, 9, 6, 7};
        for (int i = 0; i < practicadas.size(); ++i)
            p.anotar_respuesta(ordenes.at(i), practicadas.at(i), ResultadoRespuesta::acierto,
                               TipoError::Ninguno, false, ayer.addSecs(60 * i));
        // Order 9 was told twice and first, yet it appears once and last: the list has no
        // duplicates and goes upwards.
        QCOMPARE(p.ordenes_practicados(), (QList<int>{6, 7, 9}));

        const QDateTime hoy(QDate(2026, 3, 10), QTime(10, 0));
        RondaRepaso ronda(p, p.repertorio(), fuente_azar_con_semilla(5));
        QSet<QString> numeros;
        QList<NumeroRepaso> dados;
        int pendientes_dados = 0;
        for (int i = 0; i < 10; ++i) {
            // Numbers come 40 seconds apart, so the tenth is given six minutes after the first,
            // still inside the quarter of an hour in which a missed skill stays due.
            const QDateTime momento = hoy.addSecs(40 * i);
            const Instante ahora = instante_de(momento);
            const bool habia_pendientes = p.cuantas_pendientes(ahora) > 0;
            const auto numero = ronda.siguiente_numero(ahora);
            QVERIFY(numero);
            // This must be asked before the answer is recorded below, because the answer changes
            // whether the skill is due.
            const bool era_pendiente = p.pendiente(numero->habilidad, ahora);
            // While any skill is due, the first seven numbers go to due skills.
            if (habia_pendientes && pendientes_dados < 7)
                QVERIFY2(era_pendiente, qPrintable(QString::number(i)));
            pendientes_dados += era_pendiente ? 1 : 0;
            QVERIFY(p.ordenes_practicados().contains(numero->habilidad.orden));
            QVERIFY(pertenece_al_orden(numero->habilidad.orden, numero->sorteo.cifras));
            QVERIFY2(!numeros.contains(numero->sorteo.cifras), qPrintable(numero->sorteo.cifras));
            numeros.insert(numero->sorteo.cifras);
            // The pupil misses the first number, by the mistake its skill names.
            const auto [resultado, tipo] = i == 0 ? fallo_de(numero->habilidad.dificultad)
                                                  : std::pair(ResultadoRespuesta::acierto, TipoError::Ninguno);
            // The answer reaches the planner before the next number is requested, so the round can
            // react to the first miss while it is still running.
            p.anotar_respuesta(numero->habilidad.orden, numero->sorteo.respuesta_esperada, resultado,
                               tipo, false, momento);
            dados.append(*numero);
        }
        QVERIFY(ronda.terminada());
        QVERIFY(!ronda.siguiente_numero(instante_de(hoy.addSecs(600))));

        // The skill missed first is exercised again later in the round.
        const Habilidad fallada = dados.first().habilidad;
        // The search starts at the second number and looks at what each number shows, not at the
        // skill it was picked for: a number chosen for another skill of the same order still
        // counts if its figures exercise the missed one.
        const bool vuelve = std::any_of(dados.begin() + 1, dados.end(), [&](const NumeroRepaso &n) {
            return n.habilidad.orden == fallada.orden
                   && muestra(fallada.dificultad, forma_de(n.habilidad.orden, n.sorteo.respuesta_esperada));
        });
        QVERIFY(vuelve);
        QVERIFY(p.pendiente(fallada, instante_de(hoy.addDays(1))));
    }

    // The memory rebuilt from the answers a real history file holds.
    void desde_el_historial()
    {
        // Declared before the history, so it is destroyed after it and the folder outlives the
        // object that uses the file in it.
        QTemporaryDir carpeta;
        Historial historial(carpeta.filePath(QStringLiteral("historial.sqlite")));
        QVERIFY(historial.disponible());
        const QString ana = QStringLiteral("ana@example.org");
        const QDateTime lunes(QDate(2026, 3, 9), QTime(17, 0));
        const auto guardar = [&](int minuto, int orden, const char *esperada, const char *escrita,
                                 ResultadoRespuesta resultado, const QString &alumno,
                                 bool sin_limite = false) {
            RespuestaGuardada r;
            r.alumno = alumno;
            r.momento = lunes.addSecs(60 * minuto);
            r.orden = orden;
            r.esperada = QString::fromLatin1(esperada);
            r.escrita = QString::fromLatin1(escrita);
            r.resultado = resultado;
            r.sin_limite = sin_limite;
            QVERIFY(historial.registrar(std::nullopt, r));
        };
        guardar(0, 9, "1000005", "100005", ResultadoRespuesta::error, ana); // zeros missing
        guardar(1, 5, "7,045", "7,045", ResultadoRespuesta::acierto, ana);
        guardar(2, 5, "7,12", "7,12", ResultadoRespuesta::acierto, ana);
        // Another pupil's answer in an order that ana does not use. If the replay mixed pupils,
        // order 12 would appear in the list checked below.
        guardar(3, 12, "1000000000000000", "", ResultadoRespuesta::tarde, QStringLiteral("otro@example.org"));
        guardar(4, 7, "12,5", "12,5", ResultadoRespuesta::acierto, ana, true); // no answer time

        PlanificadorRepaso p;
        // The stored record is filled in without a kind of error; the kind arrives with each
        // answer during the replay and goes straight to the planner.
        QVERIFY(historial.recorrer(ana, [&](const RespuestaGuardada &r, TipoError tipo) {
            p.anotar_respuesta(r.orden, r.esperada, r.resultado, tipo, r.sin_limite, r.momento);
            return true;
        }));
        QCOMPARE(p.ordenes_practicados(), (QList<int>{5, 7, 9}));
        // The repertoire holds all skills of each practised order, not just those the answers
        // touched.
        QCOMPARE(p.repertorio(),
                 habilidades_del_orden(5) + habilidades_del_orden(7) + habilidades_del_orden(9));
        // A number that waited for its answer did not practise answering in time.
        QVERIFY(p.estado({5, Dificultad::Tiempo}));
        QVERIFY(!p.estado({7, Dificultad::Tiempo}));
        QVERIFY(p.estado({7, Dificultad::SignoDecimal}));

        const Instante martes = instante_de(lunes.addDays(1));
        // The single miss, a number with zeros left out, weakens three skills at once. They are
        // compared as a set because their order among themselves does not matter.
        const QList<Habilidad> debiles = p.mas_debiles(martes, 3);
        QCOMPARE(QSet<Habilidad>(debiles.begin(), debiles.end()),
                 (QSet<Habilidad>{{9, Dificultad::Ceros}, {9, Dificultad::GruposCero},
                                  {9, Dificultad::UnAnteEscala}}));
        for (const Habilidad &h : debiles)
            QVERIFY(p.pendiente(h, martes));
        // Everything exercised once is due the next day; the shapes never shown are not.
        QCOMPARE(p.cuantas_pendientes(martes), 3 + 5 + 3);
    }
};

// This main creates no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestPlanificadorRepaso)
#include "tst_planificador_repaso.moc"
