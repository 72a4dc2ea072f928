/*
 * Drives the whole application through its main window under Qt Test and compares what it shows
 * with literal expectations. The application is started before each data row and ended after it,
 * so rows share no window state, while message texts are diverted into a list that tests can
 * count. Most tests build a list of readable strings from the live widgets and compare it in one
 * step, so a failure names the differing entry. The helpers reduce controls to text, press the
 * language buttons with mouse events and reach the magnitude items by index. Test functions with a
 * _data partner take their inputs and expected values from its rows.
 */
#include "core/dialogos.h"
#include "core/tdmcore.h"
#include "game/tfjuego.h"
#include "numwords/numero_a_letras.h"
#include "shell/aplicacion.h"
#include "shell/archivo_perfil.h"
#include "shell/fnal.h"
#include "ventanas_prueba.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The main window as the program starts it: start-up, the initial state, the
// frame, closing, the language switch and what assistive technology reads.
class TstFnal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises these three by name: initTestCase runs once before the tests, init and
    // cleanup run around each test function and, where there is a table, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data is not run as a test: it fills the table for the slot with the same
    // name before the ending. Renaming one of the pair without the other cuts the test off from
    // its rows.
    void arranque();
    void pestanas();
    void ventana_fija();
    void textos_de_diseno_data();
    void textos_de_diseno();
    void ocultos_data();
    void ocultos();
    void temporizadores_data();
    void temporizadores();
    void estilo_visual_data();
    void estilo_visual();
    void intro_sin_sesion_no_cambia_nada();
    void cierre_data();
    void cierre();
    void idioma_data();
    void idioma();
    void idioma_conserva_el_indice_data();
    void idioma_conserva_el_indice();
    void idioma_no_cambia_nada_mas();
    void seleccion_por_toggled_data();
    void seleccion_por_toggled();
    void accesibles_data();
    void accesibles();
    void etiquetas_sin_nombre_accesible();
    void etiquetas_muestran_texto_sin_marcas();
    void botones_nombrados_por_su_texto();
    void ninguna_etiqueta_tapa_un_control_data();
    void ninguna_etiqueta_tapa_un_control();

private:
    // Message texts received since the last init, in order of arrival. It is emptied before the
    // application starts, so messages raised during start-up count too.
    QStringList m_mensajes;
};

namespace {


// Finds the tab widget by its object name among the window's descendants. The result is null if
// that name changes, and the callers here use it without a check.
QTabWidget *pestanas_de(TFnal *ventana)
{
    return ventana->findChild<QTabWidget *>(QStringLiteral("PC1"));
}

// The text a control shows: a caption, a tab's title, an edit's content.
QString texto_de(QWidget *c)
{
    // The casts try one widget class after another and return at the first match. A new kind of
    // control with its own text needs a branch here, or it falls through to the tab lookup and the
    // placeholder below.
    if (auto *e = qobject_cast<QLabel *>(c))
        return e->text();
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        return b->text();
    if (auto *l = qobject_cast<QLineEdit *>(c))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(c))
        return g->title();
    if (auto *m = qobject_cast<QPlainTextEdit *>(c))
        return m->toPlainText();
    // A tab page holds no title itself: the title belongs to the tab widget, under the page's
    // index. indexOf gives -1 for a widget that is not a page, so index 0, the first page, must
    // count as a hit.
    const int pestana = pestanas_de(Fnal)->indexOf(c);
    if (pestana >= 0)
        return pestanas_de(Fnal)->tabText(pestana);
    // A visible marker rather than an empty string, so that a control without readable text cannot
    // be mistaken for an empty label or edit.
    return QStringLiteral("<sin texto>");
}

// Lets data rows name a control by its object name and leaves the choice of text to the overload
// above.
QString texto_de(const QString &nombre)
{
    return texto_de(control(nombre));
}

// Everything on screen and the timers, one line per object.
QStringList estado_visible()
{
    // Builds a snapshot that two moments can be compared by. A named widget gives "name=text" plus
    // its check mark, progress or entry count where it has one; for example a checked item ends in
    // " [x]" and a bar at 3 of 10 would end in " 3/10".
    QStringList estado;
    for (QWidget *c : Fnal->findChildren<QWidget *>()) {
        // Unnamed widgets cannot be told apart in the result, and names starting with "qt_" belong
        // to Qt's own inner widgets, such as the tab bar inside a tab widget.
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString linea = c->objectName() + QLatin1Char('=') + texto_de(c);
        // Only checkable buttons carry a mark, so a plain push button's line is just its name and
        // caption.
        if (auto *b = qobject_cast<QAbstractButton *>(c); b && b->isCheckable())
            linea += b->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        if (auto *p = qobject_cast<QProgressBar *>(c))
            linea += QStringLiteral(" %1/%2").arg(p->value()).arg(p->maximum());
        if (auto *l = qobject_cast<QListWidget *>(c))
            linea += QStringLiteral(" %1 entradas").arg(l->count());
        estado << linea;
    }
    // Timers are not widgets and need a search of their own. Recording both activity and interval
    // shows a timer that was started, stopped or given a new delay.
    for (QTimer *t : Fnal->findChildren<QTimer *>())
        if (!t->objectName().isEmpty())
            estado << QStringLiteral("%1 activo=%2 %3 ms")
                          .arg(t->objectName())
                          .arg(t->isActive())
                          .arg(t->interval());
    // The game window is separate from Fnal, so the searches above do not report it; one line
    // records whether it appeared.
    estado << QStringLiteral("juego visible=%1").arg(Fjuego->isVisible());
    // findChildren follows the order of the object tree, which changes when a widget is raised or
    // added again. Sorting makes snapshots depend on content alone.
    estado.sort();
    return estado;
}

