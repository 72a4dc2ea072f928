#pragma once

#include "shell/registro_perfil.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The profile files: where they live, their text format and their encodings.
//
// One "key=value" line per record line, each ended by CR LF, the last one
// too. Without a byte-order mark the text is Windows-1252, the code page the
// existing files were written in, on every platform; a file that starts with
// a UTF-8, UTF-16LE or UTF-16BE mark is read in that encoding and written
// back in it with its mark. Reading accepts CR, LF or CR LF line ends.

// The lines of a file's bytes and the encoding they were written in.
struct TextoPerfil {
    QStringList lineas;
    CodificacionPerfil codificacion = CodificacionPerfil::Windows1252;
};

// Throws ErrorPerfil when the bytes are not valid in their encoding.
TextoPerfil decodificar_perfil(const QByteArray &bytes);

// The bytes of a file holding the lines. A Windows-1252 text that cannot hold
// every character (a typed "ł", an emoji) is written as UTF-8 with its mark,
// so nothing typed is lost.
QByteArray codificar_perfil(const QStringList &lineas, CodificacionPerfil codificacion);

// The user's roaming application-data folder, created if missing:
// $XDG_DATA_HOME (~/.local/share) on Linux, %APPDATA% on Windows,
// ~/Library/Application Support on macOS. The profile files live directly in it.
QString carpeta_datos();

// The general profile file, "Cifrabel.txt" in carpeta_datos().
QString ruta_perfil_general();

// Loads the file into the record when something exists at the path and
// returns true; returns false, leaving the record alone, when nothing does.
// A file that cannot be read or decoded throws ErrorPerfil and leaves the
// record alone; the file is first set aside under a name that says so
// (apartar_archivo), and the error's message and apartado() tell where.
bool cargar_perfil(const QString &ruta, RegistroPerfil &registro);

// Writes the record to the file atomically: a failed save throws ErrorPerfil
// and leaves any old file whole.
void guardar_perfil(const QString &ruta, const RegistroPerfil &registro);
