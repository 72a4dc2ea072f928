#pragma once

#include "report/datos_reporte.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

// The web result upload: the query the results service reads, the request that
// carries it, and the whole upload that writes it and then mails the report.

// Set while an upload runs; an upload started meanwhile does nothing.
extern bool reportando;

// Every byte of the UTF-8 text except A-Z a-z 0-9 - . _ ~ as "%XX".
QString codificar_porcentaje(const QString &texto);

// The area key of the results service for the language, already encoded.
QString area_de_idioma(numwords::Idioma idioma);

// The score caption (user's decimal separator) as hundredths, truncated toward
// zero: "12,345" gives "1234". Throws std::invalid_argument for a non-number.
QString valor_puntuacion(const QString &puntuacion);

// The time caption with a decimal point and no surrounding blanks: "    1,25"
// gives "1.25".
QString valor_tiempo(const QString &tiempo);

// Path and query of the request to the results service, every value but the
// area percent-encoded. Throws std::invalid_argument for a non-numeric score.
QString consulta_resultados(const DatosReporte &datos);

// The bytes of the GET request for the path and query; `host` goes into the
// HOST line as it stands.
QByteArray peticion_resultados(const QString &consulta, const QString &host);

// One request to the results service, as data: it can be stored and sent
// again.
struct SolicitudSubida {
    QString servidor; // "host" or "host:port", as the setting servidor_resultados
    QString consulta; // path and query, as consulta_resultados gives them

    // The bytes written to the service.
    QByteArray peticion() const { return peticion_resultados(consulta, servidor); }
    QJsonObject a_json() const;
    static SolicitudSubida de_json(const QJsonObject &objeto);

    friend bool operator==(const SolicitudSubida &, const SolicitudSubida &) = default;
};

// The request of the results in `datos` to `servidor`. Throws
// std::invalid_argument for a non-numeric score.
SolicitudSubida solicitud_subida(const DatosReporte &datos, const QString &servidor);

class QWidget;

// What the upload needs from the window that runs it.
struct PasosSubida {
    // The window the busy indicator stands over.
    QWidget *padre = nullptr;
    // Takes a request that was not written (the host could not be reached,
    // or the indicator's Cancel button) with the reason, before the mail.
    std::function<void(const SolicitudSubida &solicitud, const QString &motivo)> no_entregada;
    // Disables (false) and enables again (true) the window's upload button.
    std::function<void(bool)> habilitar_boton;
    // Sends the e-mail report; its errors leave the upload to the caller.
    std::function<void()> enviar_correo;
};

// The upload: writes the results to the service named by the
// servidor_resultados setting on a worker thread under the busy indicator,
// then sends the e-mail report (a cancelled request does not cancel the
// mail). Does nothing while another upload runs. A request that could not be
// written goes to `no_entregada`; a non-numeric score (nothing is sent) and
// a failure of the e-mail report leave as exceptions, with the button
// enabled and the flag cleared.
void reportar(const DatosReporte &datos, const PasosSubida &pasos);
