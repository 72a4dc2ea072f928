/*
 * Checks what the main window records and explains about a pupil's answers, by driving a real
 * window and reading back the history database it wrote. Each test starts from default settings,
 * an emptied data folder and a hand-driven clock at 10:00, and the draw gives digits of 1 unless
 * the test scripts another. Answers go in through the answer box and Enter, and the next number
 * comes when the test moves the clock. Results are read from widgets found by object name, from a
 * second reader on the history file, or by SQL.
 */
#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/reloj.h"
#include "core/temporizador.h"
#include "game/tfjuego.h"
#include "numwords/numero_a_letras.h"
#include "quiz/historial.h"
#include "quiz/sesion.h"
#include "shell/archivo_perfil.h"
#include "shell/fnal.h"
#include "shell/pestana_progreso.h"

#include "../quiz/palabras_prueba.h"
#include "../quiz/sorteo_guionado.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>

#include <memory>

using numwords::Idioma;

// What the main window keeps of the pupil's answers: every judged answer and
// session in the real history file, the "Progreso" tab over it, and the
// panel on "Practicar" that explains a wrong answer.
class TstSeguimientoAlumno : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cada_respuesta_juzgada_es_una_fila_data();
    void cada_respuesta_juzgada_es_una_fila();
    void la_sesion_y_su_numero_pendiente();
    void sin_limite_queda_en_el_historial();
    void el_juego_se_guarda_como_juego();
    void una_base_rota_se_dice_una_vez_y_se_sigue();
    void la_pestana_sigue_sesion_alumno_e_idioma();
    void exportar_desde_la_pestana();
    void explicacion_data();
    void explicacion();
    void un_error_nuevo_reemplaza_al_anterior();
    void el_tipo_del_panel_es_el_del_historial_data();
    void el_tipo_del_panel_es_el_del_historial();
    void el_idioma_solo_traduce();
    void detalles_a_peticion();
    void explicacion_apagada_queda_en_ajustes();

private:
    // Looks a widget up by type and object name below the main window. qFatal ends the whole run
    // when nothing matches, so callers use the result without a null check, and a test that
    // expects a widget to be absent has to call findChild itself.
    template <typename T>
    T *control(const char *nombre) const
    {
        auto *c = m_fnal->findChild<T *>(QLatin1String(nombre));
        if (!c)
            qFatal("no control named %s", nombre);
        return c;
    }
    QString texto(const char *etiqueta) const { return control<QLabel>(etiqueta)->text(); }
    // The text is set in one go, and keyClick then sends both a press and a release to the box.
    // The clock does not move here, so the next number still needs siguiente_numero().
    void responder(const QString &respuesta)
    {
        control<QLineEdit>("eProd")->setText(respuesta);
        QTest::keyClick(control<QLineEdit>("eProd"), Qt::Key_Return);
    }
    // Practice at the thousands: every number drawn is 1111.
    void practicar()
    {
        // The index goes in before the click because the click draws the first number at once.
        // Tests that script their own draw do these two steps themselves, with their own order.
        m_fnal->fijar_indice_cifras(8);
        m_fnal->btPracticarClick();
    }
    // One second of manual time lets the wait run out that follows a judged answer or the start of
    // play, and the next number is then drawn.
    void siguiente_numero() { m_tiempo->avanzar(1000); }
    QString ruta_historial() const
    {
        return QDir(carpeta_datos()).filePath(Historial::nombre_archivo());
    }
    void ver_pestana(const char *nombre)
    {
        auto *pestanas = control<QTabWidget>("PC1");
        pestanas->setCurrentWidget(control<QWidget>(nombre));
    }
    // Every answer row of the history file, one line each.
    QStringList filas() const;
    // The rows of a query on the history file, their fields joined by blanks.
    QStringList consultar(const QString &sql) const;

    std::unique_ptr<TiempoManual> m_tiempo;
    std::unique_ptr<TFjuego> m_juego;
    std::unique_ptr<TFnal> m_fnal;
    // Texts of the message boxes in the order they were asked for. A test that installs its own
    // message function has to fill this itself if it still needs it.
    QStringList m_mensajes;
};

