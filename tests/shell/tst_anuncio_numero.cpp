#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/reloj.h"
#include "core/temporizador.h"
#include "core/voz.h"
#include "game/tfjuego.h"
#include "numwords/numero_a_letras.h"
#include "quiz/sesion.h"
#include "shell/anuncio_numero.h"
#include "shell/eventos_accesibles.h"
#include "shell/fnal.h"
#include "../core/voz_grabadora.h"
#include "../quiz/palabras_prueba.h"
#include "../report/vigia_bucle.h"
#include "bus_accesibilidad.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

#include <algorithm>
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
    void voz_que_no_contesta_data();
    void voz_que_no_contesta();
    void voz_que_contesta_tarde();
    void ocultar_texto_data();
    void ocultar_texto();
    void la_voz_no_se_carga_al_arrancar();
    void tiempo_para_responder_data();
    void tiempo_para_responder();
    // Last: the speech module's engine stays bound to the service it met
    // first.
    void servicio_de_voz_colgado();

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
    // What a screen reader heard from the answer box, one line each: the
    // text and where the focus was; every event is checked to be the AT-SPI
    // description change of the answer box carrying its text.
    QString oido(qsizetype cuantos);
    QStringList estado_escuchar() const;

    std::unique_ptr<TiempoManual> m_tiempo;
    std::unique_ptr<TFjuego> m_juego;
    std::unique_ptr<TFnal> m_fnal;
    QList<int> m_numeros;
    QStringList m_mensajes;
    bool m_foco_fuera = false;
    BusAccesibilidad m_bus;
};

