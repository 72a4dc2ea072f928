/*
 * Both macros must expand to plain string literals, because QStringLiteral builds its text at
 * compile time.
 */
#include "shell/version.h"

QString version_programa()
{
    return QStringLiteral(CIFRABEL_VERSION);
}

QString id_aplicacion()
{
    return QStringLiteral(CIFRABEL_ID);
}
