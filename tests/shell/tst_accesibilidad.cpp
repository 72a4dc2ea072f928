#include "core/ajustes.h"
#include "core/alto_contraste.h"
#include "core/dialogos.h"
#include "quiz/sesion.h"
#include "numwords/numero_a_letras.h"
#include "report/dialogo_ajustes.h"
#include "report/enlaces.h"
#include "shell/aplicacion.h"
#include "shell/colocacion_ventana.h"
#include "shell/fnal.h"
#include "ventanas_prueba.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <cmath>

// What a screen reader and a keyboard meet in the main window: names and
// roles, the links, the order-of-magnitude group, the comment box, captions
// that fit, and the high-contrast look measured on the rendered pixels.
class TstAccesibilidad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void todo_lo_enfocable_tiene_nombre_data();
    void todo_lo_enfocable_tiene_nombre();
    void roles_data();
    void roles();
    void campos_con_rotulo_data();
    void campos_con_rotulo();
    void enlaces_data();
    void enlaces();
    void el_foco_se_ve_data();
    void el_foco_se_ve();
    void tab_llega_al_orden_marcado_data();
    void tab_llega_al_orden_marcado();
    void flechas_mueven_y_marcan_data();
    void flechas_mueven_y_marcan();
    void tab_sale_del_comentario();
    void ningun_rotulo_recortado_data();
    void ningun_rotulo_recortado();
    void alto_contraste_legible_data();
    void alto_contraste_legible();
    void sin_alto_contraste_queda_el_diseno();
    void alto_contraste_misma_disposicion();
    void alto_contraste_desde_ajustes_data();
    void alto_contraste_desde_ajustes();
    void alto_contraste_en_configurar_data();
    void alto_contraste_en_configurar();
    void indicadores_en_alto_contraste_data();
    void indicadores_en_alto_contraste();
    void enter_pulsa_el_boton_enfocado_data();
    void enter_pulsa_el_boton_enfocado();
    void colocacion_data();
    void colocacion();
    void todo_a_la_vista_en_1024x768_data();
    void todo_a_la_vista_en_1024x768();
    void con_respuestas_guardadas_data();
    void con_respuestas_guardadas();
    void explicacion_larga_cabe_data();
    void explicacion_larga_cabe();

private:
    QList<QUrl> m_abiertas;
    QStringList m_mensajes;
};

namespace {


QTabWidget *pestanas()
{
    return control<QTabWidget>(QStringLiteral("PC1"));
}

void en_idioma(bool ingles)
{
    QTest::mouseClick(control<QAbstractButton>(ingles ? QStringLiteral("Button4")
                                                      : QStringLiteral("Button3")),
                      Qt::LeftButton);
}

void mostrar()
{
    Fnal->show();
    QApplication::setActiveWindow(Fnal);
    QVERIFY(QTest::qWaitForWindowActive(Fnal));
}

void en_pestana(int indice)
{
    pestanas()->setCurrentIndex(indice);
    QCoreApplication::processEvents();
}

// The controls of the current tab a person can see, outside Qt's own parts.
QList<QWidget *> visibles()
{
    QList<QWidget *> lista;
    for (QWidget *w : Fnal->findChildren<QWidget *>()) {
        if (w->isVisible() && !w->objectName().startsWith(QLatin1String("qt_"))
            && !qobject_cast<QTabBar *>(w->parentWidget()))
            lista << w;
    }
    return lista;
}

// WCAG's relative luminance and contrast ratio.
double luminancia(QRgb c)
{
    const auto canal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

double contraste(QRgb a, QRgb b)
{
    const double la = luminancia(a);
    const double lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text drawn in `zona` of the image: the background is the
// commonest colour, the text the colour that stands out most from it (the
// solid middle of the strokes; their smoothed edges stand out less).
double contraste_de_texto(const QImage &imagen, const QRect &zona)
{
    QHash<QRgb, int> cuenta;
    const QRect dentro = zona.intersected(imagen.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            ++cuenta[imagen.pixel(x, y) | 0xff000000];
    QRgb fondo = 0;
    int mas = -1;
    for (auto i = cuenta.cbegin(); i != cuenta.cend(); ++i) {
        if (i.value() > mas) {
            mas = i.value();
            fondo = i.key();
        }
    }
    double mayor = 1;
    for (auto i = cuenta.cbegin(); i != cuenta.cend(); ++i)
        mayor = std::max(mayor, contraste(fondo, i.key()));
    return mayor;
}

// Where each visible text of the current tab is drawn, in the window's
// coordinates, away from borders and the radio buttons' circles.
QList<std::pair<QString, QRect>> zonas_de_texto()
{
    QList<std::pair<QString, QRect>> zonas;
    const auto en_ventana = [](QWidget *w, const QRect &r) {
        return QRect(w->mapTo(Fnal, r.topLeft()), r.size());
    };
    for (QWidget *w : visibles()) {
        QRect zona;
        if (auto *e = qobject_cast<QLabel *>(w); e && !e->text().trimmed().isEmpty()) {
            zona = e->contentsRect();
        } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            QStyleOptionButton opcion;
            opcion.initFrom(r);
            opcion.text = r->text();
            zona = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opcion, r);
        } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
            QStyleOptionButton opcion;
            opcion.initFrom(c);
            opcion.text = c->text();
            zona = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcion, c);
        } else if (auto *lista = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opcion;
            opcion.initFrom(lista);
            zona = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                  QStyle::SC_ComboBoxEditField, lista);
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            zona = b->rect().adjusted(3, 3, -3, -3);
        } else if (auto *l = qobject_cast<QLineEdit *>(w); l && !l->text().isEmpty()) {
            zona = l->rect().adjusted(3, 3, -3, -3);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            zona = QRect(8, 0, g->fontMetrics().horizontalAdvance(g->title()) + 6,
                         g->fontMetrics().height());
        } else {
            continue;
        }
        zonas.append({w->objectName(), en_ventana(w, zona)});
    }
    QTabBar *barra = pestanas()->tabBar();
    for (int i = 0; i < barra->count(); ++i)
        zonas.append({QStringLiteral("tab ") + barra->tabText(i),
                      en_ventana(barra, barra->tabRect(i).adjusted(3, 3, -3, -3))});
    return zonas;
}

