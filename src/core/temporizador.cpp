/*
 * Provides repeating timers that can pause, either on a QTimer or on a time that a test moves by
 * hand. crear_temporizador asks the installed factory first and falls back to the QTimer kind.
 * Manual timers register with their TiempoManual, whose avanzar picks the next one due, moves the
 * clock to that moment and runs its callback.
 */
#include "core/temporizador.h"

#include <QTimer>

#include <algorithm>

namespace {

// The real timer: a QTimer child of its owner, found by its object name.
class TemporizadorQt final : public Temporizador
{
public:
    TemporizadorQt(QObject *dueno, const char *nombre)
        : m_qt(new QTimer(dueno))
    {
        m_qt->setObjectName(QLatin1String(nombre));
        m_intervalo = m_qt->interval();
        QObject::connect(m_qt, &QTimer::timeout, m_qt, [this] {
            if (m_tras_pausa) {
                // The rest of a paused countdown is spent: back to the interval.
                m_tras_pausa = false;
                // Restarts the running QTimer with the full interval before the callback, so the
                // callback may still stop or change it. An interval of 1000 paused with 300 left
                // fires 300 ms after resuming, then every 1000.
                m_qt->setInterval(m_intervalo);
            }
            if (al_vencer)
                al_vencer();
        });
    }

    // The QTimer dies with its owner, which outlives this wrapper.
    ~TemporizadorQt() override { QObject::disconnect(m_qt, nullptr, m_qt, nullptr); }

    void start() override
    {
        m_pausa = false;
        m_tras_pausa = false;
        m_qt->start(m_intervalo);
    }
    void stop() override
    {
        m_pausa = false;
        m_tras_pausa = false;
        m_qt->stop();
    }
    bool isActive() const override { return m_qt->isActive(); }
    int interval() const override { return m_intervalo; }
    void setInterval(int ms) override
    {
        // While paused, the new interval waits: the rest kept in m_resta still runs out first.
        m_intervalo = ms;
        m_tras_pausa = false;
        m_qt->setInterval(ms);
    }
    int remainingTime() const override { return m_pausa ? m_resta : m_qt->remainingTime(); }

    void pausar() override
    {
        if (!m_qt->isActive())
            return;
        // Read before stop(), since a stopped QTimer reports -1.
        m_resta = std::max(m_qt->remainingTime(), 0);
        m_qt->stop();
        m_pausa = true;
    }
    void reanudar() override
    {
        if (!m_pausa)
            return;
        m_pausa = false;
        m_tras_pausa = true;
        // This overwrites the QTimer's own interval with the rest, which is why interval() answers
        // from m_intervalo.
        m_qt->start(m_resta);
    }
    bool en_pausa() const override { return m_pausa; }

private:
    QTimer *m_qt;
    int m_intervalo = 0;
    int m_resta = 0;
    bool m_pausa = false;
    bool m_tras_pausa = false;
};

FabricaTemporizadores &fabrica_actual()
{
    static FabricaTemporizadores fabrica;
    return fabrica;
}

} // namespace

std::unique_ptr<Temporizador> crear_temporizador(QObject *dueno, const char *nombre)
{
    if (const auto &fabrica = fabrica_actual())
        return fabrica(dueno, nombre);
    return std::make_unique<TemporizadorQt>(dueno, nombre);
}

void fijar_fabrica_temporizadores(FabricaTemporizadores fabrica)
{
    fabrica_actual() = std::move(fabrica);
}

struct TiempoManual::Manual final : Temporizador
{
    // Null once the TiempoManual is gone; from then on the timer can be destroyed but not started.
    TiempoManual *m_tiempo;
    int m_intervalo = 0;
    bool m_activo = false;
    bool m_pausa = false;
    qint64 m_vence = 0;
    qint64 m_resta = 0;

    explicit Manual(TiempoManual *tiempo) : m_tiempo(tiempo) { tiempo->m_temporizadores.push_back(this); }
    ~Manual() override
    {
        if (m_tiempo)
            std::erase(m_tiempo->m_temporizadores, this);
    }

    void start() override
    {
        m_pausa = false;
        m_activo = true;
        m_vence = m_tiempo->m_ms + m_intervalo;
    }
    void stop() override
    {
        m_pausa = false;
        m_activo = false;
    }
    bool isActive() const override { return m_activo; }
    int interval() const override { return m_intervalo; }
    void setInterval(int ms) override
    {
        m_intervalo = ms;
        if (m_activo)
            start();
    }
    int remainingTime() const override
    {
        if (m_pausa)
            return int(m_resta);
        return m_activo ? int(m_vence - m_tiempo->m_ms) : -1;
    }
    void pausar() override
    {
        if (!m_activo)
            return;
        m_resta = m_vence - m_tiempo->m_ms;
        m_activo = false;
        m_pausa = true;
    }
    void reanudar() override
    {
        if (!m_pausa)
            return;
        m_pausa = false;
        m_activo = true;
        m_vence = m_tiempo->m_ms + m_resta;
    }
    bool en_pausa() const override { return m_pausa; }
};

TiempoManual::TiempoManual(QDateTime inicio) : m_inicio(std::move(inicio)) {}

TiempoManual::~TiempoManual()
{
    for (Manual *t : m_temporizadores)
        t->m_tiempo = nullptr;
}

FabricaTemporizadores TiempoManual::fabrica()
{
    // The owner is ignored: the unique_ptr alone decides how long a manual timer lives.
    return [this](QObject *, const char *) -> std::unique_ptr<Temporizador> {
        return std::make_unique<Manual>(this);
    };
}

QDateTime TiempoManual::ahora() const
{
    return m_inicio.addMSecs(m_ms);
}

void TiempoManual::avanzar(int ms)
{
    const qint64 destino = m_ms + ms;
    for (;;) {
        Manual *siguiente = nullptr;
        for (Manual *t : m_temporizadores) {
            // On a tie the strict comparison keeps the timer made first.
            if (t->m_activo && t->m_vence <= destino && (!siguiente || t->m_vence < siguiente->m_vence))
                siguiente = t;
        }
        if (!siguiente)
            break;
        // The clock stands at the due moment during the callback, so a timer started there counts
        // from it. With intervals 300 and 500 started at 0, avanzar(1000) fires at 300, 500, 600,
        // 900 and 1000.
        m_ms = siguiente->m_vence;
        // Set before the callback, so that a restart made there is not overwritten. At least 1 ms
        // is added, or an interval of 0 would keep this loop from ending.
        siguiente->m_vence += std::max(siguiente->m_intervalo, 1);
        if (siguiente->al_vencer)
            siguiente->al_vencer();
    }
    m_ms = destino;
}
