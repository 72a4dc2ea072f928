/*
 * Builds the service's HTML pages as strings, in Spanish or English, from data the caller has
 * already loaded. A public function puts together the body of its page and hands it to `marco`,
 * which adds the head, the navigation and a link to the same page in the other language. For that
 * link `marco` takes the page's own query without `idioma`, because it adds that pair itself.
 * Links with variable queries go through `enlace`, which encodes for both URL and attribute, so
 * its result must not be escaped again. Nothing here keeps state between calls.
 */
#include "service/paginas.h"

#include "core/codigo_usuario.h"
#include "service/formato.h"
#include "service/grafico_precision.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

using Pares = QList<QPair<QString, QString>>;

// The value written for `idioma` in links and form actions. Whatever is not EN becomes "ES", the
// same fallback `marco` uses.
QString idioma_consulta(numwords::Idioma idioma)
{
    return idioma == numwords::Idioma::EN ? QStringLiteral("EN") : QStringLiteral("ES");
}

// A link to `ruta` (empty: this page) with the query `pares`, written for an
// attribute: every key and value percent-encoded whole ("+", "&" and "%"
// too, which the query's reader would take otherwise).
QString enlace(const QString &ruta, const Pares &pares)
{
    // The pairs keep their order and duplicates are not merged, so a caller must not pass a key
    // that is added again later.
    QUrlQuery consulta;
    for (const auto &[clave, valor] : pares)
        consulta.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(clave)),
                              QString::fromLatin1(QUrl::toPercentEncoding(valor)));
    // An empty `ruta` leaves only "?...", which a browser resolves against the page it is showing.
    // That is how the language link works without knowing its own address.
    QUrl url;
    url.setPath(ruta);
    url.setQuery(consulta);
    // HTML escaping comes last and turns the "&" between pairs into "&amp;". With COLEGIO "A&B"
    // and CURSO "5" the result is "?COLEGIO=A%26B&amp;CURSO=5": the inner "&" was already
    // percent-encoded, so only the separator is left to escape.
    return url.toString(QUrl::FullyEncoded).toHtmlEscaped();
}

// `consulta`: the page's own query, which its link to the other language keeps.
QString marco(numwords::Idioma idioma, const QString &titulo, const QString &cuerpo, const Pares &consulta = {})
{
    // The page's language decides both the `lang` attribute and the target of the last link, which
    // is the opposite language and is labelled in that language.
    const bool en = idioma == numwords::Idioma::EN;
    // `idioma` is appended here, so `consulta` must come without it or the link would carry the
    // key twice.
    const QString otra = enlace({}, consulta + Pares{{QStringLiteral("idioma"), en ? QStringLiteral("ES") : QStringLiteral("EN")}});
    // One `arg` call with all nine values fills the markers in a single pass, so a "%5" inside a
    // title is not taken for a marker. `cuerpo` is joined on afterwards for the same reason: it
    // holds text from uploads, and its percent signs must stay as they are. `titulo` is escaped
    // here, so callers pass it plain, while `cuerpo` must arrive as finished HTML.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
               "<title>%2 · Cifrabel</title><style>"
               "body{font-family:sans-serif;margin:0;color:#222;background:#f6f7f9}"
               "header{background:#233;color:#fff;padding:.6em 1em}header a{color:#fff;margin-right:1em}"
               "main{padding:1em;max-width:60em}table{border-collapse:collapse;background:#fff;margin:.5em 0 1.5em}"
               "th,td{border:1px solid #ccc;padding:.25em .6em;text-align:left}td.n{text-align:right}"
               "th{background:#e8ecf0}form.en-linea{display:inline}"
               "</style></head><body><header><nav aria-label=\"%3\"><a href=\"/?idioma=%4\">Cifrabel</a>"
               "<a href=\"/portal/tabla-de-posiciones/?idioma=%4\">%5</a><a href=\"/docente/?idioma=%4\">%6</a>"
               "<a href=\"%7\" lang=\"%8\">%9</a></nav></header><main><h1>%2</h1>\n")
               .arg(en ? "en" : "es", titulo.toHtmlEscaped(), texto(idioma, "Secciones", "Sections"),
                    en ? "EN" : "ES", texto(idioma, "Tabla de posiciones", "Table of positions"),
                    texto(idioma, "Docentes", "Teachers"), otra, en ? "es" : "en",
                    en ? QStringLiteral("Español") : QStringLiteral("English"))
           + cuerpo + QStringLiteral("</main></body></html>\n");
}

