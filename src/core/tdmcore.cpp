/*
 * Builds the data module object and gives it an object name.
 */
#include "core/tdmcore.h"

TDMCore::TDMCore(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMCore"));
}
