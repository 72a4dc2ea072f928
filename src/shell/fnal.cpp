#include "shell/fnal.h"

#include "core/ajustes.h"
#include "core/alto_contraste.h"
#include "core/dialogos.h"
#include "game/tfjuego.h"
#include "report/enlaces.h"
#include "shell/accesibilidad.h"
#include "shell/fuentes_diseno.h"
#include "shell/textos_interfaz.h"
#include "ui_fnal.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Design place of the window on a 120 dpi screen, scaled to 96 dpi.
constexpr QPoint posicion_diseno(299, 101);
constexpr QSize tamano_cliente(832, 598);

QTimer *crear_temporizador(QObject *dueno, const char *nombre, int intervalo, bool activo)
{
    auto *temporizador = new QTimer(dueno);
    temporizador->setObjectName(QLatin1String(nombre));
    temporizador->setInterval(intervalo);
    if (activo)
        temporizador->start();
    return temporizador;
}

// A caption never runs into the edit it names: where its text is wider than
// the room up to the edit, its font shrinks half a point at a time until it
// fits ("Representative:" in English). The design font is kept, so a caption
// that fits again gets it back.
void caber_ante_su_campo(QLabel *etiqueta)
{
    constexpr int separacion = 4;
    const QWidget *campo = etiqueta->buddy();
    if (!campo || campo->x() <= etiqueta->x())
        return;
    if (!etiqueta->property("fuente_diseno").isValid())
        etiqueta->setProperty("fuente_diseno", etiqueta->font());
    QFont fuente = etiqueta->property("fuente_diseno").value<QFont>();
    const int sitio = campo->x() - separacion - etiqueta->x();
    etiqueta->setFont(fuente);
    while (etiqueta->sizeHint().width() > sitio && fuente.pointSizeF() > 6) {
        fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
        etiqueta->setFont(fuente);
    }
}

} // namespace

// The window flags are given at construction: changing them later reparents
// the window and sends every control through the style sheet again.
TFnal::TFnal(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TFnal>())
{
    instalar_interfaces_accesibles();
    // The high-contrast layer goes on before the controls exist, so they are
    // laid out once, as with the designed look.
    if (Ajustes::cargar().alto_contraste)
        aplicar_alto_contraste(true);
    ui->setupUi(this);
    devolver_fuentes_de_diseno(this);
    setFixedSize(tamano_cliente);
    move(posicion_diseno);

    const QList<QAbstractButton *> elementos = ui->grupoCifras->buttons();
    for (QAbstractButton *boton : elementos)
        ui->grupoCifras->setId(boton, boton->objectName().mid(qstrlen("rbCifras")).toInt());
    recorrer_como_grupo_de_radio(ui->grupoCifras);
    // Tab leaves the comment, which is uploaded as typed: no tab in it.
    ui->edComentario->setTabChangesFocus(true);

    // Labels show typed and loaded texts as they stand, never as markup; only
    // the link label renders its simple HTML.
    for (QLabel *etiqueta : findChildren<QLabel *>()) {
        if (etiqueta != ui->JvHTLabel1)
            etiqueta->setTextFormat(Qt::PlainText);
    }

    // Design texts that come from the settings.
    const Ajustes ajustes = Ajustes::cargar();
    ui->edTwitter->setText(ajustes.usuario_twitter);
    ui->edUsuario->setText(ajustes.correo_practicas);
    ui->Eddocente->setText(ajustes.correo_ejemplo);
    ui->EdRepresentante->setText(ajustes.correo_ejemplo);
    ui->JvHTLabel1->setText(rotulo_resultados(ajustes.servidor_resultados));
    // Without the publisher's addresses the links would open "http:///".
    ui->Image2->fijar_destino([] { return !Ajustes::cargar().sitio_web.isEmpty(); });
    ui->JvHTLabel1->fijar_destino([] {
        const Ajustes a = Ajustes::cargar();
        return !a.sitio_web.isEmpty() && !a.servidor_resultados.isEmpty();
    });
    // Long texts show from their start, not scrolled to the cursor.
    for (QLineEdit *campo : findChildren<QLineEdit *>())
        campo->setCursorPosition(0);

    TRespuesta = crear_temporizador(this, "TRespuesta", 10000, false);
    Tverificacion = crear_temporizador(this, "Tverificacion", 1000, false);
    tspan1 = crear_temporizador(this, "tspan1", 5000, true);

    escribir_textos_accesibles(numwords::Idioma::ES);
    // A tab's captions are sized when the tab is shown, so that start-up
    // measures only the texts of the first one.
    ajustar_etiquetas(ui->PC1->currentWidget());
    connect(ui->PC1, &QTabWidget::currentChanged, this, [this](int pestana) {
        proteger(this, [&] {
            if (QWidget *pagina = ui->PC1->widget(pestana))
                ajustar_etiquetas(pagina);
        });
    });
    preparar_perfil();
    conectar_controles();
}

