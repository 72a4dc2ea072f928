#pragma once

#include <QString>

// The key that names a pupil's own profile file: the address with every "@"
// and then every "." removed, followed by ".txt"; letter case and all other
// characters stay as typed. "Ana.Perez@correo.es" gives "AnaPerezcorreoes.txt",
// so addresses that differ only in dots share one file.
QString clave_usuario(const QString &usuario);

// The user profile file of a key, "Cifrabel_" + key in carpeta_datos().
// The key comes from typed text, so one that could leave the folder or is
// not a file name everywhere is refused with an ErrorPerfil naming the
// address: a path separator, any of \ / : * ? " < > |, a control character,
// or more than 200 characters.
QString ruta_perfil_usuario(const QString &clave, const QString &usuario);
