/*
 * Drives the real main window through practice, play and stop without waiting for real time, using
 * a hand-set clock, manual timers and a scripted draw. For every test row init() builds a new
 * window and game; the test then fills m_numeros, calls the button slots, types into eProd and
 * often fires a timer by calling its slot. What can be observed (labels, timer states, list marks,
 * captured messages) is gathered into a QStringList and compared in one go. Numbers must be in
 * m_numeros before the call that draws, because the draw takes them from the front. Language,
 * locale, clock, message sink and timer factory are shared beyond a single window, so a test that
 * changes the first two relies on the next init() to put them back.
 */
#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/reloj.h"
#include "core/temporizador.h"
#include "game/tfjuego.h"
#include "quiz/sesion.h"
#include "numwords/numero_a_letras.h"
#include "shell/clave_usuario.h"
#include "shell/fnal.h"
#include "shell/moneda_giratoria.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QTest>

#include <memory>

using numwords::Idioma;

// Practice, play and stop through the real main window: the draw, the
// judgement of Enter, the timers, the statistics and the elapsed play time.
class TestSesionVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ronda_de_practica_data();
    void ronda_de_practica();
    void teclas_enter_data();
    void teclas_enter();
    void precision_y_barras_tras_tres_respuestas();
    void segundo_enter_no_retrasa_el_siguiente_numero();
    void juego_desde_el_inicio();
    void practica_durante_el_juego();
    void juego_durante_la_practica();
    void dos_practicas_seguidas();
    void terminar_sin_respuestas_data();
    void terminar_sin_respuestas();
    void terminar_guarda_y_sigue_data();
    void terminar_guarda_y_sigue();
    void enter_tras_terminar();
    void tiempo_de_juego_data();
    void tiempo_de_juego();

private:
    // Looks the label up by object name and uses it without a null check, so renaming a label in
    // the window makes the test crash here instead of failing a comparison.
    QString texto(const char *nombre) const
    {
        return m_fnal->findChild<QLabel *>(QLatin1String(nombre))->text();
    }
    QLineEdit *eProd() const { return m_fnal->findChild<QLineEdit *>(QStringLiteral("eProd")); }
    QListWidget *lista() const { return m_fnal->findChild<QListWidget *>(QStringLiteral("clbacertados")); }
    // Types the answer and presses Enter in the answer box.
    void responder(const QString &respuesta)
    {
        eProd()->setText(respuesta);
        QTest::keyClick(eProd(), Qt::Key_Return);
    }
    // One character per row of the answer list, top to bottom: X for a checked item and - for any
    // other state. Right, wrong, wrong reads "X--".
    QString marcas() const
    {
        QString m;
        for (int i = 0; i < lista()->count(); ++i)
            m += lista()->item(i)->checkState() == Qt::Checked ? u'X' : u'-';
        return m;
    }

    // These three are released by hand in cleanup(); the window holds a plain pointer to the game,
    // so the game has to outlive it.
    std::unique_ptr<TiempoManual> m_tiempo;
    std::unique_ptr<TFjuego> m_juego;
    std::unique_ptr<TFnal> m_fnal;
    // The numbers the draw takes, in order; once used up every count is the
    // smallest and every digit 1.
    QList<int> m_numeros;
    // Texts that would have been shown in message boxes, in the order they came; init() empties
    // it, so a test sees just its own.
    QStringList m_mensajes;
    // The time the installed clock returns. A test moves it by assignment, which is separate from
    // TiempoManual::avanzar(), the call the tests use to run the countdowns.
    QDateTime m_ahora;
    // Contact address from the settings, read once; the window appends it to marked list entries,
    // so the expected texts are built from it instead of a fixed address.
    QString m_contacto;
};

