/*
 * Fills the progress page lazily and keeps it current. Tab changes, ended sessions and calls of
 * desactualizar from outside all end in pestana_mostrada, which returns at once unless the page is
 * the current one and the stale flag is set. The flag starts set, so the first showing both builds
 * the panel and loads the pupil.
 */
#include "shell/pestana_progreso.h"

#include "core/dialogo_guardar.h"
#include "core/dialogos.h"
#include "core/modulos.h"
#include "quiz/sesion.h"
#include "shell/modulo_progreso.h"
#include "shell/registro_historial.h"

#include <QTabWidget>
#include <QVBoxLayout>

PestanaProgreso::PestanaProgreso(QTabWidget *pestanas, QWidget *pagina,
                                 RegistroHistorial &registro, Sesion &sesion,
                                 std::function<QString()> alumno)
    : QObject(pagina)
    , m_pestanas(pestanas)
    , m_pagina(pagina)
    , m_registro(registro)
    , m_sesion(sesion)
    , m_alumno(std::move(alumno))
{
    connect(m_pestanas, &QTabWidget::currentChanged, this,
            [this] { proteger(m_pagina->window(), [this] { pestana_mostrada(); }); });
    connect(&m_registro, &RegistroHistorial::sesion_cerrada, this, &PestanaProgreso::desactualizar);
}

void PestanaProgreso::desactualizar()
{
    // Set before the call, which returns early on a clear flag; on a hidden tab it stays set until
    // currentChanged brings the page forward.
    m_desactualizada = true;
    pestana_mostrada();
}

void PestanaProgreso::fijar_elector_archivo(VistaProgreso::ElectorArchivo elector)
{
    m_elector = std::move(elector);
    if (m_panel)
        m_panel->fijar_elector_archivo(this->elector());
}

VistaProgreso::ElectorArchivo PestanaProgreso::elector() const
{
    if (m_elector)
        return m_elector;
    return [this](QWidget *padre, const QString &titulo, const QString &sugerido) {
        // No number times out behind the dialog.
        const Sesion::Pausa pausa(m_sesion);
        return pedir_archivo_para_guardar(padre, titulo, sugerido, QStringLiteral("CSV (*.csv)"));
    };
}

void PestanaProgreso::pestana_mostrada()
{
    if (m_pestanas->currentWidget() != m_pagina || !m_desactualizada)
        return;
    if (!m_panel) {
        // If loading the module or making the panel throws, m_panel stays null and the flag stays
        // set, so the next showing tries again.
        m_panel = cargar_modulo<ModuloProgreso>(CIFRABEL_MODULO_PROGRESO)
                      .crear_panel(m_registro.historial(), m_pagina);
        // A chooser given before the panel existed was only stored, so it is handed over here.
        m_panel->fijar_elector_archivo(elector());
        m_panel->setObjectName(QStringLiteral("panelProgreso"));
        auto *distribucion = new QVBoxLayout(m_pagina);
        distribucion->setContentsMargins(0, 0, 0, 0);
        distribucion->addWidget(m_panel);
        m_panel->show();
    }
    m_desactualizada = false;
    m_panel->fijar_alumno(m_alumno());
}
