/*
 * Paints the logo from shapes and text on each repaint, back to front: a green plate, a golden
 * coin with its letter, then the word beside it. Nothing is kept between paints.
 */
#include "game/logo_tesoria.h"

#include "core/escala_diseno.h"
#include "core/fuentes_diseno.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Design size of the logo.
constexpr qreal ancho_logo = 397;
constexpr qreal alto_logo = 108;

} // namespace

LogoTesoria::LogoTesoria(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void LogoTesoria::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // Everything below is in design units; this one scale also enlarges pen widths and font pixel
    // sizes, so none of them may be multiplied again.
    pintor.scale(escala_diseno, escala_diseno);

    // The window's panel covers the logo's top edge, so the emblem sits low.
    QPainterPath placa;
    placa.addRoundedRect(QRectF(0, 0, ancho_logo, alto_logo), 14, 14);
    QLinearGradient fondo(0, 0, 0, alto_logo);
    fondo.setColorAt(0.0, QColor(0x1b, 0x5e, 0x20));
    fondo.setColorAt(1.0, QColor(0x0b, 0x2e, 0x10));
    pintor.fillPath(placa, fondo);

    const QPointF centro(62, 66);
    // The bright spot lies up and to the left of the coin's centre, so the coin looks lit from
    // there.
    QRadialGradient oro(centro - QPointF(10, 10), 40);
    oro.setColorAt(0.0, QColor(0xff, 0xf1, 0x76));
    oro.setColorAt(1.0, QColor(0xc8, 0x8a, 0x00));
    pintor.setPen(QPen(QColor(0x7a, 0x52, 0x00), 3));
    pintor.setBrush(oro);
    pintor.drawEllipse(centro, 34, 34);
    pintor.setBrush(Qt::NoBrush);
    pintor.drawEllipse(centro, 26, 26);

    QFont letra(familia_diseno(FuenteDiseno::Magneto));
    letra.setBold(true);
    letra.setPixelSize(30);
    pintor.setFont(letra);
    pintor.setPen(QColor(0x7a, 0x52, 0x00));
    pintor.drawText(QRectF(centro.x() - 34, centro.y() - 34, 68, 68), Qt::AlignCenter,
                    QStringLiteral("T"));

    // The country's name is part of the drawing, the same in every language.
    letra.setPixelSize(50);
    // The painter holds its own copy of the font, so the new size counts only once it is set
    // again.
    pintor.setFont(letra);
    pintor.setPen(QColor(0xf1, 0xf8, 0xe9));
    // The box runs from x 112, clear of the coin's edge at 96, to 385, and its middle at y 67 is
    // nearly level with the coin's centre.
    pintor.drawText(QRectF(112, 30, ancho_logo - 124, alto_logo - 34),
                    Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tesoria"));
}