namespace {

// The engine replaces the figures with words in the same string, so a copy is handed over and then
// converted back. Expected texts come from the engine itself: these tests check which number is
// shown, not how it is spelled.
QString palabras(const QString &cifras, Idioma idioma)
{
    std::string texto = cifras.toStdString();
    if (idioma == Idioma::ES)
        numwords::numero_a_letras_es(texto);
    else
        numwords::numero_a_letras_en(texto);
    return QString::fromStdString(texto);
}

// Turns a timer into comparable text, "on 1000" with its interval in milliseconds or "off", so
// that running state and interval are checked together in one list entry.
QString estado(const Temporizador &temporizador)
{
    return temporizador.isActive() ? QStringLiteral("on %1").arg(temporizador.interval())
                                   : QStringLiteral("off");
}

// Sends a single press or release straight to the widget. QTest::keyClick sends the pair together,
// which could not express a release without its press or an auto-repeated key.
void tecla(QWidget *destino, QEvent::Type tipo, int codigo, bool repetida = false)
{
    QKeyEvent evento(tipo, codigo, Qt::NoModifier, QString(), repetida);
    QCoreApplication::sendEvent(destino, &evento);
}

} // namespace

// Runs once before the first test. The two hooks capture this object and read its members at call
// time, so they go on working when init() clears the messages or sets the time anew.
void TestSesionVentana::initTestCase()
{
    numwords::cargar_tablas();
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes << texto; });
    fijar_reloj([this] { return m_ahora; });
    m_contacto = Ajustes::cargar().correo_contacto;
}

// Qt Test calls this before each data row too, so no row inherits statistics, balance or list
// entries from the one before.
void TestSesionVentana::init()
{
    // The language is a global that some tests switch to English.
    numwords::idioma = Idioma::ES;
    // tiempo_de_juego() changes the default locale, and number texts such as "1.40" in other tests
    // count on the C locale's point.
    QLocale::setDefault(QLocale::c());
    m_ahora = QDateTime(QDate(2024, 5, 6), QTime(10, 0));
    m_mensajes.clear();
    m_numeros.clear();
    m_tiempo = std::make_unique<TiempoManual>(m_ahora);
    // Installed before the window is built, so that the timers of its session are the manual ones
    // that avanzar() moves.
    fijar_fabrica_temporizadores(m_tiempo->fabrica());
    m_fnal = std::make_unique<TFnal>();
    m_juego = std::make_unique<TFjuego>();
    m_fnal->fijar_juego(m_juego.get());
    // The draw is asked for a value up to `hasta`. With the list empty, 9 is taken to mean a digit
    // and gives 1, and any other limit gives 0; a four-figure number then comes out as 1111, the
    // answer several tests type.
    m_fnal->fijar_sorteo([this](int hasta) {
        if (m_numeros.isEmpty())
            return hasta == 9 ? 1 : 0;
        return m_numeros.takeFirst();
    });
}

// The order matters: the window goes before the game it points to, and the factory is cleared
// before the TiempoManual it came from is destroyed.
void TestSesionVentana::cleanup()
{
    m_fnal.reset();
    m_juego.reset();
    fijar_fabrica_temporizadores({});
    m_tiempo.reset();
}

