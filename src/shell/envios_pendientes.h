#pragma once

#include "numwords/numero_a_letras.h"
#include "report/bandeja_salida.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

struct Ajustes;
struct DatosReporte;
struct ParametrosCorreo;
struct PasosSubida;
struct SolicitudSubida;
class QPushButton;
class QThread;
class QWidget;

// The sentence that tells the user a report was kept in the outbox, with the
// reason it could not go, in the interface's language.
QString aviso_guardado(const QString &motivo);

// The main window's side of the outbox: the reports that could not be
// delivered are kept there and the user is told; the waiting ones are sent
// again on a worker thread (at start-up, at Stop, and by the button "Enviar
// pendientes (N)" on "Configurar", which shows how many wait and is disabled
// while none does or a pass runs). The passwords are read from the settings
// when a pass starts, never from the outbox.
class EnviosPendientes : public QObject
{
    Q_OBJECT

public:
    // The outbox of the data folder. `ventana` holds the busy indicator and
    // the message boxes; `boton` may be null.
    EnviosPendientes(QWidget *ventana, QPushButton *boton);
    // Stops a pass under way (within about 50 ms) and waits for it.
    ~EnviosPendientes() override;

    // Sends the e-mail report (TipoPendiente::Correo) or the short message
    // (MensajeCorto) of `datos` under the busy indicator, the password read
    // from the settings now. When the server cannot be reached, refuses it
    // or the user cancels, the mail is kept and the user told; a mail that
    // can never be sent (a bad address or port) is refused with an
    // exception, as before, and so is a mail while no mail server is set.
    // Returns why it was kept, or nothing when it was sent.
    std::optional<QString> entregar_reporte(const DatosReporte &datos, TipoPendiente tipo);
    // Gives the upload its window and a place for a request it could not
    // write: kept, and the user told (without a results host set there is
    // nothing to keep).
    void acompanar(PasosSubida &pasos);

    // Starts a pass over the outbox in the background; while one runs, one
    // more follows it. Nothing starts while the outbox is empty.
    void enviar_en_segundo_plano();
    bool enviando() const { return m_hilo != nullptr; }
    // How many reports wait; 0 when there is no data folder to look in.
    int cuantos() const;

    // The button's text and state, in the interface's language.
    void escribir_textos();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public:

    // While one lives, a report kept for later is not told in a box of its
    // own: the caller tells it with the rest (Stop's summary).
    class SinAvisos
    {
    public:
        explicit SinAvisos(EnviosPendientes &envios) : m_envios(envios) { ++m_envios.m_sin_avisos; }
        ~SinAvisos() { --m_envios.m_sin_avisos; }
        SinAvisos(const SinAvisos &) = delete;
        SinAvisos &operator=(const SinAvisos &) = delete;

    private:
        EnviosPendientes &m_envios;
    };

signals:
    // A pass has ended (on the window's thread).
    void pasada_terminada(const ResultadoEnvioPendientes &resultado);

private:
    std::optional<QString> entregar_correo(const ParametrosCorreo &parametros, TipoPendiente tipo,
                                           const Ajustes &ajustes);
    void guardar_subida(const SolicitudSubida &solicitud, const QString &motivo);
    void guardar(const Pendiente &pendiente, const QString &motivo);
    void al_terminar_pasada();

    // The data folder is asked at each use: it may not exist yet.
    static BandejaSalida bandeja();

    QWidget *m_ventana;
    QPushButton *m_boton;
    std::unique_ptr<QThread> m_hilo;
    std::atomic<bool> m_cancelado = false;
    bool m_repetir = false;
    int m_sin_avisos = 0;
    ResultadoEnvioPendientes m_resultado;
};
