#include "shell/aplicacion.h"

#include "core/dialogos.h"
#include "core/tdmcore.h"
#include "game/tfjuego.h"
#include "numwords/numero_a_letras.h"
#include "shell/fnal.h"
#include "shell/fuentes_diseno.h"
#include "shell/medicion_arranque.h"
#include "shell/version.h"

#include <QApplication>
#include <QFile>

TDMCore *DMCore = nullptr;
TFnal *Fnal = nullptr;
TFjuego *Fjuego = nullptr;

namespace {

const QString titulo = QStringLiteral("Cifrabel");
const QString estilo_visual = QStringLiteral("Metropolis UI Blue");

QString archivo_de_estilo(const QString &nombre)
{
    QString archivo = nombre.toLower();
    archivo.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral(":/estilos/%1.qss").arg(archivo);
}

} // namespace

bool aplicar_estilo(const QString &nombre)
{
    QFile hoja(archivo_de_estilo(nombre));
    if (!hoja.open(QIODevice::ReadOnly | QIODevice::Text)) {
        mostrar_mensaje(nullptr, QStringLiteral("No se puede aplicar el estilo visual \"%1\": %2")
                                     .arg(nombre, hoja.errorString()));
        return false;
    }
    qApp->setStyleSheet(QString::fromUtf8(hoja.readAll()));
    return true;
}

void iniciar_aplicacion()
{
    QApplication::setApplicationName(titulo);
    QApplication::setApplicationDisplayName(titulo);
    QApplication::setApplicationVersion(version_programa());
    // Ties the window to its menu entry, and so to its icon, on Wayland and X11.
    QGuiApplication::setDesktopFileName(id_aplicacion());
    aplicar_estilo(estilo_visual);
    instalar_fuentes_alternativas();
    numwords::cargar_tablas();

    DMCore = new TDMCore;
    Fnal = new TFnal;
    Fjuego = new TFjuego;
    // Only the main window's closing ends the program, also while the game
    // window is on screen.
    Fjuego->setAttribute(Qt::WA_QuitOnClose, false);
    Fjuego->hide();
    Fnal->fijar_juego(Fjuego);
}

int ejecutar_aplicacion()
{
    vigilar_arranque(Fnal);
    Fnal->show();
    return QApplication::exec();
}

void terminar_aplicacion()
{
    delete Fjuego;
    Fjuego = nullptr;
    delete Fnal;
    Fnal = nullptr;
    delete DMCore;
    DMCore = nullptr;
}
