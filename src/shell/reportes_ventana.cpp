/*
 * Gathers the window's fields and the session's figures into a DatosReporte and sends it. The mail
 * and the short message go straight to the outbox object, while subir runs reportar with callbacks
 * that note what became of the upload and of the mail in a ResumenEnvios. Each of the three holds
 * a Sesion::Pausa until it returns.
 */
#include "shell/reportes_ventana.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "quiz/sesion.h"
#include "report/datos_reporte.h"
#include "shell/envios_pendientes.h"
#include "report/subida_resultados.h"
#include "ui_fnal.h"

#include <QButtonGroup>

ReportesVentana::ReportesVentana(Ui::TFnal &ui, Sesion &sesion, EnviosPendientes &envios,
                                 QWidget *ventana)
    : QObject(ventana)
    , m_ui(ui)
    , m_sesion(sesion)
    , m_envios(envios)
    , m_ventana(ventana)
{
}

DatosReporte ReportesVentana::datos() const
{
    DatosReporte d;
    d.idioma = numwords::idioma.load();
    d.colegio = m_ui.edColegio->text();
    d.curso = m_ui.edCurso->text();
    d.usuario = m_ui.edUsuario->text();
    d.docente = m_ui.Eddocente->text();
    d.representante = m_ui.EdRepresentante->text();
    d.twitter = m_ui.edTwitter->text();
    d.codigo = m_ui.lrep->text();
    const QAbstractButton *cifras = m_ui.grupoCifras->checkedButton();
    // With no button chosen checkedButton gives null, and the order of magnitude is left empty.
    d.orden_magnitud = cifras ? cifras->text() : QString();
    // Taken once, so the counts, precision, score and time in a report belong to the same moment.
    const ResumenSesion resumen = m_sesion.resumen();
    d.correctas = QString::number(resumen.aciertos);
    d.erradas = QString::number(resumen.errados);
    d.precision = resumen.precision;
    d.lista = resumen.lista;
    d.comentario = m_ui.edComentario->toPlainText();
    // Counters of letters and key presses the window never moves.
    d.llt = QStringLiteral("0");
    d.ltp = QStringLiteral("0");
    d.puntuacion = resumen.puntuacion;
    d.tiempo = resumen.tiempo;
    return d;
}

void ReportesVentana::enviar_correo()
{
    const Sesion::Pausa pausa(m_sesion);
    // The window is read before the keyring is asked for the password.
    m_envios.entregar_reporte(datos(), TipoPendiente::Correo);
}

void ReportesVentana::enviar_tuit()
{
    const Sesion::Pausa pausa(m_sesion);
    m_envios.entregar_reporte(datos(), TipoPendiente::MensajeCorto);
}

ResumenEnvios ReportesVentana::subir()
{
    const Sesion::Pausa pausa(m_sesion);
    const EnviosPendientes::SinAvisos callar(m_envios);
    const Ajustes ajustes = Ajustes::cargar();
    ResumenEnvios r;
    // Settings of blanks alone count as missing; the mail needs both a server and a sender.
    const bool sin_resultados = ajustes.servidor_resultados.trimmed().isEmpty();
    const bool sin_correo = ajustes.servidor_smtp.trimmed().isEmpty() || ajustes.remitente.trimmed().isEmpty();
    if (sin_resultados)
        r.subida.destino = DestinoEnvio::SinConfigurar;
    if (sin_correo)
        r.correo.destino = DestinoEnvio::SinConfigurar;

    PasosSubida pasos;
    m_envios.acompanar(pasos);
    // Copied before it is replaced, because the new handler calls it. An undelivered request is
    // handed to it even without a results server; only the outcome then stays SinConfigurar.
    const auto guardar = pasos.no_entregada;
    pasos.no_entregada = [&](const SolicitudSubida &solicitud, const QString &motivo) {
        guardar(solicitud, motivo);
        if (!sin_resultados)
            r.subida = {DestinoEnvio::Guardado, motivo};
    };
    pasos.habilitar_boton = [this](bool habilitado) { m_ui.btReportar->setEnabled(habilitado); };
    // The report mail reads the window when it runs, after the request.
    pasos.enviar_correo = [&] {
        if (sin_correo)
            return;
        // Caught here so that a failing mail is noted as the mail's own failure; in the outer
        // handler it would mark the upload as failed too.
        try {
            if (const auto motivo = m_envios.entregar_reporte(datos(), TipoPendiente::Correo))
                r.correo = {DestinoEnvio::Guardado, *motivo};
        } catch (...) {
            r.correo = {DestinoEnvio::Fallido, texto_de_error(std::current_exception())};
        }
    };
    try {
        reportar(datos(), pasos);
    } catch (...) {
        // Nothing was sent: the score could not be read.
        const QString motivo = texto_de_error(std::current_exception());
        // A report that was never attempted keeps SinConfigurar and is not turned into a failure.
        if (!sin_resultados)
            r.subida = {DestinoEnvio::Fallido, motivo};
        if (!sin_correo)
            r.correo = {DestinoEnvio::Fallido, motivo};
    }
    return r;
}
