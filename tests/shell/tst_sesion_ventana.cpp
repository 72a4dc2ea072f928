/*
 * Drives the main window through keys, buttons and timer handlers, and compares the labels, list,
 * bars, timers and message boxes that change. Many checks join several of these into one list, so
 * a single failure shows the whole state. The clock stands still at 10:00, and the tests mostly
 * call the timer handlers themselves instead of letting time pass. Numbers come from a queue that
 * a test fills before the draw. Windows, timers and queue are new for each test, but settings and
 * saved files carry over.
 */
#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/reloj.h"
#include "core/temporizador.h"
#include "game/tfjuego.h"
#include "quiz/sesion.h"
#include "numwords/numero_a_letras.h"
#include "shell/archivo_perfil.h"
#include "shell/clave_usuario.h"
#include "shell/fnal.h"
#include "shell/moneda_giratoria.h"
#include "../quiz/palabras_prueba.h"

#include <QAbstractButton>
#include <QDir>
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

// The wiring only the main window has: the Enter press and release rule, the
// teaching message box, the focus, and the labels, list and bars that show
// what the session signals. The round itself is tested on the model alone.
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
    void juego_desde_el_inicio();
    void practica_durante_el_juego();
    void practicar_y_jugar_llevan_el_foco_a_la_respuesta();
    void terminar_sin_respuestas_data();
    void terminar_sin_respuestas();
    void terminar_guarda_y_sigue_data();
    void terminar_guarda_y_sigue();
    void terminar_sin_nada_configurado_data();
    void terminar_sin_nada_configurado();
    void contadores_de_cinco_cifras();

private:
    // There is no null check, so the name must belong to an existing QLabel of the main window.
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
    // One character for each list entry from the top, X when it is checked: a right answer
    // followed by two misses reads "X--".
    QString marcas() const
    {
        QString m;
        for (int i = 0; i < lista()->count(); ++i)
            m += lista()->item(i)->checkState() == Qt::Checked ? u'X' : u'-';
        return m;
    }

    std::unique_ptr<TiempoManual> m_tiempo;
    std::unique_ptr<TFjuego> m_juego;
    std::unique_ptr<TFnal> m_fnal;
    // The numbers the draw takes, in order; once used up every count is the
    // smallest and every digit 1.
    QList<int> m_numeros;
    QStringList m_mensajes;
    // The time of day the window reads. It is set in init() and not moved afterwards, so advancing
    // m_tiempo runs the timers without changing it.
    QDateTime m_ahora;
    // Read once from the settings, because the window puts it at the end of the list entries
    // marked with arrows and the expected texts need the same address.
    QString m_contacto;
};

namespace {


// The number is the full interval of a running timer, not the time it has left, so a countdown
// under way reads the same as a fresh one.
QString estado(const Temporizador &temporizador)
{
    return temporizador.isActive() ? QStringLiteral("on %1").arg(temporizador.interval())
                                   : QStringLiteral("off");
}

// Sends the event straight to the widget, so neither focus nor an active window is needed, and
// lets the caller set the auto-repeat mark that tells a held key from a new press. The event can
// live on the stack because sendEvent returns only when it has been handled.
void tecla(QWidget *destino, QEvent::Type tipo, int codigo, bool repetida = false)
{
    QKeyEvent evento(tipo, codigo, Qt::NoModifier, QString(), repetida);
    QCoreApplication::sendEvent(destino, &evento);
}

} // namespace

void TestSesionVentana::initTestCase()
{
    numwords::cargar_tablas();
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes << texto; });
    fijar_reloj([this] { return m_ahora; });
    m_contacto = Ajustes::cargar().correo_contacto;
}

void TestSesionVentana::init()
{
    numwords::idioma = Idioma::ES;
    QLocale::setDefault(QLocale::c());
    m_ahora = QDateTime(QDate(2024, 5, 6), QTime(10, 0));
    m_mensajes.clear();
    m_numeros.clear();
    m_tiempo = std::make_unique<TiempoManual>(m_ahora);
    // Set before the windows are built, so that the timers they create are manual ones.
    fijar_fabrica_temporizadores(m_tiempo->fabrica());
    m_fnal = std::make_unique<TFnal>();
    m_juego = std::make_unique<TFjuego>();
    m_fnal->fijar_juego(m_juego.get());
    // The queue is looked at on each draw, so a test can refill it between two numbers. {0, 1, 2,
    // 3, 4} is a count of 0 and then the digits of 1234. Entries left over would go into the next
    // number, so a test queues just what one number takes.
    m_fnal->fijar_sorteo([this](int hasta) {
        if (m_numeros.isEmpty())
            return hasta == 9 ? 1 : 0;
        return m_numeros.takeFirst();
    });
}