// `valor` goes in unescaped, so it has to be a formatted number or other text without markup. The
// class "n" aligns it right through the style in `marco`.
QString celda_numero(const QString &valor)
{
    return QStringLiteral("<td class=\"n\">") + valor + QStringLiteral("</td>");
}

// No answers at all gives a dash rather than 0 %, which would read as every answer being wrong.
// With 0 right and 4 wrong it does show zero.
QString precision_texto(qint64 correctas, qint64 erradas, numwords::Idioma idioma)
{
    const auto p = precision(correctas, erradas);
    return p ? porcentaje(*p, idioma) : QStringLiteral("—");
}

// Returns HTML that is already escaped, ready for a heading or a link's text; escaping it again
// would show the entities. The substitutes for an empty school or course are only for display:
// links must carry the raw, possibly empty, names.
QString grupo_titulo(const Grupo &g, numwords::Idioma idioma)
{
    const QString colegio = g.colegio.isEmpty() ? texto(idioma, "(sin colegio)", "(no school)") : g.colegio;
    const QString curso = g.curso.isEmpty() ? texto(idioma, "(sin curso)", "(no course)") : g.curso;
    return colegio.toHtmlEscaped() + QStringLiteral(" — ") + curso.toHtmlEscaped();
}

// Two languages meet here: `de_la_sesion` is the one practised and picks the word, `idioma` is the
// page's and picks how that word is written. An English session on a Spanish page reads "Inglés".
QString idioma_sesion(numwords::Idioma de_la_sesion, numwords::Idioma idioma)
{
    return de_la_sesion == numwords::Idioma::EN ? texto(idioma, "Inglés", "English")
                                                : texto(idioma, "Español", "Spanish");
}

// "Page 2 of 7" with links to the pages either side: `ruta` with the query
// `consulta` and the page's number.
QString navegacion(const QString &ruta, const Pares &consulta, qint64 pagina, qint64 paginas, numwords::Idioma idioma)
{
    // A single page needs no links, and neither does an empty list, for which rounding up gives 0
    // pages.
    if (paginas <= 1)
        return {};
    // `consulta` must not hold PAGINA, since the number is appended here. The other pairs are
    // kept, so moving between pages does not lose the course, the dates or the language.
    const auto a_pagina = [&](qint64 numero) {
        return enlace(ruta, consulta + Pares{{QStringLiteral("PAGINA"), QString::number(numero)}});
    };
    // Chaining `arg` is fine for these two values because they are plain numbers and cannot bring
    // in a new marker.
    QString r = QStringLiteral("<nav aria-label=\"%1\"><p>").arg(texto(idioma, "Páginas", "Pages"))
                + texto(idioma, "Página %1 de %2.", "Page %1 of %2.").arg(pagina).arg(paginas);
    // The first page gets no previous link and the last no next one, so a link never points
    // outside 1 to `paginas`. On page 2 of 7 they lead to 1 and 3.
    if (pagina > 1)
        r += QStringLiteral(" <a rel=\"prev\" href=\"%1\">%2</a>")
                 .arg(a_pagina(pagina - 1), texto(idioma, "Anterior", "Previous"));
    if (pagina < paginas)
        r += QStringLiteral(" <a rel=\"next\" href=\"%1\">%2</a>")
                 .arg(a_pagina(pagina + 1), texto(idioma, "Siguiente", "Next"));
    return r + QStringLiteral("</p></nav>");
}

} // namespace

