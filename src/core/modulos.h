#pragma once

#include <QtPlugin>

#include <stdexcept>

// Our plugins: the parts of the program that bring in heavy libraries (the
// keyring client, the voice, the mail transport, the upload's connection,
// the answer history with its progress tab) are Qt plugins, loaded the first
// time they are needed, so that the program starts without those libraries.
//
// Each plugin implements one interface, declared with Q_DECLARE_INTERFACE in
// the header its users include. The plugins sit in one folder found from the
// running program's own folder, <prefix>/<libdir>/cifrabel beside
// <prefix>/bin; the build tree keeps that layout (build/bin and
// build/<libdir>/cifrabel), so a program finds them the same way built or
// installed, and nothing of this machine's paths is compiled in.

// A plugin that could not be loaded. The text names the file looked for and
// why it failed.
class ErrorModulo : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The full path of the plugin file `archivo` (e.g. "libcifrabel_smtp.so").
// Needs the QCoreApplication.
QString ruta_modulo(const char *archivo);

// The one way a plugin is loaded: the plugin file `archivo` implementing the
// interface `iid`. A loaded plugin stays loaded for the run, and its object
// lives on the main thread; each call that finds it missing or broken throws
// ErrorModulo, and the next call tries again. Every symbol is resolved at
// load, so a plugin that does not fit the program fails here and never in
// the middle of a call. Safe from any thread; needs the QCoreApplication.
void *cargar_modulo(const char *archivo, const char *iid);

// The same, typed by the interface.
template <typename Interfaz>
Interfaz &cargar_modulo(const char *archivo)
{
    return *static_cast<Interfaz *>(cargar_modulo(archivo, qobject_interface_iid<Interfaz *>()));
}
