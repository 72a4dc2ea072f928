/*
 * Moves the pupil's profile between the record, the window's edits and the game engine. Loading
 * fills the record from a file and repartir spreads it; saving first gathers the game's figures
 * into the record and then writes it. The edits are not read back when saving, so typed values
 * must already have come in through escribir. fijar_clave_usuario has to run before the pupil's
 * own file is loaded or saved.
 */
#include "shell/perfil_ventana.h"

#include "core/ajustes.h"
#include "game/motor_juego.h"
#include "shell/archivo_perfil.h"
#include "shell/clave_usuario.h"
#include "shell/registro_perfil.h"
#include "ui_fnal.h"

PerfilVentana::PerfilVentana(Ui::TFnal &ui, QWidget *ventana)
    : QObject(ventana)
    , m_ui(ui)
    , m_registro(new RegistroPerfil(Ajustes::cargar().correo_practicas, this))
{
    const Ajustes ajustes = Ajustes::cargar();
    m_ui.edTwitter->setText(ajustes.usuario_twitter);
    m_ui.edUsuario->setText(ajustes.correo_practicas);
    m_ui.Eddocente->setText(ajustes.correo_ejemplo);
    m_ui.EdRepresentante->setText(ajustes.correo_ejemplo);
    m_ui.vle->setModel(m_registro);
    // The design widths, 150 and 244 at 120 dpi.
    m_ui.vle->setColumnWidth(0, 120);
    m_ui.vle->setColumnWidth(1, 195);
}

void PerfilVentana::escribir(const QString &clave, const QString &valor)
{
    m_registro->escribir(clave, valor);
}

void PerfilVentana::fijar_motor(MotorJuego *motor)
{
    m_motor = motor;
}

void PerfilVentana::repartir()
{
    m_ui.edColegio->setText(m_registro->leer(claves_perfil::institucion));
    m_ui.edCurso->setText(m_registro->leer(claves_perfil::curso));
    m_ui.edUsuario->setText(m_registro->leer(claves_perfil::usuario));
    m_ui.Eddocente->setText(m_registro->leer(claves_perfil::docente));
    m_ui.EdRepresentante->setText(m_registro->leer(claves_perfil::representante));
    // Before the engine is set, only the edits are filled; the game's figures wait in the record.
    if (!m_motor)
        return;
    QStringList textos;
    // The texts go by position, so the order of juego() must match the one de_orden and en_orden
    // use.
    for (const auto &clave : claves_perfil::juego())
        textos << m_registro->leer(clave);
    m_motor->fijar_textos(TextosJuego::de_orden(textos));
}

void PerfilVentana::recoger_cifras_juego()
{
    if (!m_motor)
        return;
    const QStringList textos = m_motor->textos().en_orden();
    // juego() needs at least as many keys as en_orden() returns texts, since at() does not accept
    // an index past the end.
    for (qsizetype i = 0; i < textos.size(); ++i)
        m_registro->escribir(claves_perfil::juego().at(i), textos.at(i));
}

void PerfilVentana::cargar_general()
{
    // When nothing is loaded, the edits and the game keep what they show.
    if (cargar_perfil(ruta_perfil_general(), *m_registro))
        repartir();
}

void PerfilVentana::guardar_general()
{
    recoger_cifras_juego();
    guardar_perfil(ruta_perfil_general(), *m_registro);
}

void PerfilVentana::escribir_campos_de_juego(const QString &correo_juego)
{
    m_ui.edColegio->setText(QStringLiteral("Colegio Tesoria"));
    m_ui.edCurso->setText(QStringLiteral("Escritura de números"));
    // This field alone is taken from the record; the others get fixed texts or the address passed
    // in.
    m_ui.Eddocente->setText(m_registro->leer(claves_perfil::docente));
    m_ui.EdRepresentante->setText(correo_juego);
}

void PerfilVentana::fijar_clave_usuario()
{
    m_clave_usuario = clave_usuario(m_ui.edUsuario->text());
}

void PerfilVentana::cargar_usuario()
{
    if (cargar_perfil(ruta_perfil_usuario(m_clave_usuario, m_ui.edUsuario->text()), *m_registro))
        repartir();
}

void PerfilVentana::guardar_usuario()
{
    // The path is worked out first, so an address that cannot name a file stops the save before
    // the record changes.
    const QString ruta = ruta_perfil_usuario(m_clave_usuario, m_ui.edUsuario->text());
    recoger_cifras_juego();
    guardar_perfil(ruta, *m_registro);
}
