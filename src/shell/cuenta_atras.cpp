/*
 * Draws the remaining answer time and offers the same figures to screen readers. Painting, the
 * seconds and the decision to keep ticking each ask the source afresh, so they follow it without a
 * stored copy. fijar_fuente must come before seguir, which hides the bar when there is no source;
 * from then on the timer repaints until the source gives nothing or ocultar stops it.
 */
#include "shell/cuenta_atras.h"

#include "core/alto_contraste.h"
#include "numwords/numero_a_letras.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace {

// A progress bar whose value is read when a screen reader asks for it. It
// never sends a value-change event: Orca speaks those of progress bars.
class CuentaAtrasAccesible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit CuentaAtrasAccesible(CuentaAtras *barra)
        : QAccessibleWidget(barra, QAccessible::ProgressBar)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("CuentaAtras", "Tiempo restante");
        if (t == QAccessible::Value)
            return QCoreApplication::translate("CuentaAtras", "%1 s").arg(barra()->segundos_restantes());
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType tipo) override
    {
        // The cast moves the pointer to the second base class; without this branch the value
        // methods below would not be reached through the interface.
        if (tipo == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QVariant currentValue() const override { return barra()->segundos_restantes(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return barra()->segundos_totales(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    CuentaAtras *barra() const { return static_cast<CuentaAtras *>(widget()); }
};

QAccessibleInterface *fabrica_accesible(const QString &clase, QObject *objeto)
{
    // Returning null for other classes leaves them to Qt's remaining factories, and the name test
    // is what makes the cast valid.
    if (clase == QLatin1String("CuentaAtras") && objeto && objeto->isWidgetType())
        return new CuentaAtrasAccesible(static_cast<CuentaAtras *>(objeto));
    return nullptr;
}

// Often enough for the bar to move a pixel at a time over the shortest answer time.
constexpr int refresco_ms = 100;

} // namespace

CuentaAtras::CuentaAtras(QWidget *padre)
    : QWidget(padre)
{
    // The static's initialiser runs once, so later bars do not install the factory again.
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica_accesible);
        return true;
    }();
    Q_UNUSED(instalada);
    m_refresco.setInterval(refresco_ms);
    connect(&m_refresco, &QTimer::timeout, this, &CuentaAtras::refrescar);
}

void CuentaAtras::fijar_fuente(Fuente fuente)
{
    m_fuente = std::move(fuente);
}

void CuentaAtras::seguir()
{
    const auto tiempo = m_fuente ? m_fuente() : std::nullopt;
    setVisible(tiempo.has_value());
    if (tiempo)
        m_refresco.start();
    update();
}

void CuentaAtras::ocultar()
{
    m_refresco.stop();
    hide();
}

// The update after stopping the timer is needed: it paints the bar empty once the source gives
// nothing.
void CuentaAtras::refrescar()
{
    // After the answer the bar stays, empty, until the next number.
    if (!m_fuente || !m_fuente())
        m_refresco.stop();
    update();
}

int CuentaAtras::segundos_restantes() const
{
    const auto tiempo = m_fuente ? m_fuente() : std::nullopt;
    // Rounding up keeps 0 for when the time is really out: 1 ms gives 1, 2000 ms gives 2 and a
    // negative rest gives 0.
    return tiempo ? (std::max(tiempo->restante_ms, 0) + 999) / 1000 : 0;
}

int CuentaAtras::segundos_totales() const
{
    const auto tiempo = m_fuente ? m_fuente() : std::nullopt;
    return tiempo ? (tiempo->total_ms + 999) / 1000 : 0;
}

void CuentaAtras::paintEvent(QPaintEvent *)
{
    const auto tiempo = m_fuente ? m_fuente() : std::nullopt;
    const bool contraste = alto_contraste_activo();
    QPainter p(this);
    // drawRect with a one-pixel pen paints one pixel past the given width and height, so the
    // smaller rectangle keeps the right and bottom edges visible.
    const QRect marco = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), contraste ? QColor(QRgb(0xffffff)) : QColor(QRgb(0xdde3ea)));
    if (tiempo && tiempo->total_ms > 0) {
        // The clamp keeps the filled part within the widget. With 2500 of 10000 ms left and a
        // width of 200, the share is 0.25 and the fill 50 pixels.
        const double parte = std::clamp(double(tiempo->restante_ms) / tiempo->total_ms, 0.0, 1.0);
        QRect lleno = rect();
        lleno.setWidth(int(width() * parte + 0.5));
        p.fillRect(lleno, contraste ? QColor(QRgb(0x0b2f55)) : QColor(QRgb(0x2a6ebb)));
    }
    p.setPen(contraste ? QColor(QRgb(0x000000)) : QColor(QRgb(0x7a8794)));
    p.drawRect(marco);
}
