#include "shell/medicion_arranque.h"

#include "shell/fnal.h"
#include "shell/informe_primer_pintado.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

namespace {

void capturar_pestanas(TFnal *ventana, const QString &prefijo, const char *idioma)
{
    auto *pestanas = ventana->findChild<QTabWidget *>(QStringLiteral("PC1"));
    for (int i = 0; i < pestanas->count(); ++i) {
        pestanas->setCurrentIndex(i);
        ventana->grab().save(QStringLiteral("%1-%2-%3.png").arg(prefijo).arg(QLatin1String(idioma)).arg(i));
    }
    pestanas->setCurrentIndex(0);
}

// Waits for the first paint of the window, then lets the paint pass finish.
class VigilantePrimerPintado : public QObject
{
public:
    VigilantePrimerPintado(TFnal *ventana, bool informar, const QString &captura)
        : QObject(ventana)
        , m_ventana(ventana)
        , m_informar(informar)
        , m_captura(captura)
    {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto == m_ventana && evento->type() == QEvent::Paint) {
            m_ventana->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { terminar(); });
        }
        return false;
    }

private:
    void terminar()
    {
        if (m_informar)
            informar_primer_pintado();
        if (!m_captura.isEmpty()) {
            capturar_pestanas(m_ventana, m_captura, "es");
            m_ventana->Button4Click();
            capturar_pestanas(m_ventana, m_captura, "en");
            m_ventana->Button3Click();
        }
        m_ventana->close();
    }

    TFnal *m_ventana;
    bool m_informar;
    QString m_captura;
};

} // namespace

void vigilar_arranque(TFnal *ventana)
{
    const bool informar = qEnvironmentVariableIntValue("CIFRABEL_SALIR_TRAS_PINTAR") == 1;
    const QString captura = qEnvironmentVariable("CIFRABEL_CAPTURA");
    if (informar || !captura.isEmpty())
        new VigilantePrimerPintado(ventana, informar, captura);
}
