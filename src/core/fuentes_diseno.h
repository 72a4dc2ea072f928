#pragma once

#include <QString>

class QWidget;

// The design's fonts are common on Windows: Tahoma, Verdana, Berlin Sans FB
// Demi, Tempus Sans ITC and Magneto. Each has free families that draw it here
// (DejaVu Sans Condensed, DejaVu Sans, Lato, DejaVu Serif and Lato Black
// first). One table pairs them, and every window and painted text asks it:
// the main window's form names the first stand-ins, the game window, the
// logo, the banner and the coin ask for a family by design font. A control
// names one family with no substitutes of its own: a missing family, or one
// with substitutes, costs Qt a slow fontconfig search for fallbacks at each
// lookup.
enum class FuenteDiseno { Tahoma, Verdana, BerlinSansFBDemi, TempusSansITC, Magneto };

// Where a design font is named and missing, the closest free family stands
// in for it. Called once, before any window.
void instalar_fuentes_alternativas();

// Where the machine has a design font itself, the window's controls that name
// its stand-in get the design font back.
void devolver_fuentes_de_diseno(QWidget *ventana);

// The one family to name for a design font: the font itself where the
// machine has it, else its first free stand-in.
QString familia_diseno(FuenteDiseno fuente);