// Where every control seen on every tab stands, its size and its font, one line
// per control.
QStringList disposicion()
{
    mostrar();
    QStringList lineas;
    for (int pestana = 0; pestana < pestanas()->count(); ++pestana) {
        en_pestana(pestana);
        for (QWidget *w : Fnal->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            const QRect g(w->mapTo(Fnal, QPoint()), w->size());
            lineas << QStringLiteral("%1 %2,%3 %4x%5 %6")
                          .arg(w->objectName())
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height())
                          .arg(w->font().toString());
        }
    }
    en_pestana(0);
    // Showing a tab raises it among its siblings: the order says nothing.
    lineas.sort();
    return lineas;
}

// The lines of `despues` that differ from those of `antes`.
QString cambios(const QStringList &antes, const QStringList &despues)
{
    QStringList distintas;
    for (qsizetype i = 0; i < std::max(antes.size(), despues.size()); ++i) {
        const QString a = antes.value(i);
        const QString d = despues.value(i);
        if (a != d)
            distintas << a + QStringLiteral(" -> ") + d;
    }
    return distintas.join(u'\n');
}

// The two rows of a test run in each language.
void filas_por_idioma()
{
    QTest::addColumn<bool>("ingles");
    QTest::addRow("Spanish") << false;
    QTest::addRow("English") << true;
}

} // namespace

void TstAccesibilidad::initTestCase()
{
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes << texto; });
    fijar_abridor_url([this](const QUrl &direccion) { m_abiertas << direccion; });
}

void TstAccesibilidad::init()
{
    m_abiertas.clear();
    m_mensajes.clear();
    Ajustes().guardar();
    iniciar_aplicacion();
}

void TstAccesibilidad::cleanup()
{
    terminar_aplicacion();
    aplicar_alto_contraste(false);
    numwords::idioma = numwords::Idioma::ES;
}

void TstAccesibilidad::cleanupTestCase()
{
    fijar_abridor_url({});
    fijar_mostrador_mensaje({});
}

void TstAccesibilidad::todo_lo_enfocable_tiene_nombre_data()
{
    filas_por_idioma();
}

// Every control that Tab or a click can focus, on every tab, says what it is.
void TstAccesibilidad::todo_lo_enfocable_tiene_nombre()
{
    QFETCH(bool, ingles);
    mostrar();
    en_idioma(ingles);
    QStringList sin_nombre;
    for (int pestana = 0; pestana < pestanas()->count(); ++pestana) {
        en_pestana(pestana);
        for (QWidget *w : visibles()) {
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(w);
            if (!ai || ai->text(QAccessible::Name).trimmed().isEmpty())
                sin_nombre << w->objectName();
        }
    }
    QCOMPARE(sin_nombre.join(u' '), QString());
}

void TstAccesibilidad::roles_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("esperado");
    QTest::addRow("the window is a frame titled Cifrabel")
        << QString() << false << QStringLiteral("Window: Cifrabel");
    QTest::addRow("the window keeps its title in English")
        << QString() << true << QStringLiteral("Window: Cifrabel");
    QTest::addRow("the banner is a link") << QStringLiteral("Image2") << false
                                          << QStringLiteral("Link: Sitio web de Cifrabel");
    QTest::addRow("the banner in English") << QStringLiteral("Image2") << true
                                           << QStringLiteral("Link: Cifrabel web site");
    QTest::addRow("the results link is named by its caption")
        << QStringLiteral("JvHTLabel1") << false << QStringLiteral("Link: /prac (Click!)");
    QTest::addRow("right-answer bar") << QStringLiteral("pba") << false
                                      << QStringLiteral("ProgressBar: Acertados");
    QTest::addRow("right-answer bar in English") << QStringLiteral("pba") << true
                                                 << QStringLiteral("ProgressBar: Right");
    QTest::addRow("wrong-answer bar") << QStringLiteral("pbe") << false
                                      << QStringLiteral("ProgressBar: Errados");
    QTest::addRow("wrong-answer bar in English") << QStringLiteral("pbe") << true
                                                 << QStringLiteral("ProgressBar: Wrong");
}

void TstAccesibilidad::roles()
{
    QFETCH(QString, nombre);
    QFETCH(bool, ingles);
    QFETCH(QString, esperado);
    mostrar();
    en_idioma(ingles);
    QWidget *w = nombre.isEmpty() ? static_cast<QWidget *>(Fnal) : control(nombre);
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(w);
    QVERIFY(ai);
    const QString rol = QString::fromLatin1(
        QMetaEnum::fromType<QAccessible::Role>().valueToKey(ai->role()));
    QCOMPARE(rol + QStringLiteral(": ") + ai->text(QAccessible::Name), esperado);
}

void TstAccesibilidad::campos_con_rotulo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("esperado");
    QTest::addRow("the answer box is labelled by the number's words")
        << QStringLiteral("eProd") << false << QStringLiteral("lf1");
    QTest::addRow("the answer-time list by its caption")
        << QStringLiteral("cbTiempoResponder") << false << QStringLiteral("lTiempoResponder: Tiempo para responder");
    QTest::addRow("the answer-time list in English")
        << QStringLiteral("cbTiempoResponder") << true << QStringLiteral("lTiempoResponder: Answer time");
}

