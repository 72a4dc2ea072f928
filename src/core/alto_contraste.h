#pragma once

// The high-contrast look: a layer of style rules put on top of whatever
// visual style the application has, where every text stands at least 4.5:1
// against its background, every indicator (check boxes, radio circles, the
// focus frame, a disabled button) at least 3:1, and nothing moves or changes
// size. Off, the designed look is left exactly as it was.

// Puts in, before the first window is made, the style that draws the
// indicators while the layer is on; the layer does it itself otherwise.
void preparar_alto_contraste();

// Puts the layer on or takes it off; calling it again with the same value
// changes nothing.
void aplicar_alto_contraste(bool activo);

// Whether the layer is on.
bool alto_contraste_activo();