namespace {

QString texto_resultado(ResultadoRespuesta r)
{
    switch (r) {
    case ResultadoRespuesta::acierto:
        return QStringLiteral("right");
    case ResultadoRespuesta::error:
        return QStringLiteral("wrong");
    case ResultadoRespuesta::tarde:
        return QStringLiteral("late");
    }
    return {};
}

} // namespace

QStringList TstSeguimientoAlumno::filas() const
{
    // A separate reader on the file, not the window's own object, so the rows seen are those
    // really stored. Only the pupil named in the user box at the time of the call is read.
    Historial lector(ruta_historial());
    QStringList lineas;
    lector.recorrer(control<QLineEdit>("edUsuario")->text(),
                    [&](const RespuestaGuardada &r, TipoError tipo) {
                        lineas << QStringLiteral("%1 %2 %3 %4 order=%5 [%6] expected=%7 typed=[%8] %9 %10s %11")
                                      .arg(r.alumno, r.momento.toString(QStringLiteral("HH:mm:ss")),
                                           r.modo == ModoSesion::Juego ? QStringLiteral("play")
                                                                       : QStringLiteral("practice"),
                                           r.idioma == Idioma::EN ? QStringLiteral("EN")
                                                                  : QStringLiteral("ES"))
                                      .arg(r.orden)
                                      .arg(r.palabras, r.esperada, r.escrita,
                                           texto_resultado(r.resultado))
                                      .arg(r.segundos)
                                      .arg(codigo_tipo_error(tipo));
                        // Returning true lets the walk go on to the next row; the tests with two
                        // answers depend on it.
                        return true;
                    });
    return lineas;
}

QStringList TstSeguimientoAlumno::consultar(const QString &sql) const
{
    QStringList lineas;
    {
        // The inner block ends the lives of db and q before removeDatabase, because Qt wants no
        // connection or query in use when a connection is removed. The name keeps this connection
        // apart from the default one, and it has to be free again for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lector"));
        db.setDatabaseName(ruta_historial());
        QSqlQuery q(db);
        // A failed open or query becomes a line of the result, so the caller's comparison fails
        // and shows the reason. The loop below then finds no row to read.
        if (!db.open() || !q.exec(sql))
            lineas << QStringLiteral("cannot read: ") + q.lastError().text();
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << q.value(i).toString();
            lineas << campos.join(u' ');
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lector"));
    return lineas;
}

void TstSeguimientoAlumno::initTestCase()
{
    numwords::cargar_tablas();
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes << texto; });
    // The clock is asked of m_tiempo anew at each call, because init() makes a fresh one for every
    // test. Before the first init() and after cleanup() there is none, so nothing may read the
    // clock then.
    fijar_reloj([this] { return m_tiempo->ahora(); });
}

