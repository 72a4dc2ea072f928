/*
 * Drives a quiz session through practice, play, pauses and stops, and checks its counters, timers,
 * list entries and game texts. Each test gets its own session and game engine, with timers and
 * clock taken from one hand-moved time source and digits from a replaceable draw, so nothing waits
 * or varies. Control enters through the session's public calls and through advancing the time,
 * which fires the countdown, the one-second delay and the play tick. Results are read back from
 * the session, from its signals and, during play, from the engine. The time source must be
 * installed before the session exists and removed after it.
 */
#include "core/reloj.h"
#include "core/temporizador.h"
#include "game/motor_juego.h"
#include "numwords/numero_a_letras.h"
#include "quiz/sesion.h"
#include "quiz/tiempo_respuesta.h"
#include "palabras_prueba.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using numwords::Idioma;

// Lets the pace travel through QVariant, as the columns of the data tables below need.
Q_DECLARE_METATYPE(TiempoParaResponder)

// A session driven as a sequence of events against the model alone, time moved
// by hand: each letter of a sequence is one event, and the state after it is
// written as one line.
class TstSesion : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and also around each data row, so
    // no counter or timer carries over from one row to the next.
    void init();
    void cleanup();
    void secuencias_data();
    void secuencias();
    void una_pausa_no_deja_agotar_el_tiempo_data();
    void una_pausa_no_deja_agotar_el_tiempo();
    void respuesta_juzgada_lleva_el_juicio();
    void tiempo_de_respuesta_por_orden();
    void ritmo_del_alumno_data();
    void ritmo_del_alumno();
    void ritmo_cambiado_vale_desde_el_siguiente_numero_data();
    void ritmo_cambiado_vale_desde_el_siguiente_numero();
    void ronda_de_practica_data();
    void ronda_de_practica();
    void precision_tras_tres_respuestas();
    void juego_desde_el_inicio();
    void practica_durante_el_juego();
    void dos_practicas_seguidas();
    void tiempo_de_juego_data();
    void tiempo_de_juego();
    void segundo_enter_no_retrasa_el_siguiente_numero();
    void enter_tras_terminar();

private:
    // P practice, J play, D stop, B right answer (1111), M wrong answer (2),
    // V empty Enter, T the answer time runs out, digits: seconds of time moved.
    QString ejecutar(const QString &eventos);
    // Shows timers by their full interval, not by the time left; tests that care about the
    // remainder read it separately.
    QString estado() const;

    // The session holds a plain pointer to the engine, and the timers come from the time source.
    // The order of declaration therefore matters, and cleanup takes the three down in reverse.
    std::unique_ptr<TiempoManual> m_tiempo;
    std::unique_ptr<MotorJuego> m_motor;
    std::unique_ptr<Sesion> m_sesion;
    // Collects the non-empty teaching texts of the judged answers. The state line shows only how
    // many there are.
    QStringList m_ensenanzas;
    // The numbers the draw of the sequence tests takes, in order; once used
    // up every count is the smallest and every digit 1.
    QList<int> m_numeros;
};

namespace {

// The designed answer time of an order of magnitude.
int diseno(int indice)
{
    // At the normal pace the orders tested have a limit, so the result is dereferenced directly.
    // The pace without a limit must not be asked for here.
    return *tiempo_respuesta_ms(indice, TiempoParaResponder::normal);
}

QString encendido(const Temporizador &t)
{
    // Gives the interval of a running timer and a dash for a stopped one. A countdown of 30000
    // therefore still reads 30000 when only 21 seconds are left.
    return t.isActive() ? QString::number(t.interval()) : QStringLiteral("-");
}

} // namespace

