// The system's voice on Qt TextToSpeech, built as the module
// libcifrabel_voz.so and loaded at the first use of the voice (core/voz.h).

#include "core/voz.h"

#include <QLocale>
#include <QTextToSpeech>

#include <memory>
#include <type_traits>

namespace {

// One engine for the whole run: creating it connects to the speech service.
QTextToSpeech *motor()
{
    static const std::unique_ptr<QTextToSpeech> unico = [] {
        return QTextToSpeech::availableEngines().isEmpty() ? nullptr
                                                           : std::make_unique<QTextToSpeech>();
    }();
    return unico.get();
}

bool habla(const QLocale &locale, QTextToSpeech &m)
{
    for (const QLocale &disponible : m.availableLocales()) {
        if (disponible.language() == locale.language())
            return true;
    }
    return false;
}

} // namespace

extern "C" Q_DECL_EXPORT EstadoVoz cifrabel_voz(const QString &nombre_locale, const QString &texto)
{
    static_assert(std::is_same_v<decltype(&cifrabel_voz), FuncionVoz>);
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
        m->stop();
        m->say(texto);
    }
    return EstadoVoz::disponible;
}