void TestSesionVentana::cleanup()
{
    // The main window holds a bare pointer to the game window and timers made by m_tiempo, so it
    // has to go before both.
    m_fnal.reset();
    m_juego.reset();
    fijar_fabrica_temporizadores({});
    m_tiempo.reset();
}

void TestSesionVentana::ronda_de_practica_data()
{
    // Every number is 1111 at the thousands: the window shows the sign, the
    // counters, the teaching box and the list entry the session produced.
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("agotado");
    QTest::addColumn<QString>("mostrado");

    QTest::addRow("right: happy sign, entry checked") << "1111" << false << ":-) 1/0 box=0 X";
    QTest::addRow("wrong: sad sign and the teaching box") << "0111" << false << ":-( 0/1 box=1 -";
    QTest::addRow("empty Enter: sad sign, no box") << "" << false << ":-( 0/1 box=0 -";
    // A time-out counts as an error, but the sign keeps its question mark and no teaching box
    // opens.
    QTest::addRow("time-out: the sign stays") << "" << true << "? 0/1 box=0 -";
}

void TestSesionVentana::ronda_de_practica()
{
    QFETCH(QString, tecleado);
    QFETCH(bool, agotado);
    QFETCH(QString, mostrado);

    m_fnal->fijar_indice_cifras(8);
    m_fnal->btPracticarClick();
    // Read straight after the click, since practice draws its first number without a wait.
    const QString dichas = texto("lf1");
    if (agotado) {
        eProd()->setText(tecleado);
        m_fnal->TRespuestaTimer();
    } else {
        responder(tecleado);
    }
    const QString leidas = palabras(QStringLiteral("1111"), Idioma::ES);
    // When no box opened, value(0, ...) falls back to the very text expected, so the box's words
    // are checked only in the row that opens one; box=%4 checks how many there were. The list
    // entry carries the arrows in every row, the right answer included, and only its check mark
    // differs.
    QCOMPARE(QStringList({dichas, QStringLiteral("%1 %2/%3 box=%4 %5")
                                      .arg(texto("lresultado"), texto("lracertados"), texto("lrerrados"))
                                      .arg(m_mensajes.size())
                                      .arg(marcas()),
                          m_mensajes.value(0, leidas + "=1111"), lista()->item(0)->text()}),
             QStringList({leidas, mostrado, leidas + "=1111",
                          "--->" + leidas + u'=' + tecleado + "<---" + m_contacto}));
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
    // The repeats in between are marked as auto-repeat and judge nothing, so however long the key
    // is held there is one judgement.
    QTest::addRow("held Enter judges once") << true << "PrprpR" << 1;
    QTest::addRow("a release whose press went elsewhere does not judge") << true << "R" << 0;
    // Closing the box with Enter can send the key's release to the answer box without a press
    // before it. The second R stands for that release and must be ignored.
    QTest::addRow("the release after the box is closed does not judge again") << true << "PRR" << 1;
    QTest::addRow("a second Enter checks the number again") << true << "PRPR" << 2;
    // Leaving the box forgets the press, so the release that arrives later has nothing to
    // complete.
    QTest::addRow("a press before the focus left does not count") << true << "PFR" << 0;
    QTest::addRow("another key does not judge") << true << "AB" << 0;
}

void TestSesionVentana::teclas_enter()
{
    QFETCH(bool, con_sesion);
    QFETCH(QString, teclas);
    QFETCH(int, juzgadas);

    if (con_sesion)
        m_fnal->btPracticarClick();
    // 9 is never the number drawn, so each judgement adds one error and opens one teaching box.
    // That is why both counts below are compared with juzgadas.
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
            // The event is made by hand because the window is not shown in this test and no real
            // change of focus would take place.
            QFocusEvent salida(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(eProd(), &salida);
            break;
        }
        }
    }
    // The sign is "-" until a session starts and "?" while a number waits for its answer.
    const QString sin_juicio = con_sesion ? QStringLiteral("?") : QStringLiteral("-");
    QCOMPARE(QStringList({texto("lrerrados"), QString::number(m_mensajes.size()), texto("lresultado")}),
             QStringList({QString::number(juzgadas), QString::number(juzgadas),
                          juzgadas > 0 ? QStringLiteral(":-(") : sin_juicio}));
}

