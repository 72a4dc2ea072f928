// The keyring client of the settings, built as the plugin
// libcifrabel_llavero.so and loaded at the first password (core/llavero.h).

#include "core/llavero.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <optional>

namespace {

QKeychain::Job *crear_trabajo(OperacionLlavero operacion, const QString &servicio,
                              const QString &clave, const QString &texto)
{
    QKeychain::Job *trabajo = nullptr;
    switch (operacion) {
    case OperacionLlavero::leer:
        trabajo = new QKeychain::ReadPasswordJob(servicio);
        break;
    case OperacionLlavero::escribir: {
        auto *escritura = new QKeychain::WritePasswordJob(servicio);
        escritura->setTextData(texto);
        trabajo = escritura;
        break;
    }
    case OperacionLlavero::borrar:
        trabajo = new QKeychain::DeletePasswordJob(servicio);
        break;
    }
    trabajo->setKey(clave);
    return trabajo;
}

class LlaveroQtKeychain : public QObject, public ModuloLlavero
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.cifrabel.Cifrabel.Llavero/1")
    Q_INTERFACES(ModuloLlavero)

public:
    ResultadoLlavero ejecutar(OperacionLlavero operacion, const QString &servicio,
                              const QString &clave, QString &texto, int plazo_ms) override;
};

} // namespace

// Runs the keyring job to its end in a local event loop, bounded in time.
// QtKeychain's jobs delete themselves when they finish, also after we stopped
// waiting; the connections die with the loop, so a late answer touches nothing.
ResultadoLlavero LlaveroQtKeychain::ejecutar(OperacionLlavero operacion, const QString &servicio,
                                             const QString &clave, QString &texto, int plazo_ms)
{
    QKeychain::Job *trabajo = crear_trabajo(operacion, servicio, clave, texto);
    std::optional<ResultadoLlavero> resultado;
    QEventLoop bucle;
    QObject::connect(trabajo, &QKeychain::Job::finished, &bucle, [&](QKeychain::Job *j) {
        switch (j->error()) {
        case QKeychain::NoError:
            resultado = ResultadoLlavero::hecho;
            if (operacion == OperacionLlavero::leer)
                texto = static_cast<QKeychain::ReadPasswordJob *>(j)->textData();
            break;
        case QKeychain::EntryNotFound:
            resultado = ResultadoLlavero::sin_entrada;
            break;
        case QKeychain::NoBackendAvailable:
            resultado = ResultadoLlavero::inalcanzable;
            break;
        default:
            resultado = ResultadoLlavero::fallo;
        }
        bucle.quit();
    });
    QTimer::singleShot(plazo_ms, &bucle, &QEventLoop::quit);
    trabajo->setAutoDelete(true);
    trabajo->start();
    // The handler that asked is still running: no click or key may start
    // another one meanwhile.
    if (!resultado)
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    return resultado.value_or(ResultadoLlavero::inalcanzable);
}

#include "llavero.moc"