// A screen reader finds the label of a field through the label relation: the
// label control and, where it has a caption, its text.
void TstAccesibilidad::campos_con_rotulo()
{
    QFETCH(QString, campo);
    QFETCH(bool, ingles);
    QFETCH(QString, esperado);
    mostrar();
    en_idioma(ingles);
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(control(campo));
    QStringList rotulos;
    for (const auto &[rotulo, relacion] : ai->relations(QAccessible::Label)) {
        const QString texto = rotulo->text(QAccessible::Name);
        const QString nombre = rotulo->object()->objectName();
        rotulos << (nombre == QLatin1String("lf1") ? nombre : nombre + QStringLiteral(": ") + texto);
    }
    QCOMPARE(rotulos.join(u'|'), esperado);
}

void TstAccesibilidad::enlaces_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("como");
    // When the web addresses are set: "at start", "after start", "web site
    // only" (at start, no results server) or "never".
    QTest::addColumn<QString>("direcciones");
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("esperado");

    const QString inicio = QStringLiteral("http://sitio.example/");
    const QString resultados =
        QStringLiteral("http://sitio.example/prac/resultado.php?USUARIO=alumno%40example.org");
    const QString aviso_es =
        QStringLiteral("Faltan las direcciones web en los ajustes: este enlace no abre nada.");
    const QString aviso_en =
        QStringLiteral("The web addresses are not set in Settings: this link opens nothing.");
    // What opened | the tooltip | what a screen reader reads as its description.
    const QString sin_es = QStringLiteral("nothing | %1 | %1").arg(aviso_es);
    const QString sin_en = QStringLiteral("nothing | %1 | %1").arg(aviso_en);
    for (const char *enlace : {"Image2", "JvHTLabel1"}) {
        const QString abre = QString::fromLatin1(enlace) == QLatin1String("Image2") ? inicio
                                                                                   : resultados;
        const QString descripcion = QString::fromLatin1(enlace) == QLatin1String("Image2")
                                        ? QString()
                                        : QStringLiteral("Abre la página de resultados");
        QTest::addRow("%s with the web site but no results server", enlace)
            << QString::fromLatin1(enlace) << QStringLiteral("Enter") << QStringLiteral("web site only")
            << false
            << (QString::fromLatin1(enlace) == QLatin1String("Image2") ? inicio + QStringLiteral(" |  | ")
                                                                       : sin_es);
        for (const char *como : {"Enter", "Space", "keypad Enter", "press action", "click"})
            QTest::addRow("%s opens with %s", enlace, como)
                << QString::fromLatin1(enlace) << QString::fromLatin1(como)
                << QStringLiteral("at start") << false << abre + QStringLiteral(" |  | ") + descripcion;
        QTest::addRow("%s opens once the addresses are set after start", enlace)
            << QString::fromLatin1(enlace) << QStringLiteral("Enter") << QStringLiteral("after start")
            << false << abre + QStringLiteral(" |  | ") + descripcion;
        QTest::addRow("%s without addresses opens nothing on Enter", enlace)
            << QString::fromLatin1(enlace) << QStringLiteral("Enter") << QStringLiteral("never")
            << false << sin_es;
        QTest::addRow("%s without addresses opens nothing on a click", enlace)
            << QString::fromLatin1(enlace) << QStringLiteral("click") << QStringLiteral("never")
            << false << sin_es;
        QTest::addRow("%s without addresses says so in English", enlace)
            << QString::fromLatin1(enlace) << QStringLiteral("Space") << QStringLiteral("never")
            << true << sin_en;
    }
}

// The banner and the results link: reached by Tab, opened by keyboard, by the
// accessible press action and by a click; without the addresses they open
// nothing (the address would be "http:///") and their tooltip says why.
void TstAccesibilidad::enlaces()
{
    QFETCH(QString, nombre);
    QFETCH(QString, como);
    QFETCH(QString, direcciones);
    QFETCH(bool, ingles);
    QFETCH(QString, esperado);
    const auto dar_direcciones = [&direcciones] {
        Ajustes a;
        a.sitio_web = QStringLiteral("sitio.example");
        if (direcciones != QLatin1String("web site only"))
            a.servidor_resultados = QStringLiteral("resultados.example");
        a.guardar();
    };
    if (direcciones == QLatin1String("at start") || direcciones == QLatin1String("web site only"))
        dar_direcciones();
    mostrar();
    en_idioma(ingles);
    if (direcciones == QLatin1String("after start"))
        dar_direcciones();
    QWidget *enlace = control(nombre);
    pestanas()->setCurrentWidget(control(nombre == QLatin1String("Image2")
                                             ? QStringLiteral("TsPractica")
                                             : QStringLiteral("tsConfig")));
    QVERIFY(enlace->focusPolicy() & Qt::TabFocus);
    enlace->setFocus(Qt::TabFocusReason);
    QVERIFY(enlace->hasFocus());
    if (como == QLatin1String("Enter"))
        QTest::keyClick(enlace, Qt::Key_Return);
    else if (como == QLatin1String("keypad Enter"))
        QTest::keyClick(enlace, Qt::Key_Enter, Qt::KeypadModifier);
    else if (como == QLatin1String("Space"))
        QTest::keyClick(enlace, Qt::Key_Space);
    else if (como == QLatin1String("click"))
        QTest::mouseClick(enlace, Qt::LeftButton);
    else
        QAccessible::queryAccessibleInterface(enlace)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    QStringList abiertas;
    for (const QUrl &u : std::as_const(m_abiertas))
        abiertas << u.toString(QUrl::FullyEncoded);
    const QString visto = (abiertas.isEmpty() ? QStringLiteral("nothing") : abiertas.join(u' '))
                          + QStringLiteral(" | ") + enlace->toolTip() + QStringLiteral(" | ")
                          + QAccessible::queryAccessibleInterface(enlace)->text(QAccessible::Description);
    QCOMPARE(visto, esperado);
}

