/*
 * Turns a group's sessions into CSV text one page at a time. m_pendiente holds the text not yet
 * handed out, starting with the header; leer_sesiones adds a page to it and siguiente empties it.
 * m_ultima, the last session read, tells the store where the next page begins.
 */
#include "service/exportacion_csv.h"

#include "core/codigo_usuario.h"
#include "core/registro_csv.h"
#include "service/formato.h"
#include "service/resumen_curso.h"

#include <utility>

namespace {

// The fields must keep the order of the header's columns in the constructor. Precision stays empty
// when there is none to work out; a time of 1250 is written as 12.50.
QString fila(const Sesion &s)
{
    const Subida &u = s.subida;
    const auto p = precision(u.correctas, u.erradas);
    // Numbers with a decimal point, whatever the language, so that every
    // spreadsheet reads them as numbers.
    return registro_csv({
        fecha(s.recibida),
        u.usuario,
        codigo_usuario(u.usuario),
        u.idioma == numwords::Idioma::EN ? QStringLiteral("EN") : QStringLiteral("ES"),
        QString::number(u.correctas),
        QString::number(u.erradas),
        p ? QString::number(*p, 'f', 1) : QString(),
        centesimas(u.puntuacion, QLatin1Char('.')),
        centesimas(u.tiempo, QLatin1Char('.')),
        u.colegio,
        u.curso,
        u.comentario,
    });
}

} // namespace

ExportacionCsv::ExportacionCsv(Almacen &almacen, Grupo grupo, Periodo periodo, numwords::Idioma idioma)
    : m_almacen(almacen), m_grupo(std::move(grupo)), m_periodo(periodo), m_idioma(idioma)
{
    m_pendiente = QByteArray("\xEF\xBB\xBF")
                  + (m_idioma == numwords::Idioma::EN
                         ? QStringLiteral("Date,Pupil,User code,Language,Right,Wrong,Precision (%),Score,"
                                          "Time (min),School,Course,Comment\r\n")
                         : QStringLiteral("Fecha,Usuario,Código de usuario,Idioma,Correctas,Erradas,"
                                          "Precisión (%),Puntuación,Tiempo (min),Colegio,Curso,Comentario\r\n"))
                        .toUtf8();
}

void ExportacionCsv::leer_sesiones()
{
    const QList<Sesion> sesiones =
        m_almacen.sesiones_grupo(m_grupo, m_periodo, m_empezada ? &m_ultima : nullptr, sesiones_por_lectura);
    m_empezada = true;
    // A short page is the last. With exactly 2000 sessions the pages hold 1000, 1000 and 0, and
    // the empty one ends the export.
    m_terminada = sesiones.size() < sesiones_por_lectura;
    if (sesiones.isEmpty())
        return;
    m_ultima = sesiones.back();
    QString texto;
    for (const Sesion &s : sesiones)
        texto += fila(s);
    m_pendiente += texto.toUtf8();
}

void ExportacionCsv::empezar()
{
    if (!m_empezada)
        leer_sesiones();
}

// Reads only when nothing is pending, so without empezar the first piece is the header alone. An
// empty page also sets m_terminada, so an empty result always means the end.
QByteArray ExportacionCsv::siguiente()
{
    if (m_pendiente.isEmpty() && !m_terminada)
        leer_sesiones();
    return std::exchange(m_pendiente, QByteArray());
}