// `numeros` holds the raw draws, `cifras` the number they should produce, always with a comma, and
// `ensena` the figures the correction message should show, empty when no message is expected.
void TestSesionVentana::ronda_de_practica_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<Idioma>("idioma");
    QTest::addColumn<QList<int>>("numeros");
    QTest::addColumn<QString>("cifras");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("agotado");
    QTest::addColumn<QString>("signo");
    QTest::addColumn<bool>("correcta");
    QTest::addColumn<QString>("ensena");

    // The leading 0 is not a digit but how many whole figures to add to the minimum: 0 keeps four,
    // and 1, 2, 3, 4 follow.
    const QList<int> n1234{0, 1, 2, 3, 4};
    const QList<int> n0045{0, 0, 0, 4, 5};
    // Here the first 1 asks for one whole figure more than the minimum, so 1 and 2 form the whole
    // part and 5 is the decimal: 12,5. With a first 0, as in {0, 0, 5}, there is a single whole
    // figure: 0,5.
    const QList<int> n12_5{1, 1, 2, 5};
    QTest::addRow("whole number, right") << 8 << Idioma::ES << n1234 << "1234" << "1234" << false << ":-)" << true << "";
    QTest::addRow("leading zeros drawn: words of 45, 45 is right")
        << 8 << Idioma::ES << n0045 << "0045" << "45" << false << ":-)" << true << "";
    QTest::addRow("leading zeros typed are wrong and 45 is taught")
        << 8 << Idioma::ES << n0045 << "0045" << "0045" << false << ":-(" << false << "45";
    QTest::addRow("decimal with spaces is right")
        << 7 << Idioma::ES << n12_5 << "12,5" << "1 2,5" << false << ":-)" << true << "";
    QTest::addRow("decimal with a trailing zero is wrong")
        << 7 << Idioma::ES << n12_5 << "12,5" << "12,50" << false << ":-(" << false << "12,5";
    QTest::addRow("below one the comma and 5 are right")
        << 7 << Idioma::ES << QList<int>{0, 0, 5} << "0,5" << ",5" << false << ":-)" << true << "";
    QTest::addRow("English point is right")
        << 7 << Idioma::EN << n12_5 << "12,5" << "12.5" << false << ":-)" << true << "";
    QTest::addRow("English comma is wrong and the point is taught")
        << 7 << Idioma::EN << n12_5 << "12,5" << "12,5" << false << ":-(" << false << "12.5";
    // Whole part: 0 extra figures, then 3. Decimals: 2 extra figures, so three are drawn, 0, 7 and
    // 0. They follow the order's fixed zeros, giving 3,000070, and the trailing zero is dropped
    // from what the pupil must type.
    QTest::addRow("micro 3,000070 is expected as 3,00007")
        << 4 << Idioma::ES << QList<int>{0, 3, 2, 0, 7, 0} << "3,00007" << "3,00007" << false << ":-)" << true
        << "";
    // The first three draws make 0,0, which is rejected; the next three make 0,3. The six values
    // show that a rejected draw uses up its numbers.
    QTest::addRow("an all-zero draw is drawn again")
        << 7 << Idioma::ES << QList<int>{0, 0, 0, 0, 0, 3} << "0,3" << ",3" << false << ":-)" << true << "";
    QTest::addRow("empty answer is wrong and teaches nothing")
        << 8 << Idioma::ES << n1234 << "1234" << "" << false << ":-(" << false << "";
    QTest::addRow("time-out without typing is wrong, the sign stays")
        << 8 << Idioma::ES << n1234 << "1234" << "" << true << "?" << false << "";
    // A time-out counts as wrong whatever is in the box. The typed text still decides whether a
    // correction is shown: with an empty box, as in the row above, there is none.
    QTest::addRow("time-out with the right figures typed still teaches")
        << 8 << Idioma::ES << n1234 << "1234" << "1234" << true << "?" << false << "1234";
}

// Plays one practice number from the draw to its judgement and checks the window's whole reaction
// at once.
void TestSesionVentana::ronda_de_practica()
{
    QFETCH(int, indice);
    QFETCH(Idioma, idioma);
    QFETCH(QList<int>, numeros);
    QFETCH(QString, cifras);
    QFETCH(QString, tecleado);
    QFETCH(bool, agotado);
    QFETCH(QString, signo);
    QFETCH(bool, correcta);
    QFETCH(QString, ensena);

    // Language, order of magnitude and draws all have to be set before the click, since
    // btPracticarClick() draws the number and writes its words at once.
    numwords::idioma = idioma;
    m_fnal->fijar_indice_cifras(indice);
    m_numeros = numeros;
    m_fnal->btPracticarClick();
    // Both are read before answering, because the judgement stops the answer timer and the final
    // comparison expects it "off".
    const QString dichas = texto("lf1");
    const QString al_sortear = estado(m_fnal->sesion().TRespuesta());
    // The time-out is produced by calling the timer's slot, with the text put in the box but no
    // Enter pressed.
    if (agotado) {
        eProd()->setText(tecleado);
        m_fnal->TRespuestaTimer();
    } else {
        responder(tecleado);
    }

    const QString leidas = palabras(cifras, idioma);
    // After the judgement the answer timer is off and the one-second delay to the next number is
    // running, for right and wrong alike. In practice the list entry has the arrows and the
    // contact in both cases, so only the check mark tells them apart; a 12,5 typed as 12,50 gives
    // the message "words=12,5".
    QCOMPARE(QStringList({dichas, al_sortear, texto("lresultado"), texto("lracertados"), texto("lrerrados"),
                          m_mensajes.join(u'|'), lista()->item(0)->text(), marcas(),
                          estado(m_fnal->sesion().TRespuesta()), estado(m_fnal->sesion().Tverificacion())}),
             QStringList({leidas,
                          QStringLiteral("on %1").arg(ordenes_magnitud[std::size_t(indice)].tiempo_respuesta_ms),
                          signo, correcta ? "1" : "0", correcta ? "0" : "1",
                          ensena.isEmpty() ? QString() : leidas + u'=' + ensena,
                          "--->" + leidas + u'=' + tecleado + "<---" + m_contacto, correcta ? "X" : "-", "off",
                          "on 1000"}));
}