void TstAccesibilidad::el_foco_se_ve_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("pestana");
    QTest::addRow("the banner") << QStringLiteral("Image2") << QStringLiteral("TsPractica");
    QTest::addRow("the results link") << QStringLiteral("JvHTLabel1") << QStringLiteral("tsConfig");
}

// A link with the keyboard focus shows it: its edge is drawn in the text
// colour, and drawn no more once the focus has gone.
void TstAccesibilidad::el_foco_se_ve()
{
    QFETCH(QString, nombre);
    QFETCH(QString, pestana);
    mostrar();
    pestanas()->setCurrentWidget(control(pestana));
    QWidget *enlace = control(nombre);
    const QRect zona(enlace->mapTo(Fnal, QPoint()), enlace->size());
    const auto borde = [&] {
        QCoreApplication::processEvents();
        const QImage imagen = Fnal->grab(zona).toImage();
        return QList<QRgb>({imagen.pixel(imagen.width() / 2, 1), imagen.pixel(1, imagen.height() / 2)});
    };
    const QList<QRgb> sin_foco = borde();
    enlace->setFocus(Qt::TabFocusReason);
    const QList<QRgb> con_foco = borde();
    control(QStringLiteral("btSalir"))->setFocus(Qt::TabFocusReason);
    const QRgb texto = enlace->palette().color(QPalette::WindowText).rgb();
    QCOMPARE(con_foco, QList<QRgb>({texto, texto}));
    QCOMPARE(borde(), sin_foco);
    QVERIFY(sin_foco != con_foco);
}

void TstAccesibilidad::tab_llega_al_orden_marcado_data()
{
    QTest::addColumn<int>("marcado");
    QTest::addColumn<bool>("atras");
    QTest::addRow("Tab lands on the designed item 8") << 8 << false;
    QTest::addRow("Tab lands on item 3 once it is checked") << 3 << false;
    QTest::addRow("Shift+Tab lands on the checked item 12") << 12 << true;
}

// Tab enters the order-of-magnitude group on its checked item and leaves it at
// the next Tab, whichever item that is.
void TstAccesibilidad::tab_llega_al_orden_marcado()
{
    QFETCH(int, marcado);
    QFETCH(bool, atras);
    mostrar();
    pestanas()->setCurrentWidget(control(QStringLiteral("tsConfig")));
    Fnal->fijar_indice_cifras(marcado);
    const auto elemento = [](int i) { return control(QStringLiteral("rbCifras%1").arg(i)); };
    // Walk the focus chain from the last edit before the group (or, backwards,
    // from the first control after it) until focus enters the group.
    QWidget *inicio = control(QStringLiteral("EdRepresentante"));
    inicio->setFocus(Qt::OtherFocusReason);
    const Qt::Key tecla = atras ? Qt::Key_Backtab : Qt::Key_Tab;
    if (atras) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!QApplication::focusWidget()->objectName().startsWith(QLatin1String("rbCifras")));
        QTest::keyClick(QApplication::focusWidget(), tecla);
    } else {
        QTest::keyClick(QApplication::focusWidget(), tecla);
    }
    QCOMPARE(QApplication::focusWidget(), elemento(marcado));
    QTest::keyClick(QApplication::focusWidget(), tecla);
    QVERIFY(!QApplication::focusWidget()->objectName().startsWith(QLatin1String("rbCifras")));
    QCOMPARE(Fnal->indice_cifras(), marcado);
}

void TstAccesibilidad::flechas_mueven_y_marcan_data()
{
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("hasta");
    QTest::addRow("Down from 8 checks 9") << 8 << int(Qt::Key_Down) << 9;
    QTest::addRow("Up from 8 checks 7") << 8 << int(Qt::Key_Up) << 7;
    QTest::addRow("Right from 0 checks 1") << 0 << int(Qt::Key_Right) << 1;
    QTest::addRow("Left from 13 checks 12") << 13 << int(Qt::Key_Left) << 12;
}

// The arrow keys move focus and check the item they reach, and Tab then lands
// on the new one.
void TstAccesibilidad::flechas_mueven_y_marcan()
{
    QFETCH(int, desde);
    QFETCH(int, tecla);
    QFETCH(int, hasta);
    mostrar();
    pestanas()->setCurrentWidget(control(QStringLiteral("tsConfig")));
    Fnal->fijar_indice_cifras(desde);
    control(QStringLiteral("EdRepresentante"))->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
    const QString enfocado = QApplication::focusWidget()->objectName();
    control(QStringLiteral("EdRepresentante"))->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QStringList({enfocado, QString::number(Fnal->indice_cifras()),
                          QApplication::focusWidget()->objectName()}),
             QStringList({QStringLiteral("rbCifras%1").arg(hasta), QString::number(hasta),
                          QStringLiteral("rbCifras%1").arg(hasta)}));
}

// Tab leaves the comment, which therefore never holds (nor uploads) a tab.
void TstAccesibilidad::tab_sale_del_comentario()
{
    mostrar();
    pestanas()->setCurrentWidget(control(QStringLiteral("tsConfig")));
    auto *comentario = control<QPlainTextEdit>(QStringLiteral("edComentario"));
    comentario->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(comentario, QStringLiteral("uno"));
    QTest::keyClick(comentario, Qt::Key_Tab);
    QCOMPARE(QStringList({comentario->toPlainText(),
                          QString::number(comentario->hasFocus())}),
             QStringList({QStringLiteral("uno"), QStringLiteral("0")}));
    comentario->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(comentario, Qt::Key_Backtab);
    QVERIFY(!comentario->hasFocus());
    QVERIFY(!comentario->toPlainText().contains(u'\t'));
}

