/*
 * Carries edits of the profile fields into the record behind m_perfil. Each handler writes its
 * field's whole current text under one key, so running twice for one keystroke, on textEdited and
 * on the key release, repeats the same value.
 */
#include "shell/fnal.h"

#include "core/codigo_usuario.h"
#include "core/dialogos.h"
#include "shell/perfil_ventana.h"
#include "shell/registro_perfil.h"
#include "ui_fnal.h"

#include <QLineEdit>

QList<TFnal::CampoPerfil> TFnal::campos_perfil() const
{
    // The event filter and the textEdited connections both walk this list; a field missing here
    // would not be written when edited.
    return {
        {m_ui->edColegio, &TFnal::edColegioKeyUp},
        {m_ui->edCurso, &TFnal::edCursoKeyUp},
        {m_ui->Eddocente, &TFnal::EddocenteKeyUp},
        {m_ui->EdRepresentante, &TFnal::EdRepresentanteKeyUp},
        {m_ui->edTwitter, &TFnal::edTwitterKeyUp},
        {m_ui->edUsuario, &TFnal::edUsuarioKeyUp},
    };
}

const RegistroPerfil &TFnal::perfil() const
{
    return m_perfil->registro();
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
    // Connected to textChanged, so lrep also follows text set by the program, while
    // edUsuarioKeyUp() writes the record only on user input.
    proteger(this, [&] { m_ui->lrep->setText(codigo_usuario(m_ui->edUsuario->text())); });
}

void TFnal::edUsuarioKeyUp()
{
    proteger(this, [&] { m_perfil->escribir(claves_perfil::usuario, m_ui->edUsuario->text()); });
}