namespace {

// Where the focus is, as a screen reader would place it: while no window is
// active (a box has just closed and the main window is being activated
// again) it is where the window will put it.
QString donde_esta_el_foco(QWidget *ventana)
{
    const QWidget *foco = QApplication::focusWidget();
    if (!foco && QApplication::activeWindow() == nullptr)
        foco = ventana->focusWidget();
    return foco ? foco->objectName() : QStringLiteral("nowhere");
}

// What reached the platform's accessibility beyond the bus: the value changes
// of the progress bars, which Orca would read as bare percentages.
QStringList *valores_de_barras = nullptr;

void recoger_eventos(QAccessibleEvent *evento)
{
    if (valores_de_barras && evento->type() == QAccessible::ValueChanged
        && qobject_cast<QProgressBar *>(evento->object()))
        *valores_de_barras << evento->object()->objectName();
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
    // Installed before the window's filter, which hands on to it what it
    // lets through.
    QAccessible::installUpdateHandler(recoger_eventos);
    const QString fallo = m_bus.iniciar();
    QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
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
    m_bus.al_oir = [this] { return donde_esta_el_foco(m_fnal.get()); };
    m_bus.aceptar = [](const QString &ruta) {
        return QAccessible::accessibleInterface(ruta.section(u'/', -1).toUInt()) != nullptr;
    };
}

QString TstAnuncioNumero::oido(qsizetype cuantos)
{
    if (!m_bus.esperar(cuantos))
        return QStringLiteral("only %1 of %2 events heard").arg(m_bus.m_oidos.size()).arg(cuantos);
    const QString ruta = ruta_accesible(eProd());
    QStringList lineas;
    for (const BusAccesibilidad::Evento &e : std::as_const(m_bus.m_oidos)) {
        if (e.ruta != ruta || e.propiedad != QLatin1String("accessible-description")
            || e.firma != QLatin1String("siiv(so)"))
            lineas << QStringLiteral("unexpected %1 %2 %3").arg(e.ruta, e.propiedad, e.firma);
        else
            lineas << e.texto + QStringLiteral(" @") + e.contexto;
    }
    return lineas.join(u'\n');
}

QStringList TstAnuncioNumero::estado_escuchar() const
{
    auto *escuchar = control<QCheckBox>("cbEscuchar");
    auto *repetir = control<QPushButton>("btRepetir");
    auto *estado = control<QLabel>("lEstadoVoz");
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(escuchar);
    return {escuchar->text(),
            QString::number(escuchar->isChecked()) + QString::number(escuchar->isEnabled())
                + QString::number(repetir->isEnabled()) + QString::number(control<QCheckBox>("cbOcultarTexto")->isChecked())
                + QString::number(control<QLabel>("lf1")->isVisible()),
            escuchar->toolTip(), ai->text(QAccessible::Name), ai->text(QAccessible::Description),
            repetir->toolTip(), estado->isVisible() ? estado->text() : QString()};
}

void TstAnuncioNumero::cleanup()
{
    valores_de_barras = nullptr;
    m_bus.m_oidos.clear();
    m_bus.al_oir = {};
    m_bus.aceptar = {};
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

// A whole practice round, the pupil never leaving the answer box, heard on
// the accessibility bus as a screen reader hears it: each number drawn
// reaches the answer box as its words, each result as a word, the teaching
// box of a wrong answer gives the focus back, and two numbers with the same
// words are both announced; no bar announces its value. The visible texts
// stay as designed.
void TstAnuncioNumero::ronda_con_el_foco_en_la_respuesta()
{
    QFETCH(bool, ingles);
    QFETCH(QString, correcto);
    QFETCH(QString, incorrecto);
    const Idioma idioma = ingles ? Idioma::EN : Idioma::ES;
    mostrar(ingles);
    QStringList barras;
    valores_de_barras = &barras;
    m_numeros = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 5, 6, 7, 8, 0, 9, 0, 0, 1};
    // Each step is heard before the next, so the focus heard with it is the
    // one at its moment.
    qsizetype pasos = 0;
    const auto paso = [&](const std::function<void()> &accion) {
        accion();
        QVERIFY(m_bus.esperar(++pasos));
    };
    // Practice pressed twice draws the same words twice in a row.
    paso([&] { QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton); });
    paso([&] { QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton); });
    QCOMPARE(QApplication::focusWidget(), eProd());
    paso([&] { responder(QStringLiteral("1234")); }); // right
    paso([&] { m_tiempo->avanzar(1000); });
    bool foco_fuera = false;
    bool foco_devuelto = false;
    paso([&] {
        responder(QStringLiteral("5687")); // wrong: the teaching box opens and closes
        foco_fuera = m_foco_fuera;
        QCoreApplication::processEvents();
        foco_devuelto = eProd()->hasFocus();
    });
    paso([&] { m_tiempo->avanzar(1000); });
    paso([&] { m_tiempo->avanzar(m_fnal->sesion().TRespuesta().remainingTime()); }); // late
    paso([&] { m_tiempo->avanzar(1000); });
    const QString foco = QStringLiteral(" @eProd");
    QCOMPARE(oido(8),
             QStringList({palabras("1234", idioma) + foco, palabras("1234", idioma) + foco, correcto + foco,
                          palabras("5678", idioma) + foco, incorrecto + foco,
                          palabras("5678", idioma) + foco, incorrecto + foco,
                          palabras("9001", idioma) + foco})
                 .join(u'\n'));
    QCOMPARE(barras, QStringList());
    QCOMPARE(m_mensajes, QStringList(palabras("5678", idioma) + QStringLiteral("=5678")));
    QCOMPARE(QList<bool>({foco_fuera, foco_devuelto, eProd()->hasFocus()}), QList<bool>({true, true, true}));
    QCOMPARE(QStringList({control<QLabel>("lf1")->text(), control<QLabel>("lresultado")->text()}),
             QStringList({palabras("9001", idioma), QStringLiteral("?")}));
    QCOMPARE(eProd()->accessibleDescription(), palabras("9001", idioma));
    QCOMPARE(control<QLabel>("lf1")->buddy(), eProd());
    QAccessibleInterface *caja = QAccessible::queryAccessibleInterface(eProd());
    const auto rotulos = caja->relations(QAccessible::Label);
    QVERIFY(!rotulos.isEmpty());
    QCOMPARE(rotulos.first().first->object(), control<QLabel>("lf1"));
    // The bars still tell their value to a screen reader that reaches them.
    QAccessibleInterface *acertados = QAccessible::queryAccessibleInterface(control("pba"));
    QCOMPARE(acertados->valueInterface()->currentValue().toInt(), 1);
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

// A voice that cannot speak: turning listening on leaves it off, with the
// words hidden for dictation shown again; "Escuchar" stays where the pupil is
// and says so in its caption, "Repetir" is disabled, and both give the
// reason as their tooltip and accessible description; what the answer box
// says is as without listening.
void TstAnuncioNumero::sin_voz_utilizable()
{
    QFETCH(EstadoVoz, estado);
    QFETCH(bool, ingles);
    QFETCH(QString, motivo);
    VozGrabadora muda(estado);
    fijar_voz(&muda);
    mostrar(ingles);
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    control<QCheckBox>("cbOcultarTexto")->click();
    control<QCheckBox>("cbEscuchar")->click();
    QCoreApplication::processEvents();
    QTest::keyClick(eProd(), Qt::Key_F5);
    QCoreApplication::processEvents();
    const QString palabras_1111 = palabras("1111", ingles ? Idioma::EN : Idioma::ES);
    const QString rotulo = ingles ? QStringLiteral("Listen (no voice)") : QStringLiteral("Escuchar (sin voz)");
    QCOMPARE(estado_escuchar(), QStringList({rotulo, "01001", motivo, rotulo, motivo, motivo, motivo}));
    QCOMPARE(QStringList({control<QLabel>("lf1")->text(), eProd()->accessibleDescription()}),
             QStringList({palabras_1111, palabras_1111}));
    QVERIFY(muda.dichos().isEmpty());
}

