#pragma once

#include <QList>

// The main window's texts that code writes, each by the object name of its
// control, written in Spanish and read through the translator
// (QCoreApplication::translate with the context "TextosVentana").

struct TextoInterfaz {
    const char *control; // object name in the main window
    const char *texto;   // the Spanish source text
};

// The captions the language buttons write over the design's, the one the
// window starts with, whatever the language (pressing "Español" changes
// "Enviar correo-e" to "Enviar E-mail").
const QList<TextoInterfaz> &rotulos_de_idioma();

// The 14 items of the order-of-magnitude group as the language buttons write
// them. Some end in blanks; the mail report quotes the item with them.
const QList<const char *> &elementos_cifras();

// Accessible names of the edits (what goes in them), the banner and the
// progress bars.
const QList<TextoInterfaz> &nombres_accesibles();

// Accessible descriptions of the value labels (what they show). A label
// never gets an accessible name: on Linux that would hide its text.
const QList<TextoInterfaz> &descripciones_accesibles();