void TstAccesibilidad::ningun_rotulo_recortado_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<bool>("contraste");
    QTest::addRow("Spanish") << false << false;
    QTest::addRow("English") << true << false;
    QTest::addRow("Spanish, high contrast switched on") << false << true;
    QTest::addRow("English, high contrast switched on") << true << true;
}

// Every caption, on every tab, needs no more room than it has: its own size,
// up to the first control that stands to its right on the same line.
void TstAccesibilidad::ningun_rotulo_recortado()
{
    QFETCH(bool, ingles);
    QFETCH(bool, contraste);
    mostrar();
    en_idioma(ingles);
    if (contraste) {
        for (int pestana = 0; pestana < pestanas()->count(); ++pestana)
            en_pestana(pestana);
        aplicar_alto_contraste(true);
    }
    QStringList recortados;
    for (int pestana = 0; pestana < pestanas()->count(); ++pestana) {
        en_pestana(pestana);
        const QList<QWidget *> todos = visibles();
        for (QWidget *w : todos) {
            auto *etiqueta = qobject_cast<QLabel *>(w);
            auto *boton = qobject_cast<QAbstractButton *>(w);
            // A combo box shows its longest item whole.
            if (auto *lista = qobject_cast<QComboBox *>(w)) {
                if (lista->sizeHint().width() > lista->width())
                    recortados << QStringLiteral("%1 \"%2\" needs %3, has %4")
                                      .arg(w->objectName(), lista->currentText())
                                      .arg(lista->sizeHint().width())
                                      .arg(lista->width());
                continue;
            }
            if (!(etiqueta && !etiqueta->text().isEmpty()) && !boton)
                continue;
            QRect sitio = w->geometry();
            for (QWidget *otro : todos) {
                const bool control_de_entrada = qobject_cast<QLineEdit *>(otro)
                                                || qobject_cast<QPlainTextEdit *>(otro)
                                                || qobject_cast<QAbstractButton *>(otro);
                if (otro == w || otro->parentWidget() != w->parentWidget() || !control_de_entrada)
                    continue;
                const QRect g = otro->geometry();
                if (g.left() > sitio.left() && g.left() <= sitio.right() && g.top() <= sitio.bottom()
                    && g.bottom() >= sitio.top())
                    sitio.setRight(g.left() - 1);
            }
            QSize necesita = w->sizeHint();
            if (etiqueta && etiqueta->wordWrap())
                necesita = QSize(0, etiqueta->heightForWidth(sitio.width()));
            if (boton && !qobject_cast<QRadioButton *>(w) && !qobject_cast<QCheckBox *>(w))
                necesita = QSize(boton->fontMetrics().horizontalAdvance(boton->text()) + 4, 0);
            if (necesita.width() > sitio.width() || necesita.height() > sitio.height())
                recortados << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                                  .arg(w->objectName(), etiqueta ? etiqueta->text() : boton->text())
                                  .arg(necesita.width())
                                  .arg(necesita.height())
                                  .arg(sitio.width())
                                  .arg(sitio.height());
        }
    }
    QCOMPARE(recortados.join(u'\n'), QString());
}

void TstAccesibilidad::alto_contraste_legible_data()
{
    filas_por_idioma();
}

// With high contrast on, every text the window shows, on every tab, stands at
// least 4.5:1 against its background, as rendered.
void TstAccesibilidad::alto_contraste_legible()
{
    QFETCH(bool, ingles);
    aplicar_alto_contraste(true);
    mostrar();
    en_idioma(ingles);
    QStringList debiles;
    for (int pestana = 0; pestana < pestanas()->count(); ++pestana) {
        en_pestana(pestana);
        const QImage imagen = Fnal->grab().toImage();
        const qreal escala = imagen.devicePixelRatio();
        for (const auto &[nombre, zona] : zonas_de_texto()) {
            const QRect pixeles(zona.topLeft() * escala, zona.size() * escala);
            const double razon = contraste_de_texto(imagen, pixeles);
            if (razon < 4.5)
                debiles << QStringLiteral("%1 %2:1").arg(nombre).arg(razon, 0, 'f', 2);
        }
    }
    QCOMPARE(debiles.join(u'\n'), QString());
}

// Switched on while the program runs, the layer moves nothing; taken off, the
// window looks exactly as designed again, to the pixel.
void TstAccesibilidad::sin_alto_contraste_queda_el_diseno()
{
    // A tab is laid out the first time it is shown: every tab once first.
    disposicion();
    const QStringList lugares = disposicion();
    const QImage diseno = Fnal->grab().toImage();
    const QString hoja = qApp->styleSheet();
    aplicar_alto_contraste(true);
    QVERIFY(alto_contraste_activo());
    QCoreApplication::processEvents();
    QVERIFY(Fnal->grab().toImage() != diseno);
    QCOMPARE(cambios(lugares, disposicion()), QString());
    aplicar_alto_contraste(false);
    QCOMPARE(qApp->styleSheet(), hoja);
    // The tab widget lays its bar out again when the event loop runs, as it
    // does before the window is painted.
    QCoreApplication::processEvents();
    const QImage despues = Fnal->grab().toImage();
    QVERIFY(despues == diseno);
}

// High contrast from the start changes colours only: every control, on every
// tab, has the place, size and font it has in the designed look.
void TstAccesibilidad::alto_contraste_misma_disposicion()
{
    const QStringList diseno = disposicion();
    terminar_aplicacion();
    Ajustes a;
    a.alto_contraste = true;
    a.guardar();
    iniciar_aplicacion();
    QVERIFY(alto_contraste_activo());
    QCOMPARE(cambios(diseno, disposicion()), QString());
}

