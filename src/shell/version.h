#pragma once

#include "numwords/numero_a_letras.h"

#include <QString>

// The program's version and id, as the build declares them once.

// The version alone: "0.1".
QString version_programa();
// The caption of the "Info" tab: "Versión 0.1" or "Version 0.1".
QString texto_version(numwords::Idioma idioma);
// The reverse-DNS application id that names the menu entry, the icon and the
// AppStream metainfo.
QString id_aplicacion();
