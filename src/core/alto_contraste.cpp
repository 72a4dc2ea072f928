#include "core/alto_contraste.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <utility>

namespace {

// The layer is appended to the application's style sheet between these two
// lines, so it can be taken off again without touching the rules before it.
const QString inicio_capa = QStringLiteral("\n/* alto contraste: inicio */\n");
const QString fin_capa = QStringLiteral("/* alto contraste: fin */\n");

// Black on white, and white on dark blue for the buttons and the tabs not
// shown. Only colours change: no rule gives a border, padding or font that the
// designed look does not have, so the layout stays the same. The colours of
// single labels (the lime, red and pink figures) give way to these, which win
// over a widget's palette. Green and red keep their meaning in dark shades.
const char hoja[] = R"(
TFnal, TFjuego, QDialog { background-color: #ffffff; color: #000000; }
QTabWidget::pane { background-color: #ffffff; border: 1px solid #000000; }
QTabBar::tab { background-color: #0b2f55; color: #ffffff; border: 1px solid #0b2f55; }
QTabBar::tab:selected { background-color: #ffffff; color: #000000; border-color: #000000; border-bottom-color: #ffffff; }
QTabBar::tab:hover:!selected { background-color: #15508c; }
QPushButton { background-color: #0b2f55; color: #ffffff; border: 1px solid #000000; }
QPushButton:hover { background-color: #15508c; }
QPushButton:focus { background-color: #ffffff; color: #000000; border: 2px solid #000000; }
QPushButton:pressed { background-color: #000000; color: #ffffff; }
QPushButton:disabled { background-color: #d9d9d9; color: #3d3d3d; border: 1px dashed #000000; }
QLineEdit, QPlainTextEdit, QListWidget, QTableView, QComboBox { background-color: #ffffff; color: #000000; border: 1px solid #000000; selection-background-color: #0b2f55; selection-color: #ffffff; }
QLineEdit:focus, QPlainTextEdit:focus, QListWidget:focus, QTableView:focus, QComboBox:focus { border: 2px solid #000000; }
QLabel, QRadioButton, QCheckBox { color: #000000; }
QLabel:disabled, QRadioButton:disabled, QCheckBox:disabled, QLineEdit:disabled, QComboBox:disabled { color: #595959; }
QGroupBox { border: 1px solid #000000; }
QGroupBox::title { color: #000000; }
QFrame#Panel4 { background-color: #ffffff; border: 1px solid #000000; }
QLabel#LiAcertados, QLabel#lracertados, QLabel#lEscala, QLabel#lbStatus, QLabel#lpuntuacion { color: #005a00; }
QLabel#lIerrados, QLabel#lrerrados, QLabel#lr { color: #a00000; }
QLabel#Label1 { color: #0b2f55; }
QToolTip { background-color: #ffffff; color: #000000; border: 1px solid #000000; }
)";

// Whether the layer is on, as the style below reads it at every drawing.
bool capa_puesta = false;

// The indicators the style sheet cannot draw: check boxes, radio circles and
// the keyboard focus frame, in the text colour on white while the layer is
// on (dark grey when disabled), each at least 3:1 against what surrounds it,
// in the very place the designed look draws them. Off, it draws nothing of
// its own.
class EstiloAltoContraste : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption *opcion, QPainter *p,
                       const QWidget *w) const override
    {
        if (!capa_puesta
            || (elemento != PE_IndicatorCheckBox && elemento != PE_IndicatorRadioButton
                && elemento != PE_FrameFocusRect)) {
            QProxyStyle::drawPrimitive(elemento, opcion, p, w);
            return;
        }
        const QColor tinta = (opcion->state & State_Enabled) ? QColor(0x00, 0x00, 0x00)
                                                              : QColor(0x59, 0x59, 0x59);
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        const QRectF caja = QRectF(opcion->rect).adjusted(1, 1, -1, -1);
        switch (elemento) {
        case PE_FrameFocusRect:
            // As the designed look: only after the keyboard moved the focus.
            if (opcion->state & State_KeyboardFocusChange) {
                p->setRenderHint(QPainter::Antialiasing, false);
                p->setPen(QPen(tinta, 1));
                p->setBrush(Qt::NoBrush);
                p->drawRect(opcion->rect.adjusted(0, 0, -1, -1));
            }
            break;
        case PE_IndicatorCheckBox:
            p->setPen(QPen(tinta, 2));
            p->setBrush(QColor(0xff, 0xff, 0xff));
            p->drawRect(caja);
            if (opcion->state & State_On) {
                QPainterPath marca;
                marca.moveTo(caja.left() + caja.width() * 0.22, caja.top() + caja.height() * 0.52);
                marca.lineTo(caja.left() + caja.width() * 0.43, caja.top() + caja.height() * 0.74);
                marca.lineTo(caja.left() + caja.width() * 0.80, caja.top() + caja.height() * 0.28);
                p->setPen(QPen(tinta, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p->setBrush(Qt::NoBrush);
                p->drawPath(marca);
            } else if (opcion->state & State_NoChange) {
                p->fillRect(QRectF(caja.left() + caja.width() * 0.25, caja.center().y() - 1,
                                   caja.width() * 0.5, 2),
                            tinta);
            }
            break;
        default: // PE_IndicatorRadioButton
            p->setPen(QPen(tinta, 2));
            p->setBrush(QColor(0xff, 0xff, 0xff));
            p->drawEllipse(caja);
            if (opcion->state & State_On) {
                p->setPen(Qt::NoPen);
                p->setBrush(tinta);
                p->drawEllipse(caja.center(), caja.width() * 0.24, caja.height() * 0.24);
            }
            break;
        }
        p->restore();
    }
};

// The style goes in under the style sheet once, drawing as the style it wraps
// while the layer is off.
void instalar_estilo()
{
    static const bool instalado = [] {
        QApplication::setStyle(new EstiloAltoContraste(QApplication::style()->name()));
        return true;
    }();
    Q_UNUSED(instalado);
}

QString sin_capa(QString hoja_actual)
{
    const qsizetype inicio = hoja_actual.indexOf(inicio_capa);
    if (inicio < 0)
        return hoja_actual;
    const qsizetype fin = hoja_actual.indexOf(fin_capa, inicio);
    hoja_actual.remove(inicio, fin < 0 ? hoja_actual.size() - inicio
                                       : fin + fin_capa.size() - inicio);
    return hoja_actual;
}

} // namespace

void preparar_alto_contraste()
{
    instalar_estilo();
}

void aplicar_alto_contraste(bool activo)
{
    if (activo == alto_contraste_activo())
        return;
    const QString base = sin_capa(qApp->styleSheet());
    // A new application style sheet polishes every widget again, and Qt then
    // hands some of them (the tab widget) the application's font in place of
    // the one they had from their parent, so the tab captions grow. The layer
    // sets no font: every inherited font is put back as it was, still
    // inherited.
    QList<std::pair<QPointer<QWidget>, QFont>> heredadas;
    for (QWidget *ventana : QApplication::topLevelWidgets()) {
        QList<QWidget *> controles = ventana->findChildren<QWidget *>();
        controles.prepend(ventana);
        for (QWidget *w : std::as_const(controles)) {
            if (!w->testAttribute(Qt::WA_SetFont))
                heredadas.append({w, w->font()});
        }
    }
    instalar_estilo();
    capa_puesta = activo;
    qApp->setStyleSheet(activo ? base + inicio_capa + QLatin1String(hoja) + fin_capa : base);
    for (const auto &[w, fuente] : std::as_const(heredadas)) {
        if (w && w->font() != fuente) {
            w->setFont(fuente);
            w->setAttribute(Qt::WA_SetFont, false);
        }
    }
}

bool alto_contraste_activo()
{
    return qApp->styleSheet().contains(inicio_capa);
}
