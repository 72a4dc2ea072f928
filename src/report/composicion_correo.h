#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// How the mail sender turns texts into the body lines, fills the body
// template and reads address lists. Plain functions, no network, no window.

// A text as body lines: a line ends at CR LF, at a lone CR or at a lone LF (so
// LF CR is two line ends); a text that ends with a line end has no empty line
// after it.
QStringList lineas_de_texto(const QString &texto);

// Body lines as a text: every line followed by CR LF, the last one too.
QString texto_de_lineas(const QStringList &lineas);

// Replaces every occurrence (case-sensitive) in the text of the lines and
// turns the result back into lines.
void reemplazar_en_lineas(QStringList &lineas, const QString &buscado, const QString &nuevo);

// The date and time that fill "@FECHA": the locale's short date, a space and
// its long time; only the date when the time is exactly midnight.
QString texto_fecha(const QDateTime &momento, const QLocale &local = QLocale());

// What fills the placeholders of the body template.
struct RellenoPlantilla {
    QString texto_cuerpo; // "Bloque_falla"
    QString aplicacion;   // "@GUIA"
    QString estacion;     // "@ORIGEN"
    QString usuario;      // "@DESTINO"
    QDateTime fecha;      // "@FECHA"
};

// The HTML body sent: the template filled in this order: "@GUIA",
// "Bloque_falla", every LF by "<br>", "@ORIGEN", "@DESTINO", "@FECHA". Since
// the body text is in place before the later steps, its own line breaks show
// as "<br>" and its own "@ORIGEN", "@DESTINO" and "@FECHA" are filled too.
QString componer_cuerpo(const QString &plantilla, const RellenoPlantilla &relleno);

// One entry of an address list: "addr" or "Name <addr>".
struct Direccion {
    QString nombre;
    QString correo;
    friend bool operator==(const Direccion &, const Direccion &) = default;
};

// An address list text: entries separated by ";" or ",", blank ones skipped.
// Throws std::invalid_argument for an entry that is not a plain address
// (blanks, control characters or angle brackets inside it), so a typed text
// can never add a header line or an SMTP command.
QList<Direccion> leer_direcciones(const QString &lista);