// Names the button to press, so that a sequence of presses reads as a sequence of languages in the
// tests.
enum class Pulsacion { Espanol, English };

// Goes through a mouse click instead of calling a slot, so the button's own connection is tested
// as well. The callers show Fnal first, so that the click reaches a button that is on screen.
void pulsar(Pulsacion p)
{
    QTest::mouseClick(control<QAbstractButton>(p == Pulsacion::English ? QStringLiteral("Button4")
                                                                        : QStringLiteral("Button3")),
                      Qt::LeftButton);
}

// The position in this list is the item's index: entry 8, "miles/millares/kilo/k", belongs to
// rbCifras8. The 14 entries cover indices 0 to 13. These are the texts at start-up; after a
// language press several of them gain trailing blanks, as the table of idioma shows.
const QStringList elementos_diseno = {
    QStringLiteral("trillonesimos/atto"),   QStringLiteral("milbillonesimos/femto/f"),
    QStringLiteral("billonesimos/pico/p"),  QStringLiteral("milmillonesimos/nano/n"),
    QStringLiteral("millonesimos/micro/u"), QStringLiteral("milesimos/mili/m"),
    QStringLiteral("centesimos/centi/c"),   QStringLiteral("décimos/deci/d"),
    QStringLiteral("miles/millares/kilo/k"), QStringLiteral("millones/mega/M"),
    QStringLiteral("millardos/giga/G"),     QStringLiteral("Billones/tera/T"),
    QStringLiteral("mil billones/peta/P"),  QStringLiteral("trillones/exa/E"),
};

// Searches only inside the RgCifras group box. For an index outside 0 to 13 there should be no
// such button, and findChild then returns null, which the caller does not check.
QAbstractButton *elemento(int indice)
{
    return control<QGroupBox>(QStringLiteral("RgCifras"))
        ->findChild<QAbstractButton *>(QStringLiteral("rbCifras%1").arg(indice));
}

} // namespace

void TstFnal::initTestCase()
{
    // Installed once for the whole run and before the first application start, so start-up
    // messages are collected as well. The handler captures this test object and only records the
    // text; the parent widget is ignored.
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes << texto; });
}

void TstFnal::init()
{
    // The list must be emptied before the start, not after it: arranque expects zero messages from
    // the start itself, and clearing later would hide them.
    m_mensajes.clear();
    iniciar_aplicacion();
}

void TstFnal::cleanup()
{
    // Qt Test calls this after a failed row too, so the application is ended before the next init
    // starts another.
    terminar_aplicacion();
    // The language is a namespace variable, not a member of the window, and rows such as the
    // English ones of accesibles leave it at EN. It is put back to Spanish here for the next row.
    numwords::idioma = numwords::Idioma::ES;
}

void TstFnal::arranque()
{
    // The same string is input and output: the digits go in and the words replace them.
    std::string palabras = "45";
    numwords::numero_a_letras_es(palabras);
    // A bool given to arg is written as 1 or 0, so the conditions become strings that can sit in
    // one list with the names and counts. The words are checked by their beginning only: find must
    // return position 0.
    const QStringList visto = {
        QApplication::applicationName(),
        Fnal->windowTitle(),
        QStringLiteral("DMCore %1").arg(DMCore != nullptr),
        QStringLiteral("Fnal %1").arg(Fnal != nullptr),
        QStringLiteral("Fjuego %1, visible %2").arg(Fjuego != nullptr).arg(Fjuego->isVisible()),
        QStringLiteral("Fnal knows Fjuego %1").arg(Fnal->juego() == Fjuego),
        QStringLiteral("style sheet %1").arg(!qApp->styleSheet().isEmpty()),
        QStringLiteral("words ready %1").arg(palabras.find("cuarenti") == 0),
        QStringLiteral("idioma ES %1").arg(numwords::idioma == numwords::Idioma::ES),
        QStringLiteral("messages %1").arg(m_mensajes.size()),
    };
    const QStringList esperado = {
        QStringLiteral("Cifrabel"),
        QStringLiteral("Cifrabel"),
        QStringLiteral("DMCore 1"),
        QStringLiteral("Fnal 1"),
        QStringLiteral("Fjuego 1, visible 0"),
        QStringLiteral("Fnal knows Fjuego 1"),
        QStringLiteral("style sheet 1"),
        QStringLiteral("words ready 1"),
        QStringLiteral("idioma ES 1"),
        QStringLiteral("messages 0"),
    };
    // Comparing lists instead of single conditions makes the failure output show the index and the
    // two differing texts.
    QCOMPARE(visto, esperado);
}

void TstFnal::pestanas()
{
    // The window opens on "Practicar" whatever page was current before.
    pestanas_de(Fnal)->setCurrentIndex(3);
    // The page is set to index 3, Historia, before the window is shown; the current page read
    // below must be the first one again, so the reset has to happen on showing.
    Fnal->show();
    QStringList visto;
    for (int i = 0; i < pestanas_de(Fnal)->count(); ++i)
        visto << pestanas_de(Fnal)->widget(i)->objectName() + QLatin1Char(':')
                     + pestanas_de(Fnal)->tabText(i);
    // The page is identified by its object name, which does not depend on the language. The titles
    // are those at start-up: tsInfo reads "Info" here and "Información" after a press of the
    // Spanish button.
    visto << QStringLiteral("current %1").arg(pestanas_de(Fnal)->currentWidget()->objectName());
    QCOMPARE(visto, QStringList({QStringLiteral("TsPractica:Practicar"),
                                 QStringLiteral("tsConfig:Configurar"),
                                 QStringLiteral("tsInfo:Info"),
                                 QStringLiteral("tsHistoria:Historia"),
                                 QStringLiteral("tsProgreso:Progreso"),
                                 QStringLiteral("current TsPractica")}));
}

