#include "shell/fuentes_diseno.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace {

struct FuenteDiseno {
    const char *diseno;
    // The free families in order of preference; the form names the first.
    QStringList libres;
    // Whether the main window's form names this font's stand-in.
    bool en_el_formulario;
};

const FuenteDiseno fuentes[] = {
    {"Tahoma", {"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"}, true},
    {"Verdana", {"DejaVu Sans", "Liberation Sans"}, true},
    {"Berlin Sans FB Demi", {"Lato", "DejaVu Sans Condensed", "DejaVu Sans"}, true},
    {"Tempus Sans ITC", {"DejaVu Serif", "Liberation Serif"}, true},
    {"Magneto", {"DejaVu Serif", "Liberation Serif"}, false},
};

} // namespace

void instalar_fuentes_alternativas()
{
    for (const FuenteDiseno &f : fuentes)
        QFont::insertSubstitutions(QLatin1String(f.diseno), f.libres);
}

void devolver_fuentes_de_diseno(QWidget *ventana)
{
    const QStringList instaladas = QFontDatabase::families();
    QHash<QString, QString> de_diseno;
    for (const FuenteDiseno &f : fuentes) {
        // The map is keyed by the first free family, so that family must lead to one design font.
        // Tempus Sans ITC and Magneto both start with DejaVu Serif; without the flag, an installed
        // Magneto would replace the Tempus entry.
        if (f.en_el_formulario && instaladas.contains(QLatin1String(f.diseno), Qt::CaseInsensitive))
            de_diseno.insert(f.libres.first(), QLatin1String(f.diseno));
    }
    if (de_diseno.isEmpty())
        return;
    QList<QWidget *> controles = ventana->findChildren<QWidget *>();
    // findChildren leaves out the window itself.
    controles.prepend(ventana);
    for (QWidget *control : controles) {
        // A control with no font of its own inherits its parent's, so setting one here would cut
        // that link.
        if (!control->testAttribute(Qt::WA_SetFont))
            continue;
        QFont letra = control->font();
        if (const auto diseno = de_diseno.constFind(letra.family()); diseno != de_diseno.cend()) {
            letra.setFamily(*diseno);
            control->setFont(letra);
        }
    }
}
