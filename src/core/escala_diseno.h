#pragma once

// The windows were designed at 120 dots per inch; Qt's logical pixels are 96
// to the inch, so design coordinates and font heights are scaled by this.
inline constexpr double escala_diseno = 96.0 / 120.0;
