#pragma once

#include "quiz/almacen_historial.h"
#include "quiz/sesion.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Keeps what the session judges in the pupil's history: one row per judged
// answer (a time-out with what the box held; a number still waiting at Stop
// is none) and one row per session with its start, end and counters. The
// database in the data folder is opened the first time it is needed, so
// start-up never waits on it. One that cannot be opened or written never
// stops practice: its error is shown once and the session goes on.
class RegistroHistorial : public QObject
{
    Q_OBJECT

public:
    // The pupil is the address `alumno` gives when a session starts; the
    // error box's parent is `ventana`.
    RegistroHistorial(Sesion &sesion, QWidget *ventana, std::function<QString()> alumno);
    ~RegistroHistorial() override;

    // The history, opened now if it was not yet.
    AlmacenHistorial &historial();

signals:
    // A session ended and its answers are in the history.
    void sesion_cerrada();

private:
    void empezar(bool jugando);
    void registrar(const RespuestaJuzgada &respuesta);
    void terminar(const ResumenSesion &resumen);
    void cerrar(int aciertos, int errados, int jugados);
    void avisar();

    Sesion &m_sesion;
    QWidget *m_ventana;
    std::function<QString()> m_alumno;
    std::unique_ptr<AlmacenHistorial> m_historial;
    // The session being recorded: its pupil and its row, when it has one.
    bool m_en_curso = false;
    QString m_alumno_sesion;
    std::optional<qint64> m_fila_sesion;
};
