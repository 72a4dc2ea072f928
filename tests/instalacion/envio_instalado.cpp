// The report mail as an installed program sends it. tst_instalacion copies
// this program beside the installed cifrabel, so that it finds our modules
// from there exactly as the window does, and starts it there. It sends the
// results report with the settings and password of its environment, then
// prints one line per module of ours that the process loaded: the file it
// was mapped from.

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "report/datos_reporte.h"
#include "report/reportes_correo.h"

#include <QApplication>
#include <QFile>
#include <QSet>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    fijar_mostrador_mensaje([](QWidget *, const QString &texto) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(texto));
    });

    DatosReporte datos;
    datos.usuario = QStringLiteral("alumno@example.org");
    datos.docente = QStringLiteral("docente@example.org");
    datos.representante = QStringLiteral("representante@example.org");
    datos.correctas = QStringLiteral("3");
    datos.lista = {QStringLiteral("1001")};
    try {
        enviar_reporte_correo(datos, Ajustes::cargar_con_claves(), nullptr);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    QFile mapas(QStringLiteral("/proc/self/maps"));
    if (!mapas.open(QIODevice::ReadOnly))
        return 2;
    QSet<QByteArray> vistos;
    for (const QByteArray &linea : mapas.readAll().split('\n')) {
        const qsizetype inicio = linea.indexOf('/');
        if (inicio < 0 || !linea.contains("/libcifrabel_"))
            continue;
        const QByteArray archivo = linea.mid(inicio);
        if (!vistos.contains(archivo)) {
            vistos.insert(archivo);
            std::printf("%s\n", archivo.constData());
        }
    }
    return 0;
}
