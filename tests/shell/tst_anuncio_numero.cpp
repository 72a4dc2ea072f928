#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/reloj.h"
#include "core/temporizador.h"
#include "core/voz.h"
#include "game/tfjuego.h"
#include "numwords/numero_a_letras.h"
#include "quiz/sesion.h"
#include "shell/fnal.h"
#include "../quiz/palabras_prueba.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

#include <memory>

using numwords::Idioma;

Q_DECLARE_METATYPE(EstadoVoz)

// How each number and each result reach a pupil whose focus stays in the
// answer box, as a screen reader receives them (the accessibility events of
// the platform), the listening mode against a recording voice, and the
// answer-time choice on "Configurar", all through the real main window with
// time moved by hand.
class TstAnuncioNumero : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ronda_con_el_foco_en_la_respuesta_data();
    void ronda_con_el_foco_en_la_respuesta();
    void escuchar_dice_cada_numero_data();
    void escuchar_dice_cada_numero();
    void sin_voz_utilizable_data();
    void sin_voz_utilizable();
    void ocultar_texto_data();
    void ocultar_texto();
    void la_voz_no_se_carga_al_arrancar();
    void tiempo_para_responder_data();
    void tiempo_para_responder();

private:
    template <typename T = QWidget>
    T *control(const char *nombre) const
    {
        auto *c = m_fnal->findChild<T *>(QLatin1String(nombre));
        if (!c)
            qFatal("no control named %s", nombre);
        return c;
    }
    QLineEdit *eProd() const { return control<QLineEdit>("eProd"); }
    void mostrar(bool ingles);
    void responder(const QString &respuesta)
    {
        QTest::keyClicks(eProd(), respuesta);
        QTest::keyClick(eProd(), Qt::Key_Return);
    }

    std::unique_ptr<TiempoManual> m_tiempo;
    std::unique_ptr<TFjuego> m_juego;
    std::unique_ptr<TFnal> m_fnal;
    QList<int> m_numeros;
    QStringList m_mensajes;
    bool m_foco_fuera = false;
};

namespace {

// What reached a screen reader: each description change of the answer box,
// with the control that had the focus when it came.
QStringList *avisos = nullptr;

void recoger_avisos(QAccessibleEvent *evento)
{
    if (!avisos || evento->type() != QAccessible::DescriptionChanged)
        return;
    QObject *objeto = evento->object();
    if (!objeto || objeto->objectName() != QLatin1String("eProd"))
        return;
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(objeto);
    // While no window is active (a box has just closed and the main window
    // is being activated again) the focus is the one the window will give.
    const QWidget *foco = QApplication::focusWidget();
    QString donde = foco ? foco->objectName() : QStringLiteral("nowhere");
    if (!foco && QApplication::activeWindow() == nullptr) {
        const QWidget *pendiente = static_cast<QWidget *>(objeto)->window()->focusWidget();
        donde = QStringLiteral("activating:") + (pendiente ? pendiente->objectName() : QStringLiteral("nothing"));
    }
    *avisos << ai->text(QAccessible::Description) + QStringLiteral(" @") + donde;
}

bool modulo_de_voz_cargado()
{
    QFile mapas(QStringLiteral("/proc/self/maps"));
    if (!mapas.open(QIODevice::ReadOnly))
        qFatal("cannot read the process's maps");
    return mapas.readAll().contains("libcifrabel_voz");
}

} // namespace

void TstAnuncioNumero::initTestCase()
{
    numwords::cargar_tablas();
    // What a screen reader switches on when it connects.
    QPlatformAccessibility *plataforma = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(plataforma);
    plataforma->setActive(true);
    QAccessible::installUpdateHandler(recoger_avisos);
    // The teaching box is a real modal box, closed as soon as it has opened.
    fijar_mostrador_mensaje([this](QWidget *padre, const QString &texto) {
        m_mensajes << texto;
        QMessageBox caja(QMessageBox::Information, QStringLiteral("Cifrabel"), texto, QMessageBox::Ok, padre);
        QMetaObject::invokeMethod(&caja, [this, &caja] {
            // The modal box takes the focus away from the answer box while
            // it is open (to itself where a window manager activates it).
            QCoreApplication::processEvents();
            m_foco_fuera = QApplication::focusWidget() == nullptr
                           || caja.isAncestorOf(QApplication::focusWidget());
            caja.accept();
        }, Qt::QueuedConnection);
        caja.exec();
    });
}

