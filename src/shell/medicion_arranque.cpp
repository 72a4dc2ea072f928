/*
 * Reads two environment variables and, if either asks for something, hangs one action on the
 * window's first paint: print the report, save the tab pictures, or both, then close the window.
 */
#include "shell/medicion_arranque.h"

#include "shell/fnal.h"
#include "shell/primer_pintado.h"

#include <QPixmap>
#include <QTabWidget>

namespace {

void capturar_pestanas(TFnal *ventana, const QString &prefijo, const char *idioma)
{
    auto *pestanas = ventana->findChild<QTabWidget *>(QStringLiteral("PC1"));
    // Each tab is made current before the grab, because a QTabWidget shows only its current page.
    // Prefix "x" and "es" give x-es-0.png, x-es-1.png and so on.
    for (int i = 0; i < pestanas->count(); ++i) {
        pestanas->setCurrentIndex(i);
        ventana->grab().save(QStringLiteral("%1-%2-%3.png").arg(prefijo).arg(QLatin1String(idioma)).arg(i));
    }
    pestanas->setCurrentIndex(0);
}

} // namespace

void vigilar_arranque(TFnal *ventana)
{
    const bool informar = qEnvironmentVariableIntValue("CIFRABEL_SALIR_TRAS_PINTAR") == 1;
    const QString captura = qEnvironmentVariable("CIFRABEL_CAPTURA");
    if (!informar && captura.isEmpty())
        return;
    tras_primer_pintado(ventana, [ventana, informar, captura] {
        // The report comes before the captures, so the time spent on them is not in the printed
        // moment.
        if (informar)
            informar_primer_pintado();
        if (!captura.isEmpty()) {
            capturar_pestanas(ventana, captura, "es");
            ventana->Button4Click();
            capturar_pestanas(ventana, captura, "en");
            ventana->Button3Click();
        }
        ventana->close();
    });
}
