/*
 * Cleans typed figures and compares them with the expected ones as texts. Both judgements pass the
 * typed text through sin_cero_ante_signo first, then fold case and trim both sides.
 */
#include "quiz/comprobacion.h"

QString limpiar_respuesta(QString texto)
{
    texto.remove(u' ');
    texto.remove(u'\n');
    texto.remove(u'\r');
    return texto;
}

QString recortar(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    // Codes up to 32 take in the space, the tab and the line ends; a text made only of them ends
    // up empty.
    while (inicio < fin && texto.at(inicio).unicode() <= 32)
        ++inicio;
    while (fin > inicio && texto.at(fin - 1).unicode() <= 32)
        --fin;
    return texto.mid(inicio, fin - inicio);
}

QString mayusculas_ascii(QString texto)
{
    for (QChar &c : texto) {
        if (c >= u'a' && c <= u'z')
            c = QChar(char16_t(c.unicode() - u'a' + u'A'));
    }
    return texto;
}

QString minusculas_ascii(QString texto)
{
    for (QChar &c : texto) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(char16_t(c.unicode() - u'A' + u'a'));
    }
    return texto;
}

// The decimal sign is part of the figures, not a text.
QString esperada_en_idioma(QString esperada, numwords::Idioma idioma)
{
    if (idioma == numwords::Idioma::EN)
        esperada.replace(u',', u'.');
    return esperada;
}

QString sin_cero_ante_signo(const QString &escrita, const QString &esperada)
{
    const QString e = recortar(esperada);
    const QString t = recortar(escrita);
    const bool bajo_uno = e.startsWith(u',') || e.startsWith(u'.');
    // The sign has to be the same one: for ",639", "0,639" becomes ",639", while "0.639" and
    // "00,639" stay as typed. `bajo_uno` guarantees that e.at(0) exists.
    if (bajo_uno && t.size() > 1 && t.at(0) == u'0' && t.at(1) == e.at(0))
        return t.mid(1);
    return escrita;
}

bool respuesta_correcta(const QString &escrita, const QString &esperada)
{
    return mayusculas_ascii(recortar(sin_cero_ante_signo(escrita, esperada)))
           == recortar(mayusculas_ascii(esperada));
}

bool respuesta_coincide(const QString &escrita, const QString &esperada)
{
    return recortar(minusculas_ascii(sin_cero_ante_signo(escrita, esperada)))
           == recortar(minusculas_ascii(esperada));
}
