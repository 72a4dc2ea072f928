#pragma once

#include <QString>

// The service's data folder holds pupils' addresses, teachers' password
// hashes and the pseudonyms' secret: it and every file in it are for the
// service's user only.

// Makes the folder (and those above it) for the service's user only (0700);
// throws std::runtime_error when it cannot, or when the folder is one that
// other users may write in (they could swap the store for their own).
void preparar_carpeta_datos(const QString &carpeta);

// Opens the file, making it 0600 when missing and closing an older one to
// other users; `banderas` as for open(2), O_CREAT and O_CLOEXEC added.
// Returns the descriptor; throws std::runtime_error.
int abrir_archivo_privado(const QString &ruta, int banderas);

// The same for a file that may exist: closed to other users if it does.
void cerrar_a_otros(const QString &ruta);
