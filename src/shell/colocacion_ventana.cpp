#include "shell/colocacion_ventana.h"

#include <QScreen>
#include <QtMath>
#include <QWidget>
#include <private/qhighdpiscaling_p.h>

#include <algorithm>

namespace {

// A frame not yet given by the window system: a title bar and a thin border,
// rather more than most window managers draw.
constexpr QMargins marco_supuesto(8, 40, 8, 8);

// The corner nearest to `diseno` that keeps `marco` inside `zona`; a frame
// larger than the zona keeps its top-left corner in it.
QPoint dentro(QPoint diseno, QSize marco, const QRect &zona)
{
    const auto eje = [](int deseado, int largo, int inicio, int sitio) {
        return std::max(inicio, std::min(deseado, inicio + sitio - largo));
    };
    return {eje(diseno.x(), marco.width(), zona.left(), zona.width()),
            eje(diseno.y(), marco.height(), zona.top(), zona.height())};
}

} // namespace

Colocacion colocacion_en(QPoint diseno, QSize marco, const QRect &disponible)
{
    if (marco.isEmpty() || disponible.isEmpty())
        return {diseno, 1};
    const qreal escala = std::min({qreal(1), qreal(disponible.width()) / marco.width(),
                                   qreal(disponible.height()) / marco.height()});
    if (escala >= 1)
        return {dentro(diseno, marco, disponible), 1};
    // Scaled down, the screen has more room in the window's pixels; the
    // designed place is kept where it is still the nearest inside.
    const QRect escalada(QPoint(qFloor(disponible.left() / escala), qFloor(disponible.top() / escala)),
                         QSize(qFloor(disponible.width() / escala), qFloor(disponible.height() / escala)));
    return {dentro(diseno, marco, escalada), escala};
}

QMargins margenes_marco(const QWidget *ventana)
{
    const QRect cliente = ventana->geometry();
    const QRect marco = ventana->frameGeometry();
    if (!ventana->isVisible() || marco == cliente)
        return ventana->isVisible() ? QMargins() : marco_supuesto;
    return {cliente.left() - marco.left(), cliente.top() - marco.top(), marco.right() - cliente.right(),
            marco.bottom() - cliente.bottom()};
}

void colocar_en_pantalla(QWidget *ventana, QPoint diseno, bool escalar)
{
    QScreen *pantalla = ventana->screen();
    if (!pantalla)
        return;
    const QSize marco = ventana->size().grownBy(margenes_marco(ventana));
    Colocacion c = colocacion_en(diseno, marco, pantalla->availableGeometry());
    if (c.escala < 1 && escalar) {
        QHighDpiScaling::setScreenFactor(pantalla, pantalla->devicePixelRatio() * c.escala);
        c = colocacion_en(diseno, marco, pantalla->availableGeometry());
    }
    ventana->move(c.esquina);
}
