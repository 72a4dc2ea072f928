#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs a blocking job (a network dialogue) on a worker thread while a modal
// busy indicator with the given text keeps the program's windows painted and
// takes no input. Returns when the job has ended; an error it raised is
// raised again here, on the caller's thread.
void esperar_trabajo(QWidget *padre, const QString &aviso, const std::function<void()> &trabajo);
