#pragma once

#include <QString>

// How long the pupil has to answer a number: the designed time of its order
// of magnitude, that time stretched, or no time-out at all.
enum class TiempoParaResponder { normal, x1_5, x2, x3, sin_limite };

// The program's settings, declared once with their defaults. Everything but
// the two passwords lives in Cifrabel.ini in the user's configuration folder
// ($XDG_CONFIG_HOME/Cifrabel/Cifrabel.ini on Linux). The passwords never touch
// that file: they live in the system keyring, and where no keyring answers
// they come from the environment variables CIFRABEL_CLAVE_SMTP and
// CIFRABEL_CLAVE_PRUEBA. The file and the keyring are read and written
// separately, so that loading the file alone and saving it back never wipes a
// password.
struct Ajustes {
    // Reporting: the SMTP submission server and the mail headers.
    QString servidor_smtp;
    QString puerto_smtp = QStringLiteral("587");
    QString usuario_smtp;
    QString clave_smtp; // secret
    QString remitente;
    QString organizacion;
    QString pasarela_tuit;
    // Extra trusted CA certificate file (PEM) for the SMTP server; empty for
    // the system's roots only. Verification is never switched off.
    QString ca_smtp;

    // Reporting: the web hosts.
    QString servidor_resultados;
    QString sitio_web;
    QString servidor_anuncios;

    // The test account of the mail sender's own Send button.
    QString cuenta_prueba;
    QString usuario_prueba;
    QString clave_prueba; // secret
    QString servidor_prueba;

    // Addresses shown as design texts and used as defaults.
    QString correo_practicas = QStringLiteral("alumno@example.org");
    QString correo_ejemplo = QStringLiteral("docente@example.org");
    QString usuario_twitter = QStringLiteral("@alumno");
    QString correo_juego = QStringLiteral("representante@example.org");
    QString correo_contacto = QStringLiteral("contacto@example.org");

    // Accessibility: a high-contrast look on top of the visual style, and the
    // answer time (the designed one by default).
    bool alto_contraste = false;
    TiempoParaResponder tiempo_para_responder = TiempoParaResponder::normal;

    // The panel on "Practicar" that explains a wrong answer.
    bool explicar_errores = true;

    // Reads the settings file; missing values keep their defaults. The
    // passwords stay empty: reading them may wake the system keyring or ask
    // the user to unlock it, so only a place that needs one calls
    // cargar_con_claves().
    static Ajustes cargar();
    // The settings file and the passwords.
    static Ajustes cargar_con_claves();
    // Writes the settings file; the passwords never go there. Throws when the
    // file cannot be written.
    void guardar() const;
    // Stores the passwords in the keyring (an empty one is removed from it).
    // Returns false when one could not be stored because no keyring answered;
    // it is then kept nowhere, not even on disk.
    bool guardar_claves() const;
};
