/*
 * Keeps a window's frame inside the screen's available area. colocar_en_pantalla enlarges the
 * window's size by its frame margins, lugar_en_pantalla then limits each axis on its own, and the
 * resulting corner is the frame's, which is what move expects.
 */
#include "shell/colocacion_ventana.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// A frame not yet given by the window system: a title bar and a thin border,
// rather more than most window managers draw.
constexpr QMargins marco_supuesto(8, 40, 8, 8);

} // namespace

QPoint lugar_en_pantalla(QPoint diseno, QSize marco, const QRect &disponible)
{
    if (disponible.isEmpty())
        return diseno;
    const auto eje = [](int deseado, int largo, int inicio, int sitio) {
        // The max comes last so that the near edge wins when the frame is too long. With 900
        // wanted, start 0 and room 1024, a length of 300 gives 724 and one of 1200 gives 0.
        return std::max(inicio, std::min(deseado, inicio + sitio - largo));
    };
    return {eje(diseno.x(), marco.width(), disponible.left(), disponible.width()),
            eje(diseno.y(), marco.height(), disponible.top(), disponible.height())};
}

QMargins margenes_marco(const QWidget *ventana)
{
    const QRect cliente = ventana->geometry();
    const QRect marco = ventana->frameGeometry();
    if (!ventana->isVisible() || marco == cliente)
        return marco_supuesto;
    return {cliente.left() - marco.left(), cliente.top() - marco.top(), marco.right() - cliente.right(),
            marco.bottom() - cliente.bottom()};
}

void colocar_en_pantalla(QWidget *ventana, QPoint diseno)
{
    if (const QScreen *pantalla = ventana->screen()) {
        const QSize marco = ventana->size().grownBy(margenes_marco(ventana));
        ventana->move(lugar_en_pantalla(diseno, marco, pantalla->availableGeometry()));
    }
}
