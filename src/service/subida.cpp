/*
 * Checks the query string of an upload and turns it into a `Subida`, or gives a reason for
 * refusing it. `leer_subida` first demands each known key once, then cleans the texts, maps the
 * area to a language and parses the numbers. School, course and comment are cut to fit, while a
 * bad address, area or number refuses the whole upload. `normalizar_usuario` is also used when a
 * results page is asked for, so both sides must spell an address alike.
 */
#include "service/subida.h"

#include "service/consulta.h"

#include <QRegularExpression>

#include <array>

namespace {

// Each must appear exactly once, though its value may be empty where the later checks allow it.
constexpr std::array claves = {u"USUARIO", u"AREA", u"LT", u"TP", u"PUNTUACION", u"TR",
                               u"CORRECTAS", u"ERRADAS", u"COLEGIO", u"CURSO", u"COMENTARIO"};

// Each control character (C0, DEL and C1) as a space: a tab or a line break
// pasted into a box is still a gap between words, and PostgreSQL stores no NUL.
// The characters that turn the direction of what follows (embeddings,
// overrides, isolates) are dropped, as invisible ones are from the address:
// they would make a school, course or comment read otherwise than it is.
QString sin_controles(QString texto)
{
    for (QChar &c : texto) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    texto.removeIf([](QChar c) {
        return (c.unicode() >= 0x202A && c.unicode() <= 0x202E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
    });
    return texto;
}

// At most `largo` characters as the pupil typed them, not UTF-16 units.
QString cortar(const QString &texto, qsizetype largo)
{
    qsizetype caracteres = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // The second half of a surrogate pair is not counted, so a cut never splits one. With a
        // letter, an emoji and a letter, a limit of 2 keeps three units: the first letter and the
        // whole emoji.
        if (texto[i].isLowSurrogate() && i > 0 && texto[i - 1].isHighSurrogate())
            continue;
        if (++caracteres > largo)
            return texto.left(i);
    }
    return texto;
}

qsizetype caracteres(const QString &texto)
{
    return texto.toUcs4().size();
}

// A whole number from 0 to `maximo`, in plain decimal digits.
std::optional<qint64> entero(const QString &texto, qint64 maximo)
{
    // Eighteen digits always fit in a `qint64`, so the conversion cannot overflow. An empty text,
    // a sign or a decimal point does not match.
    static const QRegularExpression forma(QStringLiteral("^[0-9]{1,18}$"));
    if (!forma.match(texto).hasMatch())
        return std::nullopt;
    const qint64 valor = texto.toLongLong();
    if (valor > maximo)
        return std::nullopt;
    return valor;
}

// The window's time value, minutes with up to two decimals ("1.25", "12").
std::optional<qint64> centesimas_de_minuto(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^([0-9]{1,9})(?:\\.([0-9]{1,2}))?$"));
    const auto m = forma.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    // Padding on the right makes "1.5" into 1 and "50", that is 150; unpadded it would come out as
    // 105, the value of "1.05". With no decimals, "12" gets "00" and gives 1200.
    const QString decimales = m.captured(2).leftJustified(2, QLatin1Char('0'));
    const qint64 valor = m.captured(1).toLongLong() * 100 + decimales.toLongLong();
    if (valor > maximo_tiempo)
        return std::nullopt;
    return valor;
}

// Lets a caller record the reason and refuse in one `return`; `motivo` may be null when nobody
// wants the reason.
std::nullopt_t fallar(QString *motivo, const QString &texto)
{
    if (motivo)
        *motivo = texto;
    return std::nullopt;
}

} // namespace

