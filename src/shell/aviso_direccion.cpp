/*
 * Runs motivo_direccion_invalida when the field ends editing and shows any reason inside proteger;
 * ventana is the connection's context, so destroying it disconnects the lambda.
 */
#include "shell/aviso_direccion.h"

#include "core/dialogos.h"
#include "shell/clave_usuario.h"

#include <QLineEdit>

void avisar_direccion_invalida_al_salir(QLineEdit *campo, QWidget *ventana)
{
    QObject::connect(campo, &QLineEdit::editingFinished, ventana, [campo, ventana] {
        proteger(ventana, [&] {
            const QString motivo = motivo_direccion_invalida(campo->text());
            if (!motivo.isEmpty())
                mostrar_mensaje(ventana, motivo);
        });
    });
}
