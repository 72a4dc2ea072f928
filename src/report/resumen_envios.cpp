#include "report/resumen_envios.h"

#include <QStringList>

namespace {

// The words for one report: its name, then each state, in Spanish and in
// English. Spanish agrees with the report ("resultados ... enviados",
// "informe ... enviado").
struct Palabras {
    const char *nombre;
    const char *enviado;
    const char *guardado;
    const char *sin_configurar;
    const char *fallido;
};

constexpr Palabras subida_es{
    "Resultados al servicio del colegio", "enviados.",
    "no se pudieron enviar (%1); quedan guardados para enviar más tarde.",
    "no configurado; se configura en «Configurar», botón «Ajustes…».", "no se enviaron: %1"};
constexpr Palabras subida_en{
    "Results to the school's service", "sent.", "could not be sent (%1); kept to send later.",
    "not set up; set it up in \"Configuration\", button \"Settings…\".", "not sent: %1"};
constexpr Palabras correo_es{
    "Informe por correo", "enviado.",
    "no se pudo enviar (%1); queda guardado para enviar más tarde.",
    "no configurado; se configura en «Configurar», botón «Ajustes…».", "no se envió: %1"};
constexpr Palabras correo_en{
    "Report by e-mail", "sent.", "could not be sent (%1); kept to send later.",
    "not set up; set it up in \"Configuration\", button \"Settings…\".", "not sent: %1"};

QString linea(const Palabras &p, const EstadoEnvio &e)
{
    const char *estado = p.enviado;
    switch (e.destino) {
    case DestinoEnvio::Enviado:
        break;
    case DestinoEnvio::Guardado:
        estado = p.guardado;
        break;
    case DestinoEnvio::SinConfigurar:
        estado = p.sin_configurar;
        break;
    case DestinoEnvio::Fallido:
        estado = p.fallido;
        break;
    }
    QString texto = QString::fromUtf8(estado);
    if (texto.contains(QLatin1String("%1")))
        texto = texto.arg(e.motivo);
    return QString::fromUtf8(p.nombre) + QStringLiteral(": ") + texto;
}

} // namespace

QString texto_resumen_terminar(int jugados, int aciertos, int errados, const ResumenEnvios &envios,
                               numwords::Idioma idioma)
{
    const bool ingles = idioma == numwords::Idioma::EN;
    const bool una = jugados == 1;
    const QString respuestas
        = (ingles ? (una ? QStringLiteral("Session over: %1 answer (right: %2, wrong: %3).")
                         : QStringLiteral("Session over: %1 answers (right: %2, wrong: %3)."))
                  : (una ? QStringLiteral("Sesión terminada: %1 respuesta (acertadas: %2, erradas: %3).")
                         : QStringLiteral("Sesión terminada: %1 respuestas (acertadas: %2, erradas: %3).")))
              .arg(jugados)
              .arg(aciertos)
              .arg(errados);
    return QStringList{respuestas, linea(ingles ? subida_en : subida_es, envios.subida),
                       linea(ingles ? correo_en : correo_es, envios.correo)}
        .join(u'\n');
}
