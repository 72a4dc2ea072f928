#include "report/resumen_envios.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

struct Textos {
    Q_DECLARE_TR_FUNCTIONS(ResumenEnvios)
};

// One report's line for each state, in the order of DestinoEnvio. Spanish
// agrees with the report ("resultados ... enviados", "informe ... enviado").
using Lineas = std::array<const char *, 4>;

constexpr Lineas lineas_subida{
    QT_TRANSLATE_NOOP("ResumenEnvios", "Resultados al servicio del colegio: enviados."),
    //: %1: why the results could not be sent
    QT_TRANSLATE_NOOP("ResumenEnvios", "Resultados al servicio del colegio: no se pudieron enviar (%1); "
                                       "quedan guardados para enviar más tarde."),
    QT_TRANSLATE_NOOP("ResumenEnvios", "Resultados al servicio del colegio: no configurado; se configura "
                                       "en «Configurar», botón «Ajustes…»."),
    //: %1: why the results were not sent
    QT_TRANSLATE_NOOP("ResumenEnvios", "Resultados al servicio del colegio: no se enviaron: %1"),
};

constexpr Lineas lineas_correo{
    QT_TRANSLATE_NOOP("ResumenEnvios", "Informe por correo: enviado."),
    //: %1: why the mail could not be sent
    QT_TRANSLATE_NOOP("ResumenEnvios", "Informe por correo: no se pudo enviar (%1); queda guardado para "
                                       "enviar más tarde."),
    QT_TRANSLATE_NOOP("ResumenEnvios", "Informe por correo: no configurado; se configura en «Configurar», "
                                       "botón «Ajustes…»."),
    //: %1: why the mail was not sent
    QT_TRANSLATE_NOOP("ResumenEnvios", "Informe por correo: no se envió: %1"),
};

QString linea(const Lineas &lineas, const EstadoEnvio &e)
{
    const QString texto = Textos::tr(lineas.at(std::size_t(e.destino)));
    const bool con_motivo = e.destino == DestinoEnvio::Guardado || e.destino == DestinoEnvio::Fallido;
    return con_motivo ? texto.arg(e.motivo) : texto;
}

} // namespace

QString texto_resumen_terminar(int jugados, int aciertos, int errados, const ResumenEnvios &envios)
{
    //: %n: answers given; %1: right ones; %2: wrong ones
    const QString respuestas
        = Textos::tr("Sesión terminada: %n respuestas (acertadas: %1, erradas: %2).", nullptr, jugados)
              .arg(aciertos)
              .arg(errados);
    return QStringList{respuestas, linea(lineas_subida, envios.subida), linea(lineas_correo, envios.correo)}
        .join(u'\n');
}