void TestSesionVentana::precision_y_barras_tras_tres_respuestas()
{
    // Only the first number is queued: 1234, answered right. The queue is then empty, so the next
    // two are 1111, one answered with 1 and one left to run out of time.
    m_numeros = {0, 1, 2, 3, 4};
    m_fnal->btPracticarClick();
    responder(QStringLiteral("1234"));
    m_fnal->TverificacionTimer();
    responder(QStringLiteral("1"));
    m_fnal->TverificacionTimer();
    m_fnal->TRespuestaTimer();

    auto *pba = m_fnal->findChild<QProgressBar *>(QStringLiteral("pba"));
    auto *pbe = m_fnal->findChild<QProgressBar *>(QStringLiteral("pbe"));
    // One right answer in three shows as 33, and both bars share the maximum of 3, at 1 and 2. The
    // score stays 0 because practice earns nothing.
    QCOMPARE(QStringList({texto("lP"), texto("lPC"), texto("lPE"), texto("lrjugados"),
                          QStringLiteral("%1/%2").arg(pba->value()).arg(pba->maximum()),
                          QStringLiteral("%1/%2").arg(pbe->value()).arg(pbe->maximum()), marcas(),
                          texto("lpuntuacion")}),
             QStringList({"33", "1", "2", "3", "1/3", "2/3", "X--", "0"}));
}


void TestSesionVentana::juego_desde_el_inicio()
{
    // A reference, not a copy, so e.vm read after the first answer is the panel's new text and can
    // be compared with the label.
    const TextosJuego &e = m_juego->motor().textos();
    m_fnal->fijar_indice_cifras(3);
    m_fnal->btJugarClick();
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

    // A count of 0 and the digits 5 and 5, which make 5,5 at the tenths. It has to be queued
    // before the handler below draws.
    m_numeros = {0, 5, 5};
    m_fnal->TverificacionTimer();
    QCOMPARE(QStringList({QString::number(m_fnal->indice_cifras()), estado(m_fnal->sesion().TRespuesta())}),
             QStringList({"7", "on 30000"}));

    // A wrong one costs a fine of 1.4 coins and a step-back; the balance
    // goes negative and the thousands come back.
    responder(QStringLiteral("5,50"));
    // Draws the number after the wrong answer, since the order of magnitude checked below is
    // chosen only then. The expected balance is 1.00 - 1.40 = -0.40.
    m_fnal->TverificacionTimer();
    QCOMPARE(QStringList({texto("lpe1"), texto("lr"), texto("lt"), lista()->item(1)->text(), marcas(),
                          m_mensajes.join(u'|'), QString::number(m_fnal->indice_cifras())}),
             QStringList({"    1.40", "1", "-0.40",
                          "--->" + palabras("5,5", Idioma::ES) + "=5,50<---" + m_contacto, "X-",
                          palabras("5,5", Idioma::ES) + "=5,5", "8"}));
}

void TestSesionVentana::practica_durante_el_juego()
{
    m_fnal->btJugarClick();
    m_fnal->TverificacionTimer();
    responder(QStringLiteral("1111"));
    m_fnal->TverificacionTimer();
    const QString numero_del_juego = texto("lf1");
    // Let the countdown of the play's number run a little.
    m_tiempo->avanzar(60);
    // The play's number is made of 1s alone, so a first digit of 7 makes sure that the practice
    // number reads differently.
    m_numeros = {0, 7};

    m_fnal->btPracticarClick();
    // Practice clears the counters, the list and the sign and stops tspan1, but it does not
    // restart the answer countdown. The 60 ms already used up stay used, so the time left must be
    // exactly the interval less 60.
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



void TestSesionVentana::practicar_y_jugar_llevan_el_foco_a_la_respuesta()
{
    QStringList foco;
    // The same check for both buttons, with the focus first moved to another box so that a button
    // that leaves it alone would be noticed.
    for (void (TFnal::*boton)() : {&TFnal::btPracticarClick, &TFnal::btJugarClick}) {
        m_fnal->findChild<QLineEdit *>(QStringLiteral("edColegio"))->setFocus();
        (m_fnal.get()->*boton)();
        // Asks the window for its focus widget, not the application. This works although the
        // window is neither shown nor active.
        foco << (m_fnal->focusWidget() ? m_fnal->focusWidget()->objectName() : QStringLiteral("none"));
    }
    QCOMPARE(foco, QStringList({"eProd", "eProd"}));
}

void TestSesionVentana::terminar_sin_respuestas_data()
{
    QTest::addColumn<Idioma>("idioma");
    QTest::addColumn<QString>("modo");
    QTest::addRow("Spanish") << Idioma::ES << "Descanso";
    QTest::addRow("English") << Idioma::EN << "Rest";
}

void TestSesionVentana::terminar_sin_respuestas()
{
    QFETCH(Idioma, idioma);
    QFETCH(QString, modo);

    m_fnal->btJugarClick();
    m_fnal->TverificacionTimer();
    m_fnal->btPracticarClick();
    // Switched with the session already running, so the label that Stop writes has to follow the
    // new language. The status text is expected as "Descansando" in both rows.
    if (idioma == Idioma::EN)
        m_fnal->Button4Click();
    m_fnal->btDescansarClick();
    const QString usuario = m_fnal->findChild<QLineEdit *>(QStringLiteral("edUsuario"))->text();
    // No number was answered, neither in play nor in practice, so Stop must write no profile and
    // show no message. The timers still have to stop and the coin has to turn.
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
    QTest::addRow("an address that cannot name a file is reported, the rest goes on")
        << "ana/perez@example.org" << false;
}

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
    // In the row with the bad address both sides say "no file", so only the message and the coin
    // are really checked there. value(0) is empty text when there was no message, which reads as
    // no save error.
    QCOMPARE(QStringList({guardado ? (QFile::exists(archivo) ? "saved" : "not saved") : "no file",
                          m_mensajes.value(0).contains(usuario) ? "save error shown" : "no save error",
                          m_fnal->findChild<MonedaGiratoria *>(QStringLiteral("ga"))->activa() ? "ga on" : "ga off"}),
             QStringList({guardado ? "saved" : "no file", guardado ? "no save error" : "save error shown", "ga on"}));
    // init() does not empty the data folder, so a file left here would let the next run pass its
    // existence check without a new save.
    if (guardado)
        QFile::remove(archivo);
}

