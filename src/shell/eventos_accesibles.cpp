#include "shell/eventos_accesibles.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProgressBar>
#include <QWidget>

namespace {

// Marks of the widgets whose events the filter changes.
const char marca_anuncio[] = "cifrabel_anuncio";
const char marca_sin_valor[] = "cifrabel_sin_valor";

// Qt's own connection to the accessibility bus, opened by its AT-SPI bridge.
const QString conexion_accesibilidad = QStringLiteral("a11y");

QAccessible::UpdateHandler anterior = nullptr;

// Hands an event on as if there were no filter: to the handler that was there
// before, else to the platform.
void pasar(QAccessibleEvent *evento)
{
    if (anterior) {
        anterior(evento);
        return;
    }
    QAccessible::UpdateHandler propio = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(evento);
    QAccessible::installUpdateHandler(propio);
}

bool marcado(QObject *objeto, const char *marca)
{
    return objeto && objeto->property(marca).toBool();
}

// Sends a changed description with its text on the accessibility bus; false
// where the program is on none.
bool enviar_descripcion(QAccessibleEvent *evento)
{
    QDBusConnection bus(conexion_accesibilidad);
    auto *control = qobject_cast<QWidget *>(evento->object());
    if (!control || !bus.isConnected())
        return false;
    const QString texto = evento->accessibleInterface()->text(QAccessible::Description);
    return bus.send(senal_descripcion(ruta_accesible(control), texto, bus.baseService()));
}

void filtro(QAccessibleEvent *evento)
{
    QObject *objeto = evento->object();
    if (evento->type() == QAccessible::ValueChanged && marcado(objeto, marca_sin_valor))
        return;
    if (evento->type() == QAccessible::DescriptionChanged && marcado(objeto, marca_anuncio)
        && enviar_descripcion(evento))
        return;
    pasar(evento);
}

} // namespace

void filtrar_eventos_accesibles()
{
    static const bool instalado = [] {
        anterior = QAccessible::installUpdateHandler(filtro);
        return true;
    }();
    Q_UNUSED(instalado);
}

void anunciar_con_descripcion(QWidget *control)
{
    control->setProperty(marca_anuncio, true);
}

void callar_cambios_de_valor(QProgressBar *barra)
{
    barra->setProperty(marca_sin_valor, true);
}

QDBusMessage senal_descripcion(const QString &ruta, const QString &texto, const QString &emisor)
{
    QDBusMessage senal = QDBusMessage::createSignal(ruta, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("PropertyChange"));
    // The last member names the application's root, as every AT-SPI event does.
    QDBusArgument raiz;
    raiz.beginStructure();
    raiz << emisor << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    raiz.endStructure();
    senal << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(texto))
          << QVariant::fromValue(raiz);
    return senal;
}

QString ruta_accesible(QWidget *control)
{
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(control);
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(ai ? QAccessible::uniqueId(ai) : 0);
}
