/*
 * Draws the figures of a number and derives the answer expected for them. sortear repeats
 * cifras_al_azar until a digit other than zero turns up, then strips leading zeros for the answer
 * only. Chance enters through the FuenteAzar argument alone, so a repeated sequence gives the same
 * numbers.
 */
#include "quiz/sorteo.h"

#include <memory>
#include <random>
#include <stdexcept>

namespace {

const OrdenMagnitud &orden(int indice)
{
    if (indice < 0 || indice >= int(ordenes_magnitud.size()))
        throw std::out_of_range("Orden de magnitud fuera de la lista: " + std::to_string(indice));
    return ordenes_magnitud[std::size_t(indice)];
}

int cantidad(int minimo, int maximo, const FuenteAzar &azar)
{
    // Both limits can come out: for 2 to 4, azar(2) adds 0 to 2. Equal limits take nothing from
    // the source.
    return minimo < maximo ? minimo + azar(maximo - minimo) : minimo;
}

void agregar_digitos(QString &cifras, int cuantos, const FuenteAzar &azar)
{
    for (int i = 0; i < cuantos; ++i)
        cifras.append(QChar(char16_t(u'0' + azar(9))));
}

bool solo_ceros(const QString &cifras)
{
    for (const QChar c : cifras) {
        if (c.isDigit() && c != u'0')
            return false;
    }
    // Empty figures end here too, so a draw left without digits is made again.
    return true;
}

} // namespace

namespace {

FuenteAzar fuente_de(std::shared_ptr<std::mt19937_64> generador)
{
    // Copies of the returned function share this generator and continue one sequence instead of
    // repeating it.
    return [generador](int hasta) {
        return std::uniform_int_distribution<int>(0, hasta)(*generador);
    };
}

} // namespace

FuenteAzar fuente_azar_sembrada()
{
    std::random_device entropia;
    std::seed_seq semilla{entropia(), entropia(), entropia(), entropia()};
    return fuente_de(std::make_shared<std::mt19937_64>(semilla));
}

FuenteAzar fuente_azar_con_semilla(std::uint64_t semilla)
{
    return fuente_de(std::make_shared<std::mt19937_64>(semilla));
}

QString quitar_ceros_finales(QString cifras)
{
    while (cifras.endsWith(u'0'))
        cifras.chop(1);
    while (cifras.endsWith(u','))
        cifras.chop(1);
    return cifras;
}

QString quitar_ceros_iniciales(const QString &cifras)
{
    qsizetype inicio = 0;
    while (inicio < cifras.size() && cifras.at(inicio) == u'0')
        ++inicio;
    return cifras.mid(inicio);
}

QString cifras_al_azar(int indice, const FuenteAzar &azar)
{
    const OrdenMagnitud &o = orden(indice);
    QString cifras;
    agregar_digitos(cifras, cantidad(o.cifras_enteras_min, o.cifras_enteras_max, azar), azar);
    if (*o.inicio_decimal != '\0') {
        cifras.append(QLatin1String(o.inicio_decimal));
        agregar_digitos(cifras, cantidad(o.cifras_decimales_min, o.cifras_decimales_max, azar), azar);
        // Trimmed only with a decimal part: a whole 1200 would shrink to 12.
        cifras = quitar_ceros_finales(cifras);
    }
    return cifras;
}

Sorteo sortear(int indice, const FuenteAzar &azar)
{
    QString cifras;
    // A replacement source must give a nonzero digit sooner or later, or this loop does not end.
    do {
        cifras = cifras_al_azar(indice, azar);
    } while (solo_ceros(cifras));
    return {cifras, quitar_ceros_iniciales(cifras)};
}
