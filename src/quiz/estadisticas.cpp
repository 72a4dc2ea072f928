/*
 * Computes the figures and composes the texts shown after an answer; nothing is kept between
 * calls, so each result depends on the arguments and, for formatted numbers, on the shared
 * formatting helpers.
 */
#include "quiz/estadisticas.h"

#include "core/formato_numeros.h"
#include "quiz/comprobacion.h"

#include <cmath>
#include <stdexcept>

int precision(int aciertos, int jugados)
{
    if (jugados <= 0)
        throw std::domain_error("Precisión sin números jugados");
    // Widened to 64 bits before multiplying, so a large count cannot overflow; 2 of 3 gives 200 /
    // 3 = 66.
    return int(qint64(aciertos) * 100 / jugados);
}

double puntuacion(int aciertos, int jugados, double valor_moneda)
{
    return (double(aciertos) * 100 / jugados) * valor_moneda * jugados / 100;
}

QString texto_puntuacion(int aciertos, int jugados, double valor_moneda)
{
    return formato_general(puntuacion(aciertos, jugados, valor_moneda));
}

QString entrada_lista(bool ultima_correcta, const QString &palabras, const QString &escrito,
                      const QString &correo_contacto)
{
    if (ultima_correcta)
        return palabras + u'=' + escrito;
    return QStringLiteral("--->") + palabras + u'=' + escrito + QStringLiteral("<---") + correo_contacto;
}

QString texto_ensenanza(const QString &palabras, const QString &esperada)
{
    return palabras + u'=' + recortar(minusculas_ascii(esperada));
}

double minutos_entre(const QDateTime &desde, const QDateTime &hasta)
{
    // msecsTo is negative when `hasta` comes first, hence the absolute value; 90000 ms gives 1.5.
    return std::abs(double(desde.msecsTo(hasta))) / 60000.0;
}

QString texto_tiempo_total(double minutos)
{
    return formato_fijo(minutos, 8, 2);
}
