#include "core/ajustes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <cstdlib>
#include <optional>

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

struct Secreto {
    QString Ajustes::*campo;
    const char *clave_llavero;
    const char *variable;
};

// The secrets: their key in the keyring and the environment variable that
// stands in for a keyring that does not answer.
const Secreto secretos[] = {
    {&Ajustes::clave_smtp, "clave_smtp", "CIFRABEL_CLAVE_SMTP"},
    {&Ajustes::clave_prueba, "clave_prueba", "CIFRABEL_CLAVE_PRUEBA"},
};

const QString servicio_llavero = QStringLiteral("Cifrabel");

// A keyring that does not answer within this time counts as unreachable.
constexpr int plazo_llavero_ms = 5000;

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

// Once the keyring failed to answer, the rest of the run does without it, so
// a missing keyring costs its time-out only once.
bool llavero_inalcanzable = false;

enum class Resultado { hecho, sin_entrada, fallo };

// Runs a keyring job to its end in a local event loop, bounded in time.
// QtKeychain's jobs delete themselves when they finish, also after we stopped
// waiting; the connections die with the loop, so a late answer touches nothing.
Resultado ejecutar(QKeychain::Job *trabajo, QString *texto_leido = nullptr)
{
    if (llavero_inalcanzable || !QCoreApplication::instance()) {
        delete trabajo;
        return Resultado::fallo;
    }
    std::optional<Resultado> resultado;
    QEventLoop bucle;
    QObject::connect(trabajo, &QKeychain::Job::finished, &bucle, [&](QKeychain::Job *j) {
        switch (j->error()) {
        case QKeychain::NoError:
            resultado = Resultado::hecho;
            if (texto_leido)
                *texto_leido = static_cast<QKeychain::ReadPasswordJob *>(j)->textData();
            break;
        case QKeychain::EntryNotFound:
            resultado = Resultado::sin_entrada;
            break;
        case QKeychain::NoBackendAvailable:
            llavero_inalcanzable = true;
            resultado = Resultado::fallo;
            break;
        default:
            resultado = Resultado::fallo;
        }
        bucle.quit();
    });
    QTimer::singleShot(plazo_llavero_ms, &bucle, &QEventLoop::quit);
    trabajo->setAutoDelete(true);
    trabajo->start();
    if (!resultado)
        bucle.exec();
    if (!resultado) {
        llavero_inalcanzable = true;
        return Resultado::fallo;
    }
    return *resultado;
}

// The keyring's value when it has one, else the environment variable's.
QString leer_secreto(const Secreto &s)
{
    auto *trabajo = new QKeychain::ReadPasswordJob(servicio_llavero);
    trabajo->setKey(QLatin1String(s.clave_llavero));
    QString valor;
    if (ejecutar(trabajo, &valor) == Resultado::hecho)
        return valor;
    return desde_entorno(s.variable);
}

bool guardar_secreto(const Secreto &s, const QString &valor)
{
    if (valor.isEmpty()) {
        auto *trabajo = new QKeychain::DeletePasswordJob(servicio_llavero);
        trabajo->setKey(QLatin1String(s.clave_llavero));
        ejecutar(trabajo);
        return true;
    }
    auto *trabajo = new QKeychain::WritePasswordJob(servicio_llavero);
    trabajo->setKey(QLatin1String(s.clave_llavero));
    trabajo->setTextData(valor);
    if (ejecutar(trabajo) == Resultado::hecho)
        return true;
    // Not stored, but nothing is lost when the environment supplies it anyway.
    return valor == desde_entorno(s.variable);
}

} // namespace

Ajustes Ajustes::cargar()
{
    Ajustes a;
    const QSettings s = archivo();
    for (const Clave &c : claves)
        a.*c.campo = s.value(QLatin1String(c.nombre), a.*c.campo).toString();
    for (const Secreto &c : secretos)
        a.*c.campo = leer_secreto(c);
    return a;
}

bool Ajustes::guardar() const
{
    QSettings s = archivo();
    for (const Clave &c : claves)
        s.setValue(QLatin1String(c.nombre), this->*c.campo);
    s.sync();
    bool guardados = true;
    for (const Secreto &c : secretos)
        guardados = guardar_secreto(c, this->*c.campo) && guardados;
    return guardados;
}
