#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

// Runs a blocking job (a network dialogue) on a worker thread while a modal
// busy indicator with the given text keeps the program's windows painted and
// takes no input but its "Cancelar" button. The job gets a flag
// that the button raises; it should look at it often (every few tens of
// milliseconds) and give up when it is set. Returns true when the job ended
// by itself; an error it raised is raised again here, on the caller's
// thread. Returns false when it was cancelled and the job gave up (raised
// an error, which is dropped): the indicator goes at once. A job that ended
// without an error counts as done even when the button came too late.
bool esperar_trabajo(QWidget *padre, const QString &aviso,
                     const std::function<void(const std::atomic<bool> &cancelado)> &trabajo);
