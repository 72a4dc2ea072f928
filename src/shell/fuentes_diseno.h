#pragma once

class QWidget;

// The design's fonts are common on Windows: Tahoma, Verdana, Berlin Sans FB
// Demi, Tempus Sans ITC and Magneto. The main window's form names the free
// families that draw them here (DejaVu Sans Condensed, DejaVu Sans, Lato and
// DejaVu Serif), with no substitutes of their own: a missing family, or one
// with substitutes, costs Qt a slow fontconfig search for fallbacks at each
// lookup. One table below holds the pairs.

// Where a design font is named and missing, the closest free family stands
// in for it. Called once, before any window.
void instalar_fuentes_alternativas();

// Where the machine has a design font itself, the window's controls that name
// its stand-in get the design font back.
void devolver_fuentes_de_diseno(QWidget *ventana);