void TestSesionVentana::teclas_enter_data()
{
    // P/R: Enter pressed/released; p/r the same marked as auto-repeat;
    // K/L: keypad Enter pressed/released; A/B: another key; F: eProd loses
    // the focus.
    QTest::addColumn<bool>("con_sesion");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<int>("juzgadas");

    QTest::addRow("before any session Enter does nothing") << false << "PR" << 0;
    QTest::addRow("press and release judge once") << true << "PR" << 1;
    QTest::addRow("keypad Enter judges") << true << "KL" << 1;
    // The auto-repeated releases in the middle must be ignored; just the last, real release
    // judges.
    QTest::addRow("held Enter judges once") << true << "PrprpR" << 1;
    QTest::addRow("a release whose press went elsewhere does not judge") << true << "R" << 0;
    QTest::addRow("the release after the box is closed does not judge again") << true << "PRR" << 1;
    QTest::addRow("a second Enter checks the number again") << true << "PRPR" << 2;
    // Losing the focus has to forget the press, or the release that arrives later would judge an
    // answer the pupil did not send.
    QTest::addRow("a press before the focus left does not count") << true << "PFR" << 0;
    QTest::addRow("another key does not judge") << true << "AB" << 0;
}

// Replays a string of key codes and counts judgements through two independent traces, the
// wrong-answer label and the number of messages.
void TestSesionVentana::teclas_enter()
{
    QFETCH(bool, con_sesion);
    QFETCH(QString, teclas);
    QFETCH(int, juzgadas);

    if (con_sesion)
        m_fnal->btPracticarClick();
    // With no scripted numbers the draw gives only ones, so 9 is always wrong and each judgement
    // adds one error and one message.
    eProd()->setText(QStringLiteral("9"));
    for (const QChar c : teclas) {
        switch (c.unicode()) {
        case u'P': tecla(eProd(), QEvent::KeyPress, Qt::Key_Return); break;
        case u'R': tecla(eProd(), QEvent::KeyRelease, Qt::Key_Return); break;
        case u'p': tecla(eProd(), QEvent::KeyPress, Qt::Key_Return, true); break;
        case u'r': tecla(eProd(), QEvent::KeyRelease, Qt::Key_Return, true); break;
        case u'K': tecla(eProd(), QEvent::KeyPress, Qt::Key_Enter); break;
        case u'L': tecla(eProd(), QEvent::KeyRelease, Qt::Key_Enter); break;
        case u'A': tecla(eProd(), QEvent::KeyPress, Qt::Key_A); break;
        case u'B': tecla(eProd(), QEvent::KeyRelease, Qt::Key_A); break;
        case u'F': {
            // A focus-out event is sent directly, so the case does not depend on whether the test
            // window really has the focus.
            QFocusEvent salida(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(eProd(), &salida);
            break;
        }
        }
    }
    // With no judgement the sign must be untouched: "?" once a number has been drawn, "-" before
    // any session.
    const QString sin_juicio = con_sesion ? QStringLiteral("?") : QStringLiteral("-");
    QCOMPARE(QStringList({texto("lrerrados"), QString::number(m_mensajes.size()), texto("lresultado")}),
             QStringList({QString::number(juzgadas), QString::number(juzgadas),
                          juzgadas > 0 ? QStringLiteral(":-(") : sin_juicio}));
}

// One right answer, one wrong and one time-out. The time-out counts as a wrong answer in the
// totals, the bars and the marks.
void TestSesionVentana::precision_y_barras_tras_tres_respuestas()
{
    m_numeros = {0, 1, 2, 3, 4};
    m_fnal->btPracticarClick();
    responder(QStringLiteral("1234"));
    // Calling the delay's slot draws the next number; m_numeros is used up by now, so it consists
    // of ones and "1" is wrong.
    m_fnal->TverificacionTimer();
    responder(QStringLiteral("1"));
    m_fnal->TverificacionTimer();
    m_fnal->TRespuestaTimer();

    auto *pba = m_fnal->findChild<QProgressBar *>(QStringLiteral("pba"));
    auto *pbe = m_fnal->findChild<QProgressBar *>(QStringLiteral("pbe"));
    // One right of three gives 33 percent, cut to a whole number. Both bars take the three answers
    // as their maximum, and the score stays 0 because practice earns nothing.
    QCOMPARE(QStringList({texto("lP"), texto("lPC"), texto("lPE"), texto("lrjugados"),
                          QStringLiteral("%1/%2").arg(pba->value()).arg(pba->maximum()),
                          QStringLiteral("%1/%2").arg(pbe->value()).arg(pbe->maximum()), marcas(),
                          texto("lpuntuacion")}),
             QStringList({"33", "1", "2", "3", "1/3", "2/3", "X--", "0"}));
}

void TestSesionVentana::segundo_enter_no_retrasa_el_siguiente_numero()
{
    // The delay keeps its phase when the same number is checked again or
    // times out meanwhile: 150 ms after the first Enter, 850 ms remain.
    m_numeros = {0, 1, 2, 3, 4};
    m_fnal->btPracticarClick();
    responder(QStringLiteral("1"));
    m_tiempo->avanzar(150);
    responder(QStringLiteral("1234"));
    // A third judgement of the same number, this time by time-out; it must add to the count of
    // answers yet leave the running delay alone.
    m_fnal->TRespuestaTimer();
    const int resta = m_fnal->sesion().Tverificacion().remainingTime();
    QCOMPARE(QStringList({texto("lrjugados"), estado(m_fnal->sesion().Tverificacion()),
                          resta == 850 ? "phase kept" : QStringLiteral("restarted, %1 ms left").arg(resta)}),
             QStringList({"3", "on 1000", "phase kept"}));
}

void TestSesionVentana::juego_desde_el_inicio()
{
    const TextosJuego &e = m_juego->motor().textos();
    // A choice different from what play will use, so that the 8 expected further down can only
    // have been set by the game.
    m_fnal->fijar_indice_cifras(3);
    m_fnal->btJugarClick();
    // Pressing play draws nothing yet: the answer timer is off and the one-second delay leads to
    // the first number. The panel's five texts are joined without separators, hence
    // "1000Empezando".
    QCOMPARE(QStringList({estado(m_fnal->sesion().TRespuesta()), estado(m_fnal->sesion().Tverificacion()), estado(m_fnal->sesion().tspan1()),
                          texto("lmodo"), texto("lbStatus"),
                          e.vm + e.lc + e.lt + e.lr + e.lstatus,
                          m_fnal->findChild<QLineEdit *>(QStringLiteral("edColegio"))->text(),
                          m_fnal->findChild<QLineEdit *>(QStringLiteral("EdRepresentante"))->text()}),
             QStringList({"off", "on 1000", "on 5000", "Juego", "Estamos Jugando!", "1000Empezando",
                          "Colegio Tesoria", Ajustes::cargar().correo_juego}));

    // The first number comes a second later at the economy's order of
    // magnitude (thousands), not the pupil's choice.
    m_numeros = {0, 1, 2, 3, 4};
    m_fnal->TverificacionTimer();
    QCOMPARE(QStringList({QString::number(m_fnal->indice_cifras()), estado(m_fnal->sesion().TRespuesta()),
                          estado(m_fnal->sesion().Tverificacion())}),
             QStringList({"8", "on 600000", "off"}));

    // A right answer earns 1 and moves the panel; the next number is a tenth.
    responder(QStringLiteral("1234"));
    QCOMPARE(QStringList({texto("lt"), texto("vm"), e.vm, texto("lstatus"), texto("lpuntuacion"),
                          lista()->item(0)->text(), marcas()}),
             QStringList({"1.00", "1", "1", "Quebrado", "1", palabras("1234", Idioma::ES) + "=1234", "X"}));

    // No extra whole figure, then 5 and 5: the number 5,5. The 5,50 typed below is equal in value
    // but wrong, as answers are compared as text.
    m_numeros = {0, 5, 5};
    m_fnal->TverificacionTimer();
    QCOMPARE(QStringList({QString::number(m_fnal->indice_cifras()), estado(m_fnal->sesion().TRespuesta())}),
             QStringList({"7", "on 30000"}));

    // A wrong one costs a fine of 1.4 coins and a step-back; the balance
    // goes negative and the thousands come back.
    responder(QStringLiteral("5,50"));
    m_fnal->TverificacionTimer();
    // The balance of 1.00 less the fine of 1.40 leaves -0.40. Unlike in practice, the right
    // answer's entry has no arrows, and the single message belongs to the wrong one.
    QCOMPARE(QStringList({texto("lpe1"), texto("lr"), texto("lt"), lista()->item(1)->text(), marcas(),
                          m_mensajes.join(u'|'), QString::number(m_fnal->indice_cifras())}),
             QStringList({"    1.40", "1", "-0.40",
                          "--->" + palabras("5,5", Idioma::ES) + "=5,50<---" + m_contacto, "X-",
                          palabras("5,5", Idioma::ES) + "=5,5", "8"}));
}

// Going from play to practice clears the statistics and the list and stops the play clock, but a
// countdown already running is not restarted.
void TestSesionVentana::practica_durante_el_juego()
{
    m_fnal->btJugarClick();
    m_fnal->TverificacionTimer();
    responder(QStringLiteral("1111"));
    m_fnal->TverificacionTimer();
    const QString numero_del_juego = texto("lf1");
    // Let the countdown of the play's number run a little.
    m_tiempo->avanzar(60);
    // The next number starts with 7 and goes on with ones, whereas the play's number had only
    // ones, so its words must differ if a new one was really drawn.
    m_numeros = {0, 7};

    m_fnal->btPracticarClick();
    // Of the countdown, 60 ms had passed before the click; a restarted timer would show its full
    // interval instead. The 5.00 is what one press of practice leaves in `le`;
    // dos_practicas_seguidas() finds 10.00 after two.
    QCOMPARE(QStringList({m_fnal->en_juego() ? "jugando" : "practica", texto("lmodo"), texto("lbStatus"),
                          texto("lf1") == numero_del_juego ? "same number" : "new number", texto("lresultado"),
                          texto("lrjugados"), QString::number(lista()->count()), texto("lP"),
                          estado(m_fnal->sesion().tspan1()), texto("ttr"),
                          m_fnal->sesion().TRespuesta().remainingTime() == m_fnal->sesion().TRespuesta().interval() - 60 ? "countdown goes on"
                                                                                         : "restarted",
                          m_juego->motor().textos().le}),
             QStringList({"practica", "Práctica", "Estamos practicando", "new number", "?", "0", "0", "100",
                          "off", "0", "countdown goes on", "    5.00"}));
}

// The opposite change keeps the answers: the practice answer is still counted and listed once play
// begins. The answer timer stays off until the delay draws the first number of the game.
void TestSesionVentana::juego_durante_la_practica()
{
    m_fnal->btPracticarClick();
    responder(QStringLiteral("1111"));
    m_fnal->btJugarClick();
    QCOMPARE(QStringList({m_fnal->en_juego() ? "jugando" : "practica", texto("lrjugados"),
                          QString::number(lista()->count()), estado(m_fnal->sesion().Tverificacion()),
                          estado(m_fnal->sesion().TRespuesta())}),
             QStringList({"jugando", "1", "1", "on 1000", "off"}));
}

// A second press of practice, even with an answer just judged, starts from zero with a new number,
// and the entries add up in the economy: 5 for each press, 10 in all.
void TestSesionVentana::dos_practicas_seguidas()
{
    m_numeros = {0, 1, 2, 3, 4};
    m_fnal->btPracticarClick();
    responder(QStringLiteral("1234"));
    m_numeros = {0, 5, 6, 7, 8};
    m_fnal->btPracticarClick();
    QCOMPARE(QStringList({texto("lf1"), texto("lrjugados"), QString::number(lista()->count()), texto("lP"),
                          m_juego->motor().textos().le, QString::number(m_juego->economia().entradas)}),
             QStringList({palabras("5678", Idioma::ES), "0", "0", "100", "   10.00", "10"}));
}

void TestSesionVentana::terminar_sin_respuestas_data()
{
    QTest::addColumn<Idioma>("idioma");
    QTest::addColumn<QString>("modo");
    QTest::addRow("Spanish") << Idioma::ES << "Descanso";
    QTest::addRow("English") << Idioma::EN << "Rest";
}

// Ending with no answers in the statistics stops all three timers and must neither write the
// user's file nor show a message.
void TestSesionVentana::terminar_sin_respuestas()
{
    QFETCH(Idioma, idioma);
    QFETCH(QString, modo);

    m_fnal->btJugarClick();
    m_fnal->TverificacionTimer();
    m_fnal->btPracticarClick();
    // Switched after the session has begun, so the mode label has to take its language at the
    // moment of stopping. The status text is expected in Spanish in both rows.
    numwords::idioma = idioma;
    m_fnal->btDescansarClick();
    const QString usuario = m_fnal->findChild<QLineEdit *>(QStringLiteral("edUsuario"))->text();
    QCOMPARE(QStringList({texto("lmodo"), texto("lbStatus"), estado(m_fnal->sesion().TRespuesta()),
                          estado(m_fnal->sesion().Tverificacion()), estado(m_fnal->sesion().tspan1()),
                          m_fnal->findChild<MonedaGiratoria *>(QStringLiteral("ga"))->activa() ? "ga on" : "ga off",
                          QString::number(m_juego->economia().escala_posicion), m_mensajes.join(u'|'),
                          QFile::exists(ruta_perfil_usuario(clave_usuario(usuario), usuario)) ? "saved"
                                                                                              : "not saved"}),
             QStringList({modo, "Descansando", "off", "off", "off", "ga on", "22680", "", "not saved"}));
}

void TestSesionVentana::terminar_guarda_y_sigue_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<bool>("guardado");
    QTest::addRow("the pupil's file is saved") << "ana.perez@example.org" << true;
    // The slash is what makes the address unusable as a file name.
    QTest::addRow("an address that cannot name a file is reported, the rest goes on")
        << "ana/perez@example.org" << false;
}

