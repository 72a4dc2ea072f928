#include "shell/fnal.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "report/datos_reporte.h"
#include "report/dialogo_ajustes.h"
#include "report/enlaces.h"
#include "report/subida_resultados.h"
#include "quiz/sesion.h"
#include "ui_fnal.h"

DatosReporte TFnal::datos_reporte() const
{
    DatosReporte d;
    d.idioma = numwords::idioma.load();
    d.colegio = m_ui->edColegio->text();
    d.curso = m_ui->edCurso->text();
    d.usuario = m_ui->edUsuario->text();
    d.docente = m_ui->Eddocente->text();
    d.representante = m_ui->EdRepresentante->text();
    d.twitter = m_ui->edTwitter->text();
    d.codigo = m_ui->lrep->text();
    d.orden_magnitud = elemento_cifras(indice_cifras());
    const ResumenSesion resumen = m_sesion->resumen();
    d.correctas = QString::number(resumen.aciertos);
    d.erradas = QString::number(resumen.errados);
    d.precision = resumen.precision;
    d.lista = resumen.lista;
    d.comentario = m_ui->edComentario->toPlainText();
    // Counters of letters and key presses the window never moves.
    d.llt = QStringLiteral("0");
    d.ltp = QStringLiteral("0");
    d.puntuacion = resumen.puntuacion;
    d.tiempo = resumen.tiempo;
    return d;
}

void TFnal::enviar_correo_reporte()
{
    // No number times out while the keyring or the mail server is waited on.
    const Sesion::Pausa pausa(*m_sesion);
    // The window is read before the keyring is asked for the password.
    m_envios->entregar_reporte(datos_reporte(), TipoPendiente::Correo);
}

void TFnal::btnMailClick()
{
    proteger(this, [&] { enviar_correo_reporte(); });
}

void TFnal::bttwitterClick()
{
    proteger(this, [&] {
        const Sesion::Pausa pausa(*m_sesion);
        m_envios->entregar_reporte(datos_reporte(), TipoPendiente::MensajeCorto);
    });
}

void TFnal::btReportarClick()
{
    proteger(this, [&] {
        const Sesion::Pausa pausa(*m_sesion);
        PasosSubida pasos;
        m_envios->acompanar(pasos);
        pasos.habilitar_boton = [this](bool habilitado) { m_ui->btReportar->setEnabled(habilitado); };
        // The report mail reads the window when it runs, after the request.
        pasos.enviar_correo = [this] { enviar_correo_reporte(); };
        reportar(datos_reporte(), pasos);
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
    });
}
