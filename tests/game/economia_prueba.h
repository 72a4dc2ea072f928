#pragma once

#include "game/economia.h"

#include "core/formato_numeros.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Test fixture: economies written and read as "campo=valor" lists, so a table
// row states a starting point and what to expect in one line each.

namespace economia_prueba {

// A quantity of the economy by the short name the test tables use.
struct Campo
{
    const char *nombre;
    std::function<QString(const Economia &)> leer;
    std::function<void(Economia &, double)> escribir;
};

template <typename T>
Campo campo(const char *nombre, T Economia::*miembro)
{
    return {nombre,
            [miembro](const Economia &e) { return formato_general(static_cast<double>(e.*miembro)); },
            [miembro](Economia &e, double v) { e.*miembro = static_cast<T>(v); }};
}

inline const QList<Campo> &campos()
{
    static const QList<Campo> tabla = {
        campo("moneda", &Economia::valor_moneda),
        campo("credito", &Economia::credito),
        campo("ganadas", &Economia::ganadas),
        campo("pagado", &Economia::credito_pagado),
        campo("entradas", &Economia::entradas),
        campo("multas", &Economia::multas),
        campo("balance", &Economia::balance_final),
        campo("retrocesos", &Economia::retrocesos),
        campo("posicion", &Economia::posicion),
        campo("escala", &Economia::escala_posicion),
        campo("nivel", &Economia::nivel_magnitud),
        campo("correcta", &Economia::ultima_correcta),
    };
    return tabla;
}

inline const Campo &buscar_campo(const QString &nombre)
{
    for (const Campo &c : campos()) {
        if (nombre == QLatin1String(c.nombre))
            return c;
    }
    qFatal("campo desconocido: %s", qPrintable(nombre));
}

// "posicion=9 ganadas=10" applied to a fresh economy.
inline Economia preparar(const QString &inicio)
{
    Economia e;
    for (const QString &par : inicio.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList partes = par.split(u'=');
        buscar_campo(partes.at(0)).escribir(e, partes.at(1).toDouble());
    }
    return e;
}

// The economy described with the same fields, in the same order, as `esperado`.
inline QString describir(const Economia &e, const QString &esperado)
{
    QStringList pares;
    for (const QString &par : esperado.split(u' ', Qt::SkipEmptyParts)) {
        const QString nombre = par.section(u'=', 0, 0);
        pares << nombre + u'=' + buscar_campo(nombre).leer(e);
    }
    return pares.join(u' ');
}

} // namespace economia_prueba