void TstSeguimientoAlumno::init()
{
    numwords::idioma = Idioma::ES;
    QLocale::setDefault(QLocale::c());
    // Default settings undo what the previous test saved, such as the explanations switched off at
    // the end of this file, and removing the folder drops its history. Both come before the window
    // is built, since the window takes its settings when it starts.
    Ajustes().guardar();
    QDir(carpeta_datos()).removeRecursively();
    m_mensajes.clear();
    m_tiempo = std::make_unique<TiempoManual>(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
    // Installed before the windows exist, so that the timers they create belong to m_tiempo and
    // run only when a test calls avanzar().
    fijar_fabrica_temporizadores(m_tiempo->fabrica());
    m_fnal = std::make_unique<TFnal>();
    m_juego = std::make_unique<TFjuego>();
    m_fnal->fijar_juego(m_juego.get());
    // A limit of 9 means a digit is being drawn, and it is always 1; any other draw gets 0, the
    // smallest count. At the thousands this makes 1111.
    m_fnal->fijar_sorteo([](int hasta) { return hasta == 9 ? 1 : 0; });
    control<QLineEdit>("edUsuario")->setText(QStringLiteral("ana@example.org"));
    // The window has to be shown because isVisible() is false for every child of a hidden one, and
    // the panel and tab tests rely on it.
    m_fnal->show();
}

void TstSeguimientoAlumno::cleanup()
{
    // The main window goes first, as it was given a bare pointer to the game window. The clock
    // goes last because the window's timers came from it, and the factory is cleared before that
    // so that no new timer is asked of a dead clock.
    m_fnal.reset();
    m_juego.reset();
    fijar_fabrica_temporizadores({});
    m_tiempo.reset();
}

void TstSeguimientoAlumno::cada_respuesta_juzgada_es_una_fila_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("agotado");
    QTest::addColumn<QString>("fila");

    // %W: the words of 1111 in the language shown.
    QTest::addRow("right")
        << false << "1111" << false
        << "ana@example.org 10:00:03 practice ES order=8 [%W] expected=1111 typed=[1111] right 3s ";
    // Typed 111 equals the units group of 1 111 with the thousands left out, so it is filed under
    // the group kind and not as a missing digit.
    QTest::addRow("wrong, with its kind")
        << false << "111" << false
        << "ana@example.org 10:00:03 practice ES order=8 [%W] expected=1111 typed=[111] wrong 3s "
           "grupo_desplazado";
    QTest::addRow("English, a wrong digit")
        << true << "1011" << false
        << "ana@example.org 10:00:03 practice EN order=8 [%W] expected=1111 typed=[1011] wrong 3s cifra";
    QTest::addRow("an empty Enter")
        << false << "" << false
        << "ana@example.org 10:00:03 practice ES order=8 [%W] expected=1111 typed=[] wrong 3s vacia";
    // The answer time at the thousands is 600000 ms, which puts the row at 10:10:00 with 600 s.
    // The kind is "tarde" whatever the box held: the 11 is stored but not examined for its
    // mistake.
    QTest::addRow("late with what the box held")
        << false << "11" << true
        << "ana@example.org 10:10:00 practice ES order=8 [%W] expected=1111 typed=[11] late 600s tarde";
    QTest::addRow("late with the box empty")
        << false << "" << true
        << "ana@example.org 10:10:00 practice ES order=8 [%W] expected=1111 typed=[] late 600s tarde";
}

void TstSeguimientoAlumno::cada_respuesta_juzgada_es_una_fila()
{
    QFETCH(bool, ingles);
    QFETCH(QString, tecleado);
    QFETCH(bool, agotado);
    QFETCH(QString, fila);

    QTest::mouseClick(control<QAbstractButton>(ingles ? "Button4" : "Button3"), Qt::LeftButton);
    practicar();
    if (agotado) {
        control<QLineEdit>("eProd")->setText(tecleado);
        m_tiempo->avanzar(600000);
    } else {
        m_tiempo->avanzar(3000);
        responder(tecleado);
    }
    // Has to follow the click on the language button, because that click sets numwords::idioma,
    // which chooses the language of the expected words.
    fila.replace(QStringLiteral("%W"), palabras(QStringLiteral("1111"), numwords::idioma));
    QCOMPARE(filas(), QStringList{fila});
    // Trouble with the history file is reported in a message that contains "historial", so an
    // empty filter result means that storing the answer raised none.
    QCOMPARE(m_mensajes.filter(QStringLiteral("historial")), QStringList());
}

void TstSeguimientoAlumno::la_sesion_y_su_numero_pendiente()
{
    // The session starts at 10:00:00 and the first answer comes at once. The second is given at
    // 10:00:01, the third number appears at 10:00:02, and Stop comes two seconds later, at
    // 10:00:04.
    practicar();
    responder(QStringLiteral("1111"));
    siguiente_numero();
    responder(QStringLiteral("1"));
    siguiente_numero();
    m_tiempo->avanzar(2000);
    // The third number is still waiting at Stop: it is no answer.
    m_fnal->btDescansarClick();
    QCOMPARE(filas().size(), 2);

    // The times are stored in milliseconds, hence the division by 1000 before SQLite reads them as
    // Unix seconds. They are turned to local time because the test clock is set in local time.
    QCOMPARE(consultar(QStringLiteral(
                 "SELECT alumno, time(inicio / 1000, 'unixepoch', 'localtime'),"
                 " time(fin / 1000, 'unixepoch', 'localtime'), modo, idioma, aciertos, errados,"
                 " jugados FROM sesiones")),
             QStringList{"ana@example.org 10:00:00 10:00:04 practica ES 1 1 2"});
}

