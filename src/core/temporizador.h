#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

// A repeating timer as the window's timers behave: switching one on that is
// already on changes nothing, setting the interval of a running one restarts
// it. A paused timer keeps the time it had left and counts only that much when
// it resumes, then goes on with its interval.
class Temporizador
{
public:
    virtual ~Temporizador() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    virtual void setInterval(int ms) = 0;
    // Milliseconds to the next time-out; -1 when stopped.
    virtual int remainingTime() const = 0;

    // Pausing a stopped timer does nothing, and so does resuming it.
    virtual void pausar() = 0;
    virtual void reanudar() = 0;
    virtual bool en_pausa() const = 0;

    // Called at every time-out.
    std::function<void()> al_vencer;
};

// Makes the timers of the program: `nombre` is the object name of the timer,
// `dueno` the object it lives and dies with.
using FabricaTemporizadores =
    std::function<std::unique_ptr<Temporizador>(QObject *dueno, const char *nombre)>;

std::unique_ptr<Temporizador> crear_temporizador(QObject *dueno, const char *nombre);

// Replaces the timers made from now on (tests); an empty function restores
// the real ones.
void fijar_fabrica_temporizadores(FabricaTemporizadores fabrica);

// Manual time for tests: its timers fire only when the test moves the time,
// in the order of their time-outs, and its clock tells the moment reached.
class TiempoManual
{
public:
    explicit TiempoManual(QDateTime inicio);
    ~TiempoManual();

    // A factory whose timers run on this time; valid while this lives.
    FabricaTemporizadores fabrica();
    QDateTime ahora() const;
    // Moves the time by `ms`, firing every time-out met on the way.
    void avanzar(int ms);

private:
    struct Manual;
    friend struct Manual;
    qint64 m_ms = 0;
    QDateTime m_inicio;
    std::vector<Manual *> m_temporizadores;
};
