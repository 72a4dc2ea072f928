#include "shell/aplicacion.h"

#include "core/alto_contraste.h"
#include "core/dialogos.h"
#include "core/fuentes_diseno.h"
#include "core/reloj.h"
#include "core/tdmcore.h"
#include "core/traduccion.h"
#include "game/tfjuego.h"
#include "numwords/numero_a_letras.h"
#include "shell/archivo_perfil.h"
#include "shell/copias_temporales.h"
#include "shell/error_perfil.h"
#include "shell/fnal.h"
#include "shell/instancia_unica.h"
#include "shell/medicion_arranque.h"
#include "shell/version.h"

#include <QApplication>
#include <QFile>

#include <memory>

TDMCore *DMCore = nullptr;
TFnal *Fnal = nullptr;
TFjuego *Fjuego = nullptr;

namespace {

const QString titulo = QStringLiteral("Cifrabel");
const QString estilo_visual = QStringLiteral("Metropolis UI Blue");

// Held from start-up until the windows are gone.
std::unique_ptr<CandadoInstancia> candado;

// Takes the one-copy lock before anything touches a file. A second copy
// shows the box and does nothing else; a data folder where no lock can be
// made does not stop the program.
bool tomar_candado()
{
    QString ruta;
    try {
        ruta = ruta_candado_instancia();
    } catch (const ErrorPerfil &) {
        return true;
    }
    candado = std::make_unique<CandadoInstancia>(ruta);
    if (candado->tomar() != EstadoCandado::OtraCopiaAbierta)
        return true;
    candado.reset();
    mostrar_mensaje(nullptr, texto_ya_abierto());
    return false;
}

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
        mostrar_mensaje(nullptr, QCoreApplication::translate("Aplicacion", "No se puede aplicar el estilo visual \"%1\": %2")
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
    const QDateTime inicio = ahora();
    // In the number words' language, Spanish at every start.
    traducir_interfaz(numwords::idioma);
    if (!tomar_candado())
        return;
    try {
        quitar_copias_temporales(carpeta_datos(), inicio);
    } catch (const ErrorPerfil &) {
        // No data folder: nothing to tidy, and the profile's own load says why.
    }
    preparar_alto_contraste();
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
    // A second copy created no window and ends here.
    if (!Fnal)
        return 0;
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
    candado.reset();
}