// A window cannot be resized when its minimum and maximum sizes are equal, so that equality stands
// for "fixed" here. The exact size is checked as well, which means a changed layout size has to be
// changed here too.
void TstFnal::ventana_fija()
{
    Fnal->show();
    // The flags are read after showing, so what is compared is the set the shown window ends up
    // with, including the system menu and close box that must stay.
    const Qt::WindowFlags banderas = Fnal->windowFlags();
    const QStringList visto = {
        QStringLiteral("fixed %1").arg(Fnal->minimumSize() == Fnal->maximumSize()),
        QStringLiteral("size %1x%2").arg(Fnal->width()).arg(Fnal->height()),
        QStringLiteral("minimize %1").arg(banderas.testFlag(Qt::WindowMinimizeButtonHint)),
        QStringLiteral("maximize %1").arg(banderas.testFlag(Qt::WindowMaximizeButtonHint)),
        QStringLiteral("system menu %1").arg(banderas.testFlag(Qt::WindowSystemMenuHint)),
        QStringLiteral("close %1").arg(banderas.testFlag(Qt::WindowCloseButtonHint)),
    };
    QCOMPARE(visto, QStringList({QStringLiteral("fixed 1"), QStringLiteral("size 832x598"),
                                 QStringLiteral("minimize 0"), QStringLiteral("maximize 0"),
                                 QStringLiteral("system menu 1"), QStringLiteral("close 1")}));
}

void TstFnal::textos_de_diseno_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("texto");
    // Pairs of object name and text at start-up. The comparison is character by character, so a
    // caption in the window and its entry here change together. Some differ from the Spanish
    // column of idioma_data: btnMail starts as "Enviar correo-e" and a press makes it "Enviar
    // E-mail".
    const char *filas[][2] = {
        {"btPracticar", "Practicar"}, {"btJugar", "Jugar"}, {"btDescansar", "Terminar"},
        {"Button1", "B"}, {"Button3", "Español"}, {"Button4", "English"},
        {"lf1", ""}, {"lEscala", "Escala larga"}, {"eProd", ""}, {"lresultado", "-"},
        {"LiAcertados", "Acertados:"}, {"lracertados", "0"}, {"lIerrados", "Errados:"},
        {"lrerrados", "0"}, {"lIJugados", "Jugados:"}, {"lrjugados", "0"},
        {"Label1", "Versión Beta."}, {"btSalir", "Salir"}, {"lbStatus", "En descanso"},
        {"lmodo", "......"},
        {"lretro", "RETROCESOS"}, {"lr", "0"}, {"lpunct", "PUNTUACIÓN"}, {"lpuntuacion", "0"},
        {"ltasa", "TASA"}, {"vm", "1"}, {"lcred", "CRÉDITO"}, {"lc", "20"},
        {"lgan", "GANADAS"}, {"lg", "0"}, {"lcredpag", "CRÉDITO PAGADO"}, {"lpa", "0"},
        {"lent", "ENTRADAS"}, {"le", "0"}, {"lmul", "MULTAS"}, {"lpe1", "0"},
        {"lbal", "BALANCE"}, {"lt", "-20"}, {"lstatus", "Preparatorio"},
        {"Label27", "Twitter:"}, {"edTwitter", "@alumno"},
        {"linstituto", "Institución:"},
        {"edColegio", "Colegio de la eneseñanza universal contemporanea"},
        {"lcurso", "Curso:"}, {"edCurso", "Conversión de texto a cifras"},
        {"lusuario", "Usuario:"}, {"edUsuario", "alumno@example.org"},
        {"lrep", "ooooooooooooooooo"},
        {"ldocente", "Docente:"}, {"Eddocente", "docente@example.org"},
        {"lrepresentante", "Repesentante:"}, {"EdRepresentante", "docente@example.org"},
        {"RgCifras", "Orden de magnitud"}, {"btnMail", "Enviar correo-e"},
        {"btReportar", "Reportar"}, {"bttwitter", "Enviar tuit"},
        {"JvHTLabel1", "/prac (Click!)"},
        {"lpCorrectas", "Pruebas correctas:"}, {"lPC", "0"},
        {"lpErradas", "Pruebas erradas:"}, {"lPE", "0"},
        {"lPrecision", "Precisión"}, {"lP", "0"}, {"Label13", "%"},
        {"ltPromedio", "Tiempo promedio(min):"}, {"ttr", "0"},
        {"lComent", "Comentario:"}, {"edComentario", ""}, {"llt", "0"}, {"ltp", "0"},
        {"lnc", "Números convertidos"}, {"lan", "Anotaciones"}, {"MQueja", ""},
    };
    // Object names are plain ASCII, while the texts hold accents and must be decoded as UTF-8. The
    // object name also serves as the row name, which allows one control to be run alone from the
    // command line.
    for (const auto &fila : filas)
        QTest::addRow("%s", fila[0]) << QString::fromLatin1(fila[0]) << QString::fromUtf8(fila[1]);
    for (int i = 0; i < elementos_diseno.size(); ++i)
        QTest::addRow("RgCifras item %d", i)
            << QStringLiteral("rbCifras%1").arg(i) << elementos_diseno.at(i);
    // "indice" is not a control name: textos_de_diseno recognises it and reads the selected index
    // instead of a text.
    QTest::addRow("RgCifras selects item 8")
        << QStringLiteral("indice") << QStringLiteral("8");
    // Only the beginning of this long text is given, and the test cuts the label's text to the
    // same length.
    QTest::addRow("Historia begins with the country")
        << QStringLiteral("Label3")
        << QStringLiteral("En un paìs llamado Tesoria todas las personas comienzan su vida pobres");
}

