#pragma once

#include <QString>

// Setting a file aside that the program cannot read, so that nothing the
// program writes afterwards can replace it: the file is renamed, in its own
// folder, to its name followed by ".ilegible-" and the date and time
// ("Cifrabel.txt.ilegible-20261215-093000"), with "-2", "-3"... added when
// that name is taken. Renaming keeps the bytes as they were and needs no free
// space, so it works on a full disk too.

// The new path, or an empty text when the file could not be renamed; then
// `motivo`, when given, receives why.
QString apartar_archivo(const QString &ruta, QString *motivo = nullptr);