// The text is fixed HTML, so nothing in it is escaped. The links inside each version carry that
// version's language, and a change to one must be made in the other by hand.
QString pagina_inicio(numwords::Idioma idioma)
{
    const QString cuerpo = texto(idioma,
        "<p>Este es el servicio de resultados de Cifrabel del colegio. Cada vez que un alumno termina "
        "de practicar, Cifrabel envía aquí sus aciertos, errores, puntuación y tiempo.</p>"
        "<p>En la <a href=\"/portal/tabla-de-posiciones/?idioma=ES\">tabla de posiciones</a> se ven las "
        "mejores y las últimas puntuaciones de cada curso. Cada alumno ve sus sesiones en la página que "
        "abre Cifrabel; los docentes entran en <a href=\"/docente/?idioma=ES\">su vista</a>.</p>",
        "<p>This is the school's Cifrabel results service. Each time a pupil finishes practising, "
        "Cifrabel sends their right and wrong answers, score and time here.</p>"
        "<p>The <a href=\"/portal/tabla-de-posiciones/?idioma=EN\">table of positions</a> shows each "
        "course's best and latest scores. Each pupil sees their sessions on the page Cifrabel opens; "
        "teachers sign in to <a href=\"/docente/?idioma=EN\">their view</a>.</p>");
    return marco(idioma, texto(idioma, "Resultados de Cifrabel", "Cifrabel results"), cuerpo);
}

// `sesiones` must be ordered oldest first: the chart takes it as it is, while the table walks it
// backwards and derives the row numbers from that order.
QString pagina_resultados(const QByteArray &sello, const QList<Sesion> &sesiones, qint64 total,
                          numwords::Idioma idioma)
{
    QString cuerpo;
    // Without sessions the chart and the table are both left out, and the page still has its frame
    // and language link.
    if (sesiones.isEmpty()) {
        cuerpo = QStringLiteral("<p>") + texto(idioma, "Todavía no hay sesiones de este usuario.",
                                               "There are no sessions of this user yet.")
                 + QStringLiteral("</p>");
    } else {
        cuerpo += QStringLiteral("<figure>") + grafico_precision(sesiones, idioma) + QStringLiteral("</figure>");
        // Shown only when older sessions were left out, so that the chart and table are not taken
        // for the pupil's whole history.
        if (total > sesiones.size())
            cuerpo += QStringLiteral("<p>") + texto(idioma, "Últimas %1 de %2 sesiones.", "Latest %1 of %2 sessions.")
                                                  .arg(sesiones.size()).arg(total)
                      + QStringLiteral("</p>");
        // The caption and the eight column headings use up %1 to %9. The order of these headings
        // must match the order in which the cells are added in the loop below.
        cuerpo += QStringLiteral("<table><caption>%1</caption><thead><tr><th scope=\"col\">%2</th><th scope=\"col\">%3</th>"
                                 "<th scope=\"col\">%4</th><th scope=\"col\">%5</th><th scope=\"col\">%6</th>"
                                 "<th scope=\"col\">%7</th><th scope=\"col\">%8</th><th scope=\"col\">%9</th>"
                                 "</tr></thead><tbody>")
                      .arg(texto(idioma, "Sesiones", "Sessions"), texto(idioma, "N.º", "No."),
                           texto(idioma, "Fecha", "Date"), texto(idioma, "Idioma", "Language"),
                           texto(idioma, "Correctas", "Right"), texto(idioma, "Erradas", "Wrong"),
                           texto(idioma, "Precisión", "Precision"), texto(idioma, "Puntuación", "Score"),
                           texto(idioma, "Tiempo promedio (min)", "Average time (min)"));
        const QChar sep = separador_decimal(idioma);
        // The reverse iterator's distance from the start is 0 for the newest row, so that row gets
        // `total` as its number. With 120 sessions of which 50 are given, the rows run from 120
        // down to 71. Numbering from `total` and not from the list's size keeps a session's number
        // the same when older ones are left out.
        for (auto s = sesiones.crbegin(); s != sesiones.crend(); ++s) {
            const Subida &u = s->subida;
            // Newest first, numbered in the order they arrived.
            cuerpo += QStringLiteral("<tr>") + celda_numero(QString::number(total - (s - sesiones.crbegin())))
                      + QStringLiteral("<td>") + fecha(s->recibida) + QStringLiteral("</td><td>")
                      + idioma_sesion(u.idioma, idioma) + QStringLiteral("</td>")
                      + celda_numero(QString::number(u.correctas)) + celda_numero(QString::number(u.erradas))
                      + celda_numero(precision_texto(u.correctas, u.erradas, idioma))
                      + celda_numero(centesimas(u.puntuacion, sep)) + celda_numero(centesimas(u.tiempo, sep))
                      + QStringLiteral("</tr>");
        }
        cuerpo += QStringLiteral("</tbody></table>");
    }
    // The seal goes back into the query so that the link to the other language opens the same
    // pupil's page.
    return marco(idioma, texto(idioma, "Tus resultados", "Your results"), cuerpo,
                 {{QStringLiteral("ALUMNO"), QString::fromLatin1(sello)}});
}

