#include "core/fuentes_diseno.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

namespace {

struct ParFuentes {
    FuenteDiseno fuente;
    const char *diseno;
    // The free families in order of preference; the form names the first.
    QStringList libres;
    // Whether the main window's form names this font's stand-in.
    bool en_el_formulario;
};

const ParFuentes pares[] = {
    {FuenteDiseno::Tahoma, "Tahoma",
     {"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"}, true},
    {FuenteDiseno::Verdana, "Verdana", {"DejaVu Sans", "Liberation Sans"}, true},
    {FuenteDiseno::BerlinSansFBDemi, "Berlin Sans FB Demi",
     {"Lato", "DejaVu Sans Condensed", "DejaVu Sans"}, true},
    {FuenteDiseno::TempusSansITC, "Tempus Sans ITC", {"DejaVu Serif", "Liberation Serif"}, true},
    {FuenteDiseno::Magneto, "Magneto", {"Lato Black", "DejaVu Serif", "Liberation Serif"}, false},
};

const ParFuentes &par(FuenteDiseno fuente)
{
    for (const ParFuentes &p : pares) {
        if (p.fuente == fuente)
            return p;
    }
    Q_UNREACHABLE();
}

// The families the machine has, read once: each reading walks the whole font
// database.
bool instalada(const char *familia)
{
    static const QStringList instaladas = QFontDatabase::families();
    return instaladas.contains(QLatin1String(familia), Qt::CaseInsensitive);
}

} // namespace

void instalar_fuentes_alternativas()
{
    for (const ParFuentes &p : pares)
        QFont::insertSubstitutions(QLatin1String(p.diseno), p.libres);
}

void devolver_fuentes_de_diseno(QWidget *ventana)
{
    QHash<QString, QString> de_diseno;
    for (const ParFuentes &p : pares) {
        // Magneto's row is left out by its flag. The key is the row's first free family: with
        // Tahoma installed, DejaVu Sans Condensed leads back to Tahoma.
        if (p.en_el_formulario && instalada(p.diseno))
            de_diseno.insert(p.libres.first(), QLatin1String(p.diseno));
    }
    if (de_diseno.isEmpty())
        return;
    QList<QWidget *> controles = ventana->findChildren<QWidget *>();
    controles.prepend(ventana);
    for (QWidget *control : controles) {
        // A widget without this attribute has no font of its own and inherits; naming a family
        // here would stop it from following its parent's.
        if (!control->testAttribute(Qt::WA_SetFont))
            continue;
        QFont letra = control->font();
        if (const auto diseno = de_diseno.constFind(letra.family()); diseno != de_diseno.cend()) {
            letra.setFamily(*diseno);
            control->setFont(letra);
        }
    }
}

QString familia_diseno(FuenteDiseno fuente)
{
    // Asked at every paint of the painted parts: each answer is kept.
    static std::array<std::optional<QString>, std::size(pares)> elegidas;
    // The enum value is the index, so the enumerators must run from 0 without gaps, with one table
    // row for each.
    std::optional<QString> &elegida = elegidas[std::size_t(fuente)];
    if (!elegida) {
        const ParFuentes &p = par(fuente);
        elegida = instalada(p.diseno) ? QLatin1String(p.diseno) : p.libres.first();
    }
    return *elegida;
}
