/*
 * Shows the settings in a form and stores what the user typed. One table pairs text settings with
 * line edits: the constructor walks it to fill the form, and ajustes() walks it again to read the
 * fields back over the copy loaded at the start. Saving goes in order through settings file,
 * contrast, keyring and closing.
 */
#include "report/dialogo_ajustes.h"

#include "core/alto_contraste.h"
#include "core/dialogos.h"
#include "ui_dialogo_ajustes.h"

#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

// Each setting and the field that edits it.
std::vector<std::pair<QString Ajustes::*, QLineEdit *>> campos(Ui::DialogoAjustes &ui)
{
    // A text setting missing here is neither shown nor read back. The editors exist only after
    // setupUi(), so this must not be called earlier.
    return {
        {&Ajustes::servidor_smtp, ui.ed_servidor_smtp},
        {&Ajustes::puerto_smtp, ui.ed_puerto_smtp},
        {&Ajustes::usuario_smtp, ui.ed_usuario_smtp},
        {&Ajustes::clave_smtp, ui.ed_clave_smtp},
        {&Ajustes::remitente, ui.ed_remitente},
        {&Ajustes::organizacion, ui.ed_organizacion},
        {&Ajustes::ca_smtp, ui.ed_ca_smtp},
        {&Ajustes::pasarela_tuit, ui.ed_pasarela_tuit},
        {&Ajustes::servidor_resultados, ui.ed_servidor_resultados},
        {&Ajustes::sitio_web, ui.ed_sitio_web},
        {&Ajustes::servidor_anuncios, ui.ed_servidor_anuncios},
        {&Ajustes::cuenta_prueba, ui.ed_cuenta_prueba},
        {&Ajustes::usuario_prueba, ui.ed_usuario_prueba},
        {&Ajustes::clave_prueba, ui.ed_clave_prueba},
        {&Ajustes::servidor_prueba, ui.ed_servidor_prueba},
        {&Ajustes::correo_practicas, ui.ed_correo_practicas},
        {&Ajustes::correo_ejemplo, ui.ed_correo_ejemplo},
        {&Ajustes::usuario_twitter, ui.ed_usuario_twitter},
        {&Ajustes::correo_juego, ui.ed_correo_juego},
        {&Ajustes::correo_contacto, ui.ed_correo_contacto},
    };
}

} // namespace

DialogoAjustes::DialogoAjustes(QWidget *padre)
    : QDialog(padre)
    , m_ui(std::make_unique<Ui::DialogoAjustes>())
{
    m_ui->setupUi(this);
    escribir_botones();
    // Asking the keyring turns the event loop, and a change of language may
    // come meanwhile: the form is there to take it.
    m_cargados = Ajustes::cargar_con_claves();
    for (const auto &[campo, editor] : campos(*m_ui))
        editor->setText(m_cargados.*campo);
    m_ui->cbAltoContraste->setChecked(m_cargados.alto_contraste);
    connect(m_ui->btElegirCa, &QPushButton::clicked, this, &DialogoAjustes::elegir_ca);
    connect(m_ui->botones, &QDialogButtonBox::accepted, this, &DialogoAjustes::accept);
    connect(m_ui->botones, &QDialogButtonBox::rejected, this, &DialogoAjustes::reject);
}

// Defined here, where Ui::DialogoAjustes is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
DialogoAjustes::~DialogoAjustes() = default;

Ajustes DialogoAjustes::ajustes() const
{
    // Starting from the loaded copy keeps the value of any setting that has no field.
    Ajustes a = m_cargados;
    // Blanks at either end may belong to a password, so a masked field is taken exactly as typed;
    // " a " in another field becomes "a".
    for (const auto &[campo, editor] : campos(*m_ui))
        a.*campo = editor->echoMode() == QLineEdit::Password ? editor->text() : editor->text().trimmed();
    a.alto_contraste = m_ui->cbAltoContraste->isChecked();
    return a;
}

void DialogoAjustes::accept()
{
    proteger(this, [&] {
        const Ajustes a = ajustes();
        // If this throws, the steps below are skipped: the contrast stays as it was, no password
        // is stored and the dialog is not accepted.
        a.guardar();
        aplicar_alto_contraste(a.alto_contraste);
        // A missing keyring does not stop the closing: the settings file is already written, so
        // the user is only told.
        if (!a.guardar_claves())
            mostrar_mensaje(this, tr("No hay un llavero del sistema disponible: las contraseñas "
                                     "no se guardaron. Defina las variables de entorno "
                                     "CIFRABEL_CLAVE_SMTP y CIFRABEL_CLAVE_PRUEBA."));
        QDialog::accept();
    });
}

// The standard buttons carry Qt's own captions; the dialog names them.
void DialogoAjustes::escribir_botones()
{
    // The form must keep both buttons, since button() returns null for one it lacks.
    m_ui->botones->button(QDialogButtonBox::Save)->setText(tr("Guardar"));
    m_ui->botones->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
}

// Written once the children had the change: the button box puts Qt's own
// captions back on its buttons when it gets it.
bool DialogoAjustes::event(QEvent *evento)
{
    const bool atendido = QDialog::event(evento);
    if (evento->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        escribir_botones();
    }
    return atendido;
}

void DialogoAjustes::elegir_ca()
{
    const QString archivo = QFileDialog::getOpenFileName(
        this, tr("Certificado CA adicional"), m_ui->ed_ca_smtp->text(),
        tr("Certificados PEM (*.pem *.crt);;Todos los archivos (*)"));
    // A cancelled file dialog returns an empty text, and the path already in the field stays.
    if (!archivo.isEmpty())
        m_ui->ed_ca_smtp->setText(archivo);
}
