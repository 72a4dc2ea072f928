#include "shell/fnal.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "game/tfjuego.h"
#include "shell/archivo_perfil.h"
#include "shell/aviso_direccion.h"
#include "shell/clave_usuario.h"
#include "core/codigo_usuario.h"
#include "shell/registro_perfil.h"
#include "ui_fnal.h"

#include <QLineEdit>

#include <utility>

void TFnal::preparar_perfil()
{
    m_perfil = new RegistroPerfil(Ajustes::cargar().correo_practicas, this);
    m_ui->vle->setModel(m_perfil);
    // The design widths, 150 and 244 at 120 dpi.
    m_ui->vle->setColumnWidth(0, 120);
    m_ui->vle->setColumnWidth(1, 195);

    // A text pasted with the mouse or dropped releases no key in the field,
    // so each field also writes its key whenever the user edits it. The
    // program's own assignments (setText) do not emit textEdited and leave
    // the record alone.
    const std::pair<QLineEdit *, void (TFnal::*)()> campos[] = {
        {m_ui->edColegio, &TFnal::edColegioKeyUp},
        {m_ui->edCurso, &TFnal::edCursoKeyUp},
        {m_ui->Eddocente, &TFnal::EddocenteKeyUp},
        {m_ui->EdRepresentante, &TFnal::EdRepresentanteKeyUp},
        {m_ui->edTwitter, &TFnal::edTwitterKeyUp},
        {m_ui->edUsuario, &TFnal::edUsuarioKeyUp},
    };
    for (const auto &[campo, manejador] : campos)
        connect(campo, &QLineEdit::textEdited, this, manejador);
    avisar_direccion_invalida_al_salir(m_ui->edUsuario, this);
}

const RegistroPerfil &TFnal::perfil() const
{
    return *m_perfil;
}

void TFnal::repartir_perfil()
{
    m_ui->edColegio->setText(m_perfil->leer(claves_perfil::institucion));
    m_ui->edCurso->setText(m_perfil->leer(claves_perfil::curso));
    m_ui->edUsuario->setText(m_perfil->leer(claves_perfil::usuario));
    m_ui->Eddocente->setText(m_perfil->leer(claves_perfil::docente));
    m_ui->EdRepresentante->setText(m_perfil->leer(claves_perfil::representante));
    if (!m_juego)
        return;
    QStringList textos;
    for (const auto &clave : claves_perfil::juego())
        textos << m_perfil->leer(clave);
    m_juego->motor().fijar_textos(TextosJuego::de_orden(textos));
}

void TFnal::recoger_cifras_juego()
{
    if (!m_juego)
        return;
    const QStringList textos = m_juego->motor().textos().en_orden();
    for (qsizetype i = 0; i < textos.size(); ++i)
        m_perfil->escribir(claves_perfil::juego().at(i), textos.at(i));
}

void TFnal::cargar_perfil_general()
{
    if (cargar_perfil(ruta_perfil_general(), *m_perfil))
        repartir_perfil();
}

void TFnal::guardar_perfil_general()
{
    recoger_cifras_juego();
    guardar_perfil(ruta_perfil_general(), *m_perfil);
}

// Play and Stop compute clave_usuario first; these use that key.
void TFnal::cargar_perfil_usuario()
{
    if (cargar_perfil(ruta_perfil_usuario(m_clave_usuario, m_ui->edUsuario->text()), *m_perfil))
        repartir_perfil();
}

void TFnal::guardar_perfil_usuario()
{
    const QString ruta = ruta_perfil_usuario(m_clave_usuario, m_ui->edUsuario->text());
    recoger_cifras_juego();
    guardar_perfil(ruta, *m_perfil);
}

void TFnal::edColegioKeyUp()
{
    proteger(this, [&] { m_perfil->escribir(claves_perfil::institucion, m_ui->edColegio->text()); });
}

void TFnal::edCursoKeyUp()
{
    proteger(this, [&] { m_perfil->escribir(claves_perfil::curso, m_ui->edCurso->text()); });
}

void TFnal::EddocenteKeyUp()
{
    proteger(this, [&] { m_perfil->escribir(claves_perfil::docente, m_ui->Eddocente->text()); });
}

void TFnal::EdRepresentanteKeyUp()
{
    proteger(this, [&] {
        m_perfil->escribir(claves_perfil::representante, m_ui->EdRepresentante->text());
    });
}

void TFnal::edTwitterKeyUp()
{
    proteger(this, [&] { m_perfil->escribir(claves_perfil::twitter, m_ui->edTwitter->text()); });
}

void TFnal::edUsuarioChange()
{
    proteger(this, [&] { m_ui->lrep->setText(codigo_usuario(m_ui->edUsuario->text())); });
}

void TFnal::edUsuarioKeyUp()
{
    proteger(this, [&] { m_perfil->escribir(claves_perfil::usuario, m_ui->edUsuario->text()); });
}
