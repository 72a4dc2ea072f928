#include "shell/anuncio_numero.h"

#include "core/dialogos.h"
#include "core/temporizador.h"
#include "core/voz.h"
#include "quiz/sesion.h"
#include "shell/eventos_accesibles.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

AnuncioNumero::AnuncioNumero(Sesion &sesion, const Controles &controles, QObject *padre)
    : QObject(padre)
    , m_c(controles)
    , m_idioma(numwords::idioma.load())
    , m_plazo(crear_temporizador(this, "plazo_voz"))
{
    // The words are the answer box's label, as a screen reader relates them.
    m_c.palabras->setBuddy(m_c.respuesta);
    anunciar_con_descripcion(m_c.respuesta);
    // Why the voice is missing is told to a screen reader where the pupil is.
    anunciar_con_descripcion(m_c.escuchar);
    anunciar_con_descripcion(m_c.repetir);
    m_plazo->setInterval(plazo_voz_ms);
    m_plazo->al_vencer = [this] { proteger(m_c.respuesta->window(), [&] { plazo_vencido(); }); };
    connect(&sesion, &Sesion::numero_nuevo, this,
            [this](int, const QString &palabras) { numero_nuevo(palabras); });
    // Connected after the window's own handler: the teaching box, when there
    // is one, has closed by the time this runs.
    connect(&sesion, &Sesion::respuesta_juzgada, this, &AnuncioNumero::juzgada);
    QWidget *ventana = m_c.respuesta->window();
    connect(m_c.escuchar, &QCheckBox::toggled, this, [this, ventana](bool activo) {
        proteger(ventana, [&] { escuchar_cambiado(activo); });
    });
    connect(m_c.ocultar, &QCheckBox::toggled, this, [this, ventana](bool oculto) {
        proteger(ventana, [&] {
            m_c.palabras->setVisible(!oculto);
            describir();
        });
    });
    connect(m_c.repetir, &QPushButton::clicked, this, [this, ventana] { proteger(ventana, [&] { repetir(); }); });
    // Told of a change of language through the control it writes.
    m_c.escuchar->installEventFilter(this);
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), ventana);
    connect(f5, &QShortcut::activated, this, [this, ventana] {
        proteger(ventana, [&] {
            if (m_c.repetir->isEnabled())
                repetir();
        });
    });
    mostrar_estado_voz(m_estado_voz);
}

AnuncioNumero::~AnuncioNumero() = default;

bool AnuncioNumero::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_c.escuchar && evento->type() == QEvent::LanguageChange)
        proteger(m_c.respuesta->window(), [&] { traducir(); });
    return QObject::eventFilter(objeto, evento);
}

void AnuncioNumero::traducir()
{
    m_idioma = numwords::idioma;
    mostrar_estado_voz(m_estado_voz);
    // The voice may speak one language and not the other.
    if (m_voz_consultada)
        consultar_voz();
    // The words stay in the language they were drawn in; what the program
    // says instead of them follows the switch.
    if (m_aviso != Aviso::numero || m_c.ocultar->isChecked())
        describir();
}

void AnuncioNumero::numero_nuevo(const QString &palabras)
{
    m_palabras = palabras;
    m_idioma_palabras = numwords::idioma;
    m_aviso = Aviso::numero;
    describir();
    if (m_c.escuchar->isChecked())
        decir_numero();
}

void AnuncioNumero::juzgada(const RespuestaJuzgada &respuesta)
{
    // The closed box leaves no window active until the window manager picks
    // one; the pupil is put back where the answer is typed, and then told.
    if (!respuesta.ensenanza.isEmpty() && m_c.respuesta->isVisible()) {
        m_c.respuesta->activateWindow();
        m_c.respuesta->setFocus(Qt::OtherFocusReason);
    }
    m_aviso = respuesta.resultado == ResultadoRespuesta::acierto ? Aviso::acierto : Aviso::error;
    describir();
}

void AnuncioNumero::describir()
{
    switch (m_aviso) {
    case Aviso::nada:
        return;
    case Aviso::numero:
        anunciar(m_c.ocultar->isChecked() ? tr("Escucha el número") : m_palabras);
        return;
    case Aviso::acierto:
        anunciar(tr("Correcto"));
        return;
    case Aviso::error:
        anunciar(tr("Incorrecto"));
        return;
    }
}

