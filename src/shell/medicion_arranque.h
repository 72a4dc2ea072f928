#pragma once

class TFnal;

// Start-up measurement for the benchmark and the smoke test, switched on by
// the environment only:
//   CIFRABEL_SALIR_TRAS_PINTAR=1  after the main window's first paint, print
//       "primer_pintado_ns=<realtime ns> widgets=<count>" on standard error and close it;
//   CIFRABEL_CAPTURA=<prefix>     after the first paint, save each tab as
//       <prefix>-es-<n>.png and, after switching to English, <prefix>-en-<n>.png,
//       then close the window.
// Closing goes through the window's own close, as the close box does.
void vigilar_arranque(TFnal *ventana);
