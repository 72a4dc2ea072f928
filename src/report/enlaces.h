#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The publisher's pages opened in the desktop's web browser.

// The pupil's results page on the site; the pupil percent-encoded.
QUrl direccion_resultados(const QString &sitio_web, const QString &usuario);

// The caption of the link to the results pages: the results server, then
// "/prac (Click!)".
QString rotulo_resultados(const QString &servidor_resultados);

// The home page of the site.
QUrl direccion_inicio(const QString &sitio_web);

using AbridorUrl = std::function<void(const QUrl &direccion)>;

// Opens the address in the browser; whether it opened is not checked.
void abrir_url(const QUrl &direccion);

// Replaces the browser (tests); an empty function restores the real one.
void fijar_abridor_url(AbridorUrl abridor);
