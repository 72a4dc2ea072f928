#include "shell/anuncio_numero.h"

#include "core/dialogos.h"
#include "core/voz.h"
#include "quiz/sesion.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

QString en(numwords::Idioma idioma, const char *es, const char *ingles)
{
    return QString::fromUtf8(idioma == numwords::Idioma::EN ? ingles : es);
}

// Qt sends the description's change event when the text changes; the same
// text again (two numbers with the same words) is sent by hand, so that each
// number is announced.
void anunciar(QLineEdit *caja, const QString &texto)
{
    if (caja->accessibleDescription() != texto) {
        caja->setAccessibleDescription(texto);
        return;
    }
    QAccessibleEvent evento(caja, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
}

} // namespace

AnuncioNumero::AnuncioNumero(Sesion &sesion, const Controles &controles, QObject *padre)
    : QObject(padre)
    , m_c(controles)
    , m_idioma(numwords::idioma.load())
{
    // The words are the answer box's label, as a screen reader relates them.
    m_c.palabras->setBuddy(m_c.respuesta);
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
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), ventana);
    connect(f5, &QShortcut::activated, this, [this, ventana] {
        proteger(ventana, [&] {
            if (m_c.repetir->isEnabled())
                repetir();
        });
    });
    escribir_textos(m_idioma);
}

void AnuncioNumero::escribir_textos(numwords::Idioma idioma)
{
    m_idioma = idioma;
    m_c.escuchar->setText(en(idioma, "Escuchar", "Listen"));
    m_c.ocultar->setText(en(idioma, "Ocultar texto", "Hide words"));
    m_c.repetir->setText(en(idioma, "Repetir", "Repeat"));
    // The voice may speak one language and not the other.
    if (m_voz_consultada)
        comprobar_voz();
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
        anunciar(m_c.respuesta, m_c.ocultar->isChecked()
                                    ? en(m_idioma, "Escucha el número", "Listen to the number")
                                    : m_palabras);
        return;
    case Aviso::acierto:
        anunciar(m_c.respuesta, en(m_idioma, "Correcto", "Right"));
        return;
    case Aviso::error:
        anunciar(m_c.respuesta, en(m_idioma, "Incorrecto", "Wrong"));
        return;
    }
}

// The first use of the voice connects to the speech service, which may take
// a second or two (it starts the service): it runs once the click or the
// screen reader's action has returned.
void AnuncioNumero::escuchar_cambiado(bool activo)
{
    if (!activo)
        return;
    QMetaObject::invokeMethod(this, [this] {
        proteger(m_c.respuesta->window(), [&] {
            if (m_c.escuchar->isChecked() && comprobar_voz() && m_aviso != Aviso::nada)
                decir_numero();
        });
    }, Qt::QueuedConnection);
}

void AnuncioNumero::repetir()
{
    QMetaObject::invokeMethod(this, [this] {
        proteger(m_c.respuesta->window(), [&] {
            if ((m_voz_consultada || comprobar_voz()) && !m_palabras.isEmpty())
                decir_numero();
        });
    }, Qt::QueuedConnection);
}

bool AnuncioNumero::comprobar_voz()
{
    m_voz_consultada = true;
    const EstadoVoz estado = voz().estado(m_idioma);
    const bool habla = estado == EstadoVoz::disponible;
    const QString motivo = motivo_sin_voz(estado, m_idioma);
    for (QWidget *control : {static_cast<QWidget *>(m_c.escuchar), static_cast<QWidget *>(m_c.repetir)}) {
        control->setEnabled(habla);
        control->setToolTip(motivo);
        control->setAccessibleDescription(motivo);
    }
    if (!habla && m_c.escuchar->isChecked())
        m_c.escuchar->setChecked(false);
    return habla;
}

void AnuncioNumero::decir_numero()
{
    voz().decir(m_palabras, m_idioma_palabras);
}