void TstAnuncioNumero::init()
{
    numwords::idioma = Idioma::ES;
    Ajustes().guardar();
    m_mensajes.clear();
    m_numeros.clear();
    m_tiempo = std::make_unique<TiempoManual>(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
    fijar_fabrica_temporizadores(m_tiempo->fabrica());
    fijar_reloj([this] { return m_tiempo->ahora(); });
    m_fnal = std::make_unique<TFnal>();
    m_juego = std::make_unique<TFjuego>();
    m_fnal->fijar_juego(m_juego.get());
    m_fnal->fijar_sorteo([this](int hasta) { return m_numeros.isEmpty() ? (hasta == 9 ? 1 : 0) : m_numeros.takeFirst(); });
}

void TstAnuncioNumero::cleanup()
{
    avisos = nullptr;
    fijar_voz(nullptr);
    m_fnal.reset();
    m_juego.reset();
    fijar_fabrica_temporizadores({});
    fijar_reloj({});
    m_tiempo.reset();
    numwords::idioma = Idioma::ES;
}

void TstAnuncioNumero::mostrar(bool ingles)
{
    m_fnal->show();
    QApplication::setActiveWindow(m_fnal.get());
    QVERIFY(QTest::qWaitForWindowActive(m_fnal.get()));
    QTest::mouseClick(control<QPushButton>(ingles ? "Button4" : "Button3"), Qt::LeftButton);
}

void TstAnuncioNumero::ronda_con_el_foco_en_la_respuesta_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("correcto");
    QTest::addColumn<QString>("incorrecto");
    QTest::addRow("Spanish") << false << QStringLiteral("Correcto") << QStringLiteral("Incorrecto");
    QTest::addRow("English") << true << QStringLiteral("Right") << QStringLiteral("Wrong");
}

// A whole practice round, the pupil never leaving the answer box: each number
// drawn reaches it as its words, each result as a word, the teaching box of a
// wrong answer gives the focus back, and two numbers with the same words are
// both announced. The visible texts stay as designed.
void TstAnuncioNumero::ronda_con_el_foco_en_la_respuesta()
{
    QFETCH(bool, ingles);
    QFETCH(QString, correcto);
    QFETCH(QString, incorrecto);
    const Idioma idioma = ingles ? Idioma::EN : Idioma::ES;
    mostrar(ingles);
    QStringList recibidos;
    avisos = &recibidos;
    m_numeros = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 5, 6, 7, 8, 0, 9, 0, 0, 1};
    // Practice pressed twice draws the same words twice in a row.
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), eProd());
    responder(QStringLiteral("1234"));   // right
    m_tiempo->avanzar(1000);
    responder(QStringLiteral("5687"));   // wrong: the teaching box opens and closes
    const bool foco_fuera = m_foco_fuera;
    QCoreApplication::processEvents();
    const bool foco_devuelto = eProd()->hasFocus();
    m_tiempo->avanzar(1000);
    m_tiempo->avanzar(m_fnal->sesion().TRespuesta().remainingTime()); // late
    m_tiempo->avanzar(1000);
    const QString foco = QStringLiteral(" @eProd");
    QCOMPARE(recibidos.join(u'\n'),
             QStringList({palabras("1234", idioma) + foco, palabras("1234", idioma) + foco, correcto + foco,
                          palabras("5678", idioma) + foco, incorrecto + QStringLiteral(" @activating:eProd"),
                          palabras("5678", idioma) + foco, incorrecto + foco,
                          palabras("9001", idioma) + foco})
                 .join(u'\n'));
    QCOMPARE(m_mensajes, QStringList(palabras("5678", idioma) + QStringLiteral("=5678")));
    QCOMPARE(QList<bool>({foco_fuera, foco_devuelto, eProd()->hasFocus()}), QList<bool>({true, true, true}));
    QCOMPARE(QStringList({control<QLabel>("lf1")->text(), control<QLabel>("lresultado")->text()}),
             QStringList({palabras("9001", idioma), QStringLiteral("?")}));
    QCOMPARE(control<QLabel>("lf1")->buddy(), eProd());
    QAccessibleInterface *caja = QAccessible::queryAccessibleInterface(eProd());
    const auto rotulos = caja->relations(QAccessible::Label);
    QVERIFY(!rotulos.isEmpty());
    QCOMPARE(rotulos.first().first->object(), control<QLabel>("lf1"));
}

void TstAnuncioNumero::escuchar_dice_cada_numero_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addRow("Spanish") << false;
    QTest::addRow("English") << true;
}

