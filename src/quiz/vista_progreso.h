#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The progress panel as the main window sees it. The panel itself (Qt
// Charts) lives in a module loaded when the "Progreso" tab is first shown,
// so the window reaches it only through these calls.
class VistaProgreso : public QWidget
{
public:
    // Asks where to save the CSV; an empty text cancels. Tests replace it.
    using ElectorArchivo
        = std::function<QString(QWidget *padre, const QString &titulo, const QString &sugerido)>;

    using QWidget::QWidget;

    // The panel writes its texts again itself when the language changes.
    virtual void fijar_alumno(const QString &alumno) = 0;
    virtual void fijar_elector_archivo(ElectorArchivo elector) = 0;
};
