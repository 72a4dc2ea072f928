#pragma once

#include "numwords/numero_a_letras.h"

#include <QLockFile>
#include <QString>

// One running copy of the program per user. Two copies open at once would
// each rewrite the general profile at close, the last one silently undoing
// the other's edits, so the first copy holds a lock file in the data folder
// while it runs and a second start ends at once.

enum class EstadoCandado {
    Tomado,           // this copy runs
    OtraCopiaAbierta, // another copy holds the lock
    SinCandado,       // the lock file cannot be made (a read-only folder): run anyway
};

// Holds the lock while it lives. A lock left by a copy that crashed or was
// killed does not block: its process is gone, so the lock is stale and is
// taken over. A live copy's lock is never stale, however old.
class CandadoInstancia
{
public:
    explicit CandadoInstancia(const QString &ruta);
    EstadoCandado tomar();

private:
    QLockFile m_candado;
};

// "Cifrabel.lock" in the data folder.
QString ruta_candado_instancia();

// The box a second start shows.
QString texto_ya_abierto(numwords::Idioma idioma);
