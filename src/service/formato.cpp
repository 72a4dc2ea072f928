/*
 * Formats numbers, percentages and dates as text, with the decimal separator chosen by the caller
 * or by the language.
 */
#include "service/formato.h"

#include <QDateTime>

QString centesimas(qint64 valor, QChar separador)
{
    // The sign is written apart because -5 / 100 is 0 and would lose it: -5 gives "-0.05".
    // Negating as unsigned also holds for the lowest qint64.
    const quint64 absoluto = valor < 0 ? quint64(0) - quint64(valor) : quint64(valor);
    return (valor < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) + separador
           + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

QChar separador_decimal(numwords::Idioma idioma)
{
    return idioma == numwords::Idioma::EN ? QLatin1Char('.') : QLatin1Char(',');
}

QString porcentaje(double valor, numwords::Idioma idioma)
{
    QString numero = QString::number(valor, 'f', 1);
    if (idioma == numwords::Idioma::EN)
        return numero + QLatin1Char('%');
    return numero.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %");
}

QString fecha(qint64 milisegundos)
{
    return QDateTime::fromMSecsSinceEpoch(milisegundos).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
