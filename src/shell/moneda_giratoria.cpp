/*
 * Draws a coin whose width follows the cosine of an angle that a timer advances, which makes it
 * seem to turn. iniciar and detener only switch the timer; the angle stays, so the coin stops and
 * resumes in the same position.
 */
#include "shell/moneda_giratoria.h"

#include "core/fuentes_diseno.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

constexpr int milisegundos_por_paso = 40;
// A full turn takes 360 / 6 = 60 steps of 40 ms, about 2.4 seconds.
constexpr int grados_por_paso = 6;

} // namespace

MonedaGiratoria::MonedaGiratoria(QWidget *parent)
    : QWidget(parent)
{
    m_paso.setInterval(milisegundos_por_paso);
    connect(&m_paso, &QTimer::timeout, this, &MonedaGiratoria::avanzar);
}

void MonedaGiratoria::iniciar()
{
    m_paso.start();
}

void MonedaGiratoria::detener()
{
    m_paso.stop();
}

bool MonedaGiratoria::activa() const
{
    return m_paso.isActive();
}

void MonedaGiratoria::avanzar()
{
    m_angulo = (m_angulo + grados_por_paso) % 360;
    update();
}

void MonedaGiratoria::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal lado = qMin(width(), height()) - 8;
    const qreal giro = std::cos(m_angulo * std::numbers::pi / 180.0);
    // At 0 degrees the coin has its full width, at 60 half of it, and near 90 the floor of 4
    // pixels keeps the edge visible.
    const qreal ancho = qMax(4.0, lado * std::abs(giro));
    const QRectF moneda((width() - ancho) / 2, (height() - lado) / 2, ancho, lado);

    QRadialGradient oro(moneda.center() - QPointF(ancho / 6, lado / 6), lado * 0.7);
    // A negative cosine means the back is showing, with darker gold and the other sign.
    const bool cara = giro >= 0;
    oro.setColorAt(0, cara ? QColor(255, 240, 160) : QColor(230, 200, 110));
    oro.setColorAt(1, cara ? QColor(196, 140, 20) : QColor(150, 100, 10));
    p.setBrush(oro);
    p.setPen(QPen(QColor(120, 80, 0), qMax(1.0, lado / 40)));
    p.drawEllipse(moneda);

    // The sign is left out when the coin is nearly edge-on: with a side of 100, 72 degrees gives a
    // width of 31 and draws it, 78 gives 21 and does not.
    if (ancho > lado / 4) {
        QFont letra(familia_diseno(FuenteDiseno::Verdana));
        letra.setPixelSize(qMax(1, int(lado * 0.55)));
        letra.setBold(true);
        p.setFont(letra);
        p.setPen(QColor(120, 80, 0));
        p.translate(moneda.center());
        // The absolute value narrows the sign with the coin without mirroring it on the back.
        p.scale(std::abs(giro), 1);
        p.drawText(QRectF(-lado / 2, -lado / 2, lado, lado), Qt::AlignCenter,
                   cara ? QStringLiteral("T") : QStringLiteral("$"));
    }
}
