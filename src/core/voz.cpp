#include "core/voz.h"

#include "core/modulos.h"
#include "core/traduccion.h"

#include <QCoreApplication>

#include <QDeadlineTimer>
#include <QThread>

namespace {

// Asks the speech plugin, loaded on the voice's thread at the first use of
// the voice; a plugin that cannot be loaded is a voice without its module.
EstadoVoz hablar(numwords::Idioma idioma, const QString &texto, AvisoHablando al_hablar)
{
    try {
        return cargar_modulo<ModuloVoz>(CIFRABEL_MODULO_VOZ).hablar(codigo_idioma(idioma), texto, al_hablar);
    } catch (const ErrorModulo &e) {
        qWarning("No se pudo cargar la voz: %s", e.what());
        return EstadoVoz::sin_modulo;
    }
}

// The system's voice. Each request is handed to a thread of its own, where
// the speech plugin may block as long as the speech service makes it; the
// answers come back to the thread that asked, as signals.
class VozSistema : public Voz
{
public:
    ~VozSistema() override
    {
        if (!m_hilo)
            return;
        m_hilo->quit();
        // A speech service that hangs keeps the thread: it is left to end
        // with the program rather than wait for it.
        if (m_hilo->wait(QDeadlineTimer(500))) {
            delete m_trabajo;
            delete m_hilo;
        }
    }

    void consultar(numwords::Idioma idioma) override { pedir(idioma, QString()); }

    void decir(const QString &texto, numwords::Idioma idioma) override
    {
        if (!texto.isEmpty())
            pedir(idioma, texto);
    }

    // The engine began to speak; called on the voice's thread.
    static void al_hablar();

private:
    void pedir(numwords::Idioma idioma, const QString &texto)
    {
        if (!m_hilo) {
            m_hilo = new QThread;
            m_hilo->setObjectName(QStringLiteral("voz"));
            m_trabajo = new QObject;
            m_trabajo->moveToThread(m_hilo);
            m_hilo->start();
        }
        QMetaObject::invokeMethod(m_trabajo, [this, idioma, texto] {
            const EstadoVoz estado = hablar(idioma, texto, &VozSistema::al_hablar);
            // Said, the voice answers when it begins to speak.
            if (!texto.isEmpty() && estado == EstadoVoz::disponible)
                return;
            QMetaObject::invokeMethod(this, [this, idioma, estado] { emit estado_conocido(idioma, estado); },
                                      Qt::QueuedConnection);
        }, Qt::QueuedConnection);
    }

    QThread *m_hilo = nullptr;
    QObject *m_trabajo = nullptr; // lives on m_hilo, runs the requests in turn
};

VozSistema &sistema()
{
    static VozSistema unica;
    return unica;
}

void VozSistema::al_hablar()
{
    VozSistema *voz_sistema = &sistema();
    QMetaObject::invokeMethod(voz_sistema, [voz_sistema] { emit voz_sistema->hablando(); },
                              Qt::QueuedConnection);
}

Voz *sustituta_actual = nullptr;

} // namespace

QString motivo_sin_voz(EstadoVoz estado)
{
    if (estado != EstadoVoz::sin_respuesta)
        return motivo_breve_sin_voz(estado);
    return motivo_breve_sin_voz(estado) + u' '
           + QCoreApplication::translate("Voz", "La práctica sigue con el texto a la vista.");
}

QString motivo_breve_sin_voz(EstadoVoz estado)
{
    switch (estado) {
    case EstadoVoz::disponible:
        return QString();
    case EstadoVoz::sin_modulo:
        return QCoreApplication::translate("Voz", "No se pudo cargar la biblioteca de voz.");
    case EstadoVoz::sin_motor:
        return QCoreApplication::translate("Voz", "No hay un motor de voz instalado.");
    case EstadoVoz::motor_con_error:
        return QCoreApplication::translate("Voz", "El motor de voz no responde.");
    case EstadoVoz::sin_voz_en_idioma:
        //: The language the interface is in: "en español", "English".
        return QCoreApplication::translate("Voz", "El motor de voz no tiene una voz en español.");
    case EstadoVoz::sin_respuesta:
        return QCoreApplication::translate("Voz", "Ninguna voz funciona: el servicio de voz no contesta.");
    }
    return QString();
}

Voz &voz()
{
    return sustituta_actual ? *sustituta_actual : static_cast<Voz &>(sistema());
}

void fijar_voz(Voz *sustituta)
{
    sustituta_actual = sustituta;
}
