#pragma once

#include <QString>

// Where our shared modules loaded on first use are found. They sit in one
// folder that is found from the running program's own folder, so that the
// same program works installed anywhere and from its build tree:
//   installed:  <prefix>/bin/<program>  ->  <prefix>/<libdir>/cifrabel/
//   build tree: any program under <build>/  ->  <build>/<libdir>/cifrabel/,
//               <build> being the nearest folder above it that holds
//               CMakeCache.txt.
// Nothing of this machine's paths is compiled in, only the two relative
// folders. Needs the QCoreApplication.

// The full path of the module file `archivo` (e.g. "libcifrabel_smtp.so"):
// the installed place when the file is there, else the build tree's. When
// neither has it, the installed place, so that the load error names it.
QString ruta_modulo(const char *archivo);
