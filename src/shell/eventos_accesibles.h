#pragma once

#include <QDBusMessage>
#include <QString>

class QProgressBar;
class QWidget;

// What the window's accessibility events become on their way to screen
// readers. Qt 6.4 sends a changed description over AT-SPI with the object in
// place of the new text, which Orca cannot speak; and Orca reads every new
// value of a progress bar as a bare percentage, without the bar's name.

// Puts the filter over Qt's accessibility events; once per run, before the
// first window. An update handler installed before it (a test's) keeps
// receiving whatever the filter lets through, in place of the platform.
void filtrar_eventos_accesibles();

// Each change of `control`'s description is an announcement: where the
// program is on an accessibility bus it goes out as AT-SPI defines the
// event, with the new text; elsewhere as Qt sends it.
void anunciar_con_descripcion(QWidget *control);

// The bar keeps its name and value for a screen reader that reaches it, but
// its changes of value are not announced. Every bar the program adds to a
// window follows this rule.
void callar_cambios_de_valor(QProgressBar *barra);

// The AT-SPI signal that tells the object at `ruta` (a path under
// /org/a11y/atspi/accessible) has the description `texto`, sent by the bus
// connection `emisor`.
QDBusMessage senal_descripcion(const QString &ruta, const QString &texto, const QString &emisor);

// The path of a widget's accessible object on the accessibility bus.
QString ruta_accesible(QWidget *control);