void TstSesion::init()
{
    numwords::cargar_tablas();
    // The language is a global that some tests switch to English, so it is set again for each
    // test.
    numwords::idioma = Idioma::ES;
    m_tiempo = std::make_unique<TiempoManual>(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
    // The factory and the clock have to be in place before the engine and the session are built,
    // so that the timers they create obey the manual time.
    fijar_fabrica_temporizadores(m_tiempo->fabrica());
    fijar_reloj([this] { return m_tiempo->ahora(); });
    m_motor = std::make_unique<MotorJuego>();
    m_sesion = std::make_unique<Sesion>();
    m_sesion->fijar_motor(m_motor.get());
    // Every number is 1111 at the thousands.
    m_sesion->fijar_sorteo([](int hasta) { return hasta == 9 ? 1 : 0; });
    // Order 8 has a designed answer time of 600000 ms, while orders 7 and 9 have 30000. That
    // difference is how the state lines reveal which order a number was drawn at.
    m_sesion->fijar_indice_cifras(8);
    m_ensenanzas.clear();
    m_numeros.clear();
    // The connection ends with the session that sends the signal, so rebuilding the session for
    // each test leaves no second listener behind.
    connect(m_sesion.get(), &Sesion::respuesta_juzgada, this, [this](const RespuestaJuzgada &r) {
        if (!r.ensenanza.isEmpty())
            m_ensenanzas << r.ensenanza;
    });
}

void TstSesion::cleanup()
{
    // The session goes first because it points to the engine. The factory and the clock are then
    // cleared while the time source still exists, since both depend on it.
    m_sesion.reset();
    m_motor.reset();
    fijar_fabrica_temporizadores({});
    fijar_reloj({});
    m_tiempo.reset();
}

QString TstSesion::ejecutar(const QString &eventos)
{
    // Each character is one event, so digits do not join into a number: "19" moves the time by one
    // second and then by nine, ten in all. A delay that ends after the first second has already
    // brought the next number when the other nine begin.
    for (const QChar c : eventos) {
        switch (c.unicode()) {
        case u'P': m_sesion->practicar(QStringLiteral("c@x")); break;
        case u'J': m_sesion->jugar(QStringLiteral("c@x")); break;
        case u'D': m_sesion->descansar(); break;
        case u'B': m_sesion->responder(QStringLiteral("1111")); break;
        case u'M': m_sesion->responder(QStringLiteral("2")); break;
        case u'V': m_sesion->responder(QString()); break;
        // Moves the time by exactly what the countdown has left, so the time-out fires but the
        // delay it starts has not advanced yet.
        case u'T': m_tiempo->avanzar(m_sesion->TRespuesta().remainingTime()); break;
        default: m_tiempo->avanzar(c.digitValue() * 1000); break;
        }
    }
    return estado();
}

// "aciertos/errados/jugados modo TRespuesta Tverificacion tspan1 marcas
// precision ensenanzas"
QString TstSesion::estado() const
{
    QString marcas;
    for (const EntradaLista &e : m_sesion->lista())
        marcas += e.marcada ? u'X' : u'-';
    // The arguments fill the lowest free placeholder in turn: three counters, the mode, then five
    // texts in one call, and the number of teachings last as %10. Spaces separate the fields and
    // no field contains one, which the tests that pick fields by position depend on.
    return QStringLiteral("%1/%2/%3 %4 %5 %6 %7 [%8] %9 %10")
        .arg(m_sesion->aciertos())
        .arg(m_sesion->errados())
        .arg(m_sesion->jugados())
        .arg(m_sesion->jugando() ? "play" : m_sesion->sesion_iniciada() ? "practice" : "none")
        .arg(encendido(m_sesion->TRespuesta()), encendido(m_sesion->Tverificacion()),
             encendido(m_sesion->tspan1()), marcas, m_sesion->texto_precision())
        .arg(m_ensenanzas.size());
}

void TstSesion::secuencias_data()
{
    QTest::addColumn<QString>("eventos");
    QTest::addColumn<QString>("estado");

    QTest::addRow("nothing started: Enter does nothing, the play tick runs")
        << "B" << "0/0/0 none - - 5000 [] 0 0";
    // Starting practice sets the precision to 100 before any answer, while a session with nothing
    // started shows 0.
    QTest::addRow("practice shows a number with its answer time")
        << "P" << "0/0/0 practice 600000 - - [] 100 0";
    // The answer time and the delay take turns: judging stops the first and starts the second, and
    // the end of the delay does the opposite.
    QTest::addRow("right answer: the delay starts, the countdown stops")
        << "PB" << "1/0/1 practice - 1000 - [X] 100 0";
    QTest::addRow("wrong answer teaches") << "PM" << "0/1/1 practice - 1000 - [-] 0 1";
    QTest::addRow("an empty Enter is wrong and teaches nothing") << "PV" << "0/1/1 practice - 1000 - [-] 0 0";
    QTest::addRow("the next number comes a second later") << "PB1" << "1/0/1 practice 600000 - - [X] 100 0";
    QTest::addRow("late: the answer time runs out, the delay follows")
        << "PT" << "0/1/1 practice - 1000 - [-] 0 0";
    // Both answers are counted against the same number, one wrong and one right, hence a precision
    // of 50.
    QTest::addRow("two Enters judge twice, one delay")
        << "PMB" << "1/1/2 practice - 1000 - [-X] 50 1";
    // Play does not draw at once: it starts the one-second delay, and its first number appears
    // when that runs out.
    QTest::addRow("play waits a second for its first number")
        << "J" << "0/0/0 play - 1000 5000 [] 0 0";
    QTest::addRow("play's first number at the economy's thousands")
        << "J1" << "0/0/0 play 600000 - 5000 [] 0 0";
    // The play number was already answered, so its countdown had stopped and practice starts a new
    // one at the full 600000.
    QTest::addRow("practice during an answered play number: a fresh round and countdown")
        << "J1BP" << "0/0/0 practice 600000 - - [] 100 0";
    // The answer to the first number brings a second one after a second, with 30000 ms. Nine more
    // seconds pass before practice begins, so 30000 - 9000 = 21000 remain in the ninth field. The
    // counters and the list are cleared all the same.
    QTest::addRow("practice during a waiting play number: its countdown goes on")
        << "J1B19P" << "0/0/0 practice 30000 - - [] 100 0 21000";
    // The opposite direction differs: entering play from practice keeps the score, whereas
    // entering practice from play clears it.
    QTest::addRow("play during practice keeps the counters and the list")
        << "PBJ" << "1/0/1 play - 1000 5000 [X] 100 0";
    QTest::addRow("stop without answers stops every timer")
        << "PD" << "0/0/0 practice - - - [] 100 0";
    // After a stop the mode reads practice even though play was running, because the session
    // remains started while it is no longer playing.
    QTest::addRow("stop with answers keeps the counters")
        << "J1B1MD" << "1/1/2 practice - - - [X-] 50 1";
    QTest::addRow("Enter after stop still judges, the game stays")
        << "J1DB" << "1/0/1 practice - 1000 - [X] 100 0";
}

void TstSesion::secuencias()
{
    QFETCH(QString, eventos);
    QFETCH(QString, estado);
    QString obtenido = ejecutar(eventos);
    // A ninth field, when written, is the time left of the number.
    if (estado.count(u' ') == 8)
        obtenido += u' ' + QString::number(m_sesion->TRespuesta().remainingTime());
    // Eight spaces mean nine fields, so only rows that write the remaining time have it compared.
    QCOMPARE(obtenido, estado);
}

void TstSesion::una_pausa_no_deja_agotar_el_tiempo_data()
{
    QTest::addColumn<bool>("en_pausa");
    QTest::addColumn<QString>("estado");
    // When the pause begins, 600000 - 540000 = 60000 ms are left. The countdown is stopped during
    // the pause but still reports that remainder, and the two minutes that pass do not touch it.
    QTest::addRow("a send spanning the answer time: nothing times out")
        << true << "0/0/0 practice - - - [] 100 0 | 60000 left | 0/1/1";
    // The number runs out after the first minute, the delay takes one second, and the next number
    // has then run for 59 seconds: 600000 - 59000 = 541000.
    QTest::addRow("without a pause the number times out")
        << false << "0/1/1 practice 600000 - - [-] 0 0 | 541000 left | 0/1/1";
}

void TstSesion::una_pausa_no_deja_agotar_el_tiempo()
{
    QFETCH(bool, en_pausa);
    QFETCH(QString, estado);

    ejecutar(QStringLiteral("P"));
    m_tiempo->avanzar(540000);
    QString durante;
    {
        // The pause lasts as long as this object. Holding it in a pointer lets the same block run
        // with or without it, and the end of the block resumes the countdown.
        std::unique_ptr<Sesion::Pausa> pausa;
        if (en_pausa)
            pausa = std::make_unique<Sesion::Pausa>(*m_sesion);
        // The send takes two minutes, longer than what remains.
        m_tiempo->avanzar(120000);
        // Taken before the block closes, so it describes the session while it is still paused.
        durante = TstSesion::estado() + QStringLiteral(" | %1 left").arg(m_sesion->TRespuesta().remainingTime());
    }
    // After the pause the number has exactly the minute it had left.
    m_tiempo->avanzar(59999);
    // Read one millisecond before the resumed minute ends. Together with the final count it pins
    // the time-out to exactly that moment, not merely to some point before the end.
    const int antes = m_sesion->errados();
    m_tiempo->avanzar(1);
    QCOMPARE(durante + QStringLiteral(" | %1/%2/%3").arg(m_sesion->aciertos()).arg(m_sesion->errados()).arg(m_sesion->jugados()),
             estado);
    if (en_pausa)
        QCOMPARE(antes, 0);
}

void TstSesion::respuesta_juzgada_lleva_el_juicio()
{
    numwords::idioma = Idioma::EN;
    m_sesion->fijar_indice_cifras(7);
    // The capture owns its list and is mutable, so each draw consumes one value. The leading 1
    // asks for two whole digits and the rest are the digits themselves, giving 12.5; once the list
    // is empty the usual smallest draw takes over.
    m_sesion->fijar_sorteo([n = QList<int>{1, 1, 2, 5}](int hasta) mutable {
        return n.isEmpty() ? (hasta == 9 ? 1 : 0) : n.takeFirst();
    });
    QSignalSpy juicios(m_sesion.get(), &Sesion::respuesta_juzgada);
    m_sesion->practicar(QString());
    m_tiempo->avanzar(2500);
    // The comma is the point of the test: the digits are right, but in English the expected answer
    // is 12.5, so the result is an error and the point is taught.
    m_sesion->responder(QStringLiteral("12,5"));
    const auto r = juicios.at(0).at(0).value<RespuestaJuzgada>();
    // Putting the fields in one list checks the whole judgement at once, including the 2500 ms of
    // waiting, which arrive as 2.5 seconds.
    QCOMPARE(QStringList({QString::number(r.indice_cifras), r.palabras, r.esperada, r.escrita,
                          QString::number(int(r.resultado)), QString::number(r.segundos),
                          r.jugando ? "play" : "practice", QString::number(int(r.idioma)), r.ensenanza}),
             QStringList({"7", m_sesion->palabras(), "12.5", "12,5", QString::number(int(ResultadoRespuesta::error)),
                          "2.5", "practice", QString::number(int(Idioma::EN)), m_sesion->palabras() + "=12.5"}));
}

void TstSesion::tiempo_de_respuesta_por_orden()
{
    // The number's countdown is the one of its order of magnitude.
    for (int indice = 0; indice < int(ordenes_magnitud.size()); ++indice) {
        m_sesion->fijar_indice_cifras(indice);
        m_sesion->practicar(QString());
        QCOMPARE(m_sesion->TRespuesta().interval(), diseno(indice));
        // Starting over a waiting number can leave its countdown running, as the J1B19P row shows.
        // Stopping between orders makes each one start its own.
        m_sesion->descansar();
    }
}

void TstSesion::ritmo_del_alumno_data()
{
    QTest::addColumn<bool>("juego");
    QTest::addColumn<TiempoParaResponder>("ritmo");
    // The countdown of mega's number (30 s designed), or "-" for none.
    QTest::addColumn<QString>("cuenta");
    using T = TiempoParaResponder;
    // Crosses both modes with the five paces, ten rows in all. The pace multiplies the designed
    // time, for example 30000 x 1.5 = 45000.
    for (const bool juego : {false, true}) {
        const char *modo = juego ? "play" : "practice";
        QTest::addRow("%s normal: 30 s", modo) << juego << T::normal << "30000";
        QTest::addRow("%s x1.5: 45 s", modo) << juego << T::x1_5 << "45000";
        QTest::addRow("%s x2: 60 s", modo) << juego << T::x2 << "60000";
        QTest::addRow("%s x3: 90 s", modo) << juego << T::x3 << "90000";
        QTest::addRow("%s no limit: no countdown", modo) << juego << T::sin_limite << "-";
    }
}

// The number's countdown is its order's time under the pupil's pace: one
// millisecond before it ends the answer still counts, at its end the number
// is late; without a limit it waits a whole day and then takes its answer,
// judged as given with no answer time.
void TstSesion::ritmo_del_alumno()
{
    QFETCH(bool, juego);
    QFETCH(TiempoParaResponder, ritmo);
    QFETCH(QString, cuenta);
    QSignalSpy juicios(m_sesion.get(), &Sesion::respuesta_juzgada);
    // The pace is fixed before the number is drawn, since a change applies only from the next
    // number on.
    m_sesion->fijar_ritmo(ritmo);
    m_sesion->fijar_indice_cifras(9);
    if (juego) {
        m_sesion->jugar(QString());
        // In play the economy decides the order, not the index chosen above. The level is set in
        // the second between starting play and its first number, in time for the draw to see it.
        m_motor->economia().nivel_magnitud = 9;
        m_tiempo->avanzar(1000);
    } else {
        m_sesion->practicar(QString());
    }
    QCOMPARE(encendido(m_sesion->TRespuesta()), cuenta);
    // Without a limit the test waits a whole day instead, 86400000 ms, which still fits in an int.
    const int espera = cuenta == QLatin1String("-") ? 24 * 3600 * 1000 : cuenta.toInt();
    m_tiempo->avanzar(espera - 1);
    const int antes = m_sesion->errados();
    m_tiempo->avanzar(1);
    // The count before and after the last millisecond shows that a limited number runs out exactly
    // at its end, and that an unlimited one does not run out at all.
    QCOMPARE(QList<int>({antes, m_sesion->errados()}),
             QList<int>({0, cuenta == QLatin1String("-") ? 0 : 1}));
    if (cuenta == QLatin1String("-")) {
        m_sesion->responder(m_sesion->respuesta_esperada());
        QCOMPARE(m_sesion->aciertos(), 1);
    }
    // One judgement in each case: the time-out for a limited number, the given answer for an
    // unlimited one.
    QCOMPARE(juicios.size(), 1);
    QCOMPARE(juicios.at(0).at(0).value<RespuestaJuzgada>().sin_limite, cuenta == QLatin1String("-"));
}

void TstSesion::ritmo_cambiado_vale_desde_el_siguiente_numero_data()
{
    QTest::addColumn<TiempoParaResponder>("ritmo");
    QTest::addColumn<QString>("siguiente");
    QTest::addRow("to x3") << TiempoParaResponder::x3 << "90000";
    QTest::addRow("to no limit") << TiempoParaResponder::sin_limite << "-";
}

// A pace chosen while a number waits leaves that number's countdown alone.
void TstSesion::ritmo_cambiado_vale_desde_el_siguiente_numero()
{
    QFETCH(TiempoParaResponder, ritmo);
    QFETCH(QString, siguiente);
    m_sesion->fijar_indice_cifras(9);
    m_sesion->practicar(QString());
    m_tiempo->avanzar(10000);
    m_sesion->fijar_ritmo(ritmo);
    // Read after the change of pace, so it proves that the waiting number keeps both its 30000 ms
    // interval and its 20000 ms remainder.
    const QString actual = QStringLiteral("%1 left %2").arg(encendido(m_sesion->TRespuesta())).arg(m_sesion->TRespuesta().remainingTime());
    m_tiempo->avanzar(20000);
    const int tarde = m_sesion->errados();
    m_tiempo->avanzar(1000);
    // The old number still runs out after its original 30 seconds. One second later the next
    // number arrives with the new pace: 30000 x 3 = 90000, or no countdown.
    QCOMPARE(QStringList({actual, QString::number(tarde), encendido(m_sesion->TRespuesta())}),
             QStringList({QStringLiteral("30000 left 20000"), QStringLiteral("1"), siguiente}));
}

void TstSesion::ronda_de_practica_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<Idioma>("idioma");
    // The values the draw hands out in order. At order 7 the first is the count of whole digits
    // less one, so {1, 1, 2, 5} reads 12,5 and {0, 0, 5} reads 0,5.
    QTest::addColumn<QList<int>>("numeros");
    // The drawn figures are written with a comma in both languages and keep their leading zeros;
    // they serve to work out the expected words.
    QTest::addColumn<QString>("cifras");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("agotado");
    QTest::addColumn<bool>("correcta");
    QTest::addColumn<QString>("ensena");

    const QList<int> n1234{0, 1, 2, 3, 4};
    const QList<int> n0045{0, 0, 0, 4, 5};
    const QList<int> n12_5{1, 1, 2, 5};
    QTest::addRow("whole number, right") << 8 << Idioma::ES << n1234 << "1234" << "1234" << false << true << "";
    // The draw may start with zeros, but the words and the expected answer drop them: 0045 is read
    // as 45. The next row shows that typing the zeros is judged wrong.
    QTest::addRow("leading zeros drawn: words of 45, 45 is right")
        << 8 << Idioma::ES << n0045 << "0045" << "45" << false << true << "";
    QTest::addRow("leading zeros typed are wrong and 45 is taught")
        << 8 << Idioma::ES << n0045 << "0045" << "0045" << false << false << "45";
    QTest::addRow("decimal with spaces is right") << 7 << Idioma::ES << n12_5 << "12,5" << "1 2,5" << false << true << "";
    QTest::addRow("decimal with a trailing zero is wrong")
        << 7 << Idioma::ES << n12_5 << "12,5" << "12,50" << false << false << "12,5";
    QTest::addRow("below one the comma and 5 are right")
        << 7 << Idioma::ES << QList<int>{0, 0, 5} << "0,5" << ",5" << false << true << "";
    QTest::addRow("below one a zero before the comma is right and teaches nothing")
        << 7 << Idioma::ES << QList<int>{0, 0, 5} << "0,5" << "0,5" << false << true << "";
    QTest::addRow("below one a zero before the English point is right")
        << 5 << Idioma::EN << QList<int>{0, 0, 6, 3, 9} << "0,639" << "0.639" << false << true << "";
    QTest::addRow("English point is right") << 7 << Idioma::EN << n12_5 << "12,5" << "12.5" << false << true << "";
    QTest::addRow("English comma is wrong and the point is taught")
        << 7 << Idioma::EN << n12_5 << "12,5" << "12,5" << false << false << "12.5";
    // The last decimal drawn is a zero, which the expected answer leaves out.
    QTest::addRow("micro 3,000070 is expected as 3,00007")
        << 4 << Idioma::ES << QList<int>{0, 3, 2, 0, 7, 0} << "3,00007" << "3,00007" << false << true << "";
    // The first three values make 0,0, which is rejected, and the next three make 0,3. The draw
    // has to go on consuming the same list for this to work.
    QTest::addRow("an all-zero draw is drawn again")
        << 7 << Idioma::ES << QList<int>{0, 0, 0, 0, 0, 3} << "0,3" << ",3" << false << true << "";
    QTest::addRow("empty answer is wrong and teaches nothing")
        << 8 << Idioma::ES << n1234 << "1234" << "" << false << false << "";
    QTest::addRow("time-out without typing is wrong") << 8 << Idioma::ES << n1234 << "1234" << "" << true << false << "";
    // Running out of time counts as wrong even when the typed figures match, and unlike the empty
    // time-out above it still teaches the answer.
    QTest::addRow("time-out with the right figures typed still teaches")
        << 8 << Idioma::ES << n1234 << "1234" << "1234" << true << false << "1234";
}