// Listening is off at first; once on, the number shown is said, and each new
// one, in the language of its words; Repeat and F5 say it again; off, the
// voice is quiet again.
void TstAnuncioNumero::escuchar_dice_cada_numero()
{
    QFETCH(bool, ingles);
    const Idioma idioma = ingles ? Idioma::EN : Idioma::ES;
    VozGrabadora grabadora;
    fijar_voz(&grabadora);
    mostrar(ingles);
    auto *escuchar = control<QCheckBox>("cbEscuchar");
    QCOMPARE(QStringList({escuchar->text(), control<QCheckBox>("cbOcultarTexto")->text(),
                          control<QPushButton>("btRepetir")->text()}),
             ingles ? QStringList({"Listen", "Hide words", "Repeat"})
                    : QStringList({"Escuchar", "Ocultar texto", "Repetir"}));
    QVERIFY(!escuchar->isChecked());
    m_numeros = {0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 9, 0, 0, 1};
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    QVERIFY(grabadora.dichos().isEmpty());
    // The voice is asked for once the click has returned.
    escuchar->click();
    QCoreApplication::processEvents();
    responder(QStringLiteral("1234"));
    m_tiempo->avanzar(1000);
    control<QPushButton>("btRepetir")->click();
    QCoreApplication::processEvents();
    QTest::keyClick(eProd(), Qt::Key_F5);
    QCoreApplication::processEvents();
    escuchar->click();
    responder(QStringLiteral("5678"));
    m_tiempo->avanzar(1000);
    const QList<VozGrabadora::Dicho> esperados = {
        {palabras("1234", idioma), idioma},
        {palabras("5678", idioma), idioma},
        {palabras("5678", idioma), idioma},
        {palabras("5678", idioma), idioma},
    };
    QCOMPARE(grabadora.dichos(), esperados);
    QCOMPARE(control<QLabel>("lf1")->text(), palabras("9001", idioma));
}

void TstAnuncioNumero::sin_voz_utilizable_data()
{
    QTest::addColumn<EstadoVoz>("estado");
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("motivo");
    QTest::addRow("no speech module") << EstadoVoz::sin_modulo << false
                                      << QStringLiteral("No se pudo cargar la biblioteca de voz.");
    QTest::addRow("no engine, in English") << EstadoVoz::sin_motor << true
                                           << QStringLiteral("No speech engine is installed.");
    QTest::addRow("engine not answering") << EstadoVoz::motor_con_error << false
                                          << QStringLiteral("El motor de voz no responde.");
    QTest::addRow("no voice for the language") << EstadoVoz::sin_voz_en_idioma << false
                                               << QStringLiteral("El motor de voz no tiene una voz en español.");
}

// A voice that cannot speak: turning listening on leaves it off, and both
// "Escuchar" and "Repetir" are disabled with the reason as their tooltip;
// the words and what the answer box says are as without listening.
void TstAnuncioNumero::sin_voz_utilizable()
{
    QFETCH(EstadoVoz, estado);
    QFETCH(bool, ingles);
    QFETCH(QString, motivo);
    VozGrabadora muda(estado);
    fijar_voz(&muda);
    mostrar(ingles);
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    auto *escuchar = control<QCheckBox>("cbEscuchar");
    auto *repetir = control<QPushButton>("btRepetir");
    escuchar->click();
    QCoreApplication::processEvents();
    QTest::keyClick(eProd(), Qt::Key_F5);
    QCoreApplication::processEvents();
    const QString palabras_1111 = palabras("1111", ingles ? Idioma::EN : Idioma::ES);
    QCOMPARE(QStringList({QString::number(escuchar->isChecked()), QString::number(escuchar->isEnabled()),
                          QString::number(repetir->isEnabled()), escuchar->toolTip(), repetir->toolTip(),
                          control<QLabel>("lf1")->text(), eProd()->accessibleDescription()}),
             QStringList({"0", "0", "0", motivo, motivo, palabras_1111, palabras_1111}));
}

void TstAnuncioNumero::ocultar_texto_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("escucha");
    QTest::addRow("Spanish") << false << QStringLiteral("Escucha el número");
    QTest::addRow("English") << true << QStringLiteral("Listen to the number");
}

