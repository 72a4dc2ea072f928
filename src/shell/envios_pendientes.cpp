/*
 * Delivers reports, stores in the outbox what could not be sent, and retries it on a worker
 * thread. entregar_correo tries a mail at once, while uploads arrive through the callback of
 * acompanar after failing; both are stored by guardar. A background pass leaves its outcome in
 * m_resultado, which al_terminar_pasada reads only after waiting for the thread. While m_hilo is
 * set no second pass starts.
 */
#include "shell/envios_pendientes.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/reloj.h"
#include "report/parametros_correo.h"
#include "report/reportes_correo.h"
#include "report/subida_resultados.h"
#include "report/tfregistrointernet.h"
#include "shell/archivo_perfil.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QThread>

QString aviso_guardado(const QString &motivo)
{
    return QCoreApplication::translate(
               "EnviosPendientes", "No se pudo enviar el informe (%1). Queda guardado para enviar más tarde.")
        .arg(motivo);
}

EnviosPendientes::EnviosPendientes(QWidget *ventana, QPushButton *boton)
    : QObject(ventana), m_ventana(ventana), m_boton(boton)
{
    if (m_boton) {
        connect(m_boton, &QPushButton::clicked, this,
                [this] { proteger(m_ventana, [this] { enviar_en_segundo_plano(); }); });
        // Told of a change of language through its button.
        m_boton->installEventFilter(this);
    }
    escribir_textos();
}

BandejaSalida EnviosPendientes::bandeja()
{
    return BandejaSalida(carpeta_datos());
}

int EnviosPendientes::cuantos() const
{
    // carpeta_datos may throw, and this is called just to write the button's label; a failure
    // counts as nothing pending, so no pass starts either.
    try {
        return bandeja().cuantos();
    } catch (...) {
        return 0;
    }
}

EnviosPendientes::~EnviosPendientes()
{
    if (!m_hilo)
        return;
    // The worker uses this object's members, so it must end before they are destroyed. The flag is
    // raised before the wait because the sending calls hold its address.
    m_cancelado = true;
    m_hilo->wait();
}

std::optional<QString> EnviosPendientes::entregar_reporte(const DatosReporte &datos, TipoPendiente tipo)
{
    const Ajustes ajustes = Ajustes::cargar_con_claves();
    return entregar_correo(tipo == TipoPendiente::MensajeCorto ? parametros_reporte_tuit(datos, ajustes)
                                                        : parametros_reporte_correo(datos, ajustes),
                    tipo, ajustes);
}

void EnviosPendientes::acompanar(PasosSubida &pasos)
{
    pasos.padre = m_ventana;
    // The callback captures this object, so the steps must not call it once the object is gone.
    pasos.no_entregada = [this](const SolicitudSubida &solicitud, const QString &motivo) {
        guardar_subida(solicitud, motivo);
    };
}

// Returns nothing when the mail was sent and the reason when it was stored for later. Only
// ErrorCorreo leads to storing; other exceptions reach the caller.
std::optional<QString> EnviosPendientes::entregar_correo(const ParametrosCorreo &parametros,
                                                       TipoPendiente tipo, const Ajustes &ajustes)
{
    Pendiente pendiente;
    pendiente.tipo = tipo;
    pendiente.mensaje = componer_correo(parametros, plantilla_cuerpo_correo(), ajustes.organizacion, ahora());
    pendiente.cuenta = cuenta_correo(parametros, ajustes.ca_smtp);
    try {
        enviar_mensaje(pendiente.cuenta, pendiente.mensaje, m_ventana);
    } catch (const ErrorCorreo &error) {
        // Without a mail server set there is nowhere to send it later either.
        if (pendiente.cuenta.servidor.trimmed().isEmpty())
            throw;
        const QString motivo = QString::fromUtf8(error.what());
        guardar(pendiente, motivo);
        return motivo;
    }
    return std::nullopt;
}

void EnviosPendientes::guardar_subida(const SolicitudSubida &solicitud, const QString &motivo)
{
    // Without a results host set the upload goes nowhere, as it always did.
    if (solicitud.servidor.trimmed().isEmpty())
        return;
    Pendiente pendiente;
    pendiente.tipo = TipoPendiente::Subida;
    pendiente.servidor_resultados = solicitud.servidor;
    pendiente.consulta = solicitud.consulta;
    guardar(pendiente, motivo);
}

void EnviosPendientes::guardar(const Pendiente &pendiente, const QString &motivo)
{
    // The outbox never holds the password (BandejaSalida leaves it out).
    bandeja().guardar(pendiente);
    escribir_textos();
    // A counter above zero silences the message alone: the item is already stored and the button's
    // count refreshed.
    if (m_sin_avisos == 0)
        mostrar_mensaje(m_ventana, aviso_guardado(motivo));
}

void EnviosPendientes::enviar_en_segundo_plano()
{
    // Requests made during a pass are merged into one flag, so three of them cause one further
    // pass, not three.
    if (m_hilo) {
        m_repetir = true;
        return;
    }
    if (cuantos() == 0)
        return;
    m_cancelado = false;
    // The keyring client is not for worker threads: the password is read
    // here, at the start of each pass, and goes nowhere but the mail's login.
    const QString clave = Ajustes::cargar_con_claves().clave_smtp;
    // The password and the outbox object are captured by value on the calling thread; the cancel
    // flag and the result are reached through this object.
    m_hilo.reset(QThread::create([this, clave, salida = bandeja()]() mutable {
        const EnviadorPendiente correo = [this, clave](const Pendiente &p) {
            CuentaSmtp cuenta = p.cuenta;
            cuenta.clave = clave;
            enviar_smtp(cuenta, p.mensaje, &m_cancelado);
            return true;
        };
        EnviadoresPendientes enviadores;
        enviadores.correo = correo;
        enviadores.mensaje_corto = correo;
        enviadores.subida = [this](const Pendiente &p) {
            return escribir_solicitud({p.servidor_resultados, p.consulta}, &m_cancelado);
        };
        m_resultado = salida.enviar_pendientes(enviadores);
    }));
    // finished is emitted from the worker thread, so the queued connection brings the slot back to
    // this object's thread, where widgets may be changed.
    connect(m_hilo.get(), &QThread::finished, this, &EnviosPendientes::al_terminar_pasada, Qt::QueuedConnection);
    m_hilo->start();
    escribir_textos();
}

void EnviosPendientes::al_terminar_pasada()
{
    // finished comes slightly before the thread has really ended, and a QThread must not be
    // deleted while running. The reset then precedes escribir_textos, which enables the button
    // only when m_hilo is empty.
    m_hilo->wait();
    m_hilo.reset();
    escribir_textos();
    emit pasada_terminada(m_resultado);
    if (m_repetir) {
        // Cleared before the new pass starts, so that a request made during that pass is noted in
        // its turn.
        m_repetir = false;
        enviar_en_segundo_plano();
    }
}

bool EnviosPendientes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_boton && evento->type() == QEvent::LanguageChange)
        escribir_textos();
    // The event is only observed; passing it on lets the button handle the language change too.
    return QObject::eventFilter(objeto, evento);
}

void EnviosPendientes::escribir_textos()
{
    if (!m_boton)
        return;
    const int n = cuantos();
    const QString texto = tr("Enviar pendientes (%1)").arg(n);
    m_boton->setText(texto);
    // Named by its text, as every button of the window.
    m_boton->setAccessibleName(texto);
    // Depends on m_hilo as well as the count, so the texts must be rewritten whenever a pass
    // starts or ends.
    m_boton->setEnabled(n > 0 && !m_hilo);
}