// One answer is given first, since a session without answers saves nothing. A failed save must be
// reported with the address in the text and still let the rest of the ending run, seen by the coin
// being active.
void TestSesionVentana::terminar_guarda_y_sigue()
{
    QFETCH(QString, usuario);
    QFETCH(bool, guardado);

    m_fnal->findChild<QLineEdit *>(QStringLiteral("edUsuario"))->setText(usuario);
    m_fnal->btPracticarClick();
    responder(QStringLiteral("1111"));
    m_fnal->btDescansarClick();
    // The report that follows may show its own message; the save's comes first.
    const QString archivo = guardado ? ruta_perfil_usuario(clave_usuario(usuario), usuario) : QString();
    // value(0) gives an empty string when there are no messages, so the saved row can pass through
    // the same check.
    QCOMPARE(QStringList({guardado ? (QFile::exists(archivo) ? "saved" : "not saved") : "no file",
                          m_mensajes.value(0).contains(usuario) ? "save error shown" : "no save error",
                          m_fnal->findChild<MonedaGiratoria *>(QStringLiteral("ga"))->activa() ? "ga on" : "ga off"}),
             QStringList({guardado ? "saved" : "no file", guardado ? "no save error" : "save error shown", "ga on"}));
    // A file left behind would make the next run find it and pass even if nothing had been saved.
    if (guardado)
        QFile::remove(archivo);
}