// An answer given with no answer time is stored as such: review gives no
// credit for answering in time to it.
void TstSeguimientoAlumno::sin_limite_queda_en_el_historial()
{
    practicar();
    responder(QStringLiteral("1111"));
    // Changed between a judged answer and the next number, so the first number ran with a limit
    // and only the second is drawn without one. That gives the 0 and then the 1 expected below.
    control<QComboBox>("cbTiempoResponder")->setCurrentIndex(4); // "Sin límite"
    siguiente_numero();
    responder(QStringLiteral("1111"));
    m_fnal->btDescansarClick();
    QCOMPARE(consultar(QStringLiteral("SELECT sin_limite FROM respuestas ORDER BY id")),
             QStringList({"0", "1"}));
}

// Play records its answers and its session as play, and Practice pressed
// during it ends that session and starts another.
void TstSeguimientoAlumno::el_juego_se_guarda_como_juego()
{
    // Play shows its first number only after a second, so siguiente_numero() has to come before
    // the first answer, whereas practice draws at once. The play number still waiting when
    // practicar() is called gets no row and is not counted.
    m_fnal->btJugarClick();
    siguiente_numero();
    responder(QStringLiteral("1"));
    siguiente_numero();
    practicar();
    responder(QStringLiteral("1111"));
    m_fnal->btDescansarClick();
    QStringList modos;
    // The mode is field 2 from the front. The result is counted from the end, because the words in
    // between may hold blanks: both "wrong 0s grupo_desplazado" and "right 0s " leave it third
    // from last.
    for (const QString &fila : filas())
        modos << fila.section(u' ', 2, 2) + u' ' + fila.section(u' ', -3, -3);
    QCOMPARE(modos, QStringList({"play wrong", "practice right"}));
    QCOMPARE(consultar(QStringLiteral("SELECT modo, fin IS NOT NULL, aciertos, errados, jugados"
                                      " FROM sesiones ORDER BY id")),
             QStringList({"juego 1 0 1 1", "practica 1 1 0 1"}));
}

void TstSeguimientoAlumno::una_base_rota_se_dice_una_vez_y_se_sigue()
{
    // A folder where the file should be: the database can never open.
    QVERIFY(QDir().mkpath(ruta_historial()));
    practicar();
    for (const char *tecleado : {"1111", "1", "1111"}) {
        responder(QString::fromLatin1(tecleado));
        siguiente_numero();
    }
    m_fnal->btDescansarClick();
    ver_pestana("tsProgreso");
    // Three answers, Stop and the first look at the tab all touch the history, and together they
    // may raise only one message. The counters below still show 3 played and 2 right, since they
    // do not depend on the file.
    QCOMPARE(m_mensajes.filter(QStringLiteral("historial")).size(), 1);
    QVERIFY(m_mensajes.filter(QStringLiteral("historial")).first().contains(u"La práctica sigue"));
    QCOMPARE(QStringList({texto("lrjugados"), texto("lracertados"), texto("lf1")}),
             QStringList({"3", "2", palabras(QStringLiteral("1111"), Idioma::ES)}));
}

