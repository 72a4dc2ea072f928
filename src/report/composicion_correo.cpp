/*
 * Turns plain texts into the lines of an HTML mail body, and address-list texts into checked name
 * and address pairs. The body work goes back and forth between two shapes, a list of lines and one
 * CR LF text, so that a replacement can touch line ends. Address entries are split, taken apart
 * and then checked, and the first bad one ends the reading with an exception.
 */
#include "report/composicion_correo.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <stdexcept>

QStringList lineas_de_texto(const QString &texto)
{
    QStringList lineas;
    qsizetype inicio = 0;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        const QChar c = texto.at(i);
        if (c == u'\r' || c == u'\n') {
            lineas.append(texto.mid(inicio, i - inicio));
            // CR LF counts as one end: in "a\r\nb" the CR at 1 moves i to 2 here, and the next
            // line starts at 3.
            if (c == u'\r' && i + 1 < n && texto.at(i + 1) == u'\n')
                ++i;
            inicio = ++i;
        } else {
            ++i;
        }
    }
    if (inicio < n)
        lineas.append(texto.mid(inicio));
    return lineas;
}

QString texto_de_lineas(const QStringList &lineas)
{
    QString texto;
    for (const QString &linea : lineas)
        texto += linea + QStringLiteral("\r\n");
    return texto;
}

void reemplazar_en_lineas(QStringList &lineas, const QString &buscado, const QString &nuevo)
{
    // The join lets buscado match the CR LF between lines, and the split afterwards turns line
    // breaks inside nuevo into lines of their own, so the number of lines may change.
    lineas = lineas_de_texto(texto_de_lineas(lineas).replace(buscado, nuevo, Qt::CaseSensitive));
}

QString texto_fecha(const QDateTime &momento, const QLocale &local)
{
    const QString fecha = local.toString(momento.date(), QLocale::ShortFormat);
    if (momento.time() == QTime(0, 0))
        return fecha;
    return fecha + u' ' + local.toString(momento.time(), QLocale::LongFormat);
}

QString componer_cuerpo(const QString &plantilla, const RellenoPlantilla &relleno)
{
    QStringList lineas = lineas_de_texto(plantilla);
    reemplazar_en_lineas(lineas, QStringLiteral("@GUIA"), relleno.aplicacion);
    reemplazar_en_lineas(lineas, QStringLiteral("Bloque_falla"), relleno.texto_cuerpo);
    // Only the LF of each CR LF is replaced, and the CR left behind still ends the line: "a", "b"
    // become "a", "<br>b" and a last "<br>".
    reemplazar_en_lineas(lineas, QStringLiteral("\n"), QStringLiteral("<br>"));
    reemplazar_en_lineas(lineas, QStringLiteral("@ORIGEN"), relleno.estacion);
    reemplazar_en_lineas(lineas, QStringLiteral("@DESTINO"), relleno.usuario);
    reemplazar_en_lineas(lineas, QStringLiteral("@FECHA"), texto_fecha(relleno.fecha));
    return texto_de_lineas(lineas);
}

namespace {

// Characters that have no place in an address or a display name: they would
// end a header line or an SMTP command, or open another address.
bool caracter_prohibido(QChar c, bool en_nombre)
{
    if (c.category() == QChar::Other_Control || c == u'<' || c == u'>')
        return true;
    // A name may hold blanks, quotes and parentheses; an address may not.
    return !en_nombre && (c.isSpace() || c == u'"' || c == u'(' || c == u')');
}

struct Textos {
    Q_DECLARE_TR_FUNCTIONS(ComposicionCorreo)
};

[[noreturn]] void direccion_no_valida(const QString &entrada)
{
    //: %1: an entry of an address list, as typed
    throw std::invalid_argument(
        Textos::tr("Dirección de correo no válida: \"%1\"").arg(entrada).toStdString());
}

void comprobar(const QString &texto, bool en_nombre, const QString &entrada)
{
    for (const QChar c : texto) {
        if (caracter_prohibido(c, en_nombre))
            direccion_no_valida(entrada);
    }
}

} // namespace

QList<Direccion> leer_direcciones(const QString &lista)
{
    static const QRegularExpression separadores(QStringLiteral("[;,]"));
    static const QRegularExpression con_nombre(QStringLiteral("^(.*)<([^<>]*)>$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QList<Direccion> direcciones;
    for (const QString &parte : lista.split(separadores)) {
        const QString entrada = parte.trimmed();
        if (entrada.isEmpty())
            continue;
        Direccion d;
        // The pattern needs the closing bracket at the very end, and its greedy first group leaves
        // earlier brackets in the name, where comprobar() rejects them.
        if (const auto m = con_nombre.match(entrada); m.hasMatch()) {
            d.nombre = m.captured(1).trimmed();
            if (d.nombre.size() >= 2 && d.nombre.startsWith(u'"') && d.nombre.endsWith(u'"'))
                d.nombre = d.nombre.mid(1, d.nombre.size() - 2);
            d.correo = m.captured(2).trimmed();
        } else {
            d.correo = entrada;
        }
        comprobar(d.nombre, true, entrada);
        comprobar(d.correo, false, entrada);
        // An entry such as "Ana <>" gets this far, since comprobar() finds no character to object
        // to in an empty address.
        if (d.correo.isEmpty())
            direccion_no_valida(entrada);
        direcciones.append(d);
    }
    return direcciones;
}
