#pragma once

#include <QString>

class QWidget;

// Asks where to save a file, in the interface's language: Qt's own file
// dialog (not the desktop's, which follows the desktop's language) with its
// fields and buttons in that language, and Qt's own translation of the rest
// of it (columns, tooltips, the question before a file is replaced) where the
// system has one for that language. Returns the path chosen, or an empty text
// when the user cancels.
QString pedir_archivo_para_guardar(QWidget *padre, const QString &titulo, const QString &sugerido,
                                   const QString &filtro);
