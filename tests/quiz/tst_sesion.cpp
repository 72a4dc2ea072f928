#include "core/reloj.h"
#include "core/temporizador.h"
#include "game/motor_juego.h"
#include "numwords/numero_a_letras.h"
#include "quiz/sesion.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using numwords::Idioma;

// A session driven as a sequence of events against the model alone, time moved
// by hand: each letter of a sequence is one event, and the state after it is
// written as one line.
class TstSesion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secuencias_data();
    void secuencias();
    void una_pausa_no_deja_agotar_el_tiempo_data();
    void una_pausa_no_deja_agotar_el_tiempo();
    void respuesta_juzgada_lleva_el_juicio();
    void tiempo_de_respuesta_por_orden();

private:
    // P practice, J play, D stop, B right answer (1111), M wrong answer (2),
    // V empty Enter, T the answer time runs out, digits: seconds of time moved.
    QString ejecutar(const QString &eventos);
    QString estado() const;

    std::unique_ptr<TiempoManual> m_tiempo;
    std::unique_ptr<MotorJuego> m_motor;
    std::unique_ptr<Sesion> m_sesion;
    QStringList m_ensenanzas;
};

namespace {

QString encendido(const Temporizador &t)
{
    return t.isActive() ? QString::number(t.interval()) : QStringLiteral("-");
}

} // namespace

void TstSesion::init()
{
    numwords::cargar_tablas();
    numwords::idioma = Idioma::ES;
    m_tiempo = std::make_unique<TiempoManual>(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
    fijar_fabrica_temporizadores(m_tiempo->fabrica());
    fijar_reloj([this] { return m_tiempo->ahora(); });
    m_motor = std::make_unique<MotorJuego>();
    m_sesion = std::make_unique<Sesion>();
    m_sesion->fijar_motor(m_motor.get());
    // Every number is 1111 at the thousands.
    m_sesion->fijar_sorteo([](int hasta) { return hasta == 9 ? 1 : 0; });
    m_sesion->fijar_indice_cifras(8);
    m_ensenanzas.clear();
    connect(m_sesion.get(), &Sesion::respuesta_juzgada, this, [this](const RespuestaJuzgada &r) {
        if (!r.ensenanza.isEmpty())
            m_ensenanzas << r.ensenanza;
    });
}

void TstSesion::cleanup()
{
    m_sesion.reset();
    m_motor.reset();
    fijar_fabrica_temporizadores({});
    fijar_reloj({});
    m_tiempo.reset();
}

QString TstSesion::ejecutar(const QString &eventos)
{
    for (const QChar c : eventos) {
        switch (c.unicode()) {
        case u'P': m_sesion->practicar(QStringLiteral("c@x")); break;
        case u'J': m_sesion->jugar(QStringLiteral("c@x")); break;
        case u'D': m_sesion->descansar(); break;
        case u'B': m_sesion->responder(QStringLiteral("1111")); break;
        case u'M': m_sesion->responder(QStringLiteral("2")); break;
        case u'V': m_sesion->responder(QString()); break;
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
    QTest::addRow("practice shows a number with its answer time")
        << "P" << "0/0/0 practice 600000 - - [] 100 0";
    QTest::addRow("right answer: the delay starts, the countdown stops")
        << "PB" << "1/0/1 practice - 1000 - [X] 100 0";
    QTest::addRow("wrong answer teaches") << "PM" << "0/1/1 practice - 1000 - [-] 0 1";
    QTest::addRow("an empty Enter is wrong and teaches nothing") << "PV" << "0/1/1 practice - 1000 - [-] 0 0";
    QTest::addRow("the next number comes a second later") << "PB1" << "1/0/1 practice 600000 - - [X] 100 0";
    QTest::addRow("late: the answer time runs out, the delay follows")
        << "PT" << "0/1/1 practice - 1000 - [-] 0 0";
    QTest::addRow("two Enters judge twice, one delay")
        << "PMB" << "1/1/2 practice - 1000 - [-X] 50 1";
    QTest::addRow("play waits a second for its first number")
        << "J" << "0/0/0 play - 1000 5000 [] 0 0";
    QTest::addRow("play's first number at the economy's thousands")
        << "J1" << "0/0/0 play 600000 - 5000 [] 0 0";
    QTest::addRow("practice during an answered play number: a fresh round and countdown")
        << "J1BP" << "0/0/0 practice 600000 - - [] 100 0";
    QTest::addRow("practice during a waiting play number: its countdown goes on")
        << "J1B19P" << "0/0/0 practice 30000 - - [] 100 0 21000";
    QTest::addRow("stop without answers stops every timer")
        << "PD" << "0/0/0 practice - - - [] 100 0";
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
    QCOMPARE(obtenido, estado);
}

void TstSesion::una_pausa_no_deja_agotar_el_tiempo_data()
{
    QTest::addColumn<bool>("en_pausa");
    QTest::addColumn<QString>("estado");
    QTest::addRow("a send spanning the answer time: nothing times out")
        << true << "0/0/0 practice - - - [] 100 0 | 60000 left | 0/1/1";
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
        std::unique_ptr<Sesion::Pausa> pausa;
        if (en_pausa)
            pausa = std::make_unique<Sesion::Pausa>(*m_sesion);
        // The send takes two minutes, longer than what remains.
        m_tiempo->avanzar(120000);
        durante = TstSesion::estado() + QStringLiteral(" | %1 left").arg(m_sesion->TRespuesta().remainingTime());
    }
    // After the pause the number has exactly the minute it had left.
    m_tiempo->avanzar(59999);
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
    m_sesion->fijar_sorteo([n = QList<int>{1, 1, 2, 5}](int hasta) mutable {
        return n.isEmpty() ? (hasta == 9 ? 1 : 0) : n.takeFirst();
    });
    QSignalSpy juicios(m_sesion.get(), &Sesion::respuesta_juzgada);
    m_sesion->practicar(QString());
    m_tiempo->avanzar(2500);
    m_sesion->responder(QStringLiteral("12,5"));
    const auto r = juicios.at(0).at(0).value<RespuestaJuzgada>();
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
        QCOMPARE(m_sesion->TRespuesta().interval(), tiempo_respuesta(indice));
        m_sesion->descansar();
    }
}

QTEST_MAIN(TstSesion)
#include "tst_sesion.moc"
