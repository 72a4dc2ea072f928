#include "core/voz.h"

#include "core/modulos.h"

#include <QLibrary>

namespace {

QString locale_de(numwords::Idioma idioma)
{
    return idioma == numwords::Idioma::EN ? QStringLiteral("en") : QStringLiteral("es");
}

// The speech module, loaded at the first use of the voice and kept for the
// rest of the run; null when it cannot be loaded.
FuncionVoz funcion_voz()
{
    static const FuncionVoz funcion = [] {
        QLibrary modulo(ruta_modulo(CIFRABEL_MODULO_VOZ));
        const auto encontrada = reinterpret_cast<FuncionVoz>(modulo.resolve(nombre_funcion_voz));
        if (!encontrada)
            qWarning("No se pudo cargar la voz: %s", qUtf8Printable(modulo.errorString()));
        return encontrada;
    }();
    return funcion;
}

class VozSistema : public Voz
{
public:
    EstadoVoz estado(numwords::Idioma idioma) override
    {
        const FuncionVoz funcion = funcion_voz();
        return funcion ? funcion(locale_de(idioma), QString()) : EstadoVoz::sin_modulo;
    }

    void decir(const QString &texto, numwords::Idioma idioma) override
    {
        if (const FuncionVoz funcion = funcion_voz(); funcion && !texto.isEmpty())
            funcion(locale_de(idioma), texto);
    }
};

Voz *sustituta_actual = nullptr;

} // namespace

QString motivo_sin_voz(EstadoVoz estado, numwords::Idioma idioma)
{
    const bool en = idioma == numwords::Idioma::EN;
    switch (estado) {
    case EstadoVoz::disponible:
        return QString();
    case EstadoVoz::sin_modulo:
        return en ? QStringLiteral("The speech library could not be loaded.")
                  : QStringLiteral("No se pudo cargar la biblioteca de voz.");
    case EstadoVoz::sin_motor:
        return en ? QStringLiteral("No speech engine is installed.")
                  : QStringLiteral("No hay un motor de voz instalado.");
    case EstadoVoz::motor_con_error:
        return en ? QStringLiteral("The speech engine does not answer.")
                  : QStringLiteral("El motor de voz no responde.");
    case EstadoVoz::sin_voz_en_idioma:
        return en ? QStringLiteral("The speech engine has no English voice.")
                  : QString::fromUtf8("El motor de voz no tiene una voz en español.");
    }
    return QString();
}

Voz &voz()
{
    static VozSistema sistema;
    return sustituta_actual ? *sustituta_actual : sistema;
}

void fijar_voz(Voz *sustituta)
{
    sustituta_actual = sustituta;
}