void TstFnal::textos_de_diseno()
{
    QFETCH(QString, nombre);
    QFETCH(QString, texto);
    Fnal->show();
    QString visto;
    // Two names are special. "indice" reads the selection as a number in text form, and "Label3"
    // is compared over the length of the expected text; other names are compared whole.
    if (nombre == QLatin1String("indice"))
        visto = QString::number(Fnal->indice_cifras());
    else if (nombre == QLatin1String("Label3"))
        visto = texto_de(nombre).left(texto.size());
    else
        visto = texto_de(nombre);
    QCOMPARE(visto, texto);
}

void TstFnal::ocultos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("oculto");
    // Two lists, one for controls that must be hidden at start and one for controls that must not
    // be, so a control that changes sides fails by name.
    for (const char *nombre : {"Button1", "lbStatus", "lmodo", "ga", "lstatus", "btReportar",
                               "bttwitter", "vle", "llt", "ltp"})
        QTest::addRow("%s hidden", nombre) << QString::fromLatin1(nombre) << true;
    for (const char *nombre : {"btPracticar", "Image2", "lf1", "eProd", "Panel4", "pba", "pbe",
                               "RgCifras", "btnMail", "btAjustes", "JvHTLabel1", "edComentario",
                               "clbacertados", "MQueja", "Label3"})
        QTest::addRow("%s shown", nombre) << QString::fromLatin1(nombre) << false;
}

void TstFnal::ocultos()
{
    QFETCH(QString, nombre);
    QFETCH(bool, oculto);
    Fnal->show();
    // isHidden is used instead of isVisible because it reports the control's own hidden state. A
    // control on a tab page that is not current is not visible, yet it is not hidden itself, and
    // the "shown" rows depend on that difference.
    QCOMPARE(control(nombre)->isHidden(), oculto);
}

void TstFnal::temporizadores_data()
{
    // The expected state is one string of activity and interval, in the format the test builds, so
    // "activo=0 10000 ms" means stopped with a delay of ten seconds.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("estado");
    QTest::addRow("answer time stopped") << QStringLiteral("TRespuesta")
                                         << QStringLiteral("activo=0 10000 ms");
    QTest::addRow("next-number delay stopped") << QStringLiteral("Tverificacion")
                                               << QStringLiteral("activo=0 1000 ms");
    QTest::addRow("play-time tick running") << QStringLiteral("tspan1")
                                            << QStringLiteral("activo=1 5000 ms");
}

void TstFnal::temporizadores()
{
    QFETCH(QString, nombre);
    QFETCH(QString, estado);
    Fnal->show();
    // The search covers Fnal's descendants only, so a timer must keep its object name and stay in
    // the window's object tree to be found.
    const auto *t = Fnal->findChild<QTimer *>(nombre);
    // A missing timer ends the row here instead of being dereferenced in the comparison.
    QVERIFY(t);
    QCOMPARE(QStringLiteral("activo=%1 %2 ms").arg(t->isActive()).arg(t->interval()), estado);
}

void TstFnal::estilo_visual_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("resultado");
    // The two expected strings differ in shape: "same look" is added only when the style was
    // refused, because a successful call may well change the style sheet.
    QTest::addRow("our style applies silently")
        << QStringLiteral("Metropolis UI Blue") << QStringLiteral("applied 1, messages 0");
    QTest::addRow("a missing style is reported and the look stays")
        << QStringLiteral("Sin Estilo") << QStringLiteral("applied 0, messages 1, same look 1");
}

void TstFnal::estilo_visual()
{
    QFETCH(QString, nombre);
    QFETCH(QString, resultado);
    // Must be read before the call, as it is the reference for the claim that a refused style
    // leaves the application's look alone.
    const QString antes = qApp->styleSheet();
    // The message count that follows includes start-up messages as well, so the silent row also
    // relies on a silent start, which arranque checks.
    const bool aplicado = aplicar_estilo(nombre);
    QString visto = QStringLiteral("applied %1, messages %2").arg(aplicado).arg(m_mensajes.size());
    if (!aplicado)
        visto += QStringLiteral(", same look %1").arg(qApp->styleSheet() == antes);
    QCOMPARE(visto, resultado);
}

void TstFnal::intro_sin_sesion_no_cambia_nada()
{
    Fnal->show();
    auto *respuesta = control<QLineEdit>(QStringLiteral("eProd"));
    // The digits are typed before the first snapshot, so "eProd=1234" is part of the reference.
    // The Enter keys must then neither clear the answer nor count it.
    QTest::keyClicks(respuesta, QStringLiteral("1234"));
    const QStringList antes = estado_visible();
    QTest::keyClick(respuesta, Qt::Key_Return);
    // The main Return key and the keypad's Enter are different key codes in Qt, so both are
    // pressed.
    QTest::keyClick(respuesta, Qt::Key_Enter, Qt::KeypadModifier);
    // Messages are appended to the second snapshot only. One single message makes that list longer
    // than the first and fails the test, even if the window itself is unchanged.
    QCOMPARE(estado_visible() << m_mensajes, antes);
}