void TstSesion::ronda_de_practica()
{
    QFETCH(int, indice);
    QFETCH(Idioma, idioma);
    QFETCH(QList<int>, numeros);
    QFETCH(QString, cifras);
    QFETCH(QString, tecleado);
    QFETCH(bool, agotado);
    QFETCH(bool, correcta);
    QFETCH(QString, ensena);

    numwords::idioma = idioma;
    m_numeros = numeros;
    m_sesion->fijar_sorteo([this](int hasta) { return m_numeros.isEmpty() ? (hasta == 9 ? 1 : 0) : m_numeros.takeFirst(); });
    m_sesion->fijar_indice_cifras(indice);
    QSignalSpy juicios(m_sesion.get(), &Sesion::respuesta_juzgada);
    m_sesion->practicar(QStringLiteral("contacto@x"));
    const QString dichas = m_sesion->palabras();
    // Captured before answering, because judging stops the countdown.
    const QString al_sortear = encendido(m_sesion->TRespuesta());
    if (agotado) {
        // On a time-out nobody presses Enter, so the text typed so far must be handed to the
        // session beforehand for it to reach the list.
        m_sesion->fijar_tecleado(tecleado);
        m_tiempo->avanzar(m_sesion->TRespuesta().remainingTime());
    } else {
        m_sesion->responder(tecleado);
    }

    const QString leidas = palabras(cifras, idioma);
    const auto juicio = juicios.at(0).at(0).value<RespuestaJuzgada>();
    const ResultadoRespuesta resultado =
        agotado ? ResultadoRespuesta::tarde : correcta ? ResultadoRespuesta::acierto : ResultadoRespuesta::error;
    // The list entry has the arrows and the contact around it for right and wrong answers alike in
    // practice, and it shows what was typed, not what was expected. The last two fields confirm
    // that the countdown has stopped and the delay runs.
    QCOMPARE(QStringList({dichas, al_sortear, QString::number(int(juicio.resultado)),
                          QString::number(m_sesion->aciertos()), QString::number(m_sesion->errados()),
                          m_ensenanzas.join(u'|'), m_sesion->lista().at(0).texto,
                          m_sesion->lista().at(0).marcada ? "X" : "-", encendido(m_sesion->TRespuesta()),
                          encendido(m_sesion->Tverificacion())}),
             QStringList({leidas, QString::number(diseno(indice)), QString::number(int(resultado)),
                          correcta ? "1" : "0", correcta ? "0" : "1",
                          ensena.isEmpty() ? QString() : leidas + u'=' + ensena,
                          "--->" + leidas + u'=' + tecleado + "<---contacto@x", correcta ? "X" : "-", "-",
                          "1000"}));
}

