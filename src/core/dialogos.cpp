/*
 * Sends each message to a replaceable function kept in a function-local static, or to a modal box
 * when that function is empty, and turns a captured exception into text.
 */
#include "core/dialogos.h"

#include <QApplication>
#include <QMessageBox>

#include <stdexcept>

namespace {

MostradorMensaje &mostrador_actual()
{
    static MostradorMensaje mostrador;
    return mostrador;
}

} // namespace

void mostrar_mensaje(QWidget *padre, const QString &texto)
{
    if (const auto &mostrador = mostrador_actual()) {
        mostrador(padre, texto);
        return;
    }
    // The text may quote what a pupil typed: shown as text, never as markup.
    QMessageBox caja(QMessageBox::Information, QApplication::applicationName(), texto,
                     QMessageBox::Ok, padre);
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

void fijar_mostrador_mensaje(MostradorMensaje mostrador)
{
    mostrador_actual() = std::move(mostrador);
}

QString texto_de_error(const std::exception_ptr &error)
{
    try {
        // The pointer must hold an exception, since rethrowing a null one is undefined behaviour.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        // Read as UTF-8, which is what QString::toStdString() produces.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("Dialogos", "Error desconocido");
    }
}
