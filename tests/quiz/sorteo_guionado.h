#pragma once

#include "quiz/ordenes_magnitud.h"
#include "quiz/sorteo.h"

#include <QList>
#include <QString>

#include <memory>

// A source of the draw scripted so that sortear(indice, ...) gives `cifras`,
// the figures of that order of magnitude as the draw writes them (leading
// zeros kept, the decimals' trailing zeros dropped), and the same figures
// again at every later draw. Tests compare what the draw gave with `cifras`,
// so a figure that order cannot give shows at once.
inline FuenteAzar sorteo_guionado(int indice, const QString &cifras)
{
    const OrdenMagnitud &o = ordenes_magnitud[std::size_t(indice)];
    auto valores = std::make_shared<QList<int>>();
    const auto digitos = [&](const QString &texto) {
        for (const QChar c : texto)
            valores->append(c.digitValue());
    };
    const qsizetype coma = cifras.indexOf(u',');
    const QString entero = coma < 0 ? cifras : cifras.left(coma);
    if (o.cifras_enteras_min < o.cifras_enteras_max)
        valores->append(int(entero.size()) - o.cifras_enteras_min);
    digitos(entero);
    if (*o.inicio_decimal != '\0') {
        QString resto = cifras.mid(entero.size() + qstrlen(o.inicio_decimal));
        while (resto.size() < o.cifras_decimales_min)
            resto.append(u'0');
        if (o.cifras_decimales_min < o.cifras_decimales_max)
            valores->append(int(resto.size()) - o.cifras_decimales_min);
        digitos(resto);
    }
    return [valores, siguiente = std::make_shared<qsizetype>(0)](int) {
        return valores->at((*siguiente)++ % valores->size());
    };
}
