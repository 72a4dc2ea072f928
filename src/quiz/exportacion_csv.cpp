#include "quiz/exportacion_csv.h"

#include "core/registro_csv.h"
#include "quiz/historial.h"
#include "quiz/nombre_orden.h"

#include <QSaveFile>

using numwords::Idioma;

namespace {

QString segun(Idioma idioma, const char *es, const char *en)
{
    return QString::fromUtf8(idioma == Idioma::EN ? en : es);
}

QStringList cabecera(Idioma idioma)
{
    return segun(idioma,
                 "alumno|fecha y hora|modo|idioma|orden de magnitud|palabras|esperada|escrita|"
                 "resultado|segundos|tipo de error",
                 "pupil|date and time|mode|language|order of magnitude|words|expected|typed|"
                 "result|seconds|error kind")
        .split(u'|');
}

QString texto_resultado(ResultadoRespuesta resultado, Idioma idioma)
{
    switch (resultado) {
    case ResultadoRespuesta::acierto:
        return segun(idioma, "acierto", "right");
    case ResultadoRespuesta::error:
        return segun(idioma, "error", "wrong");
    case ResultadoRespuesta::tarde:
        return segun(idioma, "tarde", "late");
    }
    return {};
}

QStringList campos(const RespuestaGuardada &r, TipoError tipo, Idioma idioma)
{
    QString segundos = QString::number(r.segundos, 'f', 3);
    if (idioma == Idioma::ES)
        segundos.replace(u'.', u',');
    return {r.alumno,
            r.momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            r.modo == ModoSesion::Juego ? segun(idioma, "juego", "play")
                                        : segun(idioma, "práctica", "practice"),
            r.idioma == Idioma::EN ? QStringLiteral("EN") : QStringLiteral("ES"),
            nombre_orden(r.orden, idioma),
            r.palabras,
            r.esperada,
            r.escrita,
            texto_resultado(r.resultado, idioma),
            segundos,
            tipo == TipoError::Ninguno ? QString() : nombre_tipo_error(tipo, idioma)};
}

} // namespace

QString exportar_csv(Historial &historial, const QString &alumno, const QString &ruta,
                     Idioma idioma)
{
    QSaveFile archivo(ruta);
    const auto error_escritura = [&] {
        return segun(idioma, "No se pudo escribir «%1»: %2", "Could not write “%1”: %2")
            .arg(ruta, archivo.errorString());
    };
    if (!archivo.open(QIODevice::WriteOnly))
        return error_escritura();
    archivo.write("\xEF\xBB\xBF");
    archivo.write(registro_csv(cabecera(idioma)).toUtf8());
    const bool completo = historial.recorrer(alumno, [&](const RespuestaGuardada &r, TipoError tipo) {
        return archivo.write(registro_csv(campos(r, tipo, idioma)).toUtf8()) >= 0;
    });
    if (!completo) {
        const bool escritura = archivo.error() != QFileDevice::NoError;
        const QString error = escritura ? error_escritura()
                                        : segun(idioma, "No se pudo leer el historial de respuestas.",
                                                "The answer history could not be read.");
        archivo.cancelWriting();
        return error;
    }
    if (!archivo.commit())
        return error_escritura();
    return {};
}