void TstSeguimientoAlumno::la_pestana_sigue_sesion_alumno_e_idioma()
{
    auto *pestanas = control<QTabWidget>("PC1");
    const int indice = pestanas->indexOf(control<QWidget>("tsProgreso"));
    QCOMPARE(indice, pestanas->count() - 1);
    // Nothing of the history is read before the tab is first shown.
    QVERIFY(!m_fnal->findChild<QWidget *>(QStringLiteral("panelProgreso")));
    QVERIFY(!QFile::exists(ruta_historial()));

    ver_pestana("tsProgreso");
    // Gives the tab title, the notice for an empty history and the total, with "-" for whichever
    // is hidden. On another tab both labels count as hidden, so the result means something only
    // while "Progreso" is the current page.
    const auto estado = [&] {
        return QStringLiteral("%1 | %2 | %3")
            .arg(pestanas->tabText(indice),
                 texto("lSinRespuestas").isEmpty() || !control<QLabel>("lSinRespuestas")->isVisible()
                     ? QStringLiteral("-")
                     : texto("lSinRespuestas"),
                 control<QLabel>("lTotal")->isVisible() ? texto("lTotal") : QStringLiteral("-"));
    };
    QCOMPARE(estado(), QStringLiteral("Progreso | Sin respuestas todavía | -"));

    ver_pestana("TsPractica");
    practicar();
    responder(QStringLiteral("1111"));
    siguiente_numero();
    responder(QStringLiteral("1"));
    m_fnal->btDescansarClick();
    ver_pestana("tsProgreso");
    QCOMPARE(estado(), QStringLiteral("Progreso | - | Total de respuestas: 2"));

    // A session that ends while the tab is shown is read at once.
    practicar();
    responder(QStringLiteral("1111"));
    m_fnal->btDescansarClick();
    QCOMPARE(estado(), QStringLiteral("Progreso | - | Total de respuestas: 3"));

    // Nothing is clicked after this: the change of text alone must make the tab read the history
    // again, for a pupil who has no answers. Going back to the first address must bring the three
    // answers back.
    control<QLineEdit>("edUsuario")->setText(QStringLiteral("otro@example.org"));
    QCOMPARE(estado(), QStringLiteral("Progreso | Sin respuestas todavía | -"));
    control<QLineEdit>("edUsuario")->setText(QStringLiteral("ana@example.org"));

    ver_pestana("TsPractica");
    QTest::mouseClick(control<QAbstractButton>("Button4"), Qt::LeftButton);
    ver_pestana("tsProgreso");
    QCOMPARE(estado(), QStringLiteral("Progress | - | Total answers: 3"));
    QCOMPARE(control<QPushButton>("btExportar")->text(), QStringLiteral("Export CSV…"));
}

void TstSeguimientoAlumno::exportar_desde_la_pestana()
{
    practicar();
    responder(QStringLiteral("111"));
    m_fnal->btDescansarClick();
    const QString ruta = QDir(carpeta_datos()).filePath(QStringLiteral("ana.csv"));
    // The chooser is replaced before the button is pressed, because a real file dialog would wait
    // for a user. The lambda holds ruta by reference, so it may be called only while this test
    // runs.
    m_fnal->findChild<PestanaProgreso *>()->fijar_elector_archivo(
        [&](QWidget *, const QString &, const QString &) { return ruta; });
    ver_pestana("tsProgreso");
    QTest::mouseClick(control<QPushButton>("btExportar"), Qt::LeftButton);
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray contenido = archivo.readAll();
    QVERIFY(contenido.startsWith("\xEF\xBB\xBF"));
    // One stored answer gives two line ends, so the file has one line more than it has answers.
    // The search for ",111," below cannot be met by the expected number, since ",1111," does not
    // contain it.
    QCOMPARE(contenido.count("\r\n"), 2);
    QVERIFY(contenido.contains(",111,"));
}

void TstSeguimientoAlumno::explicacion_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado");

    QTest::addRow("Spanish, a wrong digit")
        << false << "1011"
        << QStringLiteral("Está mal la cifra de las centenas.\nEra: 1 [1]11\nEscribiste: 1[0]11\n"
                          "unidades: escribiste 011, era 111");
    QTest::addRow("English, a wrong digit")
        << true << "1011"
        << "The hundreds digit is wrong.\nIt was: 1 [1]11\nYou wrote: 1[0]11\n"
           "units: you wrote 011, it was 111";
    // No digit is wrong here, so neither figure carries brackets and no line about a group
    // follows. The number due is grouped with a blank, whichever separator the pupil typed.
    QTest::addRow("English, separators shown as typed")
        << true << "1,111" << "No commas between groups.\nIt was: 1 111\nYou wrote: 1,111";
    QTest::addRow("Spanish, nothing typed") << false << "" << "No escribiste ninguna cifra.\nEra: 1 111";
    QTest::addRow("a right answer shows nothing") << false << "1111" << "";
}

