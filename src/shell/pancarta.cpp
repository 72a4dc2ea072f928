#include "shell/pancarta.h"

#include "core/fuentes_diseno.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The banner's own proportions.
constexpr qreal ancho_diseno = 514;
constexpr qreal alto_diseno = 140;

} // namespace

Pancarta::Pancarta(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab like a button.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Pancarta::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal escala = qMin(width() / ancho_diseno, height() / alto_diseno);
    p.translate((width() - ancho_diseno * escala) / 2, (height() - alto_diseno * escala) / 2);
    p.scale(escala, escala);

    const QRectF marco(2, 2, ancho_diseno - 4, alto_diseno - 4);
    QPainterPath contorno;
    contorno.addRoundedRect(marco, 18, 18);
    QLinearGradient fondo(marco.topLeft(), marco.bottomRight());
    fondo.setColorAt(0, QColor(10, 48, 96));
    fondo.setColorAt(0.6, QColor(24, 104, 184));
    fondo.setColorAt(1, QColor(40, 170, 90));
    p.fillPath(contorno, fondo);

    // The design's Verdana, or the stand-in the form names for it. Every
    // text is drawn with one bold font scaled to its size: each distinct font
    // costs a font engine and a fontconfig match at the first paint, while a
    // scaled one only renders its glyphs at the scale asked. That font is the result label's, so the
    // window loads it once.
    QFont fuente(familia_diseno(FuenteDiseno::Verdana), 25);
    fuente.setBold(true);
    p.setFont(fuente);
    const qreal pixeles_fuente = QFontInfo(p.font()).pixelSize();
    const auto texto = [&p, pixeles_fuente](qreal pixeles, const QColor &color, const QRectF &caja,
                                            int alineacion, const QString &cadena) {
        const qreal factor = pixeles / pixeles_fuente;
        p.save();
        p.scale(factor, factor);
        p.setPen(color);
        p.drawText(QRectF(caja.topLeft() / factor, caja.size() / factor), alineacion, cadena);
        p.restore();
    };

    // Figures in the background, faint.
    p.save();
    p.setClipPath(contorno);
    const char *filas[] = {"1 000 000 000 000 000", "0,000 001  45  1 024", "999 999 999 999 999"};
    const qreal factor = 30 / pixeles_fuente;
    p.scale(factor, factor);
    p.setPen(QColor(255, 255, 255, 38));
    for (int i = 0; i < 3; ++i)
        p.drawText(QPointF(-20 + 34 * i, 40 + 44 * i) / factor, QString::fromLatin1(filas[i]));
    p.restore();

    const QString nombre = QStringLiteral("Cifrabel");
    const int izquierda = Qt::AlignLeft | Qt::AlignVCenter;
    texto(62, QColor(0, 0, 0, 90), QRectF(24, 12, ancho_diseno - 40, 84), izquierda, nombre);
    texto(62, Qt::white, QRectF(20, 8, ancho_diseno - 40, 84), izquierda, nombre);
    texto(22, QColor(255, 236, 120), QRectF(22, 90, ancho_diseno - 40, 36), izquierda,
          QString::fromUtf8("de las letras a las cifras"));

    // A tesorón in the corner.
    const QRectF moneda(ancho_diseno - 128, 22, 96, 96);
    QRadialGradient oro(moneda.center() - QPointF(16, 16), 70);
    oro.setColorAt(0, QColor(255, 240, 160));
    oro.setColorAt(1, QColor(196, 140, 20));
    p.setBrush(oro);
    p.setPen(QPen(QColor(120, 80, 0), 3));
    p.drawEllipse(moneda);
    texto(56, QColor(120, 80, 0), moneda, Qt::AlignCenter, QStringLiteral("T"));
}

void Pancarta::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) {
        evento->accept();
        activar();
        return;
    }
    QWidget::mouseReleaseEvent(evento);
}

void Pancarta::activar()
{
    if (m_destino.puede_abrir(this))
        emit pulsada();
}

bool Pancarta::event(QEvent *evento)
{
    if (m_destino.es_activacion(this, evento)) {
        activar();
        return true;
    }
    const bool atendido = QWidget::event(evento);
    DestinoEnlace::pintar_foco(this, evento);
    return atendido;
}