void TestSesionVentana::terminar_sin_nada_configurado_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("resumen");
    QTest::addRow("Spanish")
        << false
        << QStringLiteral("Sesión terminada: 3 respuestas (acertadas: 2, erradas: 1).\n"
                          "Resultados al servicio del colegio: no configurado; se configura en "
                          "«Configurar», botón «Ajustes…».\n"
                          "Informe por correo: no configurado; se configura en «Configurar», botón «Ajustes…».");
    QTest::addRow("English")
        << true
        << QStringLiteral("Session over: 3 answers (right: 2, wrong: 1).\n"
                          "Results to the school's service: not set up; set it up in \"Configuration\", "
                          "button \"Settings…\".\n"
                          "Report by e-mail: not set up; set it up in \"Configuration\", button \"Settings…\".");
}

// On a machine where no report is set up, Stop says so once, in the
// interface's language, with where to set them up; nothing is kept.
void TestSesionVentana::terminar_sin_nada_configurado()
{
    QFETCH(bool, ingles);
    QFETCH(QString, resumen);
    // Writes default settings over any that the machine has, since a report already set up would
    // change the summary.
    Ajustes().guardar();
    QTest::mouseClick(m_fnal->findChild<QAbstractButton *>(ingles ? QStringLiteral("Button4")
                                                                    : QStringLiteral("Button3")),
                      Qt::LeftButton);
    m_fnal->btPracticarClick();
    // After the third answer the handler draws a fourth number, which is still waiting at Stop;
    // the summary must count 3 answers and not 4.
    for (const char *tecleado : {"1111", "1", "1111"}) {
        responder(QString::fromLatin1(tecleado));
        m_fnal->TverificacionTimer();
    }
    // The wrong answer 1 has put its teaching box in the list, and the summary is compared with
    // the whole list.
    m_mensajes.clear();
    m_fnal->btDescansarClick();
    QCOMPARE(m_mensajes, QStringList{resumen});
    // Either no output folder at all or an empty one will do: with no report set up, nothing may
    // be left waiting in it.
    QVERIFY(!QDir(carpeta_datos() + QStringLiteral("/salida")).exists()
            || QDir(carpeta_datos() + QStringLiteral("/salida")).isEmpty());
}

// The counters hold five figures whole, with the font they have.
void TestSesionVentana::contadores_de_cinco_cifras()
{
    // Shown so that the layout has given the labels their real widths before they are measured.
    m_fnal->show();
    QStringList recortados;
    for (const char *nombre : {"lracertados", "lrerrados", "lrjugados", "lPC", "lPE"}) {
        auto *contador = m_fnal->findChild<QLabel *>(QLatin1String(nombre));
        contador->setText(QStringLiteral("88888"));
        // sizeHint() is the room the text needs in the label's own font. The labels that fall
        // short are collected with both widths, so one run names them all instead of stopping at
        // the first.
        if (contador->sizeHint().width() > contador->width())
            recortados << QStringLiteral("%1 needs %2, has %3")
                              .arg(QLatin1String(nombre))
                              .arg(contador->sizeHint().width())
                              .arg(contador->width());
    }
    QCOMPARE(recortados, QStringList());
}

// Provides main() with the QApplication that widgets need; the .moc include belongs after it
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestSesionVentana)
#include "tst_sesion_ventana.moc"