// The panel under the answer box explains the wrong answer before the
// teaching box opens, in the answer box's font and width, stays while the
// next number waits, and the next judgement replaces or clears it.
void TstSeguimientoAlumno::explicacion()
{
    QFETCH(bool, ingles);
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);

    auto *panel = control<QLabel>("lExplicacion");
    auto *respuesta = control<QLineEdit>("eProd");
    QStringList al_abrir_la_caja;
    // Notes what the panel shows at the moment a box opens, with a hidden panel noted as empty
    // text. An explanation that came only after the box was closed would therefore fail the
    // comparison.
    fijar_mostrador_mensaje([&](QWidget *, const QString &texto) {
        m_mensajes << texto;
        al_abrir_la_caja << (panel->isVisible() ? panel->text() : QString());
    });
    QTest::mouseClick(control<QAbstractButton>(ingles ? "Button4" : "Button3"), Qt::LeftButton);
    practicar();
    responder(tecleado);
    // Put back before the first QCOMPARE, because a failing QCOMPARE leaves the function at once.
    // The function installed above would then stay in place with references to locals that are
    // gone.
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes << texto; });
    QCOMPARE(panel->isVisible() ? panel->text() : QString(), mostrado);
    // A wrong answer typed opens the teaching box, and the panel already explains it.
    if (!tecleado.isEmpty() && !mostrado.isEmpty())
        QCOMPARE(al_abrir_la_caja, QStringList{mostrado});
    if (!mostrado.isEmpty()) {
        QCOMPARE(panel->font(), respuesta->font());
        QCOMPARE(QList<int>({panel->x(), panel->width()}), QList<int>({respuesta->x(), respuesta->width()}));
        QVERIFY(panel->y() > respuesta->geometry().bottom());
    }
    // A screen reader reads the text itself, and what the panel is for.
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(panel);
    QCOMPARE(ai->text(QAccessible::Name), mostrado);
    QCOMPARE(ai->text(QAccessible::Description),
             ingles ? QStringLiteral("What went wrong in the last answer")
                    : QStringLiteral("Qué falló en la última respuesta"));

    siguiente_numero();
    QCOMPARE(panel->isVisible() ? panel->text() : QString(), mostrado);
    responder(QStringLiteral("1111"));
    QVERIFY(!panel->isVisible());
    QCOMPARE(panel->text(), QString());
}

void TstSeguimientoAlumno::un_error_nuevo_reemplaza_al_anterior()
{
    auto *panel = control<QLabel>("lExplicacion");
    QStringList al_abrir_la_caja;
    // Keeps only the headline. If a box opened before the panel was renewed, the second entry
    // would still speak of the hundreds instead of the extra digit.
    fijar_mostrador_mensaje([&](QWidget *, const QString &) {
        al_abrir_la_caja << panel->text().section(u'\n', 0, 0);
    });
    practicar();
    responder(QStringLiteral("1011"));
    siguiente_numero();
    responder(QStringLiteral("11111"));
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes << texto; });
    QCOMPARE(al_abrir_la_caja,
             QStringList({QStringLiteral("Está mal la cifra de las centenas."), QStringLiteral("Sobra una cifra.")}));
}