// Picks the rows first, then checks the page number against them, so the count of pages is that of
// the school when one is given. The caller has to handle nullopt; an empty table is not such a
// case, as its page 1 exists.
std::optional<QString> pagina_posiciones(const TablaPosiciones &tabla, int pagina, const QString &colegio,
                                         const QString &ruta, numwords::Idioma idioma)
{
    // The rows of one school, for a teacher who sees only theirs.
    std::vector<const TablaPosiciones::Fila *> de_colegio;
    // An empty `colegio` means no filter, and the rows are then read straight from `tabla` without
    // building a second list.
    if (!colegio.isEmpty()) {
        // Keeps pointers, not copies, so they are valid only while `tabla` is alive and unchanged.
        // The order of the table is kept, which the headings per course depend on.
        for (const TablaPosiciones::Fila &f : tabla.filas) {
            if (tabla.grupos[f.grupo].colegio == colegio)
                de_colegio.push_back(&f);
        }
    }
    const qint64 filas = colegio.isEmpty() ? qint64(tabla.filas.size()) : qint64(de_colegio.size());
    // Rounds up: 101 rows make (101 + 49) / 50 = 3 pages. The minimum of 1 lets an empty table
    // show its message instead of being refused as past the end.
    const qint64 paginas = std::max<qint64>(1, (filas + posiciones_por_pagina - 1) / posiciones_por_pagina);
    if (pagina < 1 || pagina > paginas)
        return std::nullopt;
    // Hides from the loop whether the rows are filtered. The index counts within the chosen rows
    // and must be from 0 to `filas` - 1.
    const auto fila = [&](qint64 i) -> const TablaPosiciones::Fila & {
        return colegio.isEmpty() ? tabla.filas[size_t(i)] : *de_colegio[size_t(i)];
    };

    QString cuerpo;
    // With no rows `primera` and `ultima` are both 0 below, so the loop adds nothing after this
    // message.
    if (filas == 0)
        cuerpo = QStringLiteral("<p>") + texto(idioma, "Todavía no hay resultados.", "There are no results yet.")
                 + QStringLiteral("</p>");
    const QChar sep = separador_decimal(idioma);
    // Widened before multiplying, so that a large page number is not worked out in `int`. Page 3
    // of 101 rows starts at index 100.
    const qint64 primera = qint64(pagina - 1) * posiciones_por_pagina;
    // The end is exclusive and cut to the number of rows: for that page 3 it is 101, not 150, so
    // one row is written.
    const qint64 ultima = std::min(filas, primera + posiciones_por_pagina);
    // A heading opens a table whenever the group differs from the row before, so the rows of a
    // group must be adjacent or its heading would appear again. The test for `primera` comes first
    // and keeps `fila(i - 1)` from being called with -1 on page 1.
    for (qint64 i = primera; i < ultima; ++i) {
        const TablaPosiciones::Fila &p = fila(i);
        // Each course under its heading, again at the top of a page it runs onto.
        if (i == primera || fila(i - 1).grupo != p.grupo) {
            // Closes the table of the previous course; on the first row of the page none is open
            // yet.
            if (i > primera)
                cuerpo += QStringLiteral("</tbody></table>");
            cuerpo += QStringLiteral("<h2>%1</h2><table><thead><tr><th scope=\"col\">%2</th><th scope=\"col\">%3</th>"
                                     "<th scope=\"col\">%4</th><th scope=\"col\">%5</th><th scope=\"col\">%6</th>"
                                     "</tr></thead><tbody>")
                          .arg(grupo_titulo(tabla.grupos[p.grupo], idioma), texto(idioma, "Posición", "Position"),
                               texto(idioma, "Seudónimo", "Pseudonym"),
                               texto(idioma, "Mejor puntuación", "Best score"),
                               texto(idioma, "Última puntuación", "Latest score"),
                               texto(idioma, "Sesiones", "Sessions"));
        }
        // `puesto` comes from the row and is not counted here, so positions carry on correctly
        // when a course runs onto another page.
        cuerpo += QStringLiteral("<tr>") + celda_numero(QString::number(p.puesto)) + QStringLiteral("<td>")
                  + p.seudonimo + QStringLiteral("</td>")
                  + celda_numero(centesimas(p.mejor, sep)) + celda_numero(centesimas(p.ultima, sep))
                  + celda_numero(QString::number(p.sesiones)) + QStringLiteral("</tr>");
    }
    // Closes the last table. The page check above ensures that, when there are rows, the loop ran
    // at least once and left one open.
    if (filas > 0)
        cuerpo += QStringLiteral("</tbody></table>");
    // These links need `idioma` in the query given to them, unlike the one `marco` makes, which
    // adds its own.
    cuerpo += navegacion(ruta, {{QStringLiteral("idioma"), idioma_consulta(idioma)}}, pagina, paginas, idioma);
    // The language link keeps the page number only past the first page, so page 1 has the plain
    // address.
    return marco(idioma, texto(idioma, "Tabla de posiciones", "Table of positions"), cuerpo,
                 pagina > 1 ? Pares{{QStringLiteral("PAGINA"), QString::number(pagina)}} : Pares{});
}