void TstAccesibilidad::alto_contraste_desde_ajustes_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("rotulo");
    QTest::addRow("Spanish") << false << QStringLiteral("Alto contraste");
    QTest::addRow("English") << true << QStringLiteral("High contrast");
}

// The check box in the settings dialog: off by default, saved, and applied
// at once; the next start applies it again.
void TstAccesibilidad::alto_contraste_desde_ajustes()
{
    QFETCH(bool, ingles);
    QFETCH(QString, rotulo);
    mostrar();
    en_idioma(ingles);
    {
        DialogoAjustes dialogo(Fnal);
        auto *casilla = dialogo.findChild<QCheckBox *>(QStringLiteral("cbAltoContraste"));
        QVERIFY(casilla);
        QCOMPARE(casilla->text() + (casilla->isChecked() ? u'1' : u'0'), rotulo + u'0');
        QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(casilla);
        QCOMPARE(ai->text(QAccessible::Name), rotulo);
        casilla->setChecked(true);
        dialogo.accept();
    }
    QCOMPARE(QList<bool>({Ajustes::cargar().alto_contraste, alto_contraste_activo()}),
             QList<bool>({true, true}));
    terminar_aplicacion();
    aplicar_alto_contraste(false);
    iniciar_aplicacion();
    QVERIFY(alto_contraste_activo());
}

void TstAccesibilidad::alto_contraste_en_configurar_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("rotulo");
    QTest::addRow("Spanish") << false << QStringLiteral("Alto contraste");
    QTest::addRow("English") << true << QStringLiteral("High contrast");
}

// "Alto contraste" on "Configurar": named in the interface's language, off by
// default; ticked, the look goes on at once and the setting is kept (the
// settings dialog shows it ticked); the dialog's own copy, saved, moves the
// box with it.
void TstAccesibilidad::alto_contraste_en_configurar()
{
    QFETCH(bool, ingles);
    QFETCH(QString, rotulo);
    mostrar();
    en_idioma(ingles);
    pestanas()->setCurrentWidget(control(QStringLiteral("tsConfig")));
    auto *casilla = control<QCheckBox>(QStringLiteral("cbAltoContraste"));
    QVERIFY(casilla->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(casilla)->text(QAccessible::Name), rotulo);
    QCOMPARE(casilla->text(), rotulo);
    QVERIFY(!casilla->isChecked());
    QTest::mouseClick(casilla, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(QList<bool>({alto_contraste_activo(), Ajustes::cargar().alto_contraste}), QList<bool>({true, true}));
    {
        DialogoAjustes dialogo(Fnal);
        auto *copia = dialogo.findChild<QCheckBox *>(QStringLiteral("cbAltoContraste"));
        QVERIFY(copia->isChecked());
        copia->setChecked(false);
        QMetaObject::invokeMethod(&dialogo, &DialogoAjustes::accept, Qt::QueuedConnection);
        QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    }
    // As "Ajustes…" does after its dialog.
    casilla->setChecked(Ajustes::cargar().alto_contraste);
    QCoreApplication::processEvents();
    QCOMPARE(QList<bool>({casilla->isChecked(), alto_contraste_activo(), Ajustes::cargar().alto_contraste}),
             QList<bool>({false, false, false}));
    terminar_aplicacion();
    Ajustes a;
    a.alto_contraste = true;
    a.guardar();
    iniciar_aplicacion();
    QVERIFY(control<QCheckBox>(QStringLiteral("cbAltoContraste"))->isChecked());
}

void TstAccesibilidad::indicadores_en_alto_contraste_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("estado");
    QTest::addRow("check box") << QStringLiteral("cbExplicarErrores") << QStringLiteral("off");
    QTest::addRow("check box ticked") << QStringLiteral("cbExplicarErrores") << QStringLiteral("on");
    QTest::addRow("check box disabled") << QStringLiteral("cbExplicarErrores") << QStringLiteral("disabled");
    QTest::addRow("radio circle") << QStringLiteral("rbCifras3") << QStringLiteral("off");
    QTest::addRow("radio circle checked") << QStringLiteral("rbCifras3") << QStringLiteral("on");
    QTest::addRow("focus frame of a check box") << QStringLiteral("cbAltoContraste") << QStringLiteral("focus");
    QTest::addRow("focus frame of a radio button") << QStringLiteral("rbCifras8") << QStringLiteral("focus");
    QTest::addRow("focus frame of a button") << QStringLiteral("btAjustes") << QStringLiteral("focus");
    QTest::addRow("focus frame of an edit") << QStringLiteral("edCurso") << QStringLiteral("focus");
    QTest::addRow("disabled button") << QStringLiteral("btEnviarPendientes") << QStringLiteral("disabled");
}

