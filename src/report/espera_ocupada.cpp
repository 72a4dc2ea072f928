#include "report/espera_ocupada.h"

#include "numwords/numero_a_letras.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <exception>
#include <memory>

namespace {

// The busy indicator: neither Escape nor a close request ends it while the
// job runs, so the window behind it cannot take a second click meanwhile;
// only its button cancels.
class AvisoOcupado : public QProgressDialog
{
public:
    AvisoOcupado(const QString &aviso, QWidget *padre)
        : QProgressDialog(aviso, QString(), 0, 0, padre,
                          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setWindowTitle(QCoreApplication::applicationName());
        const bool ingles = numwords::idioma == numwords::Idioma::EN;
        auto *cancelar = new QPushButton(ingles ? QStringLiteral("Cancel") : QStringLiteral("Cancelar"), this);
        cancelar->setObjectName(QStringLiteral("cancelarEspera"));
        cancelar->setAccessibleName(ingles ? QStringLiteral("Cancel sending")
                                           : QStringLiteral("Cancelar el envío"));
        setCancelButton(cancelar);
        setMinimumDuration(0);
        setAutoClose(false);
        setAutoReset(false);
    }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent *evento) override { evento->ignore(); }
};

} // namespace

bool esperar_trabajo(QWidget *padre, const QString &aviso,
                     const std::function<void(const std::atomic<bool> &cancelado)> &trabajo)
{
    std::atomic<bool> cancelado = false;
    std::exception_ptr error;
    const std::unique_ptr<QThread> hilo(QThread::create([&] {
        try {
            trabajo(cancelado);
        } catch (...) {
            error = std::current_exception();
        }
    }));

    AvisoOcupado espera(aviso, padre);
    QEventLoop bucle;
    QObject::connect(hilo.get(), &QThread::finished, &bucle, &QEventLoop::quit);
    // The indicator goes at once; the job sees the flag within its next few
    // tens of milliseconds, and the loop keeps turning until it has ended.
    QObject::connect(&espera, &QProgressDialog::canceled, &bucle, [&] { cancelado = true; });
    espera.open();
    hilo->start();
    bucle.exec();
    hilo->wait();
    espera.hide();
    // A job that got through before it saw the flag counts as done.
    if (error && cancelado)
        return false;
    if (error)
        std::rethrow_exception(error);
    return true;
}
