#include "shell/fnal.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "report/dialogo_ajustes.h"
#include "quiz/sesion.h"
#include "report/enlaces.h"
#include "report/resumen_envios.h"
#include "shell/reportes_ventana.h"
#include "ui_fnal.h"

void TFnal::btnMailClick()
{
    proteger(this, [&] { m_reportes->enviar_correo(); });
}

void TFnal::bttwitterClick()
{
    proteger(this, [&] { m_reportes->enviar_tuit(); });
}

// Run by Stop: the reports go, then one box says what became of them.
void TFnal::btReportarClick()
{
    proteger(this, [&] {
        const ResumenEnvios envios = m_reportes->subir();
        const Sesion &s = *m_sesion;
        mostrar_mensaje(this, texto_resumen_terminar(s.jugados(), s.aciertos(), s.errados(), envios,
                                                     numwords::idioma));
    });
}

void TFnal::Image2Click()
{
    proteger(this, [&] { abrir_url(direccion_inicio(Ajustes::cargar().sitio_web)); });
}

void TFnal::JvHTLabel1Click()
{
    proteger(this, [&] {
        abrir_url(direccion_resultados(Ajustes::cargar().sitio_web, m_ui->edUsuario->text()));
    });
}

void TFnal::btAjustesClick()
{
    proteger(this, [&] {
        DialogoAjustes dialogo(this);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        // The profile fields keep what the pupil typed; only the link label
        // shows a setting alone.
        m_ui->JvHTLabel1->setText(rotulo_resultados(dialogo.ajustes().servidor_resultados));
        m_ui->cbAltoContraste->setChecked(dialogo.ajustes().alto_contraste);
    });
}
