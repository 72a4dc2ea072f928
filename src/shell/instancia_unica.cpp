/*
 * Wraps a QLockFile with a timer that keeps the held lock's modification time fresh. The timer
 * starts only when tomar() gets the lock, so a copy that failed to get it renews nothing.
 */
#include "shell/instancia_unica.h"

#include "shell/archivo_perfil.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QFile>

namespace {

constexpr int latido_ms = 60 * 1000;
// Five renewal periods, so one late beat does not make a live lock look stale.
constexpr int caducidad_ms = 5 * 60 * 1000;

} // namespace

CandadoInstancia::CandadoInstancia(const QString &ruta)
    : m_candado(ruta)
    , m_ruta(ruta)
{
    m_candado.setStaleLockTime(caducidad_ms);
    m_latido.setInterval(latido_ms);
    QObject::connect(&m_latido, &QTimer::timeout, [this] { renovar(); });
}

EstadoCandado CandadoInstancia::tomar()
{
    if (m_candado.tryLock(0)) {
        m_latido.start();
        return EstadoCandado::Tomado;
    }
    // Only LockFailedError means another holder; other errors, such as missing permission, give
    // SinCandado.
    return m_candado.error() == QLockFile::LockFailedError ? EstadoCandado::OtraCopiaAbierta
                                                           : EstadoCandado::SinCandado;
}

void CandadoInstancia::renovar()
{
    // ReadWrite opens without truncating, which keeps the owner's details that QLockFile wrote
    // inside.
    QFile candado(m_ruta);
    if (m_candado.isLocked() && candado.open(QIODevice::ReadWrite))
        candado.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

QString ruta_candado_instancia()
{
    return carpeta_datos() + QStringLiteral("/Cifrabel.lock");
}

QString texto_ya_abierto()
{
    return QCoreApplication::translate("InstanciaUnica", "Cifrabel ya está abierto");
}
