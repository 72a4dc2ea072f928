/*
 * Draws the precision of each session as an SVG line chart, built as one string. Sessions are
 * first reduced to points; then come the background, the grid with its labels, the line, a dot per
 * point with its date and value as tooltip, and the first and last dates below.
 */
#include "service/grafico_precision.h"

#include "service/formato.h"
#include "service/resumen_curso.h"

QString grafico_precision(const QList<Sesion> &sesiones, numwords::Idioma idioma)
{
    constexpr int ancho = 640;
    constexpr int alto = 240;
    constexpr int izquierda = 48;
    constexpr int derecha = 16;
    constexpr int arriba = 16;
    constexpr int abajo = 32;
    // The plot area is 576 by 192, and y grows downwards: 100 % lies at y = 16, 75 % at 64 and 0 %
    // at 208.
    const int ancho_util = ancho - izquierda - derecha;
    const int alto_util = alto - arriba - abajo;

    QList<std::pair<qint64, double>> puntos;
    for (const Sesion &s : sesiones) {
        // Sessions without a precision are left out rather than drawn as 0. The points keep the
        // order of `sesiones`; nothing is sorted here.
        if (const auto p = precision(s.subida.correctas, s.subida.erradas))
            puntos.append({s.recibida, *p});
    }
    const QString titulo = texto(idioma, "Precisión por sesión", "Precision per session");
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" width=\"%1\" height=\"%2\""
                                 " viewBox=\"0 0 %1 %2\" aria-label=\"%3\"><title>%3</title>")
                      .arg(ancho).arg(alto).arg(titulo);
    svg += QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#fff\"/>").arg(ancho).arg(alto);
    for (const int nivel : {0, 25, 50, 75, 100}) {
        const double y = arriba + alto_util * (1.0 - nivel / 100.0);
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#ccc\"/>"
                              "<text x=\"%4\" y=\"%5\" font-size=\"12\" text-anchor=\"end\">%6</text>")
                   .arg(izquierda).arg(y, 0, 'f', 1).arg(ancho - derecha).arg(izquierda - 6)
                   .arg(y + 4, 0, 'f', 1).arg(porcentaje(nivel, idioma).replace(QStringLiteral(",0"), QString()).replace(QStringLiteral(".0"), QString()).toHtmlEscaped());
    }
    // Leaves just the grid; everything below needs at least one point.
    if (puntos.isEmpty())
        return svg + QStringLiteral("</svg>");

    const qsizetype n = puntos.size();
    // Points are spaced evenly by position, not by date: three lie at x = 48, 336 and 624. A
    // single one goes in the middle, at 336, which also avoids dividing by n - 1 = 0.
    auto x_de = [&](qsizetype i) { return izquierda + (n == 1 ? ancho_util / 2.0 : ancho_util * double(i) / double(n - 1)); };
    auto y_de = [&](double p) { return arriba + alto_util * (1.0 - p / 100.0); };
    QString linea;
    for (qsizetype i = 0; i < n; ++i)
        linea += QStringLiteral("%1,%2 ").arg(x_de(i), 0, 'f', 1).arg(y_de(puntos[i].second), 0, 'f', 1);
    svg += QStringLiteral("<polyline fill=\"none\" stroke=\"#1f6feb\" stroke-width=\"2\" points=\"%1\"/>").arg(linea.trimmed());
    // With a single point the polyline has no length, so the dot is what shows it.
    for (qsizetype i = 0; i < n; ++i) {
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"3\" fill=\"#1f6feb\"><title>%3: %4</title></circle>")
                   .arg(x_de(i), 0, 'f', 1).arg(y_de(puntos[i].second), 0, 'f', 1)
                   .arg(fecha(puntos[i].first), porcentaje(puntos[i].second, idioma).toHtmlEscaped());
    }
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"12\">%3</text><text x=\"%4\" y=\"%2\" font-size=\"12\""
                          " text-anchor=\"end\">%5</text>")
               .arg(izquierda).arg(alto - 10).arg(fecha(puntos.front().first))
               .arg(ancho - derecha).arg(fecha(puntos.back().first));
    return svg + QStringLiteral("</svg>");
}