void TstSesion::precision_tras_tres_respuestas()
{
    m_numeros = {0, 1, 2, 3, 4};
    m_sesion->fijar_sorteo([this](int hasta) { return m_numeros.isEmpty() ? (hasta == 9 ? 1 : 0) : m_numeros.takeFirst(); });
    m_sesion->practicar(QString());
    m_sesion->responder(QStringLiteral("1234"));
    // Draws the next number directly instead of letting the delay pass. The scripted list is used
    // up by then, so this number is 1111 and the answer 1 is wrong.
    m_sesion->nuevo_numero();
    m_sesion->responder(QStringLiteral("1"));
    m_sesion->nuevo_numero();
    m_sesion->agotar_tiempo();
    const ResumenSesion r = m_sesion->resumen();
    // One right out of three gives 33, without decimals. Field 5 of the state line, counted from
    // zero, is the row of marks. Practice leaves the score at 0.
    QCOMPARE(QStringList({r.precision, QString::number(r.aciertos), QString::number(r.errados),
                          QString::number(r.jugados), estado().section(u' ', 5, 5), r.puntuacion}),
             QStringList({"33", "1", "2", "3", "[X--]", "0"}));
}

void TstSesion::juego_desde_el_inicio()
{
    m_sesion->fijar_indice_cifras(3);
    m_sesion->jugar(QStringLiteral("contacto@x"));
    // A reference to the engine's own texts, so later reads through it show the values of that
    // moment, not those at the start.
    const TextosJuego &e = m_motor->textos();
    QCOMPARE(QStringList({estado(), e.vm + e.lc + e.lt + e.lr + e.lstatus}),
             QStringList({"0/0/0 play - 1000 5000 [] 0 0", "1000Empezando"}));

    // The first number comes a second later at the economy's order of
    // magnitude (thousands), not the pupil's choice.
    m_numeros = {0, 1, 2, 3, 4};
    m_sesion->fijar_sorteo([this](int hasta) { return m_numeros.isEmpty() ? (hasta == 9 ? 1 : 0) : m_numeros.takeFirst(); });
    QSignalSpy numeros(m_sesion.get(), &Sesion::numero_nuevo);
    m_tiempo->avanzar(1000);
    QCOMPARE(QStringList({QString::number(numeros.at(0).at(0).toInt()), encendido(m_sesion->TRespuesta()),
                          encendido(m_sesion->Tverificacion())}),
             QStringList({"8", "600000", "-"}));

    // A right answer earns 1 and moves the game; the next number is a tenth.
    QSignalSpy panel(m_sesion.get(), &Sesion::panel_cambiado);
    m_sesion->responder(QStringLiteral("1234"));
    // The signal carries the texts of the panel after the first answer; the comparison below also
    // checks that the engine itself shows the same value.
    const auto textos = panel.at(0).at(0).value<TextosJuego>();
    QCOMPARE(QStringList({textos.lt, textos.vm, e.vm, textos.lstatus, m_sesion->texto_puntuacion(),
                          m_sesion->lista().at(0).texto, estado().section(u' ', 5, 5)}),
             QStringList({"1.00", "1", "1", "Quebrado", "1", palabras("1234", Idioma::ES) + "=1234", "[X]"}));

    // At order 7 this draws 5,5, with one whole digit, so the 5,50 typed next is wrong only
    // because of its trailing zero.
    m_numeros = {0, 5, 5};
    m_tiempo->avanzar(1000);
    QCOMPARE(QStringList({QString::number(m_sesion->indice_cifras()), encendido(m_sesion->TRespuesta())}),
             QStringList({"7", "30000"}));

    // A wrong one costs a fine of 1.4 coins and a step-back; the balance
    // goes negative and the thousands come back.
    m_sesion->responder(QStringLiteral("5,50"));
    m_tiempo->avanzar(1000);
    // The second panel change belongs to the wrong answer. The balance went from 1.00 to 1.00 -
    // 1.40 = -0.40.
    const auto tras_fallo = panel.at(1).at(0).value<TextosJuego>();
    // In play only the wrong answer gets the arrows and the contact; the right one above was
    // listed without them. The order read last is that of the number drawn after the delay.
    QCOMPARE(QStringList({tras_fallo.lpe, tras_fallo.lr, tras_fallo.lt, m_sesion->lista().at(1).texto,
                          estado().section(u' ', 5, 5), m_ensenanzas.join(u'|'),
                          QString::number(m_sesion->indice_cifras())}),
             QStringList({"    1.40", "1", "-0.40", "--->" + palabras("5,5", Idioma::ES) + "=5,50<---contacto@x", "[X-]",
                          palabras("5,5", Idioma::ES) + "=5,5", "8"}));
}

