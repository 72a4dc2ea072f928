// The progress plugin, loaded at the first session or when the "Progreso" tab
// is first shown, so that the program starts without Qt SQL and Qt Charts.

#include "shell/modulo_progreso.h"

#include "quiz/historial.h"
#include "quiz/panel_progreso.h"

namespace {

class ModuloProgresoSql : public QObject, public ModuloProgreso
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.cifrabel.Cifrabel.Progreso/1")
    Q_INTERFACES(ModuloProgreso)

public:
    AlmacenHistorial *crear_historial(const QString &ruta) override { return new Historial(ruta); }

    VistaProgreso *crear_panel(AlmacenHistorial &historial, QWidget *padre) override
    {
        return new PanelProgreso(static_cast<Historial &>(historial), padre);
    }
};

} // namespace

#include "modulo_progreso.moc"
