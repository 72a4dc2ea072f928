/*
 * Lets the user send a test mail whose sender, recipient and login come from the settings copied
 * at construction. The Send button gathers these and the form's fields into a ParametrosCorreo,
 * passes it to enviar_correo with the memo's text, and then closes the window.
 */
#include "report/tfrmmessageeditor.h"

#include "core/dialogos.h"
#include "report/parametros_correo.h"
#include "ui_tfrmmessageeditor.h"

#include <QEvent>
#include <QFileDialog>

TfrmMessageEditor::TfrmMessageEditor(const Ajustes &ajustes, QWidget *padre)
    : QDialog(padre), m_ui(std::make_unique<Ui::TfrmMessageEditor>()), m_ajustes(ajustes)
{
    m_ui->setupUi(this);
    m_ui->cboPriority->setCurrentIndex(1); // High
    connect(m_ui->btnAttachment, &QPushButton::clicked, this, &TfrmMessageEditor::btnAttachmentClick);
    connect(m_ui->bbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->bbtnOk, &QPushButton::clicked, this, &TfrmMessageEditor::bbtnOkClick);
}

// Defined here, where the generated Ui class is complete, as unique_ptr needs that to delete it.
TfrmMessageEditor::~TfrmMessageEditor() = default;

void TfrmMessageEditor::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(evento);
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
        ParametrosCorreo p;
        // The test mail's fixed body and subject, whatever the interface's language.
        p.texto_cuerpo = QStringLiteral("Texto_cuerpo");
        // The test account is sender, recipient and reply address at once, so the mail comes back
        // to it.
        p.remitente = m_ajustes.cuenta_prueba;
        p.para = m_ajustes.cuenta_prueba;
        p.responder_a = m_ajustes.cuenta_prueba;
        p.asunto = QStringLiteral("Test");
        p.copia_oculta = m_ui->edtBCC->text();
        // The list counts from 0 and the priority from 1: the preselected index 1 gives 2.
        p.prioridad = m_ui->cboPriority->currentIndex() + 1;
        p.acuse_lectura = m_ui->chkReturnReciept->isChecked();
        p.usuario_smtp = m_ajustes.usuario_prueba;
        p.clave_smtp = m_ajustes.clave_prueba;
        p.servidor = m_ajustes.servidor_prueba;
        p.puerto = QStringLiteral("25");
        enviar_correo(p, m_ui->Memo1->toPlainText(), m_ajustes, parentWidget());
    });
    // Outside the guarded lambda, so it runs whenever proteger returns.
    accept();
}
