#pragma once

#include <QObject>
#include <QString>

class MotorJuego;
class RegistroPerfil;

namespace Ui {
class TFnal;
}

// The pupil's profile as the main window shows it: the record behind the
// hidden list editor vle, spread into the pupil's edits and the game's
// figures when a file is loaded, and the game's figures gathered back into
// it before a file is saved.
class PerfilVentana : public QObject
{
    Q_OBJECT

public:
    // The pupil's edits start with the design texts that come from the
    // settings.
    PerfilVentana(Ui::TFnal &ui, QWidget *ventana);

    const RegistroPerfil &registro() const { return *m_registro; }
    // A value the pupil typed, under its key.
    void escribir(const QString &clave, const QString &valor);
    // The game whose figures the profile carries (none before it exists).
    void fijar_motor(MotorJuego *motor);

    // The general profile file: loaded when the window is first shown and
    // saved when it closes.
    void cargar_general();
    void guardar_general();

    // Play's own profile fields, set directly, so the record keeps the values
    // it had for them.
    void escribir_campos_de_juego(const QString &correo_juego);

    // Play and Stop name the pupil's own file by the address in edUsuario at
    // the moment they run...
    void fijar_clave_usuario();
    // ...and load (Play) or gather and save (Stop) it, under that key and
    // the address in edUsuario now. Errors (an address that cannot name a
    // file, a file that cannot be read or written) reach the caller.
    void cargar_usuario();
    void guardar_usuario();

private:
    void repartir();
    void recoger_cifras_juego();

    Ui::TFnal &m_ui;
    RegistroPerfil *m_registro;
    MotorJuego *m_motor = nullptr;
    QString m_clave_usuario;
};