// Enter after stopping still judges the number on screen and starts the delay, but the economy
// must not move, because the game is over.
void TestSesionVentana::enter_tras_terminar()
{
    m_fnal->btJugarClick();
    m_numeros = {0, 1, 2, 3, 4};
    m_fnal->TverificacionTimer();
    m_fnal->btDescansarClick();
    const double ganadas = m_juego->economia().ganadas;
    responder(QStringLiteral("1234"));
    // Read before the next call, which draws a new number: that restarts the answer timer and puts
    // the sign back to "?".
    const QString tras_enter = estado(m_fnal->sesion().Tverificacion());
    m_fnal->TverificacionTimer();
    QCOMPARE(QStringList({texto("lresultado"), texto("lracertados"), tras_enter,
                          m_juego->economia().ganadas == ganadas ? "game untouched" : "game moved",
                          estado(m_fnal->sesion().TRespuesta())}),
             QStringList({"?", "1", "on 1000", "game untouched", "on 600000"}));
}

void TestSesionVentana::tiempo_de_juego_data()
{
    QTest::addColumn<QString>("idioma_regional");
    QTest::addColumn<QString>("primer_tic");
    QTest::addColumn<QString>("segundo_tic");
    QTest::addRow("decimal comma") << "es_ES" << "    0,07" << "    0,15";
    QTest::addRow("decimal point") << "en_US" << "    0.07" << "    0.15";
}

