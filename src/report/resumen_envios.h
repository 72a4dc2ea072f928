#pragma once

#include "numwords/numero_a_letras.h"

#include <QString>

// What Stop tells the pupil once its reports are done: the answers, right
// and wrong, and for the results upload and the report mail whether each was
// sent, kept in the outbox for later, not set up (and where to set it up), or
// not sent at all, in the interface's language.

enum class DestinoEnvio { Enviado, Guardado, SinConfigurar, Fallido };

struct EstadoEnvio {
    DestinoEnvio destino = DestinoEnvio::Enviado;
    QString motivo; // why it was kept or not sent
};

struct ResumenEnvios {
    EstadoEnvio subida;
    EstadoEnvio correo;
};

QString texto_resumen_terminar(int jugados, int aciertos, int errados, const ResumenEnvios &envios);

// The main window's Stop still hands the language over; the texts follow the
// interface's all the same.
inline QString texto_resumen_terminar(int jugados, int aciertos, int errados, const ResumenEnvios &envios,
                                      numwords::Idioma)
{
    return texto_resumen_terminar(jugados, aciertos, errados, envios);
}
