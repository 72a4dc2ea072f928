#include "shell/explicacion_errores.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "quiz/tipo_error.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>

ExplicacionErrores::ExplicacionErrores(Sesion &sesion, QLabel *panel, QCheckBox *casilla)
    : QObject(panel)
    , m_panel(panel)
    , m_casilla(casilla)
{
    m_casilla->setChecked(Ajustes::cargar().explicar_errores);
    connect(&sesion, &Sesion::respuesta_juzgada, this, &ExplicacionErrores::mostrar_juicio);
    connect(m_casilla, &QCheckBox::toggled, this, &ExplicacionErrores::cbExplicarErroresClick);
    escribir();
}

void ExplicacionErrores::fijar_idioma(numwords::Idioma idioma)
{
    m_idioma = idioma;
    escribir();
}

void ExplicacionErrores::mostrar_juicio(const RespuestaJuzgada &respuesta)
{
    if (respuesta.resultado == ResultadoRespuesta::acierto || !m_casilla->isChecked())
        m_explicada.reset();
    else
        m_explicada = respuesta;
    escribir();
}

void ExplicacionErrores::cbExplicarErroresClick(bool marcada)
{
    proteger(m_casilla->window(), [&] {
        if (!marcada) {
            m_explicada.reset();
            escribir();
        }
        Ajustes ajustes = Ajustes::cargar();
        ajustes.explicar_errores = marcada;
        ajustes.guardar();
    });
}

void ExplicacionErrores::escribir()
{
    QString texto;
    if (m_explicada) {
        const RespuestaJuzgada &r = *m_explicada;
        texto = explicar_error(analizar_respuesta(r.esperada, r.escrita,
                                                  r.resultado == ResultadoRespuesta::tarde, m_idioma),
                               m_idioma);
    }
    if (texto == m_panel->text())
        return;
    // The panel has no accessible name of its own, so a screen reader reads
    // its text, and Qt tells assistive technology each time it changes.
    m_panel->setText(texto);
    caber(texto);
    m_panel->setVisible(!texto.isEmpty());
}

// A long explanation (many groups, or words typed for figures) shrinks half
// a point at a time until it fits the panel; a short one keeps the design font.
void ExplicacionErrores::caber(const QString &texto)
{
    if (!m_fuente_diseno)
        m_fuente_diseno = m_panel->font();
    QFont fuente = *m_fuente_diseno;
    const QRect sitio = m_panel->contentsRect();
    const auto cabe = [&] {
        const QRect ocupa = QFontMetrics(fuente).boundingRect(
            QRect(0, 0, sitio.width(), 100000), Qt::TextWordWrap, texto);
        return ocupa.width() <= sitio.width() && ocupa.height() <= sitio.height();
    };
    while (!cabe() && fuente.pointSizeF() > 6)
        fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
    m_panel->setFont(fuente);
}
