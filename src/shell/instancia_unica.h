#pragma once

#include "numwords/numero_a_letras.h"

#include <QLockFile>
#include <QString>
#include <QTimer>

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
// killed does not block. On this machine its process is gone, so it is
// stale at once. A copy on another machine sharing the data folder cannot be
// asked, so a running copy renews its lock's time every minute and a lock
// not renewed for five minutes is stale. A live copy on this machine keeps
// its lock however old its time: the lock file's native lock guards it.
class CandadoInstancia
{
public:
    explicit CandadoInstancia(const QString &ruta);
    EstadoCandado tomar();

    // Sets the lock's time to now; a timer calls it every minute while the
    // lock is held.
    void renovar();

private:
    QLockFile m_candado;
    QString m_ruta;
    QTimer m_latido;
};

// "Cifrabel.lock" in the data folder.
QString ruta_candado_instancia();

// The box a second start shows.
QString texto_ya_abierto();
