#include "core/ajustes.h"

#include "core/llavero.h"
#include "core/modulos.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdlib>
#include <stdexcept>
#include <utility>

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

const char clave_alto_contraste[] = "accesibilidad/alto_contraste";
const char clave_tiempo_para_responder[] = "accesibilidad/tiempo_para_responder";
const char clave_explicar_errores[] = "practica/explicar_errores";

// The answer times as the settings file writes them.
const std::pair<TiempoParaResponder, const char *> nombres_tiempo[] = {
    {TiempoParaResponder::normal, "normal"},     {TiempoParaResponder::x1_5, "x1.5"},
    {TiempoParaResponder::x2, "x2"},             {TiempoParaResponder::x3, "x3"},
    {TiempoParaResponder::sin_limite, "sin_limite"},
};

TiempoParaResponder tiempo_desde_texto(const QString &texto, TiempoParaResponder por_omision)
{
    for (const auto &[tiempo, nombre] : nombres_tiempo) {
        if (texto == QLatin1String(nombre))
            return tiempo;
    }
    return por_omision;
}

QString texto_de_tiempo(TiempoParaResponder tiempo)
{
    for (const auto &[valor, nombre] : nombres_tiempo) {
        if (valor == tiempo)
            return QLatin1String(nombre);
    }
    return QString();
}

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

// A keyring plugin that cannot be loaded is a keyring that does not answer:
// the run does without it.
ResultadoLlavero ejecutar(OperacionLlavero operacion, const Secreto &s, QString &texto)
{
    if (llavero_inalcanzable || !QCoreApplication::instance())
        return ResultadoLlavero::inalcanzable;
    ResultadoLlavero resultado = ResultadoLlavero::inalcanzable;
    try {
        resultado = cargar_modulo<ModuloLlavero>(CIFRABEL_MODULO_LLAVERO)
                        .ejecutar(operacion, servicio_llavero, QLatin1String(s.clave_llavero), texto,
                                  plazo_llavero_ms);
    } catch (const ErrorModulo &e) {
        qWarning("No se pudo cargar el acceso al llavero: %s", e.what());
    }
    if (resultado == ResultadoLlavero::inalcanzable)
        llavero_inalcanzable = true;
    return resultado;
}

// The keyring's value when it has one, else the environment variable's.
QString leer_secreto(const Secreto &s)
{
    QString valor;
    if (ejecutar(OperacionLlavero::leer, s, valor) == ResultadoLlavero::hecho)
        return valor;
    return desde_entorno(s.variable);
}

bool guardar_secreto(const Secreto &s, const QString &valor)
{
    QString texto = valor;
    if (valor.isEmpty()) {
        ejecutar(OperacionLlavero::borrar, s, texto);
        return true;
    }
    if (ejecutar(OperacionLlavero::escribir, s, texto) == ResultadoLlavero::hecho)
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
    a.alto_contraste = s.value(QLatin1String(clave_alto_contraste), a.alto_contraste).toBool();
    a.tiempo_para_responder = tiempo_desde_texto(
        s.value(QLatin1String(clave_tiempo_para_responder)).toString(), a.tiempo_para_responder);
    a.explicar_errores
        = s.value(QLatin1String(clave_explicar_errores), a.explicar_errores).toBool();
    return a;
}

Ajustes Ajustes::cargar_con_claves()
{
    Ajustes a = cargar();
    for (const Secreto &c : secretos)
        a.*c.campo = leer_secreto(c);
    return a;
}

void Ajustes::guardar() const
{
    QSettings s = archivo();
    for (const Clave &c : claves)
        s.setValue(QLatin1String(c.nombre), this->*c.campo);
    s.setValue(QLatin1String(clave_alto_contraste), alto_contraste);
    s.setValue(QLatin1String(clave_tiempo_para_responder), texto_de_tiempo(tiempo_para_responder));
    s.setValue(QLatin1String(clave_explicar_errores), explicar_errores);
    s.sync();
    if (s.status() != QSettings::NoError)
        throw std::runtime_error(
            QCoreApplication::translate("Ajustes", "No se pudieron guardar los ajustes en %1")
                .arg(s.fileName())
                .toStdString());
}

bool Ajustes::guardar_claves() const
{
    bool guardados = true;
    for (const Secreto &c : secretos)
        guardados = guardar_secreto(c, this->*c.campo) && guardados;
    return guardados;
}
