#pragma once

#include "core/ajustes.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DialogoAjustes;
}

// Edits every setting of the program; the passwords in masked fields. Saving
// writes the settings file and puts the passwords in the system keyring.
class DialogoAjustes : public QDialog
{
    Q_OBJECT

public:
    explicit DialogoAjustes(QWidget *padre = nullptr);
    ~DialogoAjustes() override;

    // The settings as the fields show them.
    Ajustes ajustes() const;

    // Saves and closes; says so when no keyring took the passwords.
    void accept() override;

protected:
    bool event(QEvent *evento) override;

private:
    void escribir_botones();
    void elegir_ca();

    std::unique_ptr<Ui::DialogoAjustes> m_ui;
    Ajustes m_cargados;
};
