#include "shell/aplicacion.h"
#include "shell/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The command line knows only --help and --version, which answer and end
// before any window exists, so they also work without a display. Anything
// else is refused: nothing on the command line changes what the window does.
void leer_linea_de_ordenes(int argc, char *argv[])
{
    QCoreApplication linea(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cifrabel"));
    QCoreApplication::setApplicationVersion(version_programa());
    QCommandLineParser opciones;
    opciones.setApplicationDescription(
        QStringLiteral("Cifrabel writes a random number in Spanish or English words; the pupil\n"
                       "types it in figures. Start it without arguments to open its window."));
    // Our own help option: Qt's adds --help-all, which lists Qt's options
    // that this window does not take.
    const QCommandLineOption ayuda({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Displays this help."));
    opciones.addOption(ayuda);
    opciones.addVersionOption();
    opciones.process(linea);
    if (opciones.isSet(ayuda)) {
        std::fputs(qUtf8Printable(opciones.helpText()), stdout);
        std::exit(0);
    }
    if (!opciones.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "cifrabel: unexpected argument '%s' (try --help)\n",
                     qUtf8Printable(opciones.positionalArguments().constFirst()));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1)
        leer_linea_de_ordenes(argc, argv);
    QApplication aplicacion(argc, argv);
    iniciar_aplicacion();
    const int resultado = ejecutar_aplicacion();
    terminar_aplicacion();
    return resultado;
}