void TstSesion::practica_durante_el_juego()
{
    m_sesion->jugar(QString());
    m_tiempo->avanzar(1000);
    m_sesion->responder(QStringLiteral("1111"));
    m_tiempo->avanzar(1000);
    const QString numero_del_juego = m_sesion->palabras();
    // The countdown of the play's number runs a little.
    m_tiempo->avanzar(60);
    // A first digit of 7 cannot occur in the default draw, so the words must change if practice
    // really draws a new number.
    m_numeros = {0, 7};
    m_sesion->fijar_sorteo([this](int hasta) { return m_numeros.isEmpty() ? (hasta == 9 ? 1 : 0) : m_numeros.takeFirst(); });

    m_sesion->practicar(QString());
    const Temporizador &t = m_sesion->TRespuesta();
    // The number is replaced but the countdown is not: it keeps the 30000 ms of the play number,
    // less the 60 ms already gone.
    QCOMPARE(QStringList({estado(), m_sesion->palabras() == numero_del_juego ? "same number" : "new number",
                          m_sesion->texto_tiempo(),
                          t.remainingTime() == t.interval() - 60 ? "countdown goes on" : "restarted", m_motor->textos().le}),
             QStringList({"0/0/0 practice 30000 - - [] 100 0", "new number", "0", "countdown goes on", "    5.00"}));
}