void TstFnal::cierre_data()
{
    QTest::addColumn<QString>("como");
    QTest::addRow("the close box") << QStringLiteral("close box");
    QTest::addRow("Salir") << QStringLiteral("Salir");
    QTest::addRow("the close box while the game window shows")
        << QStringLiteral("close box, game shown");
}

void TstFnal::cierre()
{
    QFETCH(QString, como);
    Fnal->show();
    // windowHandle, used below, is available once the native window exists, so the test waits
    // until the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(Fnal));
    if (como.endsWith(QLatin1String("game shown")))
        Fjuego->show();
    // The program ends when the event loop does; a stray loop stops after a while.
    QSignalSpy fin(qApp, &QGuiApplication::lastWindowClosed);
    // The zero delay puts the closing action into the event loop, so it runs after exec has
    // started. Closing before exec would come too early to end that loop. The text is captured by
    // value.
    QTimer::singleShot(0, Fnal, [como] {
        if (como.startsWith(QLatin1String("close box")))
            Fnal->windowHandle()->close();
        else
            QTest::mouseClick(control<QAbstractButton>(QStringLiteral("btSalir")), Qt::LeftButton);
    });
    // If the window does not close, this timer ends the loop after ten seconds. Quitting that way
    // does not emit lastWindowClosed, so the count stays 0 and the row fails instead of hanging.
    QTimer reserva;
    reserva.setSingleShot(true);
    connect(&reserva, &QTimer::timeout, qApp, &QCoreApplication::quit);
    reserva.start(10000);
    QApplication::exec();
    // In the row with the game window open, one lastWindowClosed signal means that window went
    // away too, since the signal waits for the last visible one.
    const QStringList visto = {
        QStringLiteral("main window shown %1").arg(Fnal->isVisible()),
        QStringLiteral("program ends %1").arg(fin.count()),
        QStringLiteral("general profile saved %1").arg(QFile::exists(ruta_perfil_general())),
        QStringLiteral("messages %1").arg(m_mensajes.size()),
    };
    // The file is removed after its existence has been recorded and before the comparison, because
    // QCOMPARE leaves the function on failure. Otherwise a leftover file would let the next row
    // pass without saving anything.
    QFile::remove(ruta_perfil_general());
    QCOMPARE(visto, QStringList({QStringLiteral("main window shown 0"),
                                 QStringLiteral("program ends 1"),
                                 QStringLiteral("general profile saved 1"),
                                 QStringLiteral("messages 0")}));
}

void TstFnal::idioma_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("es");
    QTest::addColumn<QString>("en");
    // Each entry holds the object name, the text after a press of Button3 and the text after a
    // press of Button4. For a tab page the text is its tab title.
    const char *filas[][3] = {
        {"btnMail", "Enviar E-mail", "Send E-mail"},
        {"lEscala", "Escala larga", "Short scale"},
        {"lComent", "Comentario:", "Comment:"},
        {"btPracticar", "Practicar", "Practice"},
        {"btJugar", "Jugar", "Play"},
        {"btDescansar", "Terminar", "Stop"},
        {"btSalir", "Salir", "Exit"},
        {"LiAcertados", "Acertados:", "Right:"},
        {"lIerrados", "Errados:", "Wrong:"},
        {"lIJugados", "Jugados:", "Played:"},
        {"lretro", "RETROCESOS", "STEP BACK"},
        {"lpunct", "PUNTUACIÓN", "SCORE"},
        {"ltasa", "TASA", "RATE"},
        {"lcred", "CRÉDITO", "CREDIT"},
        {"lgan", "GANADAS", "EARNED"},
        {"lcredpag", "CRÉDITO PAGADO", "PAID"},
        {"lent", "ENTRADAS", "INS"},
        {"lmul", "MULTAS", "PENALTY"},
        {"lbal", "BALANCE", "BALANCE"},
        {"TsPractica", "Practicar", "Practice"},
        {"tsHistoria", "Historia", "History"},
        {"tsInfo", "Información", "Information"},
        {"tsConfig", "Configurar", "Configuration"},
        {"RgCifras", "Orden de magnitud", "Order of magnitude"},
        {"linstituto", "Instituto:", "Institute:"},
        {"lcurso", "Curso:", "Course:"},
        {"lusuario", "Usuario:", "User:"},
        {"ldocente", "Docente:", "Teacher:"},
        {"lrepresentante", "Representante:", "Representative:"},
        {"lpCorrectas", "Pruebas logradas", "Successful tests"},
        {"lpErradas", "Pruebas erradas", "Wrong tests"},
        {"lPrecision", "Precisión", "Precision"},
        {"ltPromedio", "Tiempo promedio", "Average time"},
        {"lnc", "Números convertidos", "Converted numbers"},
        {"lan", "Notas", "Notes"},
        // The items keep their trailing blanks in both languages.
        {"rbCifras0", "trillonesimos/atto", "quintillionth/atto"},
        {"rbCifras1", "milbillonesimos/femto/f", "quadrillionth/femto/f"},
        {"rbCifras2", "billonesimos/pico/p", "trillionth/pico/p"},
        {"rbCifras3", "milmillonesimos/nano/n ", "billionth/nano/n "},
        {"rbCifras4", "millonesimos/micro/u ", "millionth/micro/u "},
        {"rbCifras5", "milesimos/mili/m   ", "thousandth/mili/m   "},
        {"rbCifras6", "centesimos/centi/c ", "hundred/centi/c "},
        {"rbCifras7", "décimos/deci/d   ", "tenth/deci/d   "},
        {"rbCifras8", "miles/millares/kilo/k ", "thousand/kilo/k "},
        {"rbCifras9", "millones/mega/M   ", "million/mega/M   "},
        {"rbCifras10", "millardos/giga/G   ", "billion/giga/G   "},
        {"rbCifras11", "Billones/tera/T  ", "trillion/tera/T  "},
        {"rbCifras12", "mil billones/peta/P ", "quadrillion/peta/P "},
        {"rbCifras13", "trillones/exa/E ", "quintillion/exa/E "},
        // The settings button is the program's own, in both languages too.
        {"btAjustes", "Ajustes…", "Settings…"},
        // The language buttons themselves stay as they are.
        {"Button3", "Español", "Español"},
        {"Button4", "English", "English"},
    };
    // Names go through Latin-1 and both text columns through UTF-8, as accents and the ellipsis
    // occur in them.
    for (const auto &fila : filas)
        QTest::addRow("%s", fila[0]) << QString::fromLatin1(fila[0]) << QString::fromUtf8(fila[1])
                                     << QString::fromUtf8(fila[2]);
}