// Checks that play time counts from the first number, not from the button, and that it stands
// still after the stop.
void TestSesionVentana::tiempo_de_juego()
{
    QFETCH(QString, idioma_regional);
    QFETCH(QString, primer_tic);
    QFETCH(QString, segundo_tic);
    // Set when init() has already built the window, so the label has to use the default locale in
    // force at each tick.
    QLocale::setDefault(QLocale(idioma_regional));

    const QDateTime inicio = m_ahora;
    m_fnal->btPracticarClick();
    const QString tras_practica = estado(m_fnal->sesion().tspan1()) + u' ' + texto("ttr");
    m_fnal->btJugarClick();
    const QString tras_jugar = estado(m_fnal->sesion().tspan1());
    m_ahora = inicio.addSecs(1);
    // The first number comes at second 1 and starts the count. The tick at second 5 therefore
    // shows 4 s, 4/60 = 0.07 minutes, and the one at second 10 shows 9 s, 9/60 = 0.15; counting
    // from the button would give 0.08 and 0.17.
    m_fnal->TverificacionTimer();
    m_ahora = inicio.addSecs(5);
    m_fnal->tspan1Timer();
    const QString tic1 = texto("ttr");
    m_ahora = inicio.addSecs(10);
    m_fnal->tspan1Timer();
    const QString tic2 = texto("ttr");
    m_fnal->btDescansarClick();
    m_ahora = inicio.addSecs(15);
    // A late tick after the stop; the label must keep the 0.15 of the second tick.
    m_fnal->tspan1Timer();
    QCOMPARE(QStringList({tras_practica, tras_jugar, tic1, tic2, texto("ttr")}),
             QStringList({"off 0", "on 5000", primer_tic, segundo_tic, segundo_tic}));
}

// Widgets need an application object, which this macro creates before running the tests.
QTEST_MAIN(TestSesionVentana)
#include "test_sesion_ventana.moc"
