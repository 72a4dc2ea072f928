/*
 * Works out the money game: a right answer prices a coin and may repay credit, a wrong one adds a
 * fine, and both end in totalizar, which derives balance, position and magnitude. Rounds are
 * chained, since the next coin is priced from the position and balance of the last total. Entry
 * fees and a reset change quantities without totalling, so the balance follows only at the next
 * total.
 */
#include "game/economia.h"

#include "core/formato_numeros.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// "%8.2f" with its leading blanks removed, as some labels show money.
QString dinero_recortado(double valor)
{
    return formato_fijo(valor).trimmed();
}

} // namespace

Economia::Totalizacion Economia::ganar()
{
    ultima_correcta = true;
    if (posicion == 0)
        posicion = 1;
    // Position 4 with 10 step-backs gives 3 - 0.1 = 2.9.
    valor_moneda = posicion * 0.75 - retrocesos / 100.0;
    if (valor_moneda < 0.1)
        valor_moneda = 0.1;
    // A balance that is a whole multiple of ten, zero and negative ones
    // included, pays a round coin of 1. Compared exactly: 20.000000001 is not.
    const double decenas = balance_final / 10;
    // The balance is still that of the last total, and the round coin replaces a dearer one too:
    // at position 8, balance 80 and no step-backs, 6 becomes 1.
    if (decenas - std::trunc(decenas) == 0)
        valor_moneda = 1;
    ganadas += valor_moneda;
    // Repaying starts once the earnings exceed the credit still owed. It moves money from credito
    // to credito_pagado, both subtracted in the balance, so it leaves the balance as it was.
    if (ganadas > credito && credito > 0) {
        const double cuota = 0.25 * valor_moneda;
        credito_pagado += cuota;
        credito -= cuota;
        // With 0.2 owed and a share of 1, credito falls to -0.8 and credito_pagado ends up only
        // 0.2 higher.
        if (credito < 0) {
            // Only what was still owed counts as repaid.
            credito_pagado += credito;
            credito = 0;
        }
    }
    return totalizar();
}

Economia::Totalizacion Economia::perder()
{
    ultima_correcta = false;
    multas += 1.4 * valor_moneda;
    ++retrocesos;
    return totalizar();
}

void Economia::cobrar_entrada()
{
    if (posicion <= 16)
        entradas += 5;
}

Economia::Totalizacion Economia::totalizar()
{
    Totalizacion resultado;
    resultado.posicion_tira = posicion;
    balance_final = ganadas - credito - multas - credito_pagado - entradas;
    if (balance_final < 0) {
        nivel_magnitud = niveles_magnitud.front();
        return resultado;
    }
    // At least 1, as the integer division gives 0 for scales below 720. A scale of 7200 gives 10,
    // so a balance of 85 is position 8.
    divisor_posicion = std::max(escala_posicion / 720, 1);
    // Capped before the conversion, so a huge balance cannot overflow.
    const double pasos = std::trunc(balance_final / divisor_posicion);
    posicion = pasos > 35 ? 36 : static_cast<int>(pasos);
    nivel_magnitud = posicion < 13 ? niveles_magnitud[posicion] : niveles_magnitud.back();
    resultado.posicion_recalculada = true;
    return resultado;
}

void Economia::reiniciar()
{
    credito = 30;
    ganadas = 0;
    valor_moneda = 1;
    credito_pagado = 0;
    entradas = 0;
    retrocesos = 0;
    multas = 0;
}

Economia::Textos Economia::textos() const
{
    return {
        .vm = dinero_recortado(valor_moneda),
        .lc = formato_fijo(credito),
        .lg = dinero_recortado(ganadas),
        .lpa = dinero_recortado(credito_pagado),
        .le = formato_fijo(entradas),
        .lpe = formato_fijo(multas),
        .lt = dinero_recortado(balance_final),
        .lr = QString::number(retrocesos),
        .lstatus = nombre_posicion(posicion),
    };
}

QString Economia::nombre_posicion(int posicion)
{
    // The last position of each name; past them all, "Maganate global".
    constexpr std::pair<int, const char *> nombres[] = {
        {1, QT_TRANSLATE_NOOP("Economia", "Quebrado")},
        {6, QT_TRANSLATE_NOOP("Economia", "Ambulante")},
        {9, QT_TRANSLATE_NOOP("Economia", "Empleado")},
        {13, QT_TRANSLATE_NOOP("Economia", "Profesional")},
        {17, QT_TRANSLATE_NOOP("Economia", "Empresario")},
        {24, QT_TRANSLATE_NOOP("Economia", "Millonario")},
        {29, QT_TRANSLATE_NOOP("Economia", "Multi milonario")},
        {35, QT_TRANSLATE_NOOP("Economia", "Maganate de la región")},
    };
    // The bounds ascend, so the first that fits wins: 7 passes 1 and 6 and stops at 9, "Empleado".
    for (const auto &[hasta, nombre] : nombres) {
        if (posicion <= hasta)
            return QString::fromUtf8(nombre);
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("Economia", "Maganate global"));
}

QString Economia::texto_visible(const QString &texto)
{
    // translate returns its source text when it finds no translation, which is how figures pass
    // through unchanged.
    return QCoreApplication::translate("Economia", texto.toUtf8().constData());
}
