/*
 * Converts between doubles and text. Formatting writes a point first and swaps it afterwards, for
 * the default locale's sign or, in numero_en_idioma, for the one of the number-word language;
 * reading turns the locale's sign back into a point.
 */
#include "core/formato_numeros.h"

#include <QCoreApplication>
#include <QLocale>

#include <stdexcept>

namespace {

QString con_separador_del_usuario(QString texto)
{
    return texto.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

QString formato_general(double valor)
{
    return con_separador_del_usuario(QString::number(valor, 'g', 15));
}

QString formato_fijo(double valor, int ancho, int decimales)
{
    // The width is a minimum, padded with spaces on the left: 3.14159 with width 6 and 2 decimals
    // gives two spaces and "3.14".
    return con_separador_del_usuario(QString::asprintf("%*.*f", ancho, decimales, valor));
}

QString numero_en_idioma(double valor, int decimales, numwords::Idioma idioma)
{
    QString texto = QString::number(valor, 'f', decimales);
    // The number words' decimal sign, as the answers write it: a figure's sign, not a text.
    if (idioma == numwords::Idioma::ES)
        texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return texto;
}

double leer_decimal(const QString &texto)
{
    const QString separador = QLocale().decimalPoint();
    QString c = texto;
    // A typed point still counts as a decimal sign, so under a comma locale "1,2.3" has two and is
    // rejected.
    c.replace(separador, QStringLiteral("."));
    bool valido = !c.isEmpty();
    int puntos = 0;
    int digitos = 0;
    for (qsizetype i = 0; i < c.size() && valido; ++i) {
        const QChar ch = c.at(i);
        if (ch.isDigit() && ch.unicode() < 128)
            ++digitos;
        else if (ch == QLatin1Char('.'))
            valido = ++puntos == 1;
        else if ((ch == QLatin1Char('-') || ch == QLatin1Char('+')) && i == 0)
            ;
        else
            valido = false;
    }
    bool ok = false;
    // A lone "-" or "." passes the loop without digits, so ok stays false and the call throws.
    const double valor = valido && digitos > 0 ? QLocale::c().toDouble(c, &ok) : 0.0;
    if (!ok)
        throw std::invalid_argument(
            QCoreApplication::translate("FormatoNumeros", "'%1' no es un número decimal válido")
                .arg(texto)
                .toStdString());
    return valor;
}
