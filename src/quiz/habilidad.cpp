#include "quiz/habilidad.h"

#include "quiz/nombre_orden.h"
#include "quiz/ordenes_magnitud.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>


namespace {

// Every difficulty in its order, with its name's pattern; %1 is the order
// of magnitude as the number words name it.
struct Nombre {
    Dificultad dificultad;
    const char *patron;
};
constexpr Nombre nombres[] = {
    {Dificultad::Cifras, QT_TRANSLATE_NOOP("Habilidad", "Cifras: %1")},
    {Dificultad::Escala, QT_TRANSLATE_NOOP("Habilidad", "Grupos en su escala: %1")},
    {Dificultad::Ceros, QT_TRANSLATE_NOOP("Habilidad", "Ceros en los %1")},
    {Dificultad::GruposCero, QT_TRANSLATE_NOOP("Habilidad", "Grupos de tres ceros: %1")},
    {Dificultad::UnAnteEscala, QT_TRANSLATE_NOOP("Habilidad", "«Un» ante la escala: %1")},
    {Dificultad::LugaresDecimales, QT_TRANSLATE_NOOP("Habilidad", "Decimales: %1")},
    {Dificultad::SignoDecimal, QT_TRANSLATE_NOOP("Habilidad", "Signo decimal: %1")},
    {Dificultad::CerosTrasComa, QT_TRANSLATE_NOOP("Habilidad", "Ceros tras la coma: %1")},
    {Dificultad::Tiempo, QT_TRANSLATE_NOOP("Habilidad", "A tiempo: %1")},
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

QString nombre_habilidad(Habilidad h)
{
    for (const Nombre &n : nombres) {
        if (n.dificultad == h.dificultad)
            return QCoreApplication::translate("Habilidad", n.patron).arg(nombre_orden(h.orden, numwords::idioma));
    }
    return {};
}