QString normalizar_usuario(const QString &usuario)
{
    QString limpio;
    limpio.reserve(usuario.size());
    for (qsizetype i = 0; i < usuario.size(); ++i) {
        char32_t c = usuario[i].unicode();
        qsizetype largo = 1;
        // A valid pair is read as one character, because half a surrogate would not show the real
        // category.
        if (usuario[i].isHighSurrogate() && i + 1 < usuario.size() && usuario[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(usuario[i], usuario[i + 1]);
            largo = 2;
        }
        const QChar::Category categoria = QChar::category(c);
        // A control character becomes a space, but an invisible format character, such as a
        // zero-width space, vanishes. Two addresses that look the same are then not kept apart by
        // it.
        if (categoria == QChar::Other_Control)
            limpio += QLatin1Char(' ');
        else if (categoria != QChar::Other_Format)
            limpio += QStringView(usuario).sliced(i, largo);
        // The loop adds the other one, so a pair advances by two units.
        i += largo - 1;
    }
    // Composing makes an "e" followed by a combining accent equal to the single "é". Trimming
    // comes last because control characters at the ends have only now become spaces. Upper and
    // lower case are kept.
    return limpio.normalized(QString::NormalizationForm_C).trimmed();
}

std::optional<Subida> leer_subida(QByteArrayView consulta, QString *motivo)
{
    const auto pares = leer_consulta(consulta);
    if (!pares)
        return fallar(motivo, QStringLiteral("query is not percent-encoded UTF-8"));
    for (const auto clave : claves) {
        const auto veces = std::count_if(pares->begin(), pares->end(),
                                         [&](const auto &par) { return par.first == clave; });
        if (veces != 1)
            return fallar(motivo, QStringLiteral("key %1 %2").arg(clave, veces ? "repeated" : "missing"));
    }

    Subida s;
    s.usuario = normalizar_usuario(valor_de(*pares, u"USUARIO"));
    // Too long an address is refused, not cut: a shortened one could belong to another pupil.
    if (s.usuario.isEmpty() || caracteres(s.usuario) > largo_maximo_usuario)
        return fallar(motivo, QStringLiteral("pupil empty or longer than an address"));
    // The entity is replaced before the cut, so it counts as one character and not eight. Dropped
    // characters do not use up the limit either.
    s.colegio = cortar(sin_controles(valor_de(*pares, u"COLEGIO").replace(QStringLiteral("&ntilde;"), QStringLiteral("ñ"))),
                       largo_maximo_colegio);
    s.curso = cortar(sin_controles(valor_de(*pares, u"CURSO")), largo_maximo_curso);
    s.comentario = cortar(sin_controles(valor_de(*pares, u"COMENTARIO")), largo_maximo_comentario);

    const QString area = valor_de(*pares, u"AREA");
    if (area == QLatin1String("Texto a cifras"))
        s.idioma = numwords::Idioma::ES;
    else if (area == QLatin1String("Text to figures"))
        s.idioma = numwords::Idioma::EN;
    else
        return fallar(motivo, QStringLiteral("unknown area"));

    const auto letras = entero(valor_de(*pares, u"LT"), maximo_contador);
    const auto teclas = entero(valor_de(*pares, u"TP"), maximo_contador);
    const auto puntuacion = entero(valor_de(*pares, u"PUNTUACION"), maximo_puntuacion);
    const auto correctas = entero(valor_de(*pares, u"CORRECTAS"), maximo_contador);
    const auto erradas = entero(valor_de(*pares, u"ERRADAS"), maximo_contador);
    const auto tiempo = centesimas_de_minuto(valor_de(*pares, u"TR"));
    // The sum is reached only when all six values exist, so the dereferences are valid. Both
    // counts may be within the limit and still be refused together.
    if (!letras || !teclas || !puntuacion || !correctas || !erradas || !tiempo
        || *correctas + *erradas > maximo_contador)
        return fallar(motivo, QStringLiteral("a number is not a number or out of its range"));
    s.letras = *letras;
    s.teclas = *teclas;
    s.puntuacion = *puntuacion;
    s.correctas = *correctas;
    s.erradas = *erradas;
    s.tiempo = *tiempo;
    return s;
}
