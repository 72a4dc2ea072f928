#include "service/subida.h"

#include "service/consulta.h"

#include <QRegularExpression>

#include <array>

namespace {

constexpr std::array claves = {u"USUARIO", u"AREA", u"LT", u"TP", u"PUNTUACION", u"TR",
                               u"CORRECTAS", u"ERRADAS", u"COLEGIO", u"CURSO", u"COMENTARIO"};

bool texto_limpio(const QString &texto, qsizetype largo_maximo)
{
    // Counted in characters, as the pupil typed them, not in UTF-16 units.
    if (texto.toUcs4().size() > largo_maximo)
        return false;
    for (const QChar c : texto) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// A whole number of at most `cifras` digits, with a minus sign if allowed.
std::optional<qint64> entero(const QString &texto, int cifras, bool con_signo)
{
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]+$"));
    if (!forma.match(texto).hasMatch() || (!con_signo && texto.startsWith(QLatin1Char('-'))))
        return std::nullopt;
    if (texto.size() - (texto.startsWith(QLatin1Char('-')) ? 1 : 0) > cifras)
        return std::nullopt;
    return texto.toLongLong();
}

// The window's time value, minutes with up to two decimals ("1.25", "12").
std::optional<qint64> centesimas_de_minuto(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^([0-9]{1,9})(?:\\.([0-9]{1,2}))?$"));
    const auto m = forma.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    const QString decimales = m.captured(2).leftJustified(2, QLatin1Char('0'));
    return m.captured(1).toLongLong() * 100 + decimales.toLongLong();
}

bool fallar(QString *motivo, const QString &texto)
{
    if (motivo)
        *motivo = texto;
    return false;
}

} // namespace

std::optional<Subida> leer_subida(QByteArrayView consulta, QString *motivo)
{
    const auto pares = leer_consulta(consulta);
    if (!pares) {
        fallar(motivo, QStringLiteral("query is not percent-encoded UTF-8"));
        return std::nullopt;
    }
    for (const auto &[clave, valor] : *pares) {
        Q_UNUSED(valor);
        if (std::find(claves.begin(), claves.end(), clave) == claves.end()) {
            fallar(motivo, QStringLiteral("unknown key"));
            return std::nullopt;
        }
    }
    for (const auto clave : claves) {
        const auto veces = std::count_if(pares->begin(), pares->end(),
                                         [&](const auto &par) { return par.first == clave; });
        if (veces != 1) {
            fallar(motivo, QStringLiteral("key %1 %2").arg(clave, veces ? "repeated" : "missing"));
            return std::nullopt;
        }
    }

    Subida s;
    s.usuario = valor_de(*pares, u"USUARIO").trimmed();
    s.colegio = valor_de(*pares, u"COLEGIO").replace(QStringLiteral("&ntilde;"), QStringLiteral("ñ"));
    s.curso = valor_de(*pares, u"CURSO");
    s.comentario = valor_de(*pares, u"COMENTARIO");
    if (s.usuario.isEmpty() || !texto_limpio(s.usuario, largo_maximo_usuario)
        || !texto_limpio(s.colegio, largo_maximo_colegio) || !texto_limpio(s.curso, largo_maximo_curso)
        || !texto_limpio(s.comentario, largo_maximo_comentario)) {
        fallar(motivo, QStringLiteral("text empty, too long or with control characters"));
        return std::nullopt;
    }

    const QString area = valor_de(*pares, u"AREA");
    if (area == QLatin1String("Texto a cifras"))
        s.idioma = numwords::Idioma::ES;
    else if (area == QLatin1String("Text to figures"))
        s.idioma = numwords::Idioma::EN;
    else {
        fallar(motivo, QStringLiteral("unknown area"));
        return std::nullopt;
    }

    // Nine digits of right or wrong answers are far beyond any session; the
    // score may be negative (fines) and carries up to 15 digits.
    const auto letras = entero(valor_de(*pares, u"LT"), 9, false);
    const auto teclas = entero(valor_de(*pares, u"TP"), 9, false);
    const auto puntuacion = entero(valor_de(*pares, u"PUNTUACION"), 15, true);
    const auto correctas = entero(valor_de(*pares, u"CORRECTAS"), 9, false);
    const auto erradas = entero(valor_de(*pares, u"ERRADAS"), 9, false);
    const auto tiempo = centesimas_de_minuto(valor_de(*pares, u"TR"));
    if (!letras || !teclas || !puntuacion || !correctas || !erradas || !tiempo) {
        fallar(motivo, QStringLiteral("a number is not a number"));
        return std::nullopt;
    }
    s.letras = *letras;
    s.teclas = *teclas;
    s.puntuacion = *puntuacion;
    s.correctas = *correctas;
    s.erradas = *erradas;
    s.tiempo = *tiempo;
    return s;
}
