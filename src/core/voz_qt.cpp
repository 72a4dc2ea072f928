// The system's voice on Qt TextToSpeech, built as the plugin
// libcifrabel_voz.so and loaded at the first use of the voice (core/voz.h).
// Everything here runs on the voice's own thread.

#include "core/estado_voz.h"

#include <QLocale>
#include <QTextToSpeech>

namespace {

// Whom to tell when the engine begins to speak: the caller of the last say.
AvisoHablando aviso_hablando = nullptr;

// One engine for the whole run, made at the first use: creating it connects
// to the speech service. It is never destroyed, so that ending the program
// never waits on a speech service that hangs.
QTextToSpeech *motor()
{
    static QTextToSpeech *const unico = [] {
        if (QTextToSpeech::availableEngines().isEmpty())
            return static_cast<QTextToSpeech *>(nullptr);
        auto *m = new QTextToSpeech;
        QObject::connect(m, &QTextToSpeech::stateChanged, [](QTextToSpeech::State estado) {
            if (estado == QTextToSpeech::Speaking && aviso_hablando)
                aviso_hablando();
        });
        return m;
    }();
    return unico;
}

bool habla(const QLocale &locale, QTextToSpeech &m)
{
    for (const QLocale &disponible : m.availableLocales()) {
        if (disponible.language() == locale.language())
            return true;
    }
    return false;
}

class VozQt : public QObject, public ModuloVoz
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.cifrabel.Cifrabel.Voz/1")
    Q_INTERFACES(ModuloVoz)

public:
    EstadoVoz hablar(const QString &locale, const QString &texto, AvisoHablando al_hablar) override;
};

} // namespace

EstadoVoz VozQt::hablar(const QString &nombre_locale, const QString &texto, AvisoHablando al_hablar)
{
    QTextToSpeech *m = motor();
    if (!m)
        return EstadoVoz::sin_motor;
    if (m->state() == QTextToSpeech::Error)
        return EstadoVoz::motor_con_error;
    const QLocale locale(nombre_locale);
    if (!habla(locale, *m))
        return EstadoVoz::sin_voz_en_idioma;
    if (!texto.isEmpty()) {
        if (m->locale().language() != locale.language())
            m->setLocale(locale);
        aviso_hablando = al_hablar;
        m->stop();
        m->say(texto);
    }
    return EstadoVoz::disponible;
}

#include "voz_qt.moc"
