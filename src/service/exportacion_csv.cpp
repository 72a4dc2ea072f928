#include "service/exportacion_csv.h"

#include "core/codigo_usuario.h"
#include "service/formato.h"
#include "service/resumen_curso.h"


namespace {

QString campo(const QString &texto)
{
    if (!texto.contains(QLatin1Char(',')) && !texto.contains(QLatin1Char('"'))
        && !texto.contains(QLatin1Char('\n')) && !texto.contains(QLatin1Char('\r')))
        return texto;
    return QLatin1Char('"') + QString(texto).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString texto_tecleado(const QString &texto)
{
    static const QString peligrosos = QStringLiteral("=+-@\t\r");
    if (!texto.isEmpty() && peligrosos.contains(texto.front()))
        return campo(QLatin1Char('\'') + texto);
    return campo(texto);
}

} // namespace

QByteArray exportar_csv(const QList<Sesion> &sesiones, numwords::Idioma idioma)
{
    const bool en = idioma == numwords::Idioma::EN;
    QString csv = en ? QStringLiteral("Date,Pupil,User code,Language,Right,Wrong,Precision (%),Score,"
                                      "Time (min),School,Course,Comment\r\n")
                     : QStringLiteral("Fecha,Usuario,Código de usuario,Idioma,Correctas,Erradas,"
                                      "Precisión (%),Puntuación,Tiempo (min),Colegio,Curso,Comentario\r\n");
    for (const Sesion &s : sesiones) {
        const Subida &u = s.subida;
        const auto p = precision(u.correctas, u.erradas);
        // Numbers with a decimal point, whatever the language, so that every
        // spreadsheet reads them as numbers.
        const QStringList fila = {
            fecha(s.recibida),
            texto_tecleado(u.usuario),
            texto_tecleado(codigo_usuario(u.usuario)),
            u.idioma == numwords::Idioma::EN ? QStringLiteral("EN") : QStringLiteral("ES"),
            QString::number(u.correctas),
            QString::number(u.erradas),
            p ? QString::number(*p, 'f', 1) : QString(),
            centesimas(u.puntuacion, QLatin1Char('.')),
            centesimas(u.tiempo, QLatin1Char('.')),
            texto_tecleado(u.colegio),
            texto_tecleado(u.curso),
            texto_tecleado(u.comentario),
        };
        csv += fila.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}