void TstSesion::dos_practicas_seguidas()
{
    m_numeros = {0, 1, 2, 3, 4};
    m_sesion->fijar_sorteo([this](int hasta) { return m_numeros.isEmpty() ? (hasta == 9 ? 1 : 0) : m_numeros.takeFirst(); });
    m_sesion->practicar(QString());
    m_sesion->responder(QStringLiteral("1234"));
    // Replaces the list before the second start, so the new number is known to be 5678. The first
    // was answered, which stopped its countdown, and the second therefore gets the full 600000.
    m_numeros = {0, 5, 6, 7, 8};
    m_sesion->practicar(QString());
    // The counters and the list start afresh with each practice, but the engine's entries add up:
    // 10 after two practices, against 5.00 after the single one in the test before.
    QCOMPARE(QStringList({m_sesion->palabras(), estado(), m_motor->textos().le,
                          QString::number(m_motor->economia().entradas)}),
             QStringList({palabras("5678", Idioma::ES), "0/0/0 practice 600000 - - [] 100 0", "   10.00", "10"}));
}

void TstSesion::tiempo_de_juego_data()
{
    QTest::addColumn<QString>("idioma_regional");
    QTest::addColumn<QString>("primer_tic");
    QTest::addColumn<QString>("segundo_tic");
    // Play time is shown in minutes. The first number, one second in, sets the mark again, so the
    // first tick counts 4 seconds, 4 / 60 = 0.07, and the second brings it to 9 / 60 = 0.15.
    QTest::addRow("decimal comma") << "es_ES" << "    0,07" << "    0,15";
    QTest::addRow("decimal point") << "en_US" << "    0.07" << "    0.15";
}

