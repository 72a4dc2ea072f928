#include "shell/fnal.h"

#include "core/ajustes.h"
#include "core/alto_contraste.h"
#include "core/dialogos.h"
#include "core/fuentes_diseno.h"
#include "core/traduccion.h"
#include "game/tfjuego.h"
#include "quiz/sesion.h"
#include "shell/accesibilidad.h"
#include "shell/colocacion_ventana.h"
#include "shell/formulario_principal.h"
#include "shell/anuncio_numero.h"
#include "shell/aviso_direccion.h"
#include "shell/envios_pendientes.h"
#include "shell/perfil_ventana.h"
#include "shell/pulsacion_enter.h"
#include "shell/reportes_ventana.h"
#include "shell/selector_tiempo.h"
#include "shell/seguimiento_alumno.h"
#include "shell/textos_ventana.h"
#include "ui_fnal.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Design place of the window on a 120 dpi screen, scaled to 96 dpi.
constexpr QPoint posicion_diseno(299, 101);
constexpr QSize tamano_cliente(832, 598);

} // namespace

// The window flags are given at construction: changing them later reparents
// the window and sends every control through the style sheet again.
TFnal::TFnal(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::TFnal>())
{
    instalar_interfaces_accesibles();
    // The high-contrast layer goes on before the controls exist, so they are
    // laid out once, as with the designed look.
    if (Ajustes::cargar().alto_contraste)
        aplicar_alto_contraste(true);
    m_ui->setupUi(this);
    devolver_fuentes_de_diseno(this);
    setFixedSize(tamano_cliente);
    colocar();

    completar_formulario(*m_ui, this);
    m_perfil = new PerfilVentana(*m_ui, this);
    // Long texts show from their start, not scrolled to the cursor.
    for (QLineEdit *campo : findChildren<QLineEdit *>())
        campo->setCursorPosition(0);

    conectar_sesion();

    m_textos = new TextosVentana(*m_ui, this);
    m_envios = new EnviosPendientes(this, m_ui->btEnviarPendientes);
    m_reportes = new ReportesVentana(*m_ui, *m_sesion, *m_envios, this);
    conectar_controles();
    // Every start is in Spanish; a window made after another (tests) starts
    // in the language of the number words, as the program does.
    if (idioma_interfaz() != numwords::idioma.load())
        traducir_interfaz(numwords::idioma);
}

TFnal::~TFnal() = default;

void TFnal::conectar_controles()
{
    connect(m_ui->btPracticar, &QPushButton::clicked, this, &TFnal::btPracticarClick);
    connect(m_ui->btJugar, &QPushButton::clicked, this, &TFnal::btJugarClick);
    connect(m_ui->btDescansar, &QPushButton::clicked, this, &TFnal::btDescansarClick);
    connect(m_ui->btSalir, &QPushButton::clicked, this, &TFnal::btSalirClick);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TFnal::Button1Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TFnal::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TFnal::Button4Click);
    connect(m_ui->btnMail, &QPushButton::clicked, this, &TFnal::btnMailClick);
    connect(m_ui->bttwitter, &QPushButton::clicked, this, &TFnal::bttwitterClick);
    connect(m_ui->btReportar, &QPushButton::clicked, this, &TFnal::btReportarClick);
    connect(m_ui->btAjustes, &QPushButton::clicked, this, &TFnal::btAjustesClick);
    connect(m_ui->Image2, &Pancarta::pulsada, this, &TFnal::Image2Click);
    connect(m_ui->JvHTLabel1, &EtiquetaEnlace::pulsada, this, &TFnal::JvHTLabel1Click);
    connect(m_ui->edUsuario, &QLineEdit::textChanged, this, &TFnal::edUsuarioChange);

    // Key releases reach the handlers through eventFilter(). A text pasted
    // with the mouse or dropped releases no key in the field, so each profile
    // field also writes its key whenever the user edits it. The program's own
    // assignments (setText) do not emit textEdited and leave the record alone.
    m_ui->eProd->installEventFilter(this);
    m_enter = new PulsacionEnter(m_ui->eProd, [this] { return m_sesion->sesion_iniciada(); });
    for (const auto &[campo, manejador] : campos_perfil()) {
        campo->installEventFilter(this);
        connect(campo, &QLineEdit::textEdited, this, manejador);
    }
    avisar_direccion_invalida_al_salir(m_ui->edUsuario, this);
}

bool TFnal::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    if (tecla->isAutoRepeat())
        return false;
    if (objeto == m_ui->eProd)
        EprodKeyUp(tecla->key());
    for (const auto &[campo, manejador] : campos_perfil()) {
        if (objeto == campo)
            (this->*manejador)();
    }
    return false;
}

void TFnal::fijar_juego(TFjuego *juego)
{
    m_juego = juego;
    m_sesion->fijar_motor(juego ? &juego->motor() : nullptr);
    m_perfil->fijar_motor(juego ? &juego->motor() : nullptr);
}

TFjuego *TFnal::juego() const
{
    return m_juego;
}

int TFnal::indice_cifras() const
{
    return m_ui->grupoCifras->checkedId();
}

void TFnal::fijar_indice_cifras(int indice)
{
    if (QAbstractButton *boton = m_ui->grupoCifras->button(indice))
        boton->setChecked(true);
}

QString TFnal::elemento_cifras(int indice) const
{
    const QAbstractButton *boton = m_ui->grupoCifras->button(indice);
    return boton ? boton->text() : QString();
}

void TFnal::colocar()
{
    colocar_en_pantalla(this, posicion_diseno);
}

void TFnal::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TFnal::closeEvent(QCloseEvent *evento)
{
    FormClose();
    evento->accept();
}

void TFnal::FormShow()
{
    proteger(this, [&] {
        m_ui->PC1->setCurrentWidget(m_ui->TsPractica);
        m_perfil->cargar_general();
        m_envios->enviar_en_segundo_plano();
    });
}

void TFnal::FormClose()
{
    // A failed save is shown, and the window closes after it.
    proteger(this, [&] { m_perfil->guardar_general(); });
}

void TFnal::btSalirClick()
{
    proteger(this, [&] { close(); });
}

void TFnal::Button1Click()
{
    proteger(this, [&] {
        if (en_juego() && m_juego)
            m_juego->show();
    });
}

void TFnal::Button3Click()
{
    proteger(this, [&] { cambiar_idioma(numwords::Idioma::ES); });
}

void TFnal::Button4Click()
{
    proteger(this, [&] { cambiar_idioma(numwords::Idioma::EN); });
}

// The number words and the decimal sign follow numwords::idioma; every
// interface text follows the translator, and each part of the window writes
// its own texts again when it is told of the change.
void TFnal::cambiar_idioma(numwords::Idioma idioma)
{
    numwords::idioma = idioma;
    m_textos->usar_rotulos_de_idioma();
    traducir_interfaz(idioma);
}

void TFnal::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_textos->traducir();
    }
    QWidget::changeEvent(evento);
}
