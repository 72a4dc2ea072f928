/*
 * Connects the window's controls to one Sesion and passes key, timer and button events on to it.
 * conectar_sesion has to run before the other methods, because they use m_sesion without checking
 * it. The event handlers do their work inside proteger. Practise, play and rest each change the
 * session, the two status labels and the ga animation, while play and rest also load or save the
 * pupil's profile.
 */
#include "shell/fnal.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "quiz/sesion.h"
#include "shell/anuncio_numero.h"
#include "shell/envios_pendientes.h"
#include "shell/perfil_ventana.h"
#include "shell/pulsacion_enter.h"
#include "shell/selector_tiempo.h"
#include "shell/seguimiento_alumno.h"
#include "shell/vista_sesion.h"
#include "ui_fnal.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

Sesion &TFnal::sesion() const
{
    return *m_sesion;
}

bool TFnal::en_juego() const
{
    return m_sesion->jugando();
}

void TFnal::fijar_sorteo(FuenteAzar azar)
{
    m_sesion->fijar_sorteo(std::move(azar));
}

void TFnal::conectar_sesion()
{
    m_sesion = new Sesion(this);
    m_sesion->fijar_proteccion([this](const std::function<void()> &manejador) { proteger(this, manejador); });
    // idToggled reports only later changes, so the choice already made in the form is handed over
    // here.
    m_sesion->fijar_indice_cifras(indice_cifras());
    connect(m_ui->grupoCifras, &QButtonGroup::idToggled, this, [this](int indice, bool elegido) {
        // Moving from one radio button to another emits twice, once for the button going off and
        // once for the one coming on. Only the second carries the new index.
        if (elegido)
            m_sesion->fijar_indice_cifras(indice);
    });
    connect(m_ui->eProd, &QLineEdit::textChanged, m_sesion, &Sesion::fijar_tecleado);
    // The explanation of a wrong answer is written before the teaching box opens.
    m_seguimiento = new SeguimientoAlumno(*m_sesion, *m_ui, this);
    // Slots on one signal run in the order they were connected, so this view must stay below
    // m_seguimiento for the explanation to come first.
    new VistaSesion(*m_sesion, *m_ui, this);
    m_anuncio = new AnuncioNumero(*m_sesion, {m_ui->eProd, m_ui->lf1, m_ui->cbEscuchar, m_ui->cbOcultarTexto, m_ui->btRepetir, m_ui->lEstadoVoz}, this);
    m_selector_tiempo = new SelectorTiempo(*m_sesion, m_ui->cbTiempoResponder, m_ui->lTiempoResponder, this);
}

void TFnal::EprodKeyUp(int key)
{
    proteger(this, [&] {
        // tomar() stands last so that it is called only for an Enter key in a started session;
        // other keys never reach it.
        if (!es_enter(key) || !m_sesion->sesion_iniciada() || !m_enter->tomar())
            return;
        m_sesion->responder(m_ui->eProd->text());
    });
}

void TFnal::TRespuestaTimer()
{
    proteger(this, [&] { m_sesion->agotar_tiempo(); });
}

void TFnal::TverificacionTimer()
{
    proteger(this, [&] { m_sesion->nuevo_numero(); });
}

void TFnal::tspan1Timer()
{
    proteger(this, [&] { m_sesion->contar_tiempo(); });
}

void TFnal::btPracticarClick()
{
    proteger(this, [&] {
        const QString contacto = Ajustes::cargar().correo_contacto;
        m_ui->lmodo->setText(tr("Práctica"));
        m_ui->eProd->setFocus();
        // With the old text selected, the first figure typed replaces it.
        m_ui->eProd->selectAll();
        m_ui->lbStatus->setText(tr("Estamos practicando"));
        m_sesion->practicar(contacto);
        m_ui->ga->detener();
    });
}

void TFnal::btJugarClick()
{
    proteger(this, [&] {
        const Ajustes ajustes = Ajustes::cargar();
        // The key has to be fixed before cargar_usuario below, which builds the file's path from
        // it.
        m_perfil->fijar_clave_usuario();
        m_sesion->jugar(ajustes.correo_contacto);
        m_ui->lmodo->setText(tr("Juego"));
        m_ui->eProd->setFocus();
        m_ui->eProd->selectAll();
        m_ui->lbStatus->setText(tr("Estamos Jugando!"));
        m_ui->ga->detener();
        // These go in before the load: if the pupil's file loads, its values overwrite them, and
        // if cargar_perfil returns false they stay.
        m_perfil->escribir_campos_de_juego(ajustes.correo_juego);
        m_perfil->cargar_usuario();
    });
}

void TFnal::btDescansarClick()
{
    proteger(this, [&] {
        m_perfil->fijar_clave_usuario();
        m_sesion->descansar();
        m_envios->enviar_en_segundo_plano();
        m_ui->lmodo->setText(tr("Descanso"));
        m_ui->lbStatus->setText(tr("Descansando"));

        // A rest with nothing answered neither saves the pupil's file nor sends a report.
        if (m_sesion->jugados() > 0) {
            // The pupil's figures are saved before the report goes out, and
            // each runs on its own: a mail server that cannot be reached
            // loses no figures, and a file that cannot be written still
            // lets the report go.
            proteger(this, [&] { m_perfil->guardar_usuario(); });
            btReportarClick();
        }
        m_ui->ga->iniciar();
    });
}