// `fallida` shows the page again after a failed attempt. The typed name is not put back into the
// form.
QString pagina_entrada(numwords::Idioma idioma, bool fallida)
{
    QString cuerpo;
    // One message covers both fields, so it does not tell which of them was wrong. The alert role
    // makes screen readers announce it.
    if (fallida)
        cuerpo += QStringLiteral("<p role=\"alert\"><strong>")
                  + texto(idioma, "Nombre o contraseña incorrectos.", "Wrong name or password.")
                  + QStringLiteral("</strong></p>");
    // The language travels in the action's query, as a POST form keeps that part of the address
    // and sends its fields in the body.
    cuerpo += QStringLiteral("<form method=\"post\" action=\"/docente/entrar?idioma=%1\">"
                             "<p><label for=\"nombre\">%2</label><br><input id=\"nombre\" name=\"nombre\" "
                             "autocomplete=\"username\" required></p>"
                             "<p><label for=\"contrasena\">%3</label><br><input id=\"contrasena\" name=\"contrasena\" "
                             "type=\"password\" autocomplete=\"current-password\" required></p>"
                             "<p><button type=\"submit\">%4</button></p></form>")
                  .arg(idioma == numwords::Idioma::EN ? "EN" : "ES", texto(idioma, "Nombre", "Name"),
                       texto(idioma, "Contraseña", "Password"), texto(idioma, "Entrar", "Sign in"));
    return marco(idioma, texto(idioma, "Entrada de docentes", "Teachers' sign-in"), cuerpo);
}