// Qt sends the description's change event when the text changes; the same
// text again (two numbers with the same words) is sent by hand, so that each
// number is announced.
void AnuncioNumero::anunciar(const QString &texto)
{
    QLineEdit *caja = m_c.respuesta;
    if (caja->accessibleDescription() != texto) {
        caja->setAccessibleDescription(texto);
        return;
    }
    QAccessibleEvent evento(caja, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
}

// The first use of the voice waits for nothing: it is asked once the click
// or the screen reader's action has returned, and answers later.
void AnuncioNumero::escuchar_cambiado(bool activo)
{
    if (!activo)
        return;
    QMetaObject::invokeMethod(this, [this] {
        proteger(m_c.respuesta->window(), [&] {
            if (!m_c.escuchar->isChecked())
                return;
            m_decir_al_saber = m_aviso != Aviso::nada;
            m_voz_lista_tarde = false;
            consultar_voz();
        });
    }, Qt::QueuedConnection);
}

void AnuncioNumero::repetir()
{
    QMetaObject::invokeMethod(this, [this] {
        proteger(m_c.respuesta->window(), [&] {
            if (m_palabras.isEmpty())
                return;
            if (m_voz_consultada && m_estado_voz == EstadoVoz::disponible) {
                decir_numero();
            } else {
                m_decir_al_saber = true;
                consultar_voz();
            }
        });
    }, Qt::QueuedConnection);
}

void AnuncioNumero::consultar_voz()
{
    if (!m_voz_consultada) {
        m_voz_consultada = true;
        connect(&voz(), &Voz::estado_conocido, this, &AnuncioNumero::voz_conocida);
        connect(&voz(), &Voz::hablando, this, &AnuncioNumero::voz_hablando);
    }
    m_esperando_estado = true;
    pintar_linea_estado();
    esperar_voz();
    voz().consultar(m_idioma);
}

void AnuncioNumero::decir_numero()
{
    m_esperando_habla = true;
    esperar_voz();
    voz().decir(m_palabras, m_idioma_palabras);
}

void AnuncioNumero::esperar_voz()
{
    if (!m_plazo->isActive())
        m_plazo->start();
}

void AnuncioNumero::voz_conocida(numwords::Idioma, EstadoVoz estado)
{
    proteger(m_c.respuesta->window(), [&] {
        // A voice that answers after listening was given up (its first start
        // can take longer than the wait) is ready now: the pupil is told to
        // tick "Escuchar" again, rather than left with no word at all.
        m_voz_lista_tarde = m_consulta_vencida && estado == EstadoVoz::disponible
                            && !m_c.escuchar->isChecked();
        m_consulta_vencida = false;
        m_esperando_estado = false;
        if (estado != EstadoVoz::disponible)
            m_esperando_habla = false;
        if (!m_esperando_habla)
            m_plazo->stop();
        mostrar_estado_voz(estado);
        if (estado == EstadoVoz::disponible && m_decir_al_saber && !m_palabras.isEmpty())
            decir_numero();
        m_decir_al_saber = false;
    });
}

void AnuncioNumero::voz_hablando()
{
    proteger(m_c.respuesta->window(), [&] {
        m_esperando_habla = false;
        if (!m_esperando_estado)
            m_plazo->stop();
        if (m_estado_voz != EstadoVoz::disponible)
            mostrar_estado_voz(EstadoVoz::disponible);
    });
}

void AnuncioNumero::plazo_vencido()
{
    m_plazo->stop();
    if (!m_esperando_estado && !m_esperando_habla)
        return;
    m_consulta_vencida = m_esperando_estado;
    m_esperando_estado = m_esperando_habla = m_decir_al_saber = false;
    mostrar_estado_voz(EstadoVoz::sin_respuesta);
}

// A voice that cannot speak leaves listening off and the words shown, so
// practice goes on; "Escuchar" stays where the pupil is, says so in its
// caption, and its description and tooltip say why. Ticked again, it asks the
// voice again.
void AnuncioNumero::mostrar_estado_voz(EstadoVoz estado)
{
    m_estado_voz = estado;
    const bool habla = estado == EstadoVoz::disponible;
    if (!habla) {
        m_c.escuchar->setChecked(false);
        m_c.ocultar->setChecked(false);
    }
    m_c.escuchar->setText(habla ? tr("Escuchar") : tr("Escuchar (sin voz)"));
    m_c.repetir->setEnabled(habla);
    // The reason last: a screen reader on "Escuchar" says it after the box
    // is cleared.
    const QString motivo = motivo_sin_voz(estado);
    for (QWidget *control : {static_cast<QWidget *>(m_c.escuchar), static_cast<QWidget *>(m_c.repetir)}) {
        control->setToolTip(motivo);
        if (control->accessibleDescription() != motivo)
            control->setAccessibleDescription(motivo);
    }
    pintar_linea_estado();
}

// Ticked, "Escuchar" waits for the voice's answer: the line says so, and then
// why no voice speaks, if none does, so the pupil never sees it ticked with
// nothing said and no word of why.
void AnuncioNumero::pintar_linea_estado()
{
    QString texto;
    if (m_esperando_estado && m_c.escuchar->isChecked())
        texto = tr("Buscando una voz…");
    else if (m_voz_lista_tarde && m_estado_voz == EstadoVoz::disponible)
        texto = tr("La voz ya responde: marca «Escuchar» otra vez.");
    else if (m_estado_voz != EstadoVoz::disponible)
        texto = motivo_breve_sin_voz(m_estado_voz);
    m_c.estado->setText(texto);
    m_c.estado->setVisible(!texto.isEmpty());
}