// With high contrast on, what shows a control's state stands at least 3:1
// against what surrounds it, as rendered on "Configurar": the edge of a
// check box or radio circle against the window, the tick and the dot against
// the inside of the box, the keyboard's focus frame against the window (the
// pixels that change when the focus arrives), and a disabled button, whose
// face differs from an enabled one's by 3:1 and whose edge stands 3:1 on
// the window.
void TstAccesibilidad::indicadores_en_alto_contraste()
{
    QFETCH(QString, nombre);
    QFETCH(QString, estado);
    aplicar_alto_contraste(true);
    mostrar();
    pestanas()->setCurrentWidget(control(QStringLiteral("tsConfig")));
    QWidget *w = control(nombre);
    const auto imagen = [&](const QRect &zona) {
        QCoreApplication::processEvents();
        const QImage i = Fnal->grab(QRect(w->mapTo(Fnal, zona.topLeft()), zona.size())).toImage();
        return i.convertToFormat(QImage::Format_RGB32);
    };
    // The commonest colour of the image, and the largest contrast of any of
    // its pixels against a colour.
    const auto comun = [](const QImage &i) {
        QHash<QRgb, int> cuenta;
        QRgb mas = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (++cuenta[i.pixel(x, y)] > cuenta.value(mas))
                    mas = i.pixel(x, y);
        return mas;
    };
    const auto mayor = [](const QImage &i, QRgb contra) {
        double m = 1;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                m = std::max(m, contraste(i.pixel(x, y), contra));
        return m;
    };
    const QRgb ventana = comun(Fnal->grab(QRect(w->mapTo(Fnal, QPoint(0, 0)) - QPoint(4, 4), QSize(4, 4))).toImage()
                                   .convertToFormat(QImage::Format_RGB32));
    QStringList debiles;
    const auto medir = [&](const char *que, double razon) {
        if (razon < 3)
            debiles << QStringLiteral("%1 %2:1").arg(QLatin1String(que)).arg(razon, 0, 'f', 2);
    };
    if (estado == QLatin1String("focus")) {
        // The focus arrives with Tab from the control before it.
        QWidget *antes = w;
        do
            antes = antes->previousInFocusChain();
        while (!(antes->focusPolicy() & Qt::TabFocus) || !antes->isVisible() || !antes->isEnabled());
        const QRect todo = w->rect().adjusted(-3, -3, 3, 3);
        antes->setFocus(Qt::OtherFocusReason);
        const QImage sin = imagen(todo);
        QTest::keyClick(antes, Qt::Key_Tab);
        QVERIFY(w->hasFocus());
        const QImage con = imagen(todo);
        double razon = 1;
        int cambiados = 0;
        for (int y = 0; y < con.height(); ++y)
            for (int x = 0; x < con.width(); ++x)
                if (con.pixel(x, y) != sin.pixel(x, y)) {
                    ++cambiados;
                    razon = std::max({razon, contraste(con.pixel(x, y), ventana),
                                      contraste(con.pixel(x, y), sin.pixel(x, y))});
                }
        QVERIFY2(cambiados > 0, "the focus does not show");
        medir("focus frame", razon);
    } else if (auto *boton = qobject_cast<QPushButton *>(w)) {
        QVERIFY(!boton->isEnabled());
        const QImage apagado = imagen(boton->rect());
        boton->setEnabled(true);
        const QImage encendido = imagen(boton->rect());
        boton->setEnabled(false);
        medir("disabled face against an enabled one", contraste(comun(apagado), comun(encendido)));
        medir("disabled edge against the window", mayor(apagado.copy(0, 0, apagado.width(), 1), ventana));
    } else {
        auto *casilla = qobject_cast<QAbstractButton *>(w);
        QStyleOptionButton opcion;
        opcion.initFrom(casilla);
        const QRect caja = casilla->style()->subElementRect(qobject_cast<QRadioButton *>(casilla)
                                                                ? QStyle::SE_RadioButtonIndicator
                                                                : QStyle::SE_CheckBoxIndicator,
                                                            &opcion, casilla);
        const QRect centro = caja.adjusted(caja.width() / 4, caja.height() / 4, -caja.width() / 4,
                                           -caja.height() / 4);
        casilla->setEnabled(estado != QLatin1String("disabled"));
        casilla->setChecked(false);
        const QRgb dentro = comun(imagen(centro));
        casilla->setChecked(estado == QLatin1String("on"));
        medir("edge against the window", mayor(imagen(caja), ventana));
        if (estado == QLatin1String("on"))
            medir("mark against the inside", mayor(imagen(centro), dentro));
        casilla->setEnabled(true);
    }
    QCOMPARE(debiles.join(u'\n'), QString());
}

void TstAccesibilidad::enter_pulsa_el_boton_enfocado_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("esperado");
    QTest::addRow("Enter on English") << QStringLiteral("Button4") << int(Qt::Key_Return) << QStringLiteral("Practice");
    QTest::addRow("keypad Enter on English") << QStringLiteral("Button4") << int(Qt::Key_Enter)
                                             << QStringLiteral("Practice");
    QTest::addRow("Space on English, as before") << QStringLiteral("Button4") << int(Qt::Key_Space)
                                                 << QStringLiteral("Practice");
    QTest::addRow("Enter on Practicar starts a session") << QStringLiteral("btPracticar") << int(Qt::Key_Return)
                                                         << QStringLiteral("Practicar, session");
    QTest::addRow("a held Enter presses once") << QStringLiteral("btPracticar") << -int(Qt::Key_Return)
                                               << QStringLiteral("Practicar, session");
}

// Enter (or the keypad's Enter) on a push button that has the focus presses
// it as Space does: once, on the key's release, even while it is held.
void TstAccesibilidad::enter_pulsa_el_boton_enfocado()
{
    QFETCH(QString, boton);
    QFETCH(int, tecla);
    QFETCH(QString, esperado);
    mostrar();
    auto *b = control<QPushButton>(boton);
    int pulsado = 0;
    connect(b, &QPushButton::clicked, b, [&pulsado] { ++pulsado; });
    b->setFocus(Qt::TabFocusReason);
    const Qt::Key k = Qt::Key(std::abs(tecla));
    const Qt::KeyboardModifiers mod = k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyPress(b, k, mod);
    // Held down, the key repeats: a release and a press, both marked so.
    for (int i = 0; tecla < 0 && i < 2; ++i) {
        for (QEvent::Type tipo : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeticion(tipo, k, mod, QString(), true);
            QCoreApplication::sendEvent(b, &repeticion);
        }
    }
    const int antes_de_soltar = pulsado;
    QTest::keyRelease(b, k, mod);
    const QString visto = control<QPushButton>(QStringLiteral("btPracticar"))->text()
                          + (Fnal->sesion().sesion_iniciada() ? QStringLiteral(", session") : QString());
    QCOMPARE(QStringList({QString::number(antes_de_soltar), QString::number(pulsado), visto}),
             QStringList({"0", "1", esperado}));
}

