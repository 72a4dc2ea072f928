#pragma once

#include <QString>

// The key that names a pupil's own profile file: the address with every "@"
// and then every "." removed, followed by ".txt"; letter case and all other
// characters stay as typed. "Ana.Perez@correo.es" gives "AnaPerezcorreoes.txt",
// so addresses that differ only in dots share one file.
QString clave_usuario(const QString &usuario);

// Why the address cannot name a pupil's profile file, as a whole sentence in
// the interface's language; an empty text when it can. The key comes from typed
// text, so it is refused when it holds a path separator, any of
// \ / : * ? " < > | or a control character, or when "Cifrabel_" + key takes
// more bytes than a file name may take in the data folder's file system
// (130 "ñ" are 260 bytes in UTF-8, past the usual 255). Throws ErrorPerfil
// when there is no data folder to ask.
QString motivo_direccion_invalida(const QString &usuario);

// The user profile file of a key, "Cifrabel_" + key in carpeta_datos(). A key
// that cannot name a file (as above) is refused with an ErrorPerfil whose
// message, in the current language, names the address and says why.
QString ruta_perfil_usuario(const QString &clave, const QString &usuario);