void TstAnuncioNumero::voz_que_no_contesta_data()
{
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QStringList>("sin_voz");
    const QString es = QStringLiteral("Ninguna voz funciona: el servicio de voz no contesta. "
                                      "La práctica sigue con el texto a la vista.");
    const QString en = QStringLiteral("No voice is working: the speech service does not answer. "
                                      "Practice goes on with the words shown.");
    QTest::addColumn<QString>("buscando");
    QTest::addRow("Spanish") << false
                             << QStringList({"Escuchar (sin voz)", "01001", es, "Escuchar (sin voz)", es, es,
                                             QStringLiteral("Ninguna voz funciona: el servicio de voz no contesta.")})
                             << QStringLiteral("Buscando una voz…");
    QTest::addRow("English") << true
                             << QStringList({"Listen (no voice)", "01001", en, "Listen (no voice)", en, en,
                                             QStringLiteral("No voice is working: the speech service does not answer.")})
                             << QStringLiteral("Looking for a voice…");
}

// A voice that never answers: nothing waits for it; three seconds after it
// was asked, listening is off, the hidden words are shown again, and the
// listening controls say, to the eye and to a screen reader, that no voice
// works; practice goes on. Ticked again, "Escuchar" asks the voice again.
void TstAnuncioNumero::voz_que_no_contesta()
{
    QFETCH(bool, ingles);
    QFETCH(QStringList, sin_voz);
    QFETCH(QString, buscando);
    VozGrabadora colgada(EstadoVoz::sin_respuesta);
    fijar_voz(&colgada);
    mostrar(ingles);
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    control<QCheckBox>("cbOcultarTexto")->click();
    control<QCheckBox>("cbEscuchar")->click();
    QCoreApplication::processEvents();
    const QStringList esperando = estado_escuchar();
    m_tiempo->avanzar(AnuncioNumero::plazo_voz_ms - 1);
    const QStringList casi = estado_escuchar();
    m_tiempo->avanzar(1);
    QCOMPARE(estado_escuchar(), sin_voz);
    QCOMPARE(esperando, casi);
    // A screen reader on "Escuchar" is told why, as it is told the numbers.
    const QString ruta = ruta_accesible(control("cbEscuchar"));
    QVERIFY(QTest::qWaitFor([&] {
        return std::any_of(m_bus.m_oidos.cbegin(), m_bus.m_oidos.cend(), [&](const BusAccesibilidad::Evento &e) {
            return e.ruta == ruta && e.texto == sin_voz.at(2) && e.firma == QLatin1String("siiv(so)");
        });
    }));
    QCOMPARE(esperando.at(1), QStringLiteral("11110"));
    // Ticked and waiting, the line under the controls says a voice is looked for.
    QCOMPARE(esperando.at(6), buscando);
    responder(QStringLiteral("1111"));
    QCOMPARE(control<QLabel>("lresultado")->text(), QStringLiteral(":-)"));
    m_tiempo->avanzar(1000);
    QCOMPARE(control<QLabel>("lf1")->text(), palabras("1111", ingles ? Idioma::EN : Idioma::ES));
    control<QCheckBox>("cbEscuchar")->click();
    QCoreApplication::processEvents();
    QCOMPARE(colgada.consultas(), 2);
    const QStringList otra_vez = estado_escuchar();
    QCOMPARE(QStringList({otra_vez.at(1), otra_vez.at(6)}), QStringList({"11001", buscando}));
    m_tiempo->avanzar(AnuncioNumero::plazo_voz_ms);
    QCOMPARE(estado_escuchar(), sin_voz);
}