// English, Spanish, English, Spanish: each press writes its own column,
// whatever was there before.
void TstFnal::idioma()
{
    QFETCH(QString, nombre);
    QFETCH(QString, es);
    QFETCH(QString, en);
    Fnal->show();
    QStringList visto;
    // Two full rounds are needed: the first English press starts from the start-up texts, the
    // second from the Spanish ones. For btnMail the list becomes "Send E-mail", "Enviar E-mail",
    // "Send E-mail", "Enviar E-mail".
    for (Pulsacion p : {Pulsacion::English, Pulsacion::Espanol, Pulsacion::English,
                        Pulsacion::Espanol}) {
        pulsar(p);
        visto << texto_de(nombre);
    }
    QCOMPARE(visto, QStringList({en, es, en, es}));
}

void TstFnal::idioma_conserva_el_indice_data()
{
    // Covers both ends of the range 0 to 13 and the item selected at start-up, so an index that is
    // shifted or reset while the item texts are rewritten shows up.
    QTest::addColumn<int>("indice");
    QTest::addRow("first item") << 0;
    QTest::addRow("the design selection") << 8;
    QTest::addRow("last item") << 13;
}

void TstFnal::idioma_conserva_el_indice()
{
    QFETCH(int, indice);
    Fnal->show();
    // The selection is made before the first press, because the test is about it surviving the
    // rewriting of the item texts.
    Fnal->fijar_indice_cifras(indice);
    QStringList visto;
    for (Pulsacion p : {Pulsacion::English, Pulsacion::Espanol, Pulsacion::English,
                        Pulsacion::Espanol}) {
        pulsar(p);
        // Language and index are recorded together, so a press that did nothing cannot pass as one
        // that kept the index. With index 13 the expected list is "EN 13", "ES 13", "EN 13", "ES
        // 13".
        visto << QStringLiteral("%1 %2")
                     .arg(numwords::idioma == numwords::Idioma::EN ? "EN" : "ES")
                     .arg(Fnal->indice_cifras());
    }
    const QString i = QString::number(indice);
    QCOMPARE(visto, QStringList({QStringLiteral("EN ") + i, QStringLiteral("ES ") + i,
                                 QStringLiteral("EN ") + i, QStringLiteral("ES ") + i}));
}

void TstFnal::idioma_no_cambia_nada_mas()
{
    Fnal->show();
    // Both controls are given contents as if an exercise were under way; left empty, they could
    // not show that a language press wipes them.
    control<QLabel>(QStringLiteral("lf1"))->setText(QStringLiteral("cuarenta y cinco"));
    control<QLineEdit>(QStringLiteral("eProd"))->setText(QStringLiteral("45"));
    // Controls whose text may change with the language. A newly translated control has to be added
    // here, and by doing so its whole snapshot line, check mark included, leaves this comparison.
    const QStringList cambian = {
        QStringLiteral("btnMail"), QStringLiteral("lEscala"), QStringLiteral("lComent"),
        QStringLiteral("btPracticar"), QStringLiteral("btJugar"), QStringLiteral("btDescansar"),
        QStringLiteral("btSalir"), QStringLiteral("LiAcertados"), QStringLiteral("lIerrados"),
        QStringLiteral("lIJugados"), QStringLiteral("lretro"), QStringLiteral("lpunct"),
        QStringLiteral("ltasa"), QStringLiteral("lcred"), QStringLiteral("lgan"),
        QStringLiteral("lcredpag"), QStringLiteral("lent"), QStringLiteral("lmul"),
        QStringLiteral("lbal"), QStringLiteral("TsPractica"), QStringLiteral("tsHistoria"),
        QStringLiteral("tsInfo"), QStringLiteral("tsConfig"), QStringLiteral("RgCifras"),
        QStringLiteral("linstituto"), QStringLiteral("lcurso"), QStringLiteral("lusuario"),
        QStringLiteral("ldocente"), QStringLiteral("lrepresentante"),
        QStringLiteral("lpCorrectas"), QStringLiteral("lpErradas"), QStringLiteral("lPrecision"),
        QStringLiteral("ltPromedio"), QStringLiteral("lnc"), QStringLiteral("lan"),
        QStringLiteral("lversion"), QStringLiteral("cbAltoContraste"),
        // The listening mode and the answer time have texts in both languages.
        QStringLiteral("cbEscuchar"), QStringLiteral("cbOcultarTexto"), QStringLiteral("btRepetir"),
        QStringLiteral("lTiempoResponder"), QStringLiteral("cbTiempoResponder"),
        QStringLiteral("tsProgreso"), QStringLiteral("cbExplicarErrores"),
        QStringLiteral("btDetallesError"),
        QStringLiteral("btEnviarPendientes"), QStringLiteral("btAjustes"),
    };
    const auto resto = [&] {
        QStringList estado;
        for (const QString &linea : estado_visible()) {
            // The name is the part before the first "=". Timer lines have no "=" until "activo=",
            // so they yield names such as "tspan1 activo", match nothing in the list and stay in
            // the comparison.
            const QString nombre = linea.section(QLatin1Char('='), 0, 0);
            // The magnitude items are left out by prefix. Their check marks go with them, and the
            // selection is covered by idioma_conserva_el_indice instead.
            if (!cambian.contains(nombre) && !nombre.startsWith(QLatin1String("rbCifras")))
                estado << linea;
        }
        return estado;
    };
    const QStringList antes = resto();
    pulsar(Pulsacion::English);
    const QStringList en_ingles = resto();
    pulsar(Pulsacion::Espanol);
    // The English and Spanish snapshots are joined into one list and compared with the first
    // snapshot taken twice, so both presses are checked at once.
    QCOMPARE(QStringList(en_ingles) << resto(), QStringList(antes) << antes);
}

