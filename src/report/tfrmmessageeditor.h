#pragma once

#include "core/ajustes.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfrmMessageEditor;
}

// The mail window: its Send button sends a test mail from the test account,
// with the window's own body template, priority, BCC and receipt box.
class TfrmMessageEditor : public QDialog
{
    Q_OBJECT

public:
    // Takes the settings it needs when created: the Organization header, the
    // extra CA file and the test account of the Send button.
    explicit TfrmMessageEditor(const Ajustes &ajustes, QWidget *padre = nullptr);
    ~TfrmMessageEditor() override;

protected:
    void changeEvent(QEvent *evento) override;

private:
    void btnAttachmentClick();
    void bbtnOkClick();

    std::unique_ptr<Ui::TfrmMessageEditor> m_ui;
    Ajustes m_ajustes;
};
