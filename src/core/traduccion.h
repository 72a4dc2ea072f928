#pragma once

#include "numwords/numero_a_letras.h"

#include <QString>

#include <optional>

// The interface's language. Every text a person reads is written in Spanish
// and goes through Qt's translation system; another language is a
// translation file (translations/cifrabel_<code>.ts) built into the program.
// Spanish itself has a small one, for its plural forms. Changing the language
// replaces the translator and tells every window at once
// (QEvent::LanguageChange), so each part writes its texts again before the
// change returns. The number words and the decimal sign follow
// numwords::idioma, which the language buttons set beside this.

// The language's code as its translation file and the system's voice name
// it: "es", "en".
QString codigo_idioma(numwords::Idioma idioma);

// Puts the interface in `idioma`. Calling it again for the language in use
// writes the texts again all the same (the language buttons rewrite their
// captions whatever the language was).
void traducir_interfaz(numwords::Idioma idioma);

// The language traducir_interfaz put the interface in; none before its first call.
std::optional<numwords::Idioma> idioma_interfaz();

// Tests: reads the translation of `idioma` from `ruta_qm` in place of the one
// built into the program (an empty path restores it).
void fijar_archivo_traduccion(numwords::Idioma idioma, const QString &ruta_qm);
