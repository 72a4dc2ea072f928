#include "report/dialogo_ajustes.h"

#include "core/alto_contraste.h"
#include "core/dialogos.h"
#include "numwords/numero_a_letras.h"
#include "ui_dialogo_ajustes.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QLineEdit>

#include <utility>
#include <vector>

namespace {

// Each setting and the field that edits it.
std::vector<std::pair<QString Ajustes::*, QLineEdit *>> campos(Ui::DialogoAjustes &ui)
{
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
    , ui(std::make_unique<Ui::DialogoAjustes>())
    , cargados(Ajustes::cargar_con_claves())
{
    ui->setupUi(this);
    ui->botones->button(QDialogButtonBox::Save)->setText(QStringLiteral("Guardar"));
    ui->botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    for (const auto &[campo, editor] : campos(*ui))
        editor->setText(cargados.*campo);
    // The accessibility options follow the interface's language.
    const bool en = numwords::idioma == numwords::Idioma::EN;
    ui->cbAltoContraste->setText(en ? QStringLiteral("High contrast")
                                    : QStringLiteral("Alto contraste"));
    ui->cbAltoContraste->setChecked(cargados.alto_contraste);
    connect(ui->btElegirCa, &QPushButton::clicked, this, &DialogoAjustes::elegir_ca);
    connect(ui->botones, &QDialogButtonBox::accepted, this, &DialogoAjustes::accept);
    connect(ui->botones, &QDialogButtonBox::rejected, this, &DialogoAjustes::reject);
}

DialogoAjustes::~DialogoAjustes() = default;

Ajustes DialogoAjustes::ajustes() const
{
    Ajustes a = cargados;
    for (const auto &[campo, editor] : campos(*ui))
        a.*campo = editor->echoMode() == QLineEdit::Password ? editor->text() : editor->text().trimmed();
    a.alto_contraste = ui->cbAltoContraste->isChecked();
    return a;
}

void DialogoAjustes::accept()
{
    proteger(this, [&] {
        const Ajustes a = ajustes();
        a.guardar();
        aplicar_alto_contraste(a.alto_contraste);
        if (!a.guardar_claves())
            mostrar_mensaje(this, QStringLiteral(
                                      "No hay un llavero del sistema disponible: las contraseñas "
                                      "no se guardaron. Defina las variables de entorno "
                                      "CIFRABEL_CLAVE_SMTP y CIFRABEL_CLAVE_PRUEBA."));
        QDialog::accept();
    });
}

void DialogoAjustes::elegir_ca()
{
    const QString archivo = QFileDialog::getOpenFileName(
        this, QStringLiteral("Certificado CA adicional"), ui->ed_ca_smtp->text(),
        QStringLiteral("Certificados PEM (*.pem *.crt);;Todos los archivos (*)"));
    if (!archivo.isEmpty())
        ui->ed_ca_smtp->setText(archivo);
}
