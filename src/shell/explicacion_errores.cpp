#include "shell/explicacion_errores.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "quiz/tipo_error.h"

#include <QCheckBox>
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
    m_panel->setVisible(!texto.isEmpty());
}
