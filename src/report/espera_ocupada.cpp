#include "report/espera_ocupada.h"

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
    Q_DECLARE_TR_FUNCTIONS(EsperaOcupada)

public:
    AvisoOcupado(const QString &aviso, QWidget *padre)
        : QProgressDialog(aviso, QString(), 0, 0, padre,
                          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setWindowTitle(QCoreApplication::applicationName());
        m_cancelar = new QPushButton(this);
        m_cancelar->setObjectName(QStringLiteral("cancelarEspera"));
        escribir_textos();
        setCancelButton(m_cancelar);
        setMinimumDuration(0);
        setAutoClose(false);
        setAutoReset(false);
    }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent *evento) override { evento->ignore(); }

    // The text above the bar is the caller's; the button is the indicator's own.
    void changeEvent(QEvent *evento) override
    {
        QProgressDialog::changeEvent(evento);
        if (evento->type() == QEvent::LanguageChange)
            escribir_textos();
    }

private:
    void escribir_textos()
    {
        m_cancelar->setText(tr("Cancelar"));
        m_cancelar->setAccessibleName(tr("Cancelar el envío"));
    }

    QPushButton *m_cancelar;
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
