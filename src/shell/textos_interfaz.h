#pragma once

#include "numwords/numero_a_letras.h"

#include <QList>
#include <QString>
#include <QStringList>

// The main window's texts in Spanish and English: the captions the language
// buttons write, the items of the order-of-magnitude group, and what screen
// readers say about the edits and the value labels.

struct TextoInterfaz {
    const char *control; // object name in the main window
    QString es;
    QString en;

    const QString &en_idioma(numwords::Idioma idioma) const
    {
        return idioma == numwords::Idioma::EN ? en : es;
    }
};

// The captions in the order the language button of `idioma` writes them.
// "English" writes the scale's name before the mail button, "Español" after.
QList<TextoInterfaz> rotulos_en_orden(numwords::Idioma idioma);

// The 14 items of the order-of-magnitude group as the language buttons write
// them. Some end in blanks; the mail report quotes the item with them.
QStringList elementos_cifras(numwords::Idioma idioma);

// Accessible names of the edits (what goes in them), the banner and the
// progress bars.
const QList<TextoInterfaz> &nombres_accesibles();

// Accessible descriptions of the value labels (what they show). A label
// never gets an accessible name: on Linux that would hide its text.
const QList<TextoInterfaz> &descripciones_accesibles();