void TstSesion::tiempo_de_juego()
{
    QFETCH(QString, idioma_regional);
    QFETCH(QString, primer_tic);
    QFETCH(QString, segundo_tic);
    QLocale::setDefault(QLocale(idioma_regional));

    // The play clock ticks every five seconds while playing only; the first
    // number, a second in, sets the mark again.
    m_sesion->practicar(QString());
    // Practice alone neither runs the play clock nor changes its text.
    const QString tras_practica = encendido(m_sesion->tspan1()) + u' ' + m_sesion->texto_tiempo();
    m_sesion->jugar(QString());
    const QString tras_jugar = encendido(m_sesion->tspan1());
    m_tiempo->avanzar(5000);
    const QString tic1 = m_sesion->texto_tiempo();
    m_tiempo->avanzar(5000);
    const QString tic2 = m_sesion->texto_tiempo();
    m_sesion->descansar();
    m_tiempo->avanzar(5000);
    // The default locale is global to the process. It is reset before the comparison because a
    // failing QCOMPARE leaves the function at once.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(QStringList({tras_practica, tras_jugar, tic1, tic2, m_sesion->texto_tiempo()}),
             QStringList({"- 0", "5000", primer_tic, segundo_tic, segundo_tic}));
}

void TstSesion::segundo_enter_no_retrasa_el_siguiente_numero()
{
    // The delay keeps its phase when the same number is checked again or
    // times out meanwhile: 150 ms after the first Enter, 850 ms remain.
    m_sesion->practicar(QString());
    // The first Enter starts the delay. The second Enter and the time-out are both judged, three
    // answers in all, but neither restarts the delay, so 1000 - 150 = 850 ms remain.
    m_sesion->responder(QStringLiteral("1"));
    m_tiempo->avanzar(150);
    m_sesion->responder(QStringLiteral("1111"));
    m_sesion->agotar_tiempo();
    QCOMPARE(QStringList({QString::number(m_sesion->jugados()), encendido(m_sesion->Tverificacion()),
                          QString::number(m_sesion->Tverificacion().remainingTime())}),
             QStringList({"3", "1000", "850"}));
}

void TstSesion::enter_tras_terminar()
{
    // After Stop an Enter is still judged and the next number still comes,
    // but the game is left alone.
    m_sesion->jugar(QString());
    m_tiempo->avanzar(1000);
    m_sesion->descansar();
    // Noted after the stop, so anything that stopping itself might change is not mistaken for an
    // effect of the answer.
    const double ganadas = m_motor->economia().ganadas;
    m_sesion->responder(QStringLiteral("1111"));
    const QString tras_enter = encendido(m_sesion->Tverificacion());
    // Created after the answer, so it counts only the number that arrives when the delay ends.
    QSignalSpy numeros(m_sesion.get(), &Sesion::numero_nuevo);
    m_tiempo->avanzar(1000);
    QCOMPARE(QStringList({QString::number(m_sesion->aciertos()), tras_enter,
                          m_motor->economia().ganadas == ganadas ? "game untouched" : "game moved",
                          QString::number(numeros.size()), encendido(m_sesion->TRespuesta())}),
             QStringList({"1", "1000", "game untouched", "1", "600000"}));
}

// Unlike the guiless variant, this main picks the application class according to the Qt modules
// the test is built with.
QTEST_MAIN(TstSesion)
#include "tst_sesion.moc"
