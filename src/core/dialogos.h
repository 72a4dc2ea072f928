#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The program's message boxes and its error report. Every modal box goes
// through one replaceable function, so tests can read what would be shown
// and never block on a modal loop.
using MostradorMensaje = std::function<void(QWidget *padre, const QString &texto)>;

// Shows a modal box with an OK button, the application title and the text.
void mostrar_mensaje(QWidget *padre, const QString &texto);

// Replaces the box (tests); an empty function restores the real one.
void fijar_mostrador_mensaje(MostradorMensaje mostrador);

// The text an error shows in the error report.
QString texto_de_error(const std::exception_ptr &error);

// Runs an event handler. An error raised inside ends the handler and is shown
// as the error report (a message box with the error's text), so no exception
// ever crosses Qt's event loop.
template <typename Manejador>
void proteger(QWidget *padre, Manejador &&manejador)
{
    try {
        manejador();
    } catch (...) {
        mostrar_mensaje(padre, texto_de_error(std::current_exception()));
    }
}
