/*
 * Writes a pupil's answers as CSV, pulling them one at a time from Historial::recorrer, so the
 * whole history is not gathered in memory here. Each answer becomes a list of fields, then a
 * record, then UTF-8 bytes in a QSaveFile. The target is replaced only by the final commit.
 */
#include "quiz/exportacion_csv.h"

#include "core/formato_numeros.h"
#include "core/registro_csv.h"
#include "quiz/historial.h"
#include "quiz/nombre_orden.h"

#include <QCoreApplication>
#include <QSaveFile>

using numwords::Idioma;

namespace {

// The export's texts, in the interface's language.
struct Textos {
    // Gives the free functions below a tr() with its own translation context, without a QObject.
    Q_DECLARE_TR_FUNCTIONS(ExportacionCsv)
};

QStringList cabecera()
{
    // The order has to match that of campos(), column by column.
    return {Textos::tr("alumno"), Textos::tr("fecha y hora"), Textos::tr("modo"), Textos::tr("idioma"),
            Textos::tr("orden de magnitud"), Textos::tr("palabras"), Textos::tr("esperada"),
            Textos::tr("escrita"), Textos::tr("resultado"), Textos::tr("segundos"),
            Textos::tr("tipo de error")};
}

QString texto_resultado(ResultadoRespuesta resultado)
{
    switch (resultado) {
    case ResultadoRespuesta::acierto:
        return Textos::tr("acierto");
    case ResultadoRespuesta::error:
        return Textos::tr("error");
    case ResultadoRespuesta::tarde:
        return Textos::tr("tarde");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QStringList campos(const RespuestaGuardada &r, TipoError tipo)
{
    return {r.alumno,
            r.momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            r.modo == ModoSesion::Juego ? Textos::tr("juego") : Textos::tr("práctica"),
            // The language of the answer as a code, as the history keeps it.
            r.idioma == Idioma::EN ? QStringLiteral("EN") : QStringLiteral("ES"),
            nombre_orden(r.orden, numwords::idioma),
            r.palabras,
            r.esperada,
            r.escrita,
            texto_resultado(r.resultado),
            numero_en_idioma(r.segundos, 3, numwords::idioma),
            tipo == TipoError::Ninguno ? QString() : nombre_tipo_error(tipo)};
}

} // namespace

QString exportar_csv(Historial &historial, const QString &alumno, const QString &ruta)
{
    QSaveFile archivo(ruta);
    // Reads errorString() when called, so it has to run while the failure is still the file's
    // latest error.
    const auto error_escritura = [&] {
        return Textos::tr("No se pudo escribir «%1»: %2").arg(ruta, archivo.errorString());
    };
    if (!archivo.open(QIODevice::WriteOnly))
        return error_escritura();
    archivo.write("\xEF\xBB\xBF");
    archivo.write(registro_csv(cabecera()).toUtf8());
    const bool completo = historial.recorrer(alumno, [&](const RespuestaGuardada &r, TipoError tipo) {
        // A failed write returns false, which stops the walk through the history.
        return archivo.write(registro_csv(campos(r, tipo)).toUtf8()) >= 0;
    });
    if (!completo) {
        // recorrer gives false both for a failed write and for a history that cannot be read; the
        // file's own error state tells them apart.
        const bool escritura = archivo.error() != QFileDevice::NoError;
        const QString error
            = escritura ? error_escritura() : Textos::tr("No se pudo leer el historial de respuestas.");
        archivo.cancelWriting();
        return error;
    }
    // Also catches failures that the unchecked writes of the mark and the headers left behind.
    if (!archivo.commit())
        return error_escritura();
    return {};
}
