#include "quiz/habilidad.h"

#include "quiz/nombre_orden.h"
#include "quiz/ordenes_magnitud.h"

#include <algorithm>
#include <cstring>

using numwords::Idioma;

namespace {

// Every difficulty in its order, with its name's pattern in each language.
struct Nombre {
    Dificultad dificultad;
    const char *es;
    const char *en;
};
constexpr Nombre nombres[] = {
    {Dificultad::Cifras, "Cifras: %1", "Digits: %1"},
    {Dificultad::Escala, "Grupos en su escala: %1", "Groups in their scale: %1"},
    {Dificultad::Ceros, "Ceros en los %1", "Zeros in the %1"},
    {Dificultad::GruposCero, "Grupos de tres ceros: %1", "Groups of three zeros: %1"},
    {Dificultad::UnAnteEscala, "«Un» ante la escala: %1", "“One” before the scale: %1"},
    {Dificultad::LugaresDecimales, "Decimales: %1", "Decimals: %1"},
    {Dificultad::SignoDecimal, "Signo decimal: %1", "Decimal sign: %1"},
    {Dificultad::CerosTrasComa, "Ceros tras la coma: %1", "Zeros after the point: %1"},
    {Dificultad::Tiempo, "A tiempo: %1", "In time: %1"},
};

bool en_la_tabla(int orden)
{
    return orden >= 0 && orden < int(ordenes_magnitud.size());
}

} // namespace

int ceros_fijos_decimales(int orden)
{
    if (!en_la_tabla(orden))
        return 0;
    const char *inicio = ordenes_magnitud[std::size_t(orden)].inicio_decimal;
    return int(std::count(inicio, inicio + std::strlen(inicio), '0'));
}

bool existe_habilidad(Habilidad h)
{
    if (!en_la_tabla(h.orden))
        return false;
    const OrdenMagnitud &o = ordenes_magnitud[std::size_t(h.orden)];
    const bool fraccion = *o.inicio_decimal != '\0';
    // Places after the comma at most: the fixed zeros and the drawn digits.
    const int lugares = ceros_fijos_decimales(h.orden) + o.cifras_decimales_max;
    switch (h.dificultad) {
    case Dificultad::Cifras:
    case Dificultad::Tiempo:
        return true;
    case Dificultad::Escala:
        // Groups can slip only where there are two groups of the order's own part.
        return fraccion ? lugares > 3 : o.cifras_enteras_max > 3;
    case Dificultad::Ceros:
    case Dificultad::GruposCero:
    case Dificultad::UnAnteEscala:
        return !fraccion && o.cifras_enteras_max > 3;
    case Dificultad::LugaresDecimales:
    case Dificultad::SignoDecimal:
        return fraccion;
    case Dificultad::CerosTrasComa:
        // The drawn digits need room for a leading zero and a last digit that is not.
        return fraccion && o.cifras_decimales_max >= 2;
    }
    return false;
}

QList<Habilidad> habilidades_del_orden(int orden)
{
    QList<Habilidad> lista;
    for (const Nombre &n : nombres) {
        if (existe_habilidad({orden, n.dificultad}))
            lista.append({orden, n.dificultad});
    }
    return lista;
}

QList<Habilidad> todas_las_habilidades()
{
    QList<Habilidad> lista;
    for (int orden = 0; orden < int(ordenes_magnitud.size()); ++orden)
        lista.append(habilidades_del_orden(orden));
    return lista;
}

QString nombre_habilidad(Habilidad h, Idioma idioma)
{
    for (const Nombre &n : nombres) {
        if (n.dificultad == h.dificultad)
            return QString::fromUtf8(idioma == Idioma::EN ? n.en : n.es).arg(nombre_orden(h.orden, idioma));
    }
    return {};
}
