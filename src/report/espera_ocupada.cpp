#include "report/espera_ocupada.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <exception>
#include <memory>

namespace {

// The busy indicator: neither Escape nor a close request ends it while the
// job runs, so the window behind it cannot take a second click meanwhile.
class AvisoOcupado : public QProgressDialog
{
public:
    AvisoOcupado(const QString &aviso, QWidget *padre)
        : QProgressDialog(aviso, QString(), 0, 0, padre,
                          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setWindowTitle(QCoreApplication::applicationName());
        setMinimumDuration(0);
        setAutoClose(false);
        setAutoReset(false);
    }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent *evento) override { evento->ignore(); }
};

} // namespace

void esperar_trabajo(QWidget *padre, const QString &aviso, const std::function<void()> &trabajo)
{
    std::exception_ptr error;
    const std::unique_ptr<QThread> hilo(QThread::create([&] {
        try {
            trabajo();
        } catch (...) {
            error = std::current_exception();
        }
    }));

    AvisoOcupado espera(aviso, padre);
    QEventLoop bucle;
    QObject::connect(hilo.get(), &QThread::finished, &bucle, &QEventLoop::quit);
    espera.open();
    hilo->start();
    bucle.exec();
    hilo->wait();
    espera.hide();
    if (error)
        std::rethrow_exception(error);
}
