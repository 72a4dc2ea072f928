#include "shell/explicacion_errores.h"

#include "core/ajustes.h"
#include "core/dialogos.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

ExplicacionErrores::ExplicacionErrores(Sesion &sesion, const Controles &controles)
    : QObject(controles.panel)
    , m_c(controles)
    , m_sitio(controles.panel->geometry())
{
    // As large as what the pupil types, and as wide.
    m_c.panel->setFont(m_c.respuesta->font());
    m_sitio.setLeft(m_c.respuesta->x());
    m_sitio.setWidth(m_c.respuesta->width());
    m_c.casilla->setChecked(Ajustes::cargar().explicar_errores);
    connect(&sesion, &Sesion::respuesta_juzgada, this, &ExplicacionErrores::mostrar_juicio);
    connect(m_c.casilla, &QCheckBox::toggled, this, &ExplicacionErrores::cbExplicarErroresClick);
    connect(m_c.detalles, &QPushButton::clicked, this, &ExplicacionErrores::btDetallesClick);
    // The explanation shown is written again in a new language: told of it
    // through the panel.
    m_c.panel->installEventFilter(this);
    escribir();
}

bool ExplicacionErrores::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_c.panel && evento->type() == QEvent::LanguageChange)
        proteger(m_c.panel->window(), [&] { escribir(); });
    return QObject::eventFilter(objeto, evento);
}

void ExplicacionErrores::mostrar_juicio(const RespuestaJuzgada &r)
{
    if (r.resultado == ResultadoRespuesta::acierto || !m_c.casilla->isChecked())
        m_analisis.reset();
    else
        m_analisis = analizar_respuesta(r.esperada, r.escrita,
                                        r.resultado == ResultadoRespuesta::tarde, r.idioma);
    escribir();
}

void ExplicacionErrores::cbExplicarErroresClick(bool marcada)
{
    proteger(m_c.casilla->window(), [&] {
        if (!marcada) {
            m_analisis.reset();
            escribir();
        }
        Ajustes ajustes = Ajustes::cargar();
        ajustes.explicar_errores = marcada;
        ajustes.guardar();
    });
}

void ExplicacionErrores::btDetallesClick()
{
    proteger(m_c.panel->window(), [&] {
        if (m_analisis)
            mostrar_mensaje(m_c.panel->window(), explicar(*m_analisis).completa());
        // Back where the figures are typed, so that typing and Enter go on
        // where the pupil left them.
        if (m_c.respuesta->isVisible()) {
            m_c.respuesta->activateWindow();
            m_c.respuesta->setFocus(Qt::OtherFocusReason);
        }
    });
}

int ExplicacionErrores::alto_texto(const QString &texto) const
{
    return QFontMetrics(m_c.panel->font())
        .boundingRect(QRect(0, 0, m_sitio.width(), 100000), Qt::TextWordWrap, texto)
        .height();
}

// The short explanation fills the panel's room; when the first group that
// differs would not fit too, it waits with the rest behind "Detalles…".
void ExplicacionErrores::escribir()
{
    const Explicacion x = m_analisis ? explicar(*m_analisis) : Explicacion();
    QString texto = x.breve();
    if (alto_texto(texto) > m_sitio.height() && !x.detalles.isEmpty()) {
        Explicacion sin_detalles = x;
        sin_detalles.detalles.clear();
        texto = sin_detalles.breve();
    }
    const bool mas = texto != x.completa();
    m_c.detalles->setVisible(mas);
    if (texto == m_c.panel->text() && m_c.panel->isVisible() == !texto.isEmpty())
        return;
    // The panel has no accessible name of its own, so a screen reader reads
    // its text, and Qt tells assistive technology each time it changes.
    m_c.panel->setText(texto);
    m_c.panel->setGeometry(m_sitio.x(), m_sitio.y(), m_sitio.width(),
                           std::min(m_sitio.height(), std::max(alto_texto(texto), 1)));
    m_c.panel->setVisible(!texto.isEmpty());
}