TFnal::~TFnal() = default;

void TFnal::conectar_controles()
{
    connect(ui->btPracticar, &QPushButton::clicked, this, &TFnal::btPracticarClick);
    connect(ui->btJugar, &QPushButton::clicked, this, &TFnal::btJugarClick);
    connect(ui->btDescansar, &QPushButton::clicked, this, &TFnal::btDescansarClick);
    connect(ui->btSalir, &QPushButton::clicked, this, &TFnal::btSalirClick);
    connect(ui->Button1, &QPushButton::clicked, this, &TFnal::Button1Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TFnal::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TFnal::Button4Click);
    connect(ui->btnMail, &QPushButton::clicked, this, &TFnal::btnMailClick);
    connect(ui->bttwitter, &QPushButton::clicked, this, &TFnal::bttwitterClick);
    connect(ui->btReportar, &QPushButton::clicked, this, &TFnal::btReportarClick);
    connect(ui->btAjustes, &QPushButton::clicked, this, &TFnal::btAjustesClick);
    connect(ui->Image2, &Pancarta::pulsada, this, &TFnal::Image2Click);
    connect(ui->JvHTLabel1, &EtiquetaEnlace::pulsada, this, &TFnal::JvHTLabel1Click);
    connect(ui->edUsuario, &QLineEdit::textChanged, this, &TFnal::edUsuarioChange);

    connect(TRespuesta, &QTimer::timeout, this, &TFnal::TRespuestaTimer);
    connect(Tverificacion, &QTimer::timeout, this, &TFnal::TverificacionTimer);
    connect(tspan1, &QTimer::timeout, this, &TFnal::tspan1Timer);

    // Key releases reach the handlers through eventFilter().
    for (QLineEdit *campo : {ui->eProd, ui->edColegio, ui->edCurso, ui->Eddocente,
                             ui->EdRepresentante, ui->edTwitter, ui->edUsuario})
        campo->installEventFilter(this);
}

bool TFnal::eventFilter(QObject *objeto, QEvent *evento)
{
    // The Enter that closes the teaching message box is pressed in the box
    // and released in eProd; only a release whose press went to eProd judges.
    if (objeto == ui->eProd) {
        if (evento->type() == QEvent::KeyPress && sesion_iniciada) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
                m_enter_pulsado = true;
        } else if (evento->type() == QEvent::FocusOut) {
            m_enter_pulsado = false;
        }
    }
    if (evento->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    if (tecla->isAutoRepeat())
        return false;
    if (objeto == ui->eProd)
        EprodKeyUp(tecla->key());
    else if (objeto == ui->edColegio)
        edColegioKeyUp();
    else if (objeto == ui->edCurso)
        edCursoKeyUp();
    else if (objeto == ui->Eddocente)
        EddocenteKeyUp();
    else if (objeto == ui->EdRepresentante)
        EdRepresentanteKeyUp();
    else if (objeto == ui->edTwitter)
        edTwitterKeyUp();
    else if (objeto == ui->edUsuario)
        edUsuarioKeyUp();
    return false;
}

void TFnal::fijar_juego(TFjuego *juego)
{
    m_juego = juego;
}