void TstSeguimientoAlumno::el_tipo_del_panel_es_el_del_historial_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<int>("orden");
    QTest::addColumn<QString>("cifras");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("titular");

    // Real figures of every order, a mistake each, in both languages; "d"
    // is the language's decimal sign, "x" the other one.
    const auto fila = [](int orden, const char *cifras, const char *plantilla, const char *codigo,
                         const char *es, const char *en) {
        for (const bool ingles : {false, true}) {
            QString tecleado = QString::fromLatin1(plantilla);
            // "8x819d2" becomes "8.819,2" in Spanish and "8,819.2" in English. A point or comma
            // written outright in a template stays as it is, so "45,120d000123" has its comma
            // between groups in both languages.
            tecleado.replace(u'd', ingles ? u'.' : u',').replace(u'x', ingles ? u',' : u'.');
            QTest::addRow("%d %s %s", orden, plantilla, ingles ? "EN" : "ES")
                << ingles << orden << QString::fromLatin1(cifras) << tecleado
                << QString::fromLatin1(codigo) << QString::fromUtf8(ingles ? en : es);
        }
    };
    fila(0, "8,000000000000000123", "8d000000000000123", "grupo_desplazado",
         "Escribiste 123 en los milbillonesimos; va en los trillonesimos.",
         "You wrote 123 in the quuadrillionths; it belongs in the quintillionths.");
    fila(1, "4521,000000000000307", "4521x000000000000307", "signo_decimal",
         "En español, coma decimal.", "In English, a decimal point.");
    // Eleven decimals are due and twelve are typed. The last is a zero, so the value is the same,
    // yet the answer is wrong: the figures are judged, not the amount.
    fila(2, "12,00000000045", "12d000000000450", "decimales", "Sobra un cero al final.",
         "A zero too many at the end.");
    fila(3, "70315,00000078", "70.315d00000078", "separadores", "Sin puntos entre los grupos.",
         "No points between groups.");
    fila(4, "45120,000123", "45,120d000123", "separadores", "Sin comas entre los grupos.",
         "No commas between groups.");
    // 125 typed as 215 differs in two places, so the headline gives their number; a single wrong
    // digit is named by its place instead, as at order 11.
    fila(5, "12345,125", "12345d215", "cifra", "Están mal 2 cifras.", "2 digits are wrong.");
    fila(6, "31415,07", "31d07", "grupo_desplazado", "Falta el grupo 415 (unidades).",
         "You left out 415 (units).");
    fila(7, "8819,2", "8x819d2", "separadores", "Sin puntos entre los grupos.", "No commas between groups.");
    fila(8, "450123", "450", "grupo_desplazado", "Falta el grupo 123 (unidades).",
         "You left out 123 (units).");
    fila(9, "123456789", "123789", "grupo_desplazado", "Falta el grupo 456 (miles).",
         "You left out 456 (thousands).");
    fila(10, "12450000003", "12450450000003", "grupo_desplazado", "Sobra el grupo 450.",
         "Group 450 is extra.");
    fila(11, "987654321012345", "987654321012346", "cifra", "Está mal la cifra de las unidades.",
         "The units digit is wrong.");
    // Sixteen digits are due and fifteen typed, with only a zero lost, so the kind is "ceros" and
    // not a missing group.
    fila(12, "9007000000000000", "900700000000000", "ceros", "Falta un cero.", "One zero is missing.");
    fila(13, "123456789012345678901", "456789012345678901", "grupo_desplazado",
         "Falta el grupo 123 (trillones).", "You left out 123 (quintillions).");
}

// What the panel says and what the history files are the same judgement.
void TstSeguimientoAlumno::el_tipo_del_panel_es_el_del_historial()
{
    QFETCH(bool, ingles);
    QFETCH(int, orden);
    QFETCH(QString, cifras);
    QFETCH(QString, tecleado);
    QFETCH(QString, codigo);
    QFETCH(QString, titular);

    QTest::mouseClick(control<QAbstractButton>(ingles ? "Button4" : "Button3"), Qt::LeftButton);
    // The scripted draw has to be in place before the click that draws. Its figures are written
    // with a decimal comma in both languages, while the typed text uses the sign of the language.
    m_fnal->fijar_sorteo(sorteo_guionado(orden, cifras));
    m_fnal->fijar_indice_cifras(orden);
    m_fnal->btPracticarClick();
    responder(tecleado);
    const QStringList filas_guardadas = filas();
    QCOMPARE(filas_guardadas.size(), 1);
    QCOMPARE(filas_guardadas.first().section(u' ', -1), codigo);
    // Cut at "[", piece 1 begins with the words and piece 2 with the typed text, which ends at
    // "]". This works because no answer in the data holds a bracket.
    QCOMPARE(filas_guardadas.first().section(u'[', 2, 2).section(u']', 0, 0), tecleado);
    QCOMPARE(texto("lExplicacion").section(u'\n', 0, 0), titular);
    // The typed figures as typed, but for the marks around wrong digits.
    QCOMPARE(texto("lExplicacion").section(u'\n', 2, 2).remove(u'[').remove(u']'),
             (ingles ? QStringLiteral("You wrote: ") : QStringLiteral("Escribiste: ")) + tecleado);
}

// An explanation keeps the judgement of its moment: the language switch
// only translates it, and the figures keep their sign.
void TstSeguimientoAlumno::el_idioma_solo_traduce()
{
    QTest::mouseClick(control<QAbstractButton>("Button4"), Qt::LeftButton);
    m_fnal->fijar_sorteo(sorteo_guionado(7, QStringLiteral("75007,8")));
    m_fnal->fijar_indice_cifras(7);
    m_fnal->btPracticarClick();
    responder(QStringLiteral("85007.8"));
    QCOMPARE(texto("lExplicacion"), QStringLiteral("The ten thousands digit is wrong.\nIt was: [7]5 007.8\n"
                                                   "You wrote: [8]5007.8\nthousands: you wrote 85, it was 75"));
    QTest::mouseClick(control<QAbstractButton>("Button3"), Qt::LeftButton);
    // The point stays in both figures. Judging the answer again under Spanish would find a point
    // where a comma is due and change the headline, so only the wording may differ from the
    // English text above.
    QCOMPARE(texto("lExplicacion"), QStringLiteral("Está mal la cifra de las decenas de millar.\nEra: [7]5 007.8\n"
                                                   "Escribiste: [8]5007.8\nmiles: escribiste 85, era 75"));
}

