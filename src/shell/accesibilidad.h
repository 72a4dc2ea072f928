#pragma once

#include <QString>

#include <functional>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QEvent;
class QWidget;

// What assistive technology and the keyboard meet in the main window beyond
// what Qt gives each widget: the window presents as a frame titled by its
// caption (a plain QWidget window would show as a filler), and the banner and
// the link present as links with a press action.

// Installs the accessible interfaces of the window and its links, the filter
// of accessibility events (eventos_accesibles) and Enter on push buttons
// (below); once per run, before the window is first asked for its interface.
void instalar_interfaces_accesibles();

// The keyboard of a group of radio buttons as in any radio group: Tab lands on
// the checked item and leaves the group at the next Tab, and the arrow keys
// move and check.
void recorrer_como_grupo_de_radio(QButtonGroup *grupo);

// "Alto contraste" on "Configurar": it starts as the settings say; ticked or
// cleared, the high-contrast look goes on or off once the click has returned,
// and the choice is kept in the settings (the settings dialog shows the same
// setting).
void enlazar_casilla_alto_contraste(QCheckBox *casilla);

// What the banner and the link share: they open with Enter or Space as a
// button presses, and while they have nowhere to go they open nothing and
// their tooltip says so, in the interface's language.
class DestinoEnlace
{
public:
    // Whether there is something to open, asked at each click, key press,
    // hover and focus, so a change of the settings shows at once. By default
    // there always is.
    void fijar(QWidget *enlace, std::function<bool()> hay_destino);
    // True when opening the link now goes somewhere; refreshes the tooltip.
    bool puede_abrir(QWidget *enlace) const;
    // Refreshes the tooltip on hover and focus; true for a key press that
    // opens the link (the event is then accepted).
    bool es_activacion(QWidget *enlace, QEvent *evento) const;
    // Called after the link painted itself: while it has the keyboard focus a
    // frame around it shows where the focus is.
    static void pintar_foco(QWidget *enlace, const QEvent *evento);

private:
    std::function<bool()> m_hay_destino;
};
