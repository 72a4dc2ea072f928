#pragma once

#include "core/ajustes.h"
#include "game/textos_juego.h"
#include "numwords/numero_a_letras.h"
#include "quiz/resultado_respuesta.h"
#include "quiz/sorteo.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class MotorJuego;
class Temporizador;

// One answer as it was judged.
struct RespuestaJuzgada {
    int indice_cifras = -1;      // order of magnitude, item of RgCifras
    QString palabras;            // the words shown
    QString esperada;            // the figures expected
    QString escrita;             // the figures typed, as typed
    ResultadoRespuesta resultado = ResultadoRespuesta::error;
    double segundos = 0;         // from the number shown to the judgement
    bool jugando = false;        // play (true) or practice
    numwords::Idioma idioma = numwords::Idioma::ES;
    // The message that teaches the right figures; empty when none is shown.
    QString ensenanza;
    bool sin_limite = false;     // the number waited for its answer, with no answer time
};

// The answer time of the number waiting and how much of it is left.
struct TiempoRestante {
    int total_ms = 0;
    int restante_ms = 0;
};

// One entry of the converted-number list.
struct EntradaLista {
    QString texto;
    bool marcada = false;
};

// What a session leaves for its reports: the counters and the texts of the
// statistics as shown.
struct ResumenSesion {
    int aciertos = 0;
    int errados = 0;
    int jugados = 0;
    QString precision;  // lP
    QString puntuacion; // lpuntuacion
    QString tiempo;     // ttr
    QStringList lista;  // the texts of the list entries
};

// One practice or play session: the numbers drawn and their words, the
// judgement of each answer, the statistics and the elapsed play time, and
// the three timers: the answer time of the current number (TRespuesta), the
// delay before the next one (Tverificacion) and the play-time tick (tspan1).
// Plain model: the main window calls it from its handlers and shows what it
// signals. Errors leave as exceptions to the caller.
class Sesion : public QObject
{
    Q_OBJECT

public:
    // The timers come from crear_temporizador().
    explicit Sesion(QObject *padre = nullptr);
    ~Sesion() override;

    // The game the session plays; required before any session starts.
    void fijar_motor(MotorJuego *motor);
    // Replaces the source of the numbers drawn (tests).
    void fijar_sorteo(FuenteAzar azar);
    // The order of magnitude chosen (item of RgCifras, -1 for none).
    void fijar_indice_cifras(int indice);
    int indice_cifras() const { return m_indice_cifras; }
    // The pupil's answer time; it applies from the next number drawn.
    void fijar_ritmo(TiempoParaResponder ritmo);
    TiempoParaResponder ritmo() const { return m_ritmo; }
    // How the timers' handlers run: the window runs them where no error
    // escapes to Qt's event loop. Without one they run as they are.
    void fijar_proteccion(std::function<void(const std::function<void()> &)> proteccion);
    // What the answer box holds now; a time-out judges it as it stands.
    void fijar_tecleado(const QString &texto);

    bool sesion_iniciada() const { return m_sesion_iniciada; }
    bool jugando() const { return m_jugando; }
    const QString &respuesta_esperada() const { return m_respuesta_esperada; }
    const QString &respuesta_escrita() const { return m_respuesta_escrita; }
    int aciertos() const { return m_aciertos; }
    int errados() const { return m_errados; }
    int jugados() const { return m_jugados; }
    const QDateTime &marca_tiempo() const { return m_marca_tiempo; }
    double tiempo_total() const { return m_tiempo_total; }
    bool cronometro_activo() const { return m_cronometro_activo; }
    const QList<EntradaLista> &lista() const { return m_lista; }
    const QString &palabras() const { return m_palabras; }
    // The texts of the statistics as shown: precision, score, play time.
    const QString &texto_precision() const { return m_texto_precision; }
    const QString &texto_puntuacion() const { return m_texto_puntuacion; }
    const QString &texto_tiempo() const { return m_texto_tiempo; }
    ResumenSesion resumen() const;
    // The countdown of the number waiting, from its answer timer (paused
    // with it); none while no number waits against the clock.
    std::optional<TiempoRestante> tiempo_restante() const;

