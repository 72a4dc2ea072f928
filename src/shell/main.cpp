#include "shell/aplicacion.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    iniciar_aplicacion();
    const int resultado = ejecutar_aplicacion();
    terminar_aplicacion();
    return resultado;
}