void TstAccesibilidad::colocacion_data()
{
    QTest::addColumn<QRect>("disponible");
    QTest::addColumn<QPoint>("esquina");
    // The window's frame: its client area and a usual title bar and border.
    QTest::addRow("a large screen keeps the designed place") << QRect(0, 0, 1920, 1080) << QPoint(299, 101);
    QTest::addRow("1280x800 keeps it") << QRect(0, 0, 1280, 800) << QPoint(299, 101);
    QTest::addRow("1024x768 moves it left") << QRect(0, 0, 1024, 768) << QPoint(176, 101);
    QTest::addRow("1024x768 below a top panel of 32") << QRect(0, 32, 1024, 736) << QPoint(176, 101);
    QTest::addRow("1024x768 over a bottom panel of 100") << QRect(0, 0, 1024, 668) << QPoint(176, 22);
    QTest::addRow("a 1366x768 laptop keeps it") << QRect(0, 0, 1366, 768) << QPoint(299, 101);
    QTest::addRow("800x600 keeps the title bar on the screen") << QRect(0, 0, 800, 600) << QPoint(0, 0);
}

// Where the window opens: its frame is 848x646 (832x598 and the frame's
// room); it keeps its designed place where that fits the available area,
// moves the least that brings it inside, and on a smaller area keeps its
// title bar on the screen.
void TstAccesibilidad::colocacion()
{
    QFETCH(QRect, disponible);
    QFETCH(QPoint, esquina);
    QCOMPARE(lugar_en_pantalla(QPoint(299, 101), QSize(848, 646), disponible), esquina);
}

void TstAccesibilidad::todo_a_la_vista_en_1024x768_data()
{
    filas_por_idioma();
}

// On a 1024x768 screen every control of every tab is on the screen, with the
// window framed as a window manager frames it.
void TstAccesibilidad::todo_a_la_vista_en_1024x768()
{
    QFETCH(bool, ingles);
    const QRect pantalla(0, 0, 1024, 768);
    const QMargins marco = margenes_marco(Fnal);
    const QPoint esquina = lugar_en_pantalla(QPoint(299, 101), Fnal->size().grownBy(marco), pantalla);
    Fnal->move(esquina);
    mostrar();
    en_idioma(ingles);
    // The client area sits inside the frame.
    const QPoint origen = esquina + QPoint(marco.left(), marco.top()) - Fnal->mapToGlobal(QPoint(0, 0));
    QStringList fuera;
    for (int pestana = 0; pestana < pestanas()->count(); ++pestana) {
        en_pestana(pestana);
        for (QWidget *w : visibles()) {
            const QRect g(w->mapToGlobal(QPoint(0, 0)) + origen, w->size());
            if (!pantalla.contains(g))
                fuera << QStringLiteral("%1 at %2,%3 %4x%5").arg(w->objectName()).arg(g.x()).arg(g.y())
                             .arg(g.width()).arg(g.height());
        }
    }
    QVERIFY(!pantalla.contains(QRect(QPoint(299, 101), Fnal->size())));
    QCOMPARE(fuera.join(u'\n'), QString());
}

void TstAccesibilidad::con_respuestas_guardadas_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<bool>("contraste");
    QTest::addRow("Spanish") << false << false;
    QTest::addRow("English") << true << false;
}

// With answers in the history the "Progreso" tab shows its chart, table and
// list, and "Practicar" the explanation of the wrong answer: every control
// still has a name and every caption its room.
void TstAccesibilidad::con_respuestas_guardadas()
{
    mostrar();
    Fnal->fijar_indice_cifras(8);
    Fnal->btPracticarClick();
    Fnal->sesion().responder(QStringLiteral("1"));
    Fnal->btDescansarClick();
    todo_lo_enfocable_tiene_nombre();
    ningun_rotulo_recortado();
}

void TstAccesibilidad::explicacion_larga_cabe_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<int>("orden");
    QTest::addColumn<QString>("escrita");
    QTest::addRow("Spanish, 21 figures, every group wrong") << false << 13 << "987654321098765432109";
    QTest::addRow("English, 21 figures, every group wrong") << true << 13 << "987654321098765432109";
    QTest::addRow("Spanish, 18 places, groups moved") << false << 0 << "0,000000000000000000999";
    QTest::addRow("English, the figures as words") << true << 13 << "one two three four five six seven";
}

// The longest explanations fit the panel: no line runs past its edge and
// the wrapped text is no taller than the panel.
void TstAccesibilidad::explicacion_larga_cabe()
{
    QFETCH(bool, ingles);
    QFETCH(int, orden);
    QFETCH(QString, escrita);
    mostrar();
    en_idioma(ingles);
    Fnal->fijar_sorteo([](int hasta) { return hasta - 1; });
    Fnal->fijar_indice_cifras(orden);
    Fnal->btPracticarClick();
    Fnal->sesion().responder(escrita);
    auto *panel = control<QLabel>(QStringLiteral("lExplicacion"));
    QVERIFY(panel->isVisible());
    const QRect ocupa = panel->fontMetrics().boundingRect(
        QRect(0, 0, panel->contentsRect().width(), 100000), Qt::TextWordWrap, panel->text());
    QVERIFY2(ocupa.width() <= panel->contentsRect().width()
                 && ocupa.height() <= panel->contentsRect().height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4:\n%5")
                            .arg(ocupa.width())
                            .arg(ocupa.height())
                            .arg(panel->contentsRect().width())
                            .arg(panel->contentsRect().height())
                            .arg(panel->text())));
}

QTEST_MAIN(TstAccesibilidad)
#include "tst_accesibilidad.moc"