// Hiding the words for dictation: the words label is not shown, the answer
// box says to listen instead of the words, the result still reaches it; shown
// again, the words come back.
void TstAnuncioNumero::ocultar_texto()
{
    QFETCH(bool, ingles);
    QFETCH(QString, escucha);
    mostrar(ingles);
    QStringList recibidos;
    avisos = &recibidos;
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    auto *ocultar = control<QCheckBox>("cbOcultarTexto");
    ocultar->click();
    const bool visible_oculto = control<QLabel>("lf1")->isVisible();
    responder(QStringLiteral("1111"));
    m_tiempo->avanzar(1000);
    ocultar->click();
    const QString palabras_1111 = palabras("1111", ingles ? Idioma::EN : Idioma::ES);
    QCOMPARE(recibidos.join(u'\n'),
             QStringList({palabras_1111, escucha, ingles ? "Right" : "Correcto", escucha, palabras_1111})
                     .join(QStringLiteral(" @eProd\n"))
                 + QStringLiteral(" @eProd"));
    QCOMPARE(QList<bool>({visible_oculto, control<QLabel>("lf1")->isVisible()}), QList<bool>({false, true}));
}

// Starting the window and drawing numbers with listening off never loads the
// speech module.
void TstAnuncioNumero::la_voz_no_se_carga_al_arrancar()
{
    mostrar(false);
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    responder(QStringLiteral("1111"));
    m_tiempo->avanzar(1000);
    QVERIFY(!modulo_de_voz_cargado());
    // The probe sees the module once it is loaded.
    QLibrary modulo(QStringLiteral(CIFRABEL_MODULO_VOZ));
    QVERIFY2(modulo.load(), qPrintable(modulo.errorString()));
    QVERIFY(modulo_de_voz_cargado());
}

void TstAnuncioNumero::tiempo_para_responder_data()
{
    QTest::addColumn<int>("elemento");
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<TiempoParaResponder>("guardado");
    QTest::addColumn<QString>("siguiente");
    QTest::addRow("Normal") << 0 << false << TiempoParaResponder::normal << "600000";
    QTest::addRow("x 1,5") << 1 << false << TiempoParaResponder::x1_5 << "900000";
    QTest::addRow("x 2, in English") << 2 << true << TiempoParaResponder::x2 << "1200000";
    QTest::addRow("x 3") << 3 << false << TiempoParaResponder::x3 << "1800000";
    QTest::addRow("no limit") << 4 << false << TiempoParaResponder::sin_limite << "none";
    QTest::addRow("no limit, in English") << 4 << true << TiempoParaResponder::sin_limite << "none";
}

// The combo on "Configurar": its caption names it, it starts at "Normal",
// a choice is saved and applies from the next number (the thousands' 10
// minutes stretched, or no countdown), and the next start shows it chosen.
void TstAnuncioNumero::tiempo_para_responder()
{
    QFETCH(int, elemento);
    QFETCH(bool, ingles);
    QFETCH(TiempoParaResponder, guardado);
    QFETCH(QString, siguiente);
    mostrar(ingles);
    control<QTabWidget>("PC1")->setCurrentWidget(control("tsConfig"));
    auto *lista = control<QComboBox>("cbTiempoResponder");
    auto *rotulo = control<QLabel>("lTiempoResponder");
    QStringList elementos;
    for (int i = 0; i < lista->count(); ++i)
        elementos << lista->itemText(i);
    QCOMPARE(QStringList({rotulo->text(), elementos.join(u'|'), lista->currentText()}),
             ingles ? QStringList({"Answer time", "Normal|× 1.5|× 2|× 3|No limit", "Normal"})
                    : QStringList({"Tiempo para responder", "Normal|× 1,5|× 2|× 3|Sin límite", "Normal"}));
    QCOMPARE(rotulo->buddy(), lista);
    QCOMPARE(QAccessible::queryAccessibleInterface(lista->view())->text(QAccessible::Name), rotulo->text());

    m_fnal->fijar_indice_cifras(8);
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    lista->setFocus();
    for (int i = 0; i < elemento; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    const Temporizador &cuenta = m_fnal->sesion().TRespuesta();
    const QString actual = QString::number(cuenta.interval());
    responder(QStringLiteral("1111"));
    m_tiempo->avanzar(1000);
    const QString despues = cuenta.isActive() ? QString::number(cuenta.interval()) : QStringLiteral("none");
    QCOMPARE(QStringList({actual, despues}), QStringList({"600000", siguiente}));
    QCOMPARE(Ajustes::cargar().tiempo_para_responder, guardado);

    m_fnal.reset();
    m_fnal = std::make_unique<TFnal>();
    m_fnal->fijar_juego(m_juego.get());
    QCOMPARE(control<QComboBox>("cbTiempoResponder")->currentIndex(), elemento);
    QCOMPARE(m_fnal->sesion().ritmo(), guardado);
}

QTEST_MAIN(TstAnuncioNumero)
#include "tst_anuncio_numero.moc"
