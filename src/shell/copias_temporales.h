#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// A save that is killed between writing and renaming leaves its full
// temporary copy beside the file ("Cifrabel.txt.aB3xYz"). At start-up these
// copies of our own files (the general profile, the pupils' profiles and
// the outbox's reports) modified before the start are removed; every other
// file in the data folder stays, set-aside files included. Returns the
// paths removed.
QStringList quitar_copias_temporales(const QString &carpeta_datos, const QDateTime &inicio);