void TstFnal::seleccion_por_toggled_data()
{
    QTest::addColumn<QString>("como");
    QTest::addColumn<int>("indice");
    // None of the rows uses index 8, the selection at start-up. Checking the item that is already
    // checked would emit no toggled signal and prove nothing.
    QTest::addRow("a click on an item") << QStringLiteral("click") << 3;
    QTest::addRow("an item toggled without a click") << QStringLiteral("toggle") << 11;
    QTest::addRow("the accessible toggle action") << QStringLiteral("accessible") << 0;
}

void TstFnal::seleccion_por_toggled()
{
    QFETCH(QString, como);
    QFETCH(int, indice);
    Fnal->show();
    QAbstractButton *item = elemento(indice);
    if (como == QLatin1String("click")) {
        // The click lands near the left edge at half height, where the button's indicator is. A
        // radio button or check box reacts on its indicator and text, so a click in the middle of
        // a wide item could miss.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    } else if (como == QLatin1String("toggle")) {
        // Changes the state from code, which emits toggled but not clicked. A selection that
        // listened to clicked alone would miss it.
        item->setChecked(true);
    } else {
        QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(item);
        QVERIFY(ai && ai->actionInterface());
        // The route assistive technology takes: the action is requested through the accessible
        // interface, with no mouse event involved.
        ai->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    }
    QCOMPARE(Fnal->indice_cifras(), indice);
}

void TstFnal::accesibles_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("esperado");
    // Edits show what the user typed, so their purpose has to come from an accessible name, and
    // that name must follow the language.
    const char *nombres[][3] = {
        {"eProd", "Respuesta en cifras", "Answer in figures"},
        {"edTwitter", "Usuario de Twitter", "Twitter handle"},
        {"edColegio", "Institución", "Institute"},
        {"edCurso", "Curso", "Course"},
        {"edUsuario", "Correo del alumno", "Pupil's e-mail"},
        {"Eddocente", "Correo del docente", "Teacher's e-mail"},
        {"EdRepresentante", "Correo del representante", "Representative's e-mail"},
        {"edComentario", "Comentario", "Comment"},
        {"MQueja", "Anotaciones", "Notes"},
    };
    for (const auto &n : nombres) {
        // The Spanish rows are checked without a press and so cover the names set at start-up; the
        // English rows cover those written by the language button.
        QTest::addRow("%s named in Spanish", n[0])
            << QString::fromLatin1(n[0]) << false << QStringLiteral("name: ") + QString::fromUtf8(n[1]);
        QTest::addRow("%s named in English", n[0])
            << QString::fromLatin1(n[0]) << true << QStringLiteral("name: ") + QString::fromUtf8(n[2]);
    }
    // For labels the order is object name, Spanish description and start-up value. The value is
    // the expected accessible name, as in "name: 20, description: Crédito" for lc.
    const char *valores[][3] = {
        {"lracertados", "Acertados", "0"}, {"lrerrados", "Errados", "0"},
        {"lrjugados", "Jugados", "0"}, {"lresultado", "Resultado", "-"},
        {"lf1", "Número en letras", ""}, {"lr", "Retrocesos", "0"},
        {"lpuntuacion", "Puntuación", "0"}, {"vm", "Tasa", "1"}, {"lc", "Crédito", "20"},
        {"lg", "Ganadas", "0"}, {"lpa", "Crédito pagado", "0"}, {"le", "Entradas", "0"},
        {"lpe1", "Multas", "0"}, {"lt", "Balance", "-20"}, {"lPC", "Pruebas correctas", "0"},
        {"lPE", "Pruebas erradas", "0"}, {"lP", "Precisión en porcentaje", "0"},
        {"ttr", "Tiempo de juego en minutos", "0"}, {"lrep", "Código de usuario", "ooooooooooooooooo"},
    };
    // A screen reader reads a label's own text as its name.
    for (const auto &v : valores)
        QTest::addRow("%s described", v[0])
            << QString::fromLatin1(v[0]) << false
            << QStringLiteral("name: %1, description: %2")
                   .arg(QString::fromUtf8(v[2]), QString::fromUtf8(v[1]));
}