// A voice whose first answer comes after the wait ran out (a speech service
// that takes long to start): listening was given up, and the late answer
// says the pupil can tick "Escuchar" again, which then speaks.
void TstAnuncioNumero::voz_que_contesta_tarde()
{
    VozGrabadora lenta(EstadoVoz::sin_respuesta);
    fijar_voz(&lenta);
    mostrar(false);
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    control<QCheckBox>("cbEscuchar")->click();
    QCoreApplication::processEvents();
    m_tiempo->avanzar(AnuncioNumero::plazo_voz_ms);
    QCOMPARE(estado_escuchar().at(6), motivo_breve_sin_voz(EstadoVoz::sin_respuesta));
    emit lenta.estado_conocido(Idioma::ES, EstadoVoz::disponible);
    const QStringList tarde = estado_escuchar();
    QCOMPARE(QStringList({tarde.at(0), tarde.at(1), tarde.at(6)}),
             QStringList({"Escuchar", "01101", QStringLiteral("La voz ya responde: marca «Escuchar» otra vez.")}));
    control<QCheckBox>("cbEscuchar")->click();
    QCoreApplication::processEvents();
    QCOMPARE(estado_escuchar().at(6), QStringLiteral("Buscando una voz…"));
    emit lenta.estado_conocido(Idioma::ES, EstadoVoz::disponible);
    emit lenta.hablando();
    m_tiempo->avanzar(AnuncioNumero::plazo_voz_ms);
    const QStringList hablando = estado_escuchar();
    QCOMPARE(QStringList({hablando.at(0), hablando.at(1), hablando.at(6)}),
             QStringList({"Escuchar", "11101", QString()}));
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
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    QVERIFY(m_bus.esperar(1));
    auto *ocultar = control<QCheckBox>("cbOcultarTexto");
    ocultar->click();
    QVERIFY(m_bus.esperar(2));
    const bool visible_oculto = control<QLabel>("lf1")->isVisible();
    responder(QStringLiteral("1111"));
    QVERIFY(m_bus.esperar(3));
    m_tiempo->avanzar(1000);
    QVERIFY(m_bus.esperar(4));
    ocultar->click();
    const QString palabras_1111 = palabras("1111", ingles ? Idioma::EN : Idioma::ES);
    QCOMPARE(oido(5),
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

// The system's voice on a speech service that takes the connection and never
// answers, as one whose sound output is broken: the window keeps turning its
// event loop, painting and taking keys while the speech module waits, and
// three seconds later the listening controls say that no voice works, in
// both languages; practice goes on.
void TstAnuncioNumero::servicio_de_voz_colgado()
{
    QTemporaryDir carpeta;
    QLocalServer servicio;
    QList<QLocalSocket *> colgados;
    connect(&servicio, &QLocalServer::newConnection, &servicio, [&] {
        while (QLocalSocket *s = servicio.nextPendingConnection())
            colgados << s; // read nothing, answer nothing
    });
    const QString enchufe = carpeta.filePath(QStringLiteral("speechd.sock"));
    QVERIFY(servicio.listen(enchufe));
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + enchufe.toUtf8());
    fijar_voz(nullptr);
    mostrar(false);
    QTest::mouseClick(control<QPushButton>("btPracticar"), Qt::LeftButton);
    control<QCheckBox>("cbEscuchar")->click();
    // The speech module has reached the service, which holds it.
    QVERIFY(QTest::qWaitFor([&] { return !colgados.isEmpty(); }, 20000));
    int pintados = 0;
    struct ContarPintados : QObject {
        int &cuenta;
        ContarPintados(int &c) : cuenta(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            cuenta += e->type() == QEvent::Paint;
            return false;
        }
    } contar(pintados);
    eProd()->installEventFilter(&contar);
    VigiaBucle vigia;
    vigia.empezar();
    for (const char c : {'4', '2'}) {
        QCoreApplication::postEvent(eProd(), new QKeyEvent(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier,
                                                           QString(QLatin1Char(c))));
        QTest::qWait(600);
    }
    const qint64 hueco = vigia.detener();
    eProd()->removeEventFilter(&contar);
    QCOMPARE(eProd()->text(), QStringLiteral("42"));
    QVERIFY2(pintados > 0, "the answer box was not painted again");
    QVERIFY2(hueco < 1000, qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(hueco)));

    m_tiempo->avanzar(AnuncioNumero::plazo_voz_ms);
    const QString es = motivo_sin_voz(EstadoVoz::sin_respuesta);
    QCOMPARE(estado_escuchar(), QStringList({"Escuchar (sin voz)", "01001", es, "Escuchar (sin voz)", es, es,
                                             motivo_breve_sin_voz(EstadoVoz::sin_respuesta)}));
    QTest::mouseClick(control<QPushButton>("Button4"), Qt::LeftButton);
    const QString en = motivo_sin_voz(EstadoVoz::sin_respuesta);
    QCOMPARE(estado_escuchar(), QStringList({"Listen (no voice)", "01001", en, "Listen (no voice)", en, en,
                                             motivo_breve_sin_voz(EstadoVoz::sin_respuesta)}));
    eProd()->clear();
    responder(QStringLiteral("1111"));
    QCOMPARE(control<QLabel>("lresultado")->text(), QStringLiteral(":-)"));
    // Let the service go; the speech thread is then free to end.
    qDeleteAll(colgados);
    servicio.close();
}

QTEST_MAIN(TstAnuncioNumero)
#include "tst_anuncio_numero.moc"