// The short explanation leaves the rest behind "Detalles…", which shows it whole.
void TstSeguimientoAlumno::detalles_a_peticion()
{
    auto *detalles = control<QPushButton>("btDetallesError");
    practicar();
    responder(QStringLiteral("1011"));
    QVERIFY(!detalles->isVisible());
    siguiente_numero();
    // Against 1 111, the answer 12 lacks the thousands and has the wrong units. Two wrong groups
    // are more than the panel tells, so the button appears; 1011 was wrong in one group only and
    // needed none.
    responder(QStringLiteral("12"));
    QVERIFY(detalles->isVisible());
    QCOMPARE(detalles->text(), QStringLiteral("Detalles…"));
    // The teaching boxes of the two wrong answers are already in the list, and the comparison
    // below wants the details box alone.
    m_mensajes.clear();
    QTest::mouseClick(detalles, Qt::LeftButton);
    QCOMPARE(m_mensajes, QStringList{QStringLiteral("Cifras erróneas en 2 grupos.\nEra: [1] [111]\n"
                                                    "Escribiste: 12\nmiles: no escribiste nada, era 1\n"
                                                    "unidades: escribiste 12, era 111")});

    // Pressed from the keyboard, the box closes back to the answer box: the
    // figures typed next go there, and Enter judges them.
    QVERIFY(QTest::qWaitForWindowActive(m_fnal.get()));
    auto *eprod = control<QLineEdit>("eProd");
    eprod->clear();
    detalles->setFocus();
    QTest::keyClick(detalles, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), eprod);
    // The keys go to whichever widget has the focus, not straight to eprod, so that a focus left
    // elsewhere shows up as a failure. The clock has not moved, so Enter judges the same 1111
    // again, this time as right.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1111"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(control<QLabel>("lresultado")->text(), QStringLiteral(":-)"));
    QTest::mouseClick(control<QAbstractButton>("Button4"), Qt::LeftButton);
    QCOMPARE(detalles->text(), QStringLiteral("Details…"));
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(detalles);
    QCOMPARE(ai->text(QAccessible::Name), QStringLiteral("Details…"));
}

void TstSeguimientoAlumno::explicacion_apagada_queda_en_ajustes()
{
    auto *casilla = control<QCheckBox>("cbExplicarErrores");
    auto *panel = control<QLabel>("lExplicacion");
    // Holds because init() saved the default settings before the window was built.
    QVERIFY(casilla->isChecked());
    practicar();
    responder(QStringLiteral("1"));
    QVERIFY(panel->isVisible());

    // Switching off clears what was shown; no wrong answer is explained after.
    casilla->click();
    QVERIFY(!panel->isVisible());
    siguiente_numero();
    responder(QStringLiteral("1"));
    QVERIFY(!panel->isVisible());
    QCOMPARE(Ajustes::cargar().explicar_errores, false);
    // Both wrong answers are stored although only the first was explained: the box switches the
    // panel, not the history.
    QCOMPARE(filas().size(), 2);

    QTest::mouseClick(control<QAbstractButton>("Button4"), Qt::LeftButton);
    QCOMPARE(casilla->text(), QStringLiteral("Explain mistakes"));
    // A new window starts as it was left.
    m_fnal = std::make_unique<TFnal>();
    // The old window is gone, and casilla and panel went with it, so the box has to be looked up
    // again. The new window has no game window attached, which does not matter as long as nothing
    // here starts play.
    QVERIFY(!control<QCheckBox>("cbExplicarErrores")->isChecked());
}

// Supplies a main() with a QApplication, which widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstSeguimientoAlumno)
#include "tst_seguimiento_alumno.moc"
