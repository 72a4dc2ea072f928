#include "core/ajustes.h"

#include <QSettings>

#include <cstdlib>
#include <iterator>

namespace {

struct Clave {
    QString Ajustes::*campo;
    const char *nombre;
};

// Every non-secret setting and its key in the INI file.
const Clave claves[] = {
    {&Ajustes::servidor_smtp, "correo/servidor_smtp"},
    {&Ajustes::puerto_smtp, "correo/puerto_smtp"},
    {&Ajustes::usuario_smtp, "correo/usuario_smtp"},
    {&Ajustes::remitente, "correo/remitente"},
    {&Ajustes::organizacion, "correo/organizacion"},
    {&Ajustes::pasarela_tuit, "correo/pasarela_tuit"},
    {&Ajustes::ca_smtp, "correo/ca_smtp"},
    {&Ajustes::servidor_resultados, "web/servidor_resultados"},
    {&Ajustes::sitio_web, "web/sitio_web"},
    {&Ajustes::servidor_anuncios, "web/servidor_anuncios"},
    {&Ajustes::cuenta_prueba, "prueba/cuenta_prueba"},
    {&Ajustes::usuario_prueba, "prueba/usuario_prueba"},
    {&Ajustes::servidor_prueba, "prueba/servidor_prueba"},
    {&Ajustes::correo_practicas, "direcciones/correo_practicas"},
    {&Ajustes::correo_ejemplo, "direcciones/correo_ejemplo"},
    {&Ajustes::usuario_twitter, "direcciones/usuario_twitter"},
    {&Ajustes::correo_juego, "direcciones/correo_juego"},
    {&Ajustes::correo_contacto, "direcciones/correo_contacto"},
};

QSettings archivo()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Cifrabel"),
                     QStringLiteral("Cifrabel"));
}

QString desde_entorno(const char *variable)
{
    const char *valor = std::getenv(variable);
    return valor ? QString::fromUtf8(valor) : QString();
}

} // namespace

Ajustes Ajustes::cargar()
{
    Ajustes a;
    const QSettings s = archivo();
    for (const Clave &c : claves)
        a.*c.campo = s.value(QLatin1String(c.nombre), a.*c.campo).toString();
    a.clave_smtp = desde_entorno("CIFRABEL_CLAVE_SMTP");
    a.clave_prueba = desde_entorno("CIFRABEL_CLAVE_PRUEBA");
    return a;
}

void Ajustes::guardar() const
{
    QSettings s = archivo();
    for (const Clave &c : claves)
        s.setValue(QLatin1String(c.nombre), this->*c.campo);
    s.sync();
}
