#pragma once

#include <QString>

class TDMCore;
class TFjuego;
class TFnal;

// The three long-lived objects, created at start in this order and
// destroyed when the program ends.
extern TDMCore *DMCore;
extern TFnal *Fnal;
extern TFjuego *Fjuego;

// Start-up, once the QApplication exists: the application title, the lock
// that keeps one running copy per user (a second copy shows "Cifrabel ya está
// abierto" and creates nothing), the removal of stale temporary copies, the
// visual style, the fonts' stand-ins, the word tables, then DMCore, Fnal and
// Fjuego (hidden).
void iniciar_aplicacion();

// Shows the main window and runs the event loop until it closes; returns the
// exit status (0 at once for a second copy).
int ejecutar_aplicacion();

// Destroys the three objects, the game window first, then lets the lock go.
void terminar_aplicacion();

// Applies the named visual style (one of our style sheets) to the whole
// application. When it cannot, says so in an error box and keeps the default
// look; returns whether the style was applied.
bool aplicar_estilo(const QString &nombre);