// Written in two stages: the list of courses, and then, if `elegido` is set, the summary of that
// course. `resumen` and `seudonimos` are read only in the second stage, so their contents do not
// matter when `elegido` is null.
QString pagina_docente(const Docente &docente, const QList<Grupo> &grupos, qint64 total_grupos, const Grupo *elegido,
                       const ResumenCurso &resumen, const Seudonimos &seudonimos, numwords::Idioma idioma)
{
    const QString idi = idioma_consulta(idioma);
    // Kept apart from the course's query because links made here need the language, while `marco`
    // adds its own.
    const Pares en_idioma{{QStringLiteral("idioma"), idi}};
    // Signing out is a POST form and not a link, so that a browser fetching links ahead cannot end
    // the session. It sits in a div because a form's start tag would close an open paragraph.
    QString cuerpo = QStringLiteral("<div>%1 <form class=\"en-linea\" method=\"post\" action=\"/docente/salir?idioma=%2\">"
                                    "<button type=\"submit\">%3</button></form></div>")
                         .arg(texto(idioma, "Docente: %1.", "Teacher: %1.").arg(docente.nombre.toHtmlEscaped()), idi,
                              texto(idioma, "Salir", "Sign out"));
    if (grupos.isEmpty())
        cuerpo += QStringLiteral("<p>") + texto(idioma, "Todavía no hay resultados.", "There are no results yet.")
                  + QStringLiteral("</p>");
    else {
        cuerpo += QStringLiteral("<h2>") + texto(idioma, "Cursos", "Courses") + QStringLiteral("</h2><ul>");
        // The link carries the raw names, encoded by `enlace`, and the visible text the escaped
        // ones with their substitutes. A group without a course therefore links with an empty
        // CURSO, not with "(no course)".
        for (const Grupo &g : grupos)
            cuerpo += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                          .arg(enlace(QStringLiteral("/docente/"), Pares{{QStringLiteral("COLEGIO"), g.colegio},
                                                                        {QStringLiteral("CURSO"), g.curso}}
                                                                      + en_idioma),
                               grupo_titulo(g, idioma));
        cuerpo += QStringLiteral("</ul>");
        // `total_grupos` counts beyond the list, so the teacher is told when it was cut.
        if (total_grupos > grupos.size())
            cuerpo += QStringLiteral("<p>")
                      + texto(idioma, "Se muestran los primeros %1 de %2 cursos.", "The first %1 of %2 courses are shown.")
                            .arg(grupos.size()).arg(total_grupos)
                      + QStringLiteral("</p>");
    }
    // Below this line `elegido` is dereferenced freely, so the return must stay ahead of it. The
    // language link has no query to keep here.
    if (!elegido)
        return marco(idioma, texto(idioma, "Vista del docente", "Teacher's view"), cuerpo);

    const PeriodoDocente &periodo = resumen.periodo;
    // ISO dates serve twice: date inputs accept only the form "2026-12-14" as their value, and
    // `periodo_docente` parses the same form when it comes back.
    const QString primer_dia = periodo.primer_dia.toString(Qt::ISODate);
    const QString ultimo_dia = periodo.ultimo_dia.toString(Qt::ISODate);
    // The query that identifies this view, shared by the export, the page links and the language
    // link. It holds neither `idioma` nor PAGINA, which are added where needed. The form for the
    // period repeats school, course and language as hidden fields instead, because submitting a
    // GET form replaces the query of its action.
    Pares consulta{{QStringLiteral("COLEGIO"), elegido->colegio}, {QStringLiteral("CURSO"), elegido->curso}};
    // The default week is left out of the links, so one opened next week shows that week and not
    // these days. Chosen dates are written in and stay fixed.
    if (!periodo.esta_semana)
        consulta += {{QStringLiteral("DESDE"), primer_dia}, {QStringLiteral("HASTA"), ultimo_dia}};
    // The export gets the same course and dates as the page, but no page number.
    cuerpo += QStringLiteral("<h2>%1</h2><p><a href=\"%2\">Exportar CSV</a></p>")
                  .arg(grupo_titulo(*elegido, idioma), enlace(QStringLiteral("/docente/exportar.csv"), consulta + en_idioma));
    // The period: this week unless the teacher picks the days.
    cuerpo += QStringLiteral("<form method=\"get\" action=\"/docente/\"><input type=\"hidden\" name=\"COLEGIO\" value=\"%1\">"
                             "<input type=\"hidden\" name=\"CURSO\" value=\"%2\"><input type=\"hidden\" name=\"idioma\" value=\"%3\">"
                             "<label for=\"desde\">%4</label> <input id=\"desde\" name=\"DESDE\" type=\"date\" value=\"%5\" required> "
                             "<label for=\"hasta\">%6</label> <input id=\"hasta\" name=\"HASTA\" type=\"date\" value=\"%7\" required> "
                             "<button type=\"submit\">%8</button> %9</form>")
                  .arg(elegido->colegio.toHtmlEscaped(), elegido->curso.toHtmlEscaped(), idi, texto(idioma, "Desde", "From"),
                       primer_dia, texto(idioma, "Hasta", "To"), ultimo_dia, texto(idioma, "Mostrar", "Show"),
                       texto(idioma, "(hasta %1 semanas)", "(up to %1 weeks)").arg(dias_maximos / 7));

    // The dates are filled in only for a chosen period; the `arg` belongs to that branch alone, as
    // the wording for the week has no markers.
    cuerpo += QStringLiteral("<h3>")
              + (periodo.esta_semana ? texto(idioma, "Quién practicó esta semana", "Who practised this week")
                                     : texto(idioma, "Quién practicó del %1 al %2", "Who practised from %1 to %2")
                                           .arg(primer_dia, ultimo_dia))
              + QStringLiteral("</h3>");
    if (resumen.semana.isEmpty())
        cuerpo += QStringLiteral("<p>") + texto(idioma, "Nadie.", "Nobody.") + QStringLiteral("</p>");
    else {
        cuerpo += QStringLiteral("<table><thead><tr><th scope=\"col\">%1</th><th scope=\"col\">%2</th><th scope=\"col\">%3</th>"
                                 "<th scope=\"col\">%4</th><th scope=\"col\">%5</th><th scope=\"col\">%6</th></tr></thead><tbody>")
                      .arg(texto(idioma, "Alumno", "Pupil"), texto(idioma, "Código de usuario", "User code"),
                           texto(idioma, "Seudónimo", "Pseudonym"), texto(idioma, "Sesiones", "Sessions"),
                           texto(idioma, "Precisión", "Precision"), texto(idioma, "Última vez", "Last time"));
        // The three texts go in with one `arg` call, so a percent sign followed by a digit in an
        // address is left alone. The code is worked out from the address on the spot.
        for (const AlumnoSemana &a : resumen.semana)
            cuerpo += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td>")
                          .arg(a.usuario.toHtmlEscaped(), codigo_usuario(a.usuario).toHtmlEscaped(), seudonimos.de(a.usuario))
                      + celda_numero(QString::number(a.sesiones))
                      + celda_numero(precision_texto(a.correctas, a.erradas, idioma))
                      + QStringLiteral("<td>") + fecha(a.ultima_vez) + QStringLiteral("</td></tr>");
        cuerpo += QStringLiteral("</tbody></table>");
        // Rounds up like the table of positions: 51 pupils give 2 pages, and up to 50 show no
        // links.
        cuerpo += navegacion(QStringLiteral("/docente/"), consulta + en_idioma, resumen.pagina,
                             (resumen.alumnos + alumnos_por_pagina - 1) / alumnos_por_pagina, idioma);
    }
    // The line is left out altogether when everybody practised, instead of showing an empty list.
    if (!resumen.sin_practicar.isEmpty()) {
        QStringList nombres;
        for (const QString &u : resumen.sin_practicar)
            nombres << u.toHtmlEscaped();
        // The list may be cut, so the rest is given as a number: with 130 pupils and 100 names it
        // ends in ", and 30 more".
        QString mas;
        if (resumen.sin_practicar_total > resumen.sin_practicar.size())
            mas = texto(idioma, ", y %1 más", ", and %1 more").arg(resumen.sin_practicar_total - resumen.sin_practicar.size());
        // The names are joined on after `arg` has filled in the dates, so nothing in them can be
        // taken for a marker.
        cuerpo += QStringLiteral("<p>")
                  + (periodo.esta_semana ? texto(idioma, "No practicaron esta semana: ", "Did not practise this week: ")
                                         : texto(idioma, "No practicaron del %1 al %2: ", "Did not practise from %1 to %2: ")
                                               .arg(primer_dia, ultimo_dia))
                  + nombres.join(QStringLiteral(", ")) + mas + QStringLiteral(".</p>");
    }

    cuerpo += QStringLiteral("<h3>") + texto(idioma, "Precisión por idioma", "Precision per language")
              + QStringLiteral("</h3><p>")
              + texto(idioma, "Cifrabel no envía el orden de magnitud de cada sesión; la precisión se separa por el idioma practicado.",
                      "Cifrabel does not send each session's order of magnitude; precision is split by the language practised.")
              + QStringLiteral("</p><table><thead><tr><th scope=\"col\">%1</th><th scope=\"col\">%2</th><th scope=\"col\">%3</th>"
                               "<th scope=\"col\">%4</th></tr></thead><tbody>")
                    .arg(texto(idioma, "Idioma", "Language"), texto(idioma, "Correctas", "Right"),
                         texto(idioma, "Erradas", "Wrong"), texto(idioma, "Precisión", "Precision"));
    // The rows follow the order of the summary, and a language without answers shows a dash as its
    // precision.
    for (const PrecisionIdioma &p : resumen.por_idioma)
        cuerpo += QStringLiteral("<tr><td>") + idioma_sesion(p.idioma, idioma) + QStringLiteral("</td>")
                  + celda_numero(QString::number(p.correctas)) + celda_numero(QString::number(p.erradas))
                  + celda_numero(precision_texto(p.correctas, p.erradas, idioma)) + QStringLiteral("</tr>");
    cuerpo += QStringLiteral("</tbody></table>");

    cuerpo += QStringLiteral("<h3>") + texto(idioma, "Alumnos cuya precisión bajó", "Pupils whose precision fell")
              + QStringLiteral("</h3>");
    if (resumen.en_baja.isEmpty())
        cuerpo += QStringLiteral("<p>") + texto(idioma, "Ninguno.", "None.") + QStringLiteral("</p>");
    else {
        // A single `arg` fills both places of %1 in the sentence. The second `arg` acts only on
        // the table's literal, as a member call binds tighter than "+".
        cuerpo += QStringLiteral("<p>") + texto(idioma, "Sus últimas %1 sesiones frente a las %1 anteriores.",
                                                "Their latest %1 sessions against the %1 before.").arg(sesiones_comparadas)
                  + QStringLiteral("</p><table><thead><tr><th scope=\"col\">%1</th><th scope=\"col\">%2</th><th scope=\"col\">%3</th>"
                                   "</tr></thead><tbody>")
                        .arg(texto(idioma, "Alumno", "Pupil"), texto(idioma, "Antes", "Before"), texto(idioma, "Ahora", "Now"));
        // The order, biggest drop first, comes from `resumir_curso`. Both percentages exist for
        // each entry, since `en_baja` makes none without them, so no dash is needed.
        for (const AlumnoEnBaja &a : resumen.en_baja)
            cuerpo += QStringLiteral("<tr><td>") + a.usuario.toHtmlEscaped() + QStringLiteral("</td>")
                      + celda_numero(porcentaje(a.antes, idioma)) + celda_numero(porcentaje(a.ahora, idioma))
                      + QStringLiteral("</tr>");
        cuerpo += QStringLiteral("</tbody></table>");
    }
    // The language link keeps the course, any chosen dates and the page, so switching language
    // stays on the same rows.
    return marco(idioma, texto(idioma, "Vista del docente", "Teacher's view"), cuerpo,
                 resumen.pagina > 1 ? consulta + Pares{{QStringLiteral("PAGINA"), QString::number(resumen.pagina)}} : consulta);
}

// The number serves as title and heading, and the text explains it. The language link carries no
// query of the failed request.
QString pagina_error(int estado, numwords::Idioma idioma)
{
    QString que;
    switch (estado) {
    case 400: que = texto(idioma, "La petición no es válida.", "The request is not valid."); break;
    case 403: que = texto(idioma, "No está permitido.", "Not allowed."); break;
    case 404: que = texto(idioma, "No existe esta página.", "There is no such page."); break;
    case 405: que = texto(idioma, "Método no permitido.", "Method not allowed."); break;
    case 413: que = texto(idioma, "La petición es demasiado grande.", "The request is too large."); break;
    case 429: que = texto(idioma, "Demasiados intentos. Vuelva a intentarlo más tarde.", "Too many attempts. Try again later."); break;
    case 431: que = texto(idioma, "Demasiadas cabeceras.", "Too many headers."); break;
    // Takes in 500 and whatever code has no case of its own, so `que` is never left empty.
    default: que = texto(idioma, "Error interno del servicio.", "Internal error of the service.");
    }
    return marco(idioma, QStringLiteral("%1").arg(estado), QStringLiteral("<p>") + que + QStringLiteral("</p>"));
}