    // The timers, for the view's tests and for pausing.
    Temporizador &TRespuesta() const { return *m_TRespuesta; }
    Temporizador &Tverificacion() const { return *m_Tverificacion; }
    Temporizador &tspan1() const { return *m_tspan1; }

    // Holds the running timers while the program waits on something else (a
    // report or a mail being sent); they resume with the time they had left.
    // Pauses nest.
    void pausar();
    void reanudar();
    class Pausa
    {
    public:
        explicit Pausa(Sesion &sesion) : m_sesion(sesion) { m_sesion.pausar(); }
        ~Pausa() { m_sesion.reanudar(); }
        Pausa(const Pausa &) = delete;
        Pausa &operator=(const Pausa &) = delete;

    private:
        Sesion &m_sesion;
    };

public slots:
    // Practice: a fresh round at the chosen order of magnitude, with the
    // entry fee. `correo_contacto` marks the list entries.
    void practicar(const QString &correo_contacto);
    // Play: the play clock starts and the first number comes a second later,
    // at the economy's order of magnitude; the game's texts start afresh.
    void jugar(const QString &correo_contacto);
    // Stop: every timer stops; the counters stay for the report.
    void descansar();
    // Enter in the answer box with `escrito` typed.
    void responder(const QString &escrito);
    // The handlers of the three timers.
    void agotar_tiempo();
    void nuevo_numero();
    void contar_tiempo();

signals:
    // Practice (false) or Play (true) starts a session; the counters are
    // still those of the one before.
    void empezada(bool jugando);
    // A number is shown: its order of magnitude and its words.
    void numero_nuevo(int indice_cifras, const QString &palabras);
    // An answer judged, before the statistics that follow it are complete.
    void respuesta_juzgada(const RespuestaJuzgada &respuesta);
    // The counters, the list marks or the statistics texts changed.
    void estadisticas_cambiadas();
    // The list got an entry, or was emptied.
    void entrada_anadida(const EntradaLista &entrada);
    void lista_vaciada();
    // After each answer: the game's texts as the score panel shows them.
    void panel_cambiado(const TextosJuego &textos);
    // The play time shown changed.
    void tiempo_cambiado(const QString &texto);
    // Stop ended the session.
    void terminada(const ResumenSesion &resumen);

private:
    MotorJuego &motor() const;
    void actualizar_estadisticas(ResultadoRespuesta resultado);
    void reiniciar_estadisticas();
    void fijar_texto_tiempo(const QString &texto);

    MotorJuego *m_motor = nullptr;
    std::unique_ptr<Temporizador> m_TRespuesta;
    std::unique_ptr<Temporizador> m_Tverificacion;
    std::unique_ptr<Temporizador> m_tspan1;
    int m_pausas = 0;
    std::function<void(const std::function<void()> &)> m_proteccion;

    bool m_sesion_iniciada = false;
    bool m_jugando = false;
    QString m_respuesta_esperada;
    QString m_respuesta_escrita;
    int m_aciertos = 0;
    int m_errados = 0;
    int m_jugados = 0;
    QDateTime m_marca_tiempo;
    double m_tiempo_total = 0;
    bool m_cronometro_activo = false;
    QDateTime m_numero_mostrado;
    bool m_numero_sin_limite = false; // the number shown has no answer time
    FuenteAzar m_azar = fuente_azar_sembrada();
    QString m_correo_contacto;
    int m_indice_cifras = -1;
    TiempoParaResponder m_ritmo = TiempoParaResponder::normal;
    QString m_palabras;
    QString m_tecleado;
    QList<EntradaLista> m_lista;
    // The design texts of the statistics.
    QString m_texto_precision = QStringLiteral("0");
    QString m_texto_puntuacion;
    QString m_texto_tiempo = QStringLiteral("0");
};
Q_DECLARE_METATYPE(RespuestaJuzgada)
