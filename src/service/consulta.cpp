/*
 * Splits a query string at "&" and at the first "=" of each piece, then decodes keys and values
 * separately, so an escaped "&" or "=" stays part of the text. One undecodable half discards the
 * whole result. `valor_de` searches the resulting list in order.
 */
#include "service/consulta.h"

#include <QStringDecoder>

namespace {

int valor_hexadecimal(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<QString> decodificar(QByteArrayView pieza)
{
    QByteArray bytes;
    bytes.reserve(pieza.size());
    for (qsizetype i = 0; i < pieza.size(); ++i) {
        const char c = pieza[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the piece: "%4" ends it too early and is refused.
            if (i + 2 >= pieza.size())
                return std::nullopt;
            const int alto = valor_hexadecimal(pieza[i + 1]);
            const int bajo = valor_hexadecimal(pieza[i + 2]);
            if (alto < 0 || bajo < 0)
                return std::nullopt;
            // "%C3%B1" gives the bytes C3 and B1; they become one character only in the UTF-8 step
            // below.
            bytes += char(alto * 16 + bajo);
            i += 2;
        } else {
            bytes += c;
        }
    }
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return texto;
}

} // namespace

std::optional<ParesConsulta> leer_consulta(QByteArrayView texto)
{
    ParesConsulta pares;
    qsizetype inicio = 0;
    while (inicio <= texto.size()) {
        qsizetype fin = texto.indexOf('&', inicio);
        if (fin < 0)
            fin = texto.size();
        const QByteArrayView pieza = texto.sliced(inicio, fin - inicio);
        if (!pieza.isEmpty()) {
            const qsizetype igual = pieza.indexOf('=');
            const auto clave = decodificar(igual < 0 ? pieza : pieza.first(igual));
            const auto valor = decodificar(igual < 0 ? QByteArrayView() : pieza.sliced(igual + 1));
            if (!clave || !valor)
                return std::nullopt;
            // "a" and "a=" both store an empty, non-null value, so a null from `valor_de` means
            // the key is absent.
            pares.append({*clave, valor->isNull() ? QStringLiteral("") : *valor});
        }
        inicio = fin + 1;
    }
    return pares;
}

QString valor_de(const ParesConsulta &pares, QStringView clave)
{
    for (const auto &[k, v] : pares) {
        if (k == clave)
            return v;
    }
    return {};
}
