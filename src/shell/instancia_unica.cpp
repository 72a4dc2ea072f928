#include "shell/instancia_unica.h"

#include "shell/archivo_perfil.h"

CandadoInstancia::CandadoInstancia(const QString &ruta)
    : m_candado(ruta)
{
    // QLockFile also counts a lock older than its stale time as stale; where
    // the file system has no native locks to guard it (some network folders)
    // that would let a second copy in once the first had run for 30 seconds.
    // Without a stale time only a lock whose process is gone is stale.
    m_candado.setStaleLockTime(0);
}

EstadoCandado CandadoInstancia::tomar()
{
    if (m_candado.tryLock(0))
        return EstadoCandado::Tomado;
    return m_candado.error() == QLockFile::LockFailedError ? EstadoCandado::OtraCopiaAbierta
                                                           : EstadoCandado::SinCandado;
}

QString ruta_candado_instancia()
{
    return carpeta_datos() + QStringLiteral("/Cifrabel.lock");
}

QString texto_ya_abierto(numwords::Idioma idioma)
{
    return idioma == numwords::Idioma::EN ? QStringLiteral("Cifrabel is already open")
                                          : QStringLiteral("Cifrabel ya está abierto");
}