void TstFnal::accesibles()
{
    QFETCH(QString, nombre);
    QFETCH(bool, ingles);
    QFETCH(QString, esperado);
    Fnal->show();
    // Only English needs a press, since the application has just been started in Spanish.
    if (ingles)
        pulsar(Pulsacion::English);
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(control(nombre));
    QVERIFY(ai);
    QString visto = QStringLiteral("name: ") + ai->text(QAccessible::Name);
    // The description is added for labels only, to match the two forms of expected string in the
    // table.
    if (qobject_cast<QLabel *>(control(nombre)))
        visto += QStringLiteral(", description: ") + ai->text(QAccessible::Description);
    QCOMPARE(visto, esperado);
}

void TstFnal::etiquetas_muestran_texto_sin_marcas()
{
    // Labels carry typed and loaded texts (an address in lrep, a pupil's file
    // in the game labels): "<b>x</b>" must show as typed, not in bold.
    QStringList con_marcas;
    // The cast gives both pointers one common type, which the braced list needs. The game window
    // is examined although it has not been shown, as the format of a label does not depend on
    // that.
    for (QWidget *ventana : {static_cast<QWidget *>(Fnal), static_cast<QWidget *>(Fjuego)}) {
        for (QLabel *etiqueta : ventana->findChildren<QLabel *>()) {
            // A label's default format is automatic, which lets Qt treat text that looks like
            // markup as rich text, so plain text has to be set on each label. JvHTLabel1 is the
            // one exemption; a new label of either window fails here until it is set.
            if (etiqueta->textFormat() != Qt::PlainText
                && etiqueta->objectName() != QLatin1String("JvHTLabel1"))
                con_marcas << etiqueta->objectName();
        }
    }
    QCOMPARE(con_marcas, QStringList());
}

// An accessible name set on a label replaces its text for a screen reader, so a score would be
// announced by its title and not its value. The purpose belongs in the description, as accesibles
// checks.
void TstFnal::etiquetas_sin_nombre_accesible()
{
    Fnal->show();
    QStringList con_nombre;
    // Both languages are pressed because the switch itself could write such names. A label that
    // fails in both is listed twice.
    for (Pulsacion p : {Pulsacion::Espanol, Pulsacion::English}) {
        pulsar(p);
        for (QLabel *etiqueta : Fnal->findChildren<QLabel *>())
            if (!etiqueta->accessibleName().isEmpty())
                con_nombre << etiqueta->objectName();
    }
    QCOMPARE(con_nombre, QStringList());
}

void TstFnal::botones_nombrados_por_su_texto()
{
    Fnal->show();
    QStringList distintos;
    for (QAbstractButton *boton : Fnal->findChildren<QAbstractButton *>()) {
        // The tab bar's own scroll arrows are Qt's, named by Qt.
        if (qobject_cast<QTabBar *>(boton->parentWidget()))
            continue;
        QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(boton);
        // An ampersand in a caption marks the shortcut letter and is not part of the accessible
        // name, so it is removed before comparing.
        QString texto = boton->text();
        texto.remove(QLatin1Char('&'));
        // A button without an accessible interface is reported like one with a different name, and
        // the loop goes on, so a failure lists the offending buttons together.
        if (!ai || ai->text(QAccessible::Name) != texto)
            distintos << boton->objectName();
    }
    QCOMPARE(distintos, QStringList());
}

void TstFnal::ninguna_etiqueta_tapa_un_control_data()
{
    // Both languages are tried because captions differ in length, and a label that grows with its
    // text can reach a neighbouring control.
    QTest::addColumn<bool>("ingles");
    QTest::addRow("Spanish") << false;
    QTest::addRow("English") << true;
}

// A label over a button or an edit would swallow its clicks; two controls on
// top of each other would hide one.
void TstFnal::ninguna_etiqueta_tapa_un_control()
{
    QFETCH(bool, ingles);
    Fnal->show();
    pulsar(ingles ? Pulsacion::English : Pulsacion::Espanol);
    QStringList tapados;
    for (QWidget *padre : Fnal->findChildren<QWidget *>()) {
        // Only direct children are compared with each other: their geometries share the parent's
        // coordinates, so the rectangles can be intersected as they are.
        const QList<QWidget *> hijos = padre->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < hijos.size(); ++i) {
            QWidget *abajo = hijos.at(i);
            // The lower widget counts only if the user can act on it or it is a group box; two
            // overlapping plain labels are accepted. Image2 is added by name because its class is
            // not among those tested.
            const bool interactivo = qobject_cast<QAbstractButton *>(abajo)
                                     || qobject_cast<QLineEdit *>(abajo)
                                     || qobject_cast<QPlainTextEdit *>(abajo)
                                     || qobject_cast<QGroupBox *>(abajo)
                                     || abajo->objectName() == QLatin1String("Image2");
            // isHidden again looks at the control's own state, so controls on pages that are not
            // current are examined too, without switching tabs.
            if (abajo->isHidden() || !interactivo || abajo->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Qt keeps siblings in stacking order, later ones on top, so only those after position
            // i can cover it. Starting at i + 1 also visits each pair once and keeps a widget from
            // being compared with itself.
            for (qsizetype j = i + 1; j < hijos.size(); ++j) {
                QWidget *arriba = hijos.at(j);
                // Rectangles that merely touch do not intersect: one covering x from 0 to 49 and a
                // neighbour starting at x = 50 pass, and a single shared pixel is reported.
                if (!arriba->isHidden() && arriba->geometry().intersects(abajo->geometry()))
                    tapados << arriba->objectName() + QStringLiteral(" over ") + abajo->objectName();
            }
        }
    }
    QCOMPARE(tapados, QStringList());
}

// Supplies main with the application object that the tests use through qApp, then runs the slots.
// The moc output is included below because the Q_OBJECT class is declared in this source and not
// in a header.
QTEST_MAIN(TstFnal)
#include "tst_fnal.moc"
