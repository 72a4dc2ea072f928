#include "report/tfrmmessageeditor.h"

#include "core/dialogos.h"
#include "core/reloj.h"
#include "report/composicion_correo.h"
#include "report/envio_smtp.h"
#include "report/espera_ocupada.h"
#include "ui_tfrmmessageeditor.h"

#include <QFileDialog>

#include <stdexcept>

TfrmMessageEditor::TfrmMessageEditor(const Ajustes &ajustes, QWidget *padre)
    : QDialog(padre), ui(std::make_unique<Ui::TfrmMessageEditor>()), ajustes(ajustes)
{
    ui->setupUi(this);
    ui->cboPriority->setCurrentIndex(1); // High
    connect(ui->btnAttachment, &QPushButton::clicked, this, &TfrmMessageEditor::btnAttachmentClick);
    connect(ui->bbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->bbtnOk, &QPushButton::clicked, this, &TfrmMessageEditor::bbtnOkClick);
}

TfrmMessageEditor::~TfrmMessageEditor() = default;

void TfrmMessageEditor::enviar_mensaje(const QString &Texto_cuerpo, const QString &From_text,
                                       const QString &To_text, const QString &Replay_to,
                                       const QString &Recipientes, const QString &Asunto,
                                       const QString &CC, const QString &smptuser_name,
                                       const QString &smptpassword, const QString &smpt_server_name,
                                       const QString &smpt_server_port)
{
    Q_UNUSED(Recipientes)
    MensajeCorreo mensaje;
    const QList<Direccion> remitentes = leer_direcciones(From_text);
    if (remitentes.isEmpty())
        throw std::invalid_argument("Falta la dirección del remitente del correo");
    mensaje.remitente = remitentes.first();
    mensaje.responder_a = leer_direcciones(Replay_to);
    mensaje.para = leer_direcciones(To_text);
    mensaje.asunto = Asunto;
    mensaje.prioridad = ui->cboPriority->currentIndex() + 1;
    mensaje.copia = leer_direcciones(CC);
    mensaje.copia_oculta = leer_direcciones(ui->edtBCC->text());
    if (mensaje.para.isEmpty() && mensaje.copia.isEmpty() && mensaje.copia_oculta.isEmpty())
        throw std::invalid_argument("El correo no tiene destinatarios");
    mensaje.acuse_lectura = ui->chkReturnReciept->isChecked();
    mensaje.organizacion = ajustes.organizacion;
    mensaje.fecha = ahora();
    mensaje.cuerpo_html = componer_cuerpo(
        ui->Memo1->toPlainText(),
        {Texto_cuerpo, aplicacion, estacion, usuario, mensaje.fecha});

    CuentaSmtp cuenta;
    cuenta.puerto = leer_puerto(smpt_server_port);
    cuenta.servidor = smpt_server_name;
    cuenta.usuario = smptuser_name;
    cuenta.clave = smptpassword;
    cuenta.ca_extra = ajustes.ca_smtp;

    esperar_trabajo(parentWidget(), QStringLiteral("Enviando correo…"),
                    [&] { enviar_smtp(cuenta, mensaje); });
}

void TfrmMessageEditor::btnAttachmentClick()
{
    // The chosen file is not attached.
    QFileDialog OpenDialog1(this);
    OpenDialog1.exec();
}

void TfrmMessageEditor::bbtnOkClick()
{
    proteger(this, [&] {
        enviar_mensaje(QStringLiteral("Texto_cuerpo"), ajustes.cuenta_prueba, ajustes.cuenta_prueba,
                       ajustes.cuenta_prueba, ajustes.correo_ejemplo + u';' + ajustes.correo_contacto,
                       QStringLiteral("Test"), QString(), ajustes.usuario_prueba,
                       ajustes.clave_prueba, ajustes.servidor_prueba, QStringLiteral("25"));
    });
    accept();
}