TFjuego *TFnal::juego() const
{
    return m_juego;
}

int TFnal::indice_cifras() const
{
    return ui->grupoCifras->checkedId();
}

void TFnal::fijar_indice_cifras(int indice)
{
    if (QAbstractButton *boton = ui->grupoCifras->button(indice))
        boton->setChecked(true);
}

QString TFnal::elemento_cifras(int indice) const
{
    const QAbstractButton *boton = ui->grupoCifras->button(indice);
    return boton ? boton->text() : QString();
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
        ui->PC1->setCurrentWidget(ui->TsPractica);
        cargar_perfil_general();
    });
}

void TFnal::FormClose()
{
    proteger(this, [&] {
        // Closing never fails: an error while saving the general profile is
        // dropped without a message and the window closes anyway.
        try {
            guardar_perfil_general();
        } catch (...) {
        }
    });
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
    proteger(this, [&] {
        numwords::idioma = numwords::Idioma::ES;
        escribir_textos_de_idioma(numwords::Idioma::ES);
    });
}

void TFnal::Button4Click()
{
    proteger(this, [&] {
        numwords::idioma = numwords::Idioma::EN;
        escribir_textos_de_idioma(numwords::Idioma::EN);
    });
}

void TFnal::escribir_textos_de_idioma(numwords::Idioma idioma)
{
    for (const TextoInterfaz &texto : rotulos_en_orden(idioma)) {
        auto *control = findChild<QWidget *>(QLatin1String(texto.control));
        const QString &rotulo = texto.en_idioma(idioma);
        if (auto *boton = qobject_cast<QAbstractButton *>(control)) {
            boton->setText(rotulo);
        } else if (auto *etiqueta = qobject_cast<QLabel *>(control)) {
            etiqueta->setText(rotulo);
        } else if (auto *grupo = qobject_cast<QGroupBox *>(control)) {
            grupo->setTitle(rotulo);
            // The items are replaced as a whole right after the caption; the
            // selected index stays.
            const QStringList elementos = elementos_cifras(idioma);
            for (int i = 0; i < elementos.size(); ++i)
                ui->grupoCifras->button(i)->setText(elementos.at(i));
        } else if (const int pestana = ui->PC1->indexOf(control); pestana >= 0) {
            ui->PC1->setTabText(pestana, rotulo);
        }
    }
    escribir_textos_accesibles(idioma);
    ajustar_etiquetas(this);
}

void TFnal::escribir_textos_accesibles(numwords::Idioma idioma)
{
    for (const TextoInterfaz &texto : nombres_accesibles()) {
        if (auto *control = findChild<QWidget *>(QLatin1String(texto.control)))
            control->setAccessibleName(texto.en_idioma(idioma));
    }
    for (const TextoInterfaz &texto : descripciones_accesibles()) {
        if (auto *control = findChild<QWidget *>(QLatin1String(texto.control)))
            control->setAccessibleDescription(texto.en_idioma(idioma));
    }
    ui->Image2->actualizar_aviso();
    ui->JvHTLabel1->actualizar_aviso();
}

// Captions within `zona` sized to their text, as labels that size themselves
// do: a right-aligned one keeps its right edge, and a caption of the score
// panel stays centred over its value.
void TFnal::ajustar_etiquetas(QWidget *zona)
{
    const QList<QLabel *> etiquetas = zona->findChildren<QLabel *>();
    for (QLabel *etiqueta : etiquetas) {
        if (!etiqueta->property("ajustar_tamano").toBool())
            continue;
        const int derecha = etiqueta->geometry().right();
        caber_ante_su_campo(etiqueta);
        etiqueta->adjustSize();
        const QString sobre = etiqueta->property("centrar_sobre").toString();
        if (const auto *valor = sobre.isEmpty() ? nullptr : findChild<QWidget *>(sobre))
            etiqueta->move(valor->geometry().center().x() - etiqueta->width() / 2, etiqueta->y());
        else if (etiqueta->alignment() & Qt::AlignRight)
            etiqueta->move(derecha - etiqueta->width() + 1, etiqueta->y());
    }
}
