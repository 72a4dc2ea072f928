#pragma once

#include <QString>

// The program's version and id, as the build declares them once.

// The version alone: "0.1".
QString version_programa();
// The reverse-DNS application id that names the menu entry, the icon and the
// AppStream metainfo.
QString id_aplicacion();
