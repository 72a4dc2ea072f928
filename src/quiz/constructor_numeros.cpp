#include "quiz/constructor_numeros.h"

#include "quiz/ordenes_magnitud.h"

#include <QList>

#include <algorithm>
#include <stdexcept>

namespace {

// A uniform whole number from `desde` to `hasta`, both included.
int entre(int desde, int hasta, const FuenteAzar &azar)
{
    return desde < hasta ? desde + azar(hasta - desde) : desde;
}

QChar digito(int valor)
{
    return QChar(char16_t(u'0' + valor));
}

// `cuantas` random digits; the first (`primera_no_cero`) or the last
// (`ultima_no_cero`) from 1 to 9.
QString digitos(int cuantas, bool primera_no_cero, bool ultima_no_cero, const FuenteAzar &azar)
{
    QString texto;
    for (int i = 0; i < cuantas; ++i) {
        const bool no_cero = (i == 0 && primera_no_cero) || (i == cuantas - 1 && ultima_no_cero);
        texto.append(digito(no_cero ? 1 + azar(8) : azar(9)));
    }
    return texto;
}

int grupos(int cifras)
{
    return (cifras + 2) / 3;
}

// Writes `grupo` (three figures) over group `g` of the whole part, counted
// from the units up; the highest group may be shorter and takes the last figures.
void poner_grupo(QString &entero, int g, const QString &grupo)
{
    const qsizetype fin = entero.size() - 3 * g;
    const qsizetype inicio = std::max<qsizetype>(0, fin - 3);
    entero.replace(inicio, fin - inicio, grupo.right(fin - inicio));
}

// A whole number of figures for the whole part that allows a group of value
// one above the units: an inner group, or a highest group of one figure.
int cifras_con_uno(int desde, int hasta, const FuenteAzar &azar)
{
    QList<int> validas;
    for (int n = std::max(desde, 4); n <= hasta; ++n) {
        if (grupos(n) >= 3 || n % 3 == 1)
            validas.append(n);
    }
    return validas.at(azar(int(validas.size()) - 1));
}

} // namespace

Sorteo construir_numero(Habilidad h, const FuenteAzar &azar)
{
    if (!existe_habilidad(h))
        throw std::invalid_argument("El orden " + std::to_string(h.orden)
                                    + " no tiene esa habilidad");
    const OrdenMagnitud &o = ordenes_magnitud[std::size_t(h.orden)];
    const bool fraccion = *o.inicio_decimal != '\0';

    int desde = o.cifras_enteras_min;
    int decimales_desde = o.cifras_decimales_min;
    switch (h.dificultad) {
    case Dificultad::Tiempo:
        desde = o.cifras_enteras_max; // the longest numbers take the longest
        decimales_desde = o.cifras_decimales_max;
        break;
    case Dificultad::CerosTrasComa:
        decimales_desde = std::max(decimales_desde, 2);
        break;
    default:
        break;
    }
    const int largo = h.dificultad == Dificultad::UnAnteEscala
                          ? cifras_con_uno(desde, o.cifras_enteras_max, azar)
                          : entre(desde, o.cifras_enteras_max, azar);
    // A fraction's whole part is drawn as the draw draws it, so it may begin
    // with zeros or be zero ("0,639", expected as ",639"); the longest
    // numbers and the whole numbers, whose groups are the skills' shapes,
    // begin with a digit that is not.
    const bool entero_libre = fraccion && h.dificultad != Dificultad::Tiempo;
    QString entero = digitos(largo, !entero_libre, false, azar);

    // The whole orders draw four figures or more, enough for every shape below.
    switch (h.dificultad) {
    case Dificultad::Ceros:
        entero[1 + azar(largo - 2)] = u'0';
        break;
    case Dificultad::GruposCero:
        poner_grupo(entero, azar(grupos(largo) - 2), QStringLiteral("000"));
        break;
    case Dificultad::UnAnteEscala: {
        // Inner groups 1 .. n-2 take "001"; the highest only when it is one figure.
        QList<int> candidatos;
        for (int g = 1; g < grupos(largo) - 1; ++g)
            candidatos.append(g);
        if (largo % 3 == 1)
            candidatos.append(grupos(largo) - 1);
        poner_grupo(entero, candidatos.at(azar(int(candidatos.size()) - 1)),
                    QStringLiteral("001"));
        break;
    }
    default:
        break;
    }

    QString cifras = entero;
    if (fraccion) {
        const int cuantas = entre(decimales_desde, o.cifras_decimales_max, azar);
        QString propias = digitos(cuantas, false, true, azar);
        if (h.dificultad == Dificultad::CerosTrasComa)
            propias[0] = u'0';
        cifras += QLatin1String(o.inicio_decimal) + propias;
    }
    return {cifras, quitar_ceros_iniciales(cifras)};
}

bool pertenece_al_orden(int orden, const QString &cifras)
{
    if (orden < 0 || orden >= int(ordenes_magnitud.size()))
        return false;
    const OrdenMagnitud &o = ordenes_magnitud[std::size_t(orden)];
    const auto solo_digitos = [](const QString &t) {
        return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const qsizetype coma = cifras.indexOf(u',');
    const QString entero = coma < 0 ? cifras : cifras.left(coma);
    if (!solo_digitos(entero) || entero.size() < o.cifras_enteras_min
        || entero.size() > o.cifras_enteras_max)
        return false;
    if (coma >= 0) {
        const QString inicio = QLatin1String(o.inicio_decimal).mid(1);
        const QString decimales = cifras.mid(coma + 1);
        if (*o.inicio_decimal == '\0' || !decimales.startsWith(inicio))
            return false;
        const QString propias = decimales.mid(inicio.size());
        if (propias.isEmpty() || propias.size() > o.cifras_decimales_max || !solo_digitos(propias)
            || propias.endsWith(u'0'))
            return false;
    }
    return QString(cifras).remove(u',').count(u'0') < cifras.size() - (coma < 0 ? 0 : 1);
}
