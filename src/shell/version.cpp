#include "shell/version.h"

QString version_programa()
{
    return QStringLiteral(CIFRABEL_VERSION);
}

QString texto_version(numwords::Idioma idioma)
{
    return (idioma == numwords::Idioma::EN ? QStringLiteral("Version ") : QStringLiteral("Versión "))
           + version_programa();
}

QString id_aplicacion()
{
    return QStringLiteral(CIFRABEL_ID);
}
