#include "report/dialogo_ajustes.h"

#include "core/alto_contraste.h"
#include "core/dialogos.h"
#include "numwords/numero_a_letras.h"
#include "ui_dialogo_ajustes.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

bool en_ingles()
{
    return numwords::idioma == numwords::Idioma::EN;
}

// The dialog's texts in English, by the Spanish text the form carries.
const std::pair<const char *, const char *> textos_en[] = {
    {"Ajustes", "Settings"},
    {"Correo de los reportes (SMTP)", "Report mail (SMTP)"},
    {"Servidor SMTP:", "SMTP server:"},
    {"Puerto:", "Port:"},
    {"Usuario:", "User:"},
    {"Contraseña:", "Password:"},
    {"Remitente:", "Sender:"},
    {"Organización:", "Organization:"},
    {"Certificado CA adicional:", "Additional CA certificate:"},
    {"solo las raíces del sistema", "only the system's roots"},
    {"Pasarela de tuits:", "Tweet gateway:"},
    {"Servicios web", "Web services"},
    {"Servidor de resultados:", "Results server:"},
    {"Sitio web:", "Web site:"},
    {"Servidor de anuncios:", "Advertisement server:"},
    {"Cuenta de prueba del envío", "Test account of the mail window"},
    {"Cuenta:", "Account:"},
    {"Direcciones", "Addresses"},
    {"Correo de prácticas:", "Practice address:"},
    {"Correo de ejemplo:", "Example address:"},
    {"Usuario de Twitter:", "Twitter user:"},
    {"Correo del juego:", "Game address:"},
    {"Correo de contacto:", "Contact address:"},
    {"Alto contraste", "High contrast"},
    {"Las contraseñas se guardan en el llavero del sistema, nunca en el archivo de ajustes. "
     "Sin llavero se toman de las variables de entorno CIFRABEL_CLAVE_SMTP y CIFRABEL_CLAVE_PRUEBA.",
     "Passwords are kept in the system keyring, never in the settings file. Without a keyring "
     "they are taken from the environment variables CIFRABEL_CLAVE_SMTP and CIFRABEL_CLAVE_PRUEBA."},
    {"Guardar", "Save"},
    {"Cancelar", "Cancel"},
};

QString en_ingles_si_toca(const QString &texto)
{
    if (!en_ingles())
        return texto;
    for (const auto &[es, en] : textos_en) {
        if (texto == QString::fromUtf8(es))
            return QString::fromUtf8(en);
    }
    return texto;
}

// The form is drawn in Spanish; in English every caption is swapped for its
// English text, and the accessible names follow the captions.
void escribir_textos(QDialog &dialogo)
{
    dialogo.setWindowTitle(en_ingles_si_toca(dialogo.windowTitle()));
    for (QLabel *etiqueta : dialogo.findChildren<QLabel *>())
        etiqueta->setText(en_ingles_si_toca(etiqueta->text()));
    for (QGroupBox *grupo : dialogo.findChildren<QGroupBox *>())
        grupo->setTitle(en_ingles_si_toca(grupo->title()));
    for (QAbstractButton *boton : dialogo.findChildren<QAbstractButton *>())
        boton->setText(en_ingles_si_toca(boton->text()));
    for (QLineEdit *campo : dialogo.findChildren<QLineEdit *>())
        campo->setPlaceholderText(en_ingles_si_toca(campo->placeholderText()));
}

} // namespace

DialogoAjustes::DialogoAjustes(QWidget *padre)
    : QDialog(padre)
    , m_ui(std::make_unique<Ui::DialogoAjustes>())
    , m_cargados(Ajustes::cargar_con_claves())
{
    m_ui->setupUi(this);
    m_ui->botones->button(QDialogButtonBox::Save)->setText(QStringLiteral("Guardar"));
    m_ui->botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    escribir_textos(*this);
    for (const auto &[campo, editor] : campos(*m_ui))
        editor->setText(m_cargados.*campo);
    m_ui->cbAltoContraste->setChecked(m_cargados.alto_contraste);
    connect(m_ui->btElegirCa, &QPushButton::clicked, this, &DialogoAjustes::elegir_ca);
    connect(m_ui->botones, &QDialogButtonBox::accepted, this, &DialogoAjustes::accept);
    connect(m_ui->botones, &QDialogButtonBox::rejected, this, &DialogoAjustes::reject);
}

DialogoAjustes::~DialogoAjustes() = default;

Ajustes DialogoAjustes::ajustes() const
{
    Ajustes a = m_cargados;
    for (const auto &[campo, editor] : campos(*m_ui))
        a.*campo = editor->echoMode() == QLineEdit::Password ? editor->text() : editor->text().trimmed();
    a.alto_contraste = m_ui->cbAltoContraste->isChecked();
    return a;
}

void DialogoAjustes::accept()
{
    proteger(this, [&] {
        const Ajustes a = ajustes();
        a.guardar();
        aplicar_alto_contraste(a.alto_contraste);
        if (!a.guardar_claves())
            mostrar_mensaje(this, en_ingles()
                                      ? QStringLiteral(
                                          "No system keyring is available: the passwords were "
                                          "not kept. Set the environment variables "
                                          "CIFRABEL_CLAVE_SMTP and CIFRABEL_CLAVE_PRUEBA.")
                                      : QStringLiteral(
                                          "No hay un llavero del sistema disponible: las contraseñas "
                                          "no se guardaron. Defina las variables de entorno "
                                          "CIFRABEL_CLAVE_SMTP y CIFRABEL_CLAVE_PRUEBA."));
        QDialog::accept();
    });
}

void DialogoAjustes::elegir_ca()
{
    const QString archivo = QFileDialog::getOpenFileName(
        this, en_ingles() ? QStringLiteral("Additional CA certificate")
                          : QStringLiteral("Certificado CA adicional"),
        m_ui->ed_ca_smtp->text(),
        en_ingles() ? QStringLiteral("PEM certificates (*.pem *.crt);;All files (*)")
                    : QStringLiteral("Certificados PEM (*.pem *.crt);;Todos los archivos (*)"));
    if (!archivo.isEmpty())
        m_ui->ed_ca_smtp->setText(archivo);
}
