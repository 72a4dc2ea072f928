/*
 * Starts a service of its own for each test or data row, fills its store, sends it requests with
 * pedir() and compares the status, headers and text that come back. Sessions are dated around
 * m_lunes, which initTestCase() works out once, so the expected results do not depend on the
 * weekday of the run. subir() sets the service's clock and uploads one session, llenar() builds
 * the common set of pupils with it, and entrar() supplies the cookie the teacher's pages need.
 * Longer lists of pupils go straight into the store from alumnos(). Pseudonyms depend on a secret
 * in the store, so the expected ones are worked out once the service is running.
 */
#include "core/codigo_usuario.h"
#include "service/credenciales.h"
#include "service/seudonimos.h"
#include "servicio_prueba.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

// Every page of the service fetched over real HTTP from a store filled by
// real uploads: what each shows, in which language, and that nothing a
// pupil typed reaches a page as markup.
class TstPaginas : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests. A slot ending in _data is not a test: it
    // fills the table of rows, and the slot of the same name without the ending runs once per row.
    void initTestCase();
    void paginas_data();
    void paginas();
    void idioma_data();
    void idioma();
    void entrada_de_docente_data();
    void entrada_de_docente();
    void cookie_de_entrada_data();
    void cookie_de_entrada();
    void vista_del_docente();
    void exportar_csv();
    void registro_sin_consultas();
    void tabla_paginada_data();
    void tabla_paginada();
    void tabla_en_cache();
    void tabla_privada();
    void periodo_del_docente();
    void enlaces_con_nombres_data();
    void enlaces_con_nombres();

private:
    // These helpers stay out of the private slots section, because Qt Test would try to run slots
    // as tests. Uploads one session as a pupil's program would, with the service's clock at
    // `cuando`, in milliseconds since the epoch.
    void subir(ServicioPrueba &s, const QByteArray &consulta, qint64 cuando);
    // Signs "marta" in and returns the Cookie header line that carries the log-in.
    QByteArray entrar(ServicioPrueba &s, const QString &colegio = {});
    // Fills the store with Ana, Luis, Eva and one pupil of another school, and leaves the clock at
    // Monday noon. The figures expected by several tests are sums over these sessions, so a change
    // here changes those too.
    void llenar(ServicioPrueba &s);

    // Set by initTestCase() before any test reads it, and not changed afterwards.
    qint64 m_lunes = 0;  // Monday 10:00 of the current week, local time
};

namespace {

// Gives text as it stands in a page's HTML. The ampersand has to go first: replaced last, it would
// turn the "&lt;" made from "<" into "&amp;lt;". The copy is needed because replace() changes the
// string it is called on.
QString escapado(const QString &texto)
{
    return QString(texto).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;")
;
}

// The codes of the three pupils, by which a public page must not name them. Eva's is escaped
// because her address is markup: a page that leaked her code would show it in the escaped form,
// and a search for the raw one would miss it.
const QString codigo_ana = codigo_usuario("ana.perez@colegio.edu");
const QString codigo_luis = codigo_usuario("luis.gomez@colegio.edu");
const QString codigo_eva = escapado(codigo_usuario("<script>alert(1)</script>@x.org"));

// The pseudonym the service gives an address (its secret is in its store).
QString seudonimo(ServicioPrueba &s, const QString &usuario)
{
    // Read through the store of the running service, so the result holds for that service alone
    // and cannot be written into a data row beforehand.
    return Seudonimos::del_almacen(s.almacen()).de(usuario);
}

} // namespace

void TstPaginas::initTestCase()
{
    const QDate hoy = QDate::currentDate();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so on a Thursday this adds 1 - 4 = -3
    // days. Ten in the morning also leaves room for daylight saving: stepping back whole days of
    // 24 hours may land on 9:00 or 11:00, but still on the intended date.
    m_lunes = QDateTime(hoy.addDays(1 - hoy.dayOfWeek()), QTime(10, 0)).toMSecsSinceEpoch();
}

void TstPaginas::subir(ServicioPrueba &s, const QByteArray &consulta, qint64 cuando)
{
    // The clock is set before the request because a session gets its time from the service, not
    // from the query. It stays there after the upload, so a caller that needs another "now" sets
    // it again.
    s.fijar_ahora(cuando);
    // A failed QCOMPARE marks the test as failed but returns from this helper only; the calling
    // test goes on with whatever is in the store.
    QCOMPARE(pedir(s.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta).estado, 200);
}

void TstPaginas::llenar(ServicioPrueba &s)
{
    const qint64 dia = 24 * 3600 * 1000;
    const QByteArray ana = "ana.perez%40colegio.edu";
    const QByteArray luis = "luis.gomez%40colegio.edu";
    const QByteArray eva = "%3Cscript%3Ealert(1)%3C%2Fscript%3E%40x.org";
    // Decodes to "Pe&ntilde;a <b>Blanca</b>": the name is uploaded with an HTML entity in it and
    // the pages are expected to show "Peña". The b tags, in contrast, have to come out escaped.
    const QByteArray pena = "Pe%26ntilde%3Ba%20%3Cb%3EBlanca%3C%2Fb%3E";
    // Ana falls from 9 of 10 to 5 of 10 over the week before and this one.
    for (int i = 0; i < 3; ++i)
        subir(s, consulta_subida(ana, pena, "5B", "9", "1", "900"), m_lunes - (10 - i) * dia);
    // This week's three sessions, at 10:00, 11:00 and 12:00 on Monday, each 5 right and 5 wrong,
    // so 15 of 30. The earlier three fall 10, 9 and 8 days before that Monday, each 9 of 10, so 27
    // of 30. The last number is the score in hundredths: "900" is shown as 9,00.
    for (int i = 0; i < 3; ++i)
        subir(s, consulta_subida(ana, pena, "5B", "5", "5", "500"), m_lunes + i * 3600 * 1000);
    // Luis practised only last week, steady.
    subir(s, consulta_subida(luis, pena, "5B", "8", "2", "800"), m_lunes - 3 * dia);
    // Eva, in English, with markup in her address and a quote in her course.
    subir(s, consulta_subida(eva, pena, "5B", "7", "3", "700", "Text%20to%20figures"), m_lunes + 3600 * 1000);
    // A second school, with an apostrophe in the course's name. The tests of a teacher limited to
    // one school depend on it being there beside the first.
    subir(s, consulta_subida("otro", "Andes", "6%27A", "1", "1", "100"), m_lunes);
    // The uploads above do not come in order of time and the last one put the clock back to 10:00.
    // Noon is the time of the latest session, so none lies in the future when the pages are asked
    // for.
    s.fijar_ahora(m_lunes + 2 * 3600 * 1000);
}

QByteArray TstPaginas::entrar(ServicioPrueba &s, const QString &colegio)
{
    // Written straight to the store while the service runs. An empty school means a teacher of
    // every school. Calling this twice in a test saves the same "marta" with another school, so
    // use the first cookie before signing in again.
    s.almacen().guardar_docente({"marta", colegio}, hash_contrasena("clave-de-prueba"));
    // The Origin header is needed: without it the service answers 403 and sends no cookie.
    const RespuestaPrueba r = pedir(s.puerto(), "POST", "/docente/entrar",
                                    {"Origin: http://127.0.0.1:" + QByteArray::number(s.puerto())},
                                    "nombre=marta&contrasena=clave-de-prueba");
    // Keeps "name=value" and drops the attributes from the first semicolon on, such as HttpOnly,
    // which a browser does not send back.
    const QByteArray cookie = r.cabeceras.value("set-cookie");
    return "Cookie: " + cookie.left(cookie.indexOf(';'));
}

void TstPaginas::paginas_data()
{
    // The braces in the lists below, as in "{ana}", stand for pseudonyms. Rows are built before
    // their service exists, so paginas() puts the real ones in.
    QTest::addColumn<QByteArray>("ruta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QStringList>("contiene");
    QTest::addColumn<QStringList>("no_contiene");

    // No public page names a pupil by anything that leads back to the address.
    const QStringList nunca = {"<script>", "<b>Blanca", "ana.perez", "luis.gomez", codigo_ana, codigo_luis, codigo_eva};
    QTest::addRow("home page links the table")
        << QByteArray("/") << 200
        << QStringList{"<html lang=\"es\">", "servicio de resultados", "href=\"/portal/tabla-de-posiciones/?idioma=ES\""}
        << nunca;
    // The 6 counts Ana's sessions of both periods: three at 90,0 % and three at 50,0 %. The three
    // pseudonyms are on the list of what must not appear, beside the addresses and codes.
    QTest::addRow("pupil's page: sessions newest first, the chart, the pseudonym and not the address")
        << QByteArray("/prac/resultado.php?USUARIO=ana.perez%40colegio.edu") << 200
        << QStringList{"Tus resultados", "<svg", "<polyline", "<circle",
                       "<td class=\"n\">6</td>", "<td class=\"n\">50,0 %</td>", "<td class=\"n\">5,00</td>",
                       "<td class=\"n\">90,0 %</td>", "<td class=\"n\">0,50</td>", "?ALUMNO="}
        << nunca + QStringList{"{ana}", "{luis}", "{eva}"};
    // "Inglés" proves that Eva's session was found under her address. Without it, a page saying
    // that there are no sessions would pass the checks for missing markup.
    QTest::addRow("pupil's page of markup shows no markup")
        << QByteArray("/prac/resultado.php?USUARIO=%3Cscript%3Ealert(1)%3C%2Fscript%3E%40x.org") << 200
        << QStringList{"Tus resultados", "<td>Inglés</td>"} << nunca + QStringList{"{eva}", "alert(1)", "x.org"};
    QTest::addRow("pupil without sessions")
        << QByteArray("/prac/resultado.php?USUARIO=nadie") << 200
        << QStringList{"Todavía no hay sesiones"} << QStringList{"<svg"};
    QTest::addRow("pupil's page without a pupil") << QByteArray("/prac/resultado.php") << 400 << QStringList{} << nunca;
    // Ana's row reads best 9,00, latest 5,00, six sessions: she keeps first place by her best
    // although her latest is below Luis's 8,00 and Eva's 7,00. "Página 1" must be absent because
    // these few rows fit on one page.
    QTest::addRow("table of positions: by school and course, best then latest, codes only")
        << QByteArray("/portal/tabla-de-posiciones/") << 200
        << QStringList{"<h2>Peña &lt;b&gt;Blanca&lt;/b&gt; — 5B</h2>", "<h2>Andes — 6'A</h2>",
                       "<th scope=\"col\">Seudónimo</th>",
                       "<td class=\"n\">1</td><td>{ana}</td><td class=\"n\">9,00</td><td class=\"n\">5,00</td><td class=\"n\">6</td>",
                       "<td class=\"n\">2</td><td>{luis}</td><td class=\"n\">8,00</td>",
                       "<td class=\"n\">3</td><td>{eva}</td><td class=\"n\">7,00</td>"}
        << nunca + QStringList{"alert(1)", "Página 1"};
    QTest::addRow("the table without its slash goes to it")
        << QByteArray("/portal/tabla-de-posiciones") << 303 << QStringList{} << nunca;
    // Without a cookie the view itself answers 200 with the form, whereas the export in the next
    // row redirects with 303. Neither may name a school or pupil it was asked about.
    QTest::addRow("teacher's view asks for a sign-in")
        << QByteArray("/docente/") << 200
        << QStringList{"<form method=\"post\" action=\"/docente/entrar?idioma=ES\"", "type=\"password\""}
        << QStringList{"ana.perez", "Peña"};
    QTest::addRow("the export asks for a sign-in too")
        << QByteArray("/docente/exportar.csv?COLEGIO=Andes&CURSO=6%27A") << 303 << QStringList{} << QStringList{"Andes"};
    QTest::addRow("health") << QByteArray("/salud") << 204 << QStringList{} << QStringList{};
    QTest::addRow("unknown page") << QByteArray("/admin.php") << 404 << QStringList{"No existe esta página"} << nunca;
}

void TstPaginas::paginas()
{
    QFETCH(QByteArray, ruta);
    QFETCH(int, estado);
    QFETCH(QStringList, contiene);
    QFETCH(QStringList, no_contiene);

    ServicioPrueba s;
    QVERIFY(s.iniciado());
    llenar(s);
    // A redirect is not followed, so rows expecting 303 see the redirect itself.
    const RespuestaPrueba r = pedir(s.puerto(), "GET", ruta);
    QCOMPARE(r.estado, estado);
    // Takes the list by value because replaceInStrings() changes it in place. Text without braces
    // passes through as it is, so one function serves both lists.
    const auto con_seudonimos = [&](QStringList textos) {
        return textos.replaceInStrings("{ana}", seudonimo(s, "ana.perez@colegio.edu"))
            .replaceInStrings("{luis}", seudonimo(s, "luis.gomez@colegio.edu"))
            .replaceInStrings("{eva}", seudonimo(s, "<script>alert(1)</script>@x.org"));
    };
    for (const QString &texto : con_seudonimos(contiene))
        QVERIFY2(r.texto().contains(texto), qPrintable(texto));
    for (const QString &texto : con_seudonimos(no_contiene))
        QVERIFY2(!r.texto().contains(texto), qPrintable(texto));
    // Answers that are not HTML, such as the empty 204 of the health check, are left out of this
    // rule.
    if (r.cabeceras.value("content-type").startsWith("text/html"))
        QVERIFY(r.cabeceras.value("content-security-policy").contains("default-src 'none'"));
}

void TstPaginas::idioma_data()
{
    QTest::addColumn<QByteArray>("consulta");
    QTest::addColumn<QByteArray>("accept_language");
    QTest::addColumn<QString>("titulo");

    QTest::addRow("Spanish by default") << QByteArray() << QByteArray() << "Tabla de posiciones";
    QTest::addRow("English asked in the address") << QByteArray("?idioma=EN") << QByteArray() << "Table of positions";
    QTest::addRow("the address wins over the browser")
        << QByteArray("?idioma=ES") << QByteArray("en-GB,en;q=0.9") << "Tabla de posiciones";
    QTest::addRow("a browser preferring English")
        << QByteArray() << QByteArray("en-US,en;q=0.9,es;q=0.8") << "Table of positions";
    // French, the browser's first choice, is not offered, so the next by weight counts: Spanish at
    // 0.9 comes before English at 0.5.
    QTest::addRow("a browser preferring Spanish over English")
        << QByteArray() << QByteArray("fr,es;q=0.9,en;q=0.5") << "Tabla de posiciones";
    QTest::addRow("a browser with neither") << QByteArray() << QByteArray("de-DE") << "Tabla de posiciones";
}

void TstPaginas::idioma()
{
    QFETCH(QByteArray, consulta);
    QFETCH(QByteArray, accept_language);
    QFETCH(QString, titulo);

    ServicioPrueba s;
    QVERIFY(s.iniciado());
    llenar(s);
    QList<QByteArray> extra;
    // An empty cell means that the header is not sent at all, which is not the same request as one
    // with an empty header.
    if (!accept_language.isEmpty())
        extra << "Accept-Language: " + accept_language;
    const RespuestaPrueba r = pedir(s.puerto(), "GET", "/portal/tabla-de-posiciones/" + consulta, extra);
    // Both titles begin with "T", so in the next check it is the word "positions" that picks the
    // decimal point. The score looked for is Ana's best, 900 hundredths.
    QVERIFY(r.texto().contains("<h1>" + titulo + "</h1>"));
    // Scores follow the language's decimal separator.
    QVERIFY(r.texto().contains(titulo.startsWith('T') && titulo.contains("positions") ? ">9.00<" : ">9,00<"));
}

void TstPaginas::entrada_de_docente_data()
{
    QTest::addColumn<QByteArray>("origen");
    QTest::addColumn<QByteArray>("formulario");
    QTest::addColumn<int>("estado");

    // The port is known only after the service has started, so "{puerto}" is filled in by the
    // test.
    QTest::addRow("from the service's own form") << QByteArray("Origin: http://127.0.0.1:{puerto}")
                                                 << QByteArray("nombre=marta&contrasena=clave-de-prueba") << 303;
    QTest::addRow("with only a Referer of the service")
        << QByteArray("Referer: http://127.0.0.1:{puerto}/docente/")
        << QByteArray("nombre=marta&contrasena=clave-de-prueba") << 303;
    // In the two 401 rows the origin is right, and in the two 403 rows the name and password are.
    // Each refusal therefore has a single cause, which a new row should keep to.
    QTest::addRow("a wrong password") << QByteArray("Origin: http://127.0.0.1:{puerto}")
                                      << QByteArray("nombre=marta&contrasena=clave") << 401;
    QTest::addRow("an unknown teacher") << QByteArray("Origin: http://127.0.0.1:{puerto}")
                                        << QByteArray("nombre=pepe&contrasena=clave-de-prueba") << 401;
    QTest::addRow("posted from another site") << QByteArray("Origin: http://malo.example")
                                              << QByteArray("nombre=marta&contrasena=clave-de-prueba") << 403;
    QTest::addRow("posted with no origin at all")
        << QByteArray() << QByteArray("nombre=marta&contrasena=clave-de-prueba") << 403;
}

void TstPaginas::entrada_de_docente()
{
    QFETCH(QByteArray, origen);
    QFETCH(QByteArray, formulario);
    QFETCH(int, estado);

    ServicioPrueba s;
    QVERIFY(s.iniciado());
    s.almacen().guardar_docente({"marta", ""}, hash_contrasena("clave-de-prueba"));
    QList<QByteArray> extra;
    if (!origen.isEmpty())
        extra << QByteArray(origen).replace("{puerto}", QByteArray::number(s.puerto()));
    const RespuestaPrueba r = pedir(s.puerto(), "POST", "/docente/entrar", extra, formulario);
    QCOMPARE(r.estado, estado);
    const QByteArray cookie = r.cabeceras.value("set-cookie");
    // Holds in both directions: a successful sign-in sets a cookie, and a refused one must not set
    // any.
    QCOMPARE(!cookie.isEmpty(), estado == 303);
    if (estado != 303)
        return;
    QVERIFY(cookie.startsWith("cifrabel_docente="));
    QVERIFY(cookie.contains("; HttpOnly"));
    QVERIFY(cookie.contains("; SameSite=Strict"));
    QCOMPARE(r.cabeceras.value("location"), QByteArray("/docente/?idioma=ES"));

    // Signed in, then out: the same cookie opens nothing any more.
    const QByteArray linea = "Cookie: " + cookie.left(cookie.indexOf(';'));
    QVERIFY(pedir(s.puerto(), "GET", "/docente/", {linea}).texto().contains("Docente: marta."));
    // Signing out is a POST and carries the service's Origin, like signing in.
    QCOMPARE(pedir(s.puerto(), "POST", "/docente/salir",
                   {linea, "Origin: http://127.0.0.1:" + QByteArray::number(s.puerto())}, "x=1").estado, 303);
    // The cookie is sent again on purpose. Getting the form back shows that the service itself has
    // ended the log-in, not merely asked the browser to forget it.
    QVERIFY(pedir(s.puerto(), "GET", "/docente/", {linea}).texto().contains("type=\"password\""));
}

void TstPaginas::cookie_de_entrada_data()
{
    QTest::addColumn<QByteArray>("cabeceras");  // "{}" stands for the log-in's value
    QTest::addColumn<bool>("dentro");

    QTest::addRow("alone") << QByteArray("Cookie: cifrabel_docente={}") << true;
    QTest::addRow("among others, no spaces") << QByteArray("Cookie: a=1;cifrabel_docente={};b=2") << true;
    QTest::addRow("in quotes") << QByteArray("Cookie: cifrabel_docente=\"{}\"") << true;
    // Here the cookie is named "a" and the rest is its value. A plain search of the header for
    // "cifrabel_docente=" would wrongly accept it.
    QTest::addRow("inside another cookie's value") << QByteArray("Cookie: a=cifrabel_docente={}") << false;
    QTest::addRow("a name that only begins like it") << QByteArray("Cookie: cifrabel_docente2={}") << false;
}

// The log-in is read from the cookies as browsers send them.
void TstPaginas::cookie_de_entrada()
{
    QFETCH(QByteArray, cabeceras);
    QFETCH(bool, dentro);

    ServicioPrueba s;
    QVERIFY(s.iniciado());
    const QByteArray linea = entrar(s);
    // Cuts at the first equals sign, the one after the cookie's name, so any further ones in the
    // value are kept.
    const QByteArray valor = linea.mid(linea.indexOf('=') + 1);
    const RespuestaPrueba r = pedir(s.puerto(), "GET", "/docente/", {cabeceras.replace("{}", valor)});
    QCOMPARE(r.texto().contains("Docente: marta."), dentro);
}

void TstPaginas::vista_del_docente()
{
    ServicioPrueba s;
    QVERIFY(s.iniciado());
    llenar(s);
    const QByteArray cookie = entrar(s);
    // In the link, the names are percent-encoded for the address and the ampersands between
    // parameters are escaped for HTML. The link's text shows the same names escaped for HTML only.
    const QString lista = pedir(s.puerto(), "GET", "/docente/?idioma=EN", {cookie}).texto();
    QVERIFY(lista.contains("<a href=\"/docente/?COLEGIO=Pe%C3%B1a%20%3Cb%3EBlanca%3C%2Fb%3E&amp;CURSO=5B&amp;idioma=EN\">"
                           "Peña &lt;b&gt;Blanca&lt;/b&gt; — 5B</a>"));

    const QString curso = pedir(s.puerto(), "GET", "/docente/?COLEGIO=Pe%C3%B1a%20%3Cb%3EBlanca%3C%2Fb%3E&CURSO=5B&idioma=EN",
                                {cookie}).texto();
    // Returns the page from one h3 heading up to the next, or to the end for the last one. The
    // search for the next starts 4 characters in so as not to find the same heading again. A
    // missing heading gives empty text, on which a check that something is absent would pass, so
    // check first for something that must be there.
    const auto seccion = [&](const QString &titulo) {
        const qsizetype desde = curso.indexOf("<h3>" + titulo + "</h3>");
        const qsizetype hasta = curso.indexOf("<h3>", desde + 4);
        return desde < 0 ? QString() : curso.mid(desde, hasta < 0 ? -1 : hasta - desde);
    };
    // This week: Ana (three sessions, 50 %) and Eva; Luis only last week.
    const QString semana = seccion("Who practised this week").section("</table>", 0, 0);
    // Unlike the public pages, the teacher's view shows address, code and pseudonym side by side.
    QVERIFY(semana.contains("<td>ana.perez@colegio.edu</td><td>" + codigo_ana + "</td><td>"
                            + seudonimo(s, "ana.perez@colegio.edu") + "</td><td class=\"n\">3</td>"
                            "<td class=\"n\">50.0%</td>"));
    QVERIFY(semana.contains("&lt;script&gt;alert(1)&lt;/script&gt;@x.org"));
    QVERIFY(!semana.contains("luis.gomez"));
    QVERIFY(curso.contains("Did not practise this week: luis.gomez@colegio.edu."));
    // This week's: Spanish, Ana 15 of 30; English, Eva 7 of 10.
    const QString por_idioma = seccion("Precision per language");
    QVERIFY(por_idioma.contains("<tr><td>Spanish</td><td class=\"n\">15</td><td class=\"n\">15</td><td class=\"n\">50.0%</td></tr>"));
    QVERIFY(por_idioma.contains("<tr><td>English</td><td class=\"n\">7</td><td class=\"n\">3</td><td class=\"n\">70.0%</td></tr>"));
    // Ana went from 27 of 30 to 15 of 30, that is from 90.0% to 50.0%. Luis has no session this
    // week to compare with, so he is not listed.
    const QString baja = seccion("Pupils whose precision fell");
    QVERIFY(baja.contains("<tr><td>ana.perez@colegio.edu</td><td class=\"n\">90.0%</td><td class=\"n\">50.0%</td></tr>"));
    QVERIFY(!baja.contains("luis"));
    QVERIFY(curso.contains("/docente/exportar.csv?COLEGIO=Pe%C3%B1a%20%3Cb%3EBlanca%3C%2Fb%3E&amp;CURSO=5B&amp;idioma=EN\">Exportar CSV</a>"));
    QVERIFY(!curso.contains("<script>"));
    QVERIFY(!curso.contains("<b>Blanca"));

    // A teacher of one school sees only that school.
    const QByteArray de_andes = entrar(s, "Andes");
    const QString solo_andes = pedir(s.puerto(), "GET", "/docente/", {de_andes}).texto();
    QVERIFY(solo_andes.contains("Andes — 6'A"));
    QVERIFY(!solo_andes.contains("Blanca"));
    // The limit applies to a course asked for by address too, not just to the list: the teacher's
    // own course answers 200 and another school's 403.
    QCOMPARE(pedir(s.puerto(), "GET", "/docente/?COLEGIO=Andes&CURSO=6%27A", {de_andes}).estado, 200);
    QCOMPARE(pedir(s.puerto(), "GET", "/docente/?COLEGIO=Pe%C3%B1a%20%3Cb%3EBlanca%3C%2Fb%3E&CURSO=5B", {de_andes}).estado,
             403);
}

void TstPaginas::exportar_csv()
{
    ServicioPrueba s;
    QVERIFY(s.iniciado());
    llenar(s);
    // The replacement relies on consulta_subida() putting "COMENTARIO=Bien" in the query by
    // default. If that default changes, nothing is replaced and the last field expected below no
    // longer matches.
    subir(s, consulta_subida("%3DHYPERLINK(%22http%3A%2F%2Fx%22)", "Andes", "6%27A").replace("COMENTARIO=Bien", "COMENTARIO=uno%2C%20%22dos%22"),
          m_lunes + 60000);
    const QByteArray cookie = entrar(s, "Andes");
    const RespuestaPrueba r = pedir(s.puerto(), "GET", "/docente/exportar.csv?COLEGIO=Andes&CURSO=6%27A", {cookie});
    QCOMPARE(r.estado, 200);
    QVERIFY(r.cabeceras.value("content-type").startsWith("text/csv; charset=utf-8"));
    QVERIFY(r.cabeceras.value("content-disposition").startsWith("attachment"));
    // Three bytes of UTF-8 byte order mark come before the header row. The literal is split
    // because a hexadecimal escape takes all the hex digits after it, and "Fec" would be read as
    // part of the last byte.
    QVERIFY(r.cuerpo.startsWith("\xEF\xBB\xBF" "Fecha,Usuario,Código de usuario,Idioma,Correctas,Erradas,"));
    const QList<QByteArray> lineas = r.cuerpo.mid(3).split('\n');
    QCOMPARE(lineas.size(), 4);  // header, two sessions, the empty piece after the last CRLF
    // Splitting at the line feed leaves the carriage return at the end of each row, which shows
    // that rows end in CRLF. The fourth piece is empty and is left out.
    for (const QByteArray &linea : lineas.first(3))
        QVERIFY(linea.endsWith('\r'));
    // Local time, as toString() gives it here; the rows are expected oldest first, 10:00 before
    // 10:01.
    const QString hora = QDateTime::fromMSecsSinceEpoch(m_lunes).toString("yyyy-MM-dd HH:mm");
    // Decimals use a point although the default language is Spanish, so 50.0 and 1.00 need no
    // quotes in a file separated by commas. The code of "otro" is "otro" itself, hence the
    // repeated field.
    QCOMPARE(QString::fromUtf8(lineas[1]), hora + ",otro,otro,ES,1,1,50.0,1.00,0.50,Andes,6'A,Bien\r");
    // A formula is shown, not run; commas and quotes are quoted and doubled.
    QCOMPARE(QString::fromUtf8(lineas[2]),
             QDateTime::fromMSecsSinceEpoch(m_lunes + 60000).toString("yyyy-MM-dd HH:mm")
                 + ",\"'=HYPERLINK(\"\"http://x\"\")\",\"'" + codigo_usuario("=HYPERLINK(\"http://x\")").replace("\"", "\"\"")
                 + "\",ES,4,1,80.0,3.00,0.50,Andes,6'A,\"uno, \"\"dos\"\"\"\r");
    // The teacher of Andes exports nothing of another school.
    QCOMPARE(pedir(s.puerto(), "GET", "/docente/exportar.csv?COLEGIO=Pe%C3%B1a%20%3Cb%3EBlanca%3C%2Fb%3E&CURSO=5B",
                   {cookie}).estado, 403);
}

void TstPaginas::registro_sin_consultas()
{
    // The log goes to standard error: catch it in a file for the test.
    QTemporaryFile archivo;
    QVERIFY(archivo.open());
    // Text still buffered for standard error is written out before the switch, or it would end up
    // in the file and be counted as log lines.
    std::fflush(stderr);
    // A second descriptor keeps the real standard error open, so that it can be put back after the
    // service has stopped.
    const int antes = dup(STDERR_FILENO);
    dup2(archivo.handle(), STDERR_FILENO);
    {
        // Starts from the options the other tests run with, which have the log off, and turns it
        // on for this service.
        OpcionesServidor o = ServicioPrueba::sin_registro();
        o.registro = true;
        ServicioPrueba s(o);
        QVERIFY(s.iniciado());
        pedir(s.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana.perez%40colegio.edu"));
        pedir(s.puerto(), "GET", "/prac/resultado.php?USUARIO=ana.perez%40colegio.edu");
        // An encoded line feed and an encoded escape character. The log has to keep them encoded:
        // decoded, the first would split the entry in two and the second could change the colors
        // of a terminal showing the log.
        pedir(s.puerto(), "GET", "/no%0Aexiste%1B[31m");
        // Too many parameters for the server's memory are answered, and logged.
        QByteArray muchos;
        for (int i = 0; i < 500; ++i)
            muchos += "&p" + QByteArray::number(i) + "=1";
        QCOMPARE(pedir(s.puerto(), "GET", "/portal/tabla-de-posiciones/?PAGINA=1" + muchos).estado, 414);
    }
    // The block above has ended, so the service is gone and writes no more. Flushing now still
    // reaches the file, since the descriptor is put back on the next line.
    std::fflush(stderr);
    dup2(antes, STDERR_FILENO);
    close(antes);
    // The file shares its offset with the descriptor the log wrote through.
    QVERIFY(archivo.seek(0));
    const QString registro = QString::fromUtf8(archivo.readAll());
    const QStringList lineas = registro.split('\n', Qt::SkipEmptyParts);
    // One line for each of the four requests, including the one refused with 414.
    QCOMPARE(lineas.size(), 4);
    static const QRegularExpression forma(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ 127\.0\.0\.1 GET (\S+) (\d{3}) [\d.]+ms$)");
    QStringList rutas;
    for (const QString &linea : lineas) {
        const auto m = forma.match(linea);
        QVERIFY2(m.hasMatch(), qPrintable(linea));
        rutas << m.captured(1) + ' ' + m.captured(2);
    }
    // In the order of the requests, with the path alone: the queries with the address and the 500
    // parameters are gone.
    QCOMPARE(rutas, (QStringList{"/prac/insertar_prueba.php 200", "/prac/resultado.php 200",
                                 "/no%0Aexiste%1B[31m 404", "/portal/tabla-de-posiciones/ 414"}));
    // Meaningful only while none of the requested paths contains these three letters.
    QVERIFY(!registro.contains("ana"));
}

namespace {

// `cuantos` pupils of one course, each with one session, the first the best.
QList<SubidaRecibida> alumnos(const QString &curso, int cuantos, qint64 cuando)
{
    QList<SubidaRecibida> lote;
    for (int i = 0; i < cuantos; ++i) {
        Subida u;
        u.usuario = QStringLiteral("alumno%1@%2.edu").arg(i).arg(curso);
        u.colegio = QStringLiteral("Andes");
        u.curso = curso;
        // Counting down from 10000 gives each pupil a different score, so the order is known:
        // alumno0 has 100,00 and position 1, alumno49 has 99,51 and position 50.
        u.puntuacion = 10000 - i;
        u.correctas = 1;
        u.comentario = QStringLiteral("Bien");
        lote.append({u, cuando, QStringLiteral("127.0.0.1"), {}});
    }
    return lote;
}

// The positions and pseudonyms on a page of the table, "5B 1 K7F3QX", in order.
QStringList filas_de_tabla(const QString &pagina)
{
    // One pattern for both headings and rows, so that matches come in the order of the page and
    // each row belongs to the heading last seen. It fits the data of alumnos(): the school is
    // "Andes" and the course is made of word characters.
    static const QRegularExpression fila(QStringLiteral("<h2>Andes — (\\w+)</h2>|<tr><td class=\"n\">(\\d+)</td><td>(\\w+)</td>"));
    QStringList filas;
    QString curso;
    // A page that starts in the middle of a course has to repeat its heading, or its first rows
    // would come out here with no course before the position.
    for (auto m = fila.globalMatch(pagina); m.hasNext();) {
        const auto una = m.next();
        if (!una.captured(1).isEmpty())
            curso = una.captured(1);
        else
            filas << curso + ' ' + una.captured(2) + ' ' + una.captured(3);
    }
    return filas;
}

} // namespace

void TstPaginas::tabla_paginada_data()
{
    QTest::addColumn<QByteArray>("consulta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QStringList>("filas");  // first and last
    QTest::addColumn<QStringList>("enlaces");

    // 55 pupils in 5B, 3 in 6A: 58 rows, 50 a page.
    QTest::addRow("the first page") << QByteArray("") << 200 << QStringList{"5B 1 alumno0@5B.edu", "5B 50 alumno49@5B.edu"}
                                    << QStringList{"Página 1 de 2.", "rel=\"next\" href=\"/portal/tabla-de-posiciones/?idioma=ES&amp;PAGINA=2\""};
    QTest::addRow("the second page goes on counting under the course's heading")
        << QByteArray("?PAGINA=2") << 200 << QStringList{"5B 51 alumno50@5B.edu", "6A 3 alumno2@6A.edu"}
        << QStringList{"Página 2 de 2.", "rel=\"prev\" href=\"/portal/tabla-de-posiciones/?idioma=ES&amp;PAGINA=1\"",
                       "?PAGINA=2&amp;idioma=EN"};
    QTest::addRow("in English") << QByteArray("?PAGINA=2&idioma=EN") << 200 << QStringList{"5B 51 alumno50@5B.edu", "6A 3 alumno2@6A.edu"}
                                << QStringList{"Page 2 of 2.", ">Previous</a>"};
    // A number outside the pages there are, whether above or below, is answered 404; text that is
    // no number at all gets 400.
    QTest::addRow("past the last page") << QByteArray("?PAGINA=3") << 404 << QStringList{} << QStringList{};
    QTest::addRow("page zero") << QByteArray("?PAGINA=0") << 404 << QStringList{} << QStringList{};
    QTest::addRow("a page that is not a number") << QByteArray("?PAGINA=dos") << 400 << QStringList{} << QStringList{};
}

void TstPaginas::tabla_paginada()
{
    QFETCH(QByteArray, consulta);
    QFETCH(int, estado);
    QFETCH(QStringList, filas);
    QFETCH(QStringList, enlaces);

    ServicioPrueba s;
    QVERIFY(s.iniciado());
    s.almacen().guardar(alumnos("5B", 55, m_lunes) + alumnos("6A", 3, m_lunes));
    const RespuestaPrueba r = pedir(s.puerto(), "GET", "/portal/tabla-de-posiciones/" + consulta);
    QCOMPARE(r.estado, estado);
    if (estado != 200)
        return;
    const QStringList vistas = filas_de_tabla(r.texto());
    // The first page holds 50 rows and the second the other 58 - 50 = 8: five of 5B and three of
    // 6A.
    QCOMPARE(vistas.size(), filas.front().startsWith("5B 1 ") ? 50 : 8);
    // The rows name pupils by address for readability; the third word is now exchanged for this
    // service's pseudonym.
    for (QString &f : filas)
        f = f.section(' ', 0, 1) + ' ' + seudonimo(s, f.section(' ', 2));
    QCOMPARE(vistas.front(), filas.front());
    QCOMPARE(vistas.back(), filas.back());
    for (const QString &enlace : enlaces)
        QVERIFY2(r.texto().contains(enlace), qPrintable(enlace));
}

void TstPaginas::tabla_en_cache()
{
    ServicioPrueba s;
    QVERIFY(s.iniciado());
    s.almacen().guardar(alumnos("5B", 3, m_lunes));
    const auto tabla = [&] { return pedir(s.puerto(), "GET", "/portal/tabla-de-posiciones/").texto(); };
    // alumno0's 10000 hundredths. This first request also builds the table whose reuse is tested
    // next.
    QVERIFY(tabla().contains("<td class=\"n\">100,00</td>"));

    // A change that is no upload (made behind the service's back) is not
    // read again: visitors get the table built before.
    {
        // Opened under a name of its own so as not to touch any other connection. The block makes
        // sure that the handle and the query are gone before removeDatabase(), which warns if the
        // connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "a-mano");
        db.setDatabaseName(QDir(s.carpeta()).filePath("cifrabel-servicio.sqlite"));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("UPDATE subidas SET puntuacion = 5 WHERE usuario = 'alumno0@5B.edu'"));
        db.close();
    }
    QSqlDatabase::removeDatabase("a-mano");
    for (int i = 0; i < 3; ++i)
        QVERIFY(tabla().contains("<td class=\"n\">100,00</td>"));

    // The next upload makes it new, with that change in it too.
    subir(s, consulta_subida("nueva%40andes.edu", "Andes", "5B", "4", "1", "50"), m_lunes + 1000);
    s.almacen();
    const QString nueva = tabla();
    QVERIFY(!nueva.contains("<td class=\"n\">100,00</td>"));
    QVERIFY(nueva.contains("<td>" + seudonimo(s, "nueva@andes.edu") + "</td><td class=\"n\">0,50</td>"));
    QVERIFY(nueva.contains("<td class=\"n\">4</td><td>" + seudonimo(s, "alumno0@5B.edu") + "</td><td class=\"n\">0,05</td>"));
}

void TstPaginas::tabla_privada()
{
    ServicioPrueba s;
    QVERIFY(s.iniciado());
    llenar(s);
    // Switched on while the service is running; no restart comes in between.
    s.sitio().fijar_tabla_privada(true);
    const QString ana = seudonimo(s, "ana.perez@colegio.edu");
    const QString otro = seudonimo(s, "otro");

    // The redirect keeps the language asked for, and its own text must not give away a row of the
    // table.
    const RespuestaPrueba publica = pedir(s.puerto(), "GET", "/portal/tabla-de-posiciones/?idioma=EN");
    QCOMPARE(publica.estado, 303);
    QCOMPARE(publica.cabeceras.value("location"), QByteArray("/docente/tabla-de-posiciones/?idioma=EN"));
    QVERIFY(!publica.texto().contains(ana));
    const RespuestaPrueba sin_entrar = pedir(s.puerto(), "GET", "/docente/tabla-de-posiciones/");
    QVERIFY(sin_entrar.texto().contains("type=\"password\""));
    QVERIFY(!sin_entrar.texto().contains(ana));

    // A teacher of every school sees the whole table; one of Andes, Andes only.
    const QString toda = pedir(s.puerto(), "GET", "/docente/tabla-de-posiciones/", {entrar(s)}).texto();
    QVERIFY(toda.contains("<h1>Tabla de posiciones</h1>"));
    QVERIFY(toda.contains(ana) && toda.contains(otro));
    const QString de_andes = pedir(s.puerto(), "GET", "/docente/tabla-de-posiciones/", {entrar(s, "Andes")}).texto();
    // "otro" is first because positions count within the course.
    QVERIFY(de_andes.contains("<td class=\"n\">1</td><td>" + otro + "</td>"));
    QVERIFY(!de_andes.contains(ana));
    QVERIFY(!de_andes.contains("Blanca"));
}

void TstPaginas::periodo_del_docente()
{
    ServicioPrueba s;
    QVERIFY(s.iniciado());
    llenar(s);
    const qint64 dia = 24 * 3600 * 1000;
    // Another 5B, but in Andes: a course is told apart by school and name together, so these 51
    // pupils must not mix with those of the other 5B.
    s.almacen().guardar(alumnos("5B", 51, m_lunes));
    const QByteArray cookie = entrar(s);
    const QByteArray curso = "/docente/?COLEGIO=Pe%C3%B1a%20%3Cb%3EBlanca%3C%2Fb%3E&CURSO=5B&idioma=EN";
    const QByteArray andes = "/docente/?COLEGIO=Andes&CURSO=5B&idioma=EN";

    // This week by default, fifty pupils a page.
    const QString primera = pedir(s.puerto(), "GET", andes, {cookie}).texto();
    QVERIFY(primera.contains("<h3>Who practised this week</h3>"));
    QVERIFY(primera.contains("value=\"" + QDateTime::fromMSecsSinceEpoch(m_lunes).date().toString(Qt::ISODate) + "\""));
    // Each of these pupils has one session with one right answer, so the pattern counts the rows
    // of pupils: 50 on the first page and the 51st alone on the second.
    QCOMPARE(primera.count("</td><td class=\"n\">1</td><td class=\"n\">100.0%</td>"), 50);
    QVERIFY(primera.contains("Page 1 of 2."));
    const QString segunda = pedir(s.puerto(), "GET", andes + "&PAGINA=2", {cookie}).texto();
    QCOMPARE(segunda.count("</td><td class=\"n\">1</td><td class=\"n\">100.0%</td>"), 1);
    QCOMPARE(pedir(s.puerto(), "GET", andes + "&PAGINA=3", {cookie}).estado, 404);

    // The two weeks before: Ana's three good sessions and Luis's; this
    // week's pupils are the ones who did not practise then.
    const QString desde = QDateTime::fromMSecsSinceEpoch(m_lunes - 14 * dia).date().toString(Qt::ISODate);
    const QString hasta = QDateTime::fromMSecsSinceEpoch(m_lunes - dia).date().toString(Qt::ISODate);
    const QByteArray periodo = "&DESDE=" + desde.toLatin1() + "&HASTA=" + hasta.toLatin1();
    const QString antes = pedir(s.puerto(), "GET", curso + periodo, {cookie}).texto();
    QVERIFY(antes.contains("<h3>Who practised from " + desde + " to " + hasta + "</h3>"));
    QVERIFY(antes.contains("<td>ana.perez@colegio.edu</td><td>" + codigo_ana + "</td><td>"
                           + seudonimo(s, "ana.perez@colegio.edu") + "</td><td class=\"n\">3</td><td class=\"n\">90.0%</td>"));
    QVERIFY(antes.contains("<td>luis.gomez@colegio.edu</td>"));
    QVERIFY(!antes.contains("Did not practise"));
    // Ana's 27 and Luis's 8 make 35 right; their 3 and 2 make 5 wrong.
    QVERIFY(antes.contains("<tr><td>Spanish</td><td class=\"n\">35</td><td class=\"n\">5</td>"));
    QVERIFY(antes.contains("exportar.csv?COLEGIO=Pe%C3%B1a%20%3Cb%3EBlanca%3C%2Fb%3E&amp;CURSO=5B&amp;DESDE=" + desde
                           + "&amp;HASTA=" + hasta + "&amp;"));
    // The export of those days holds those four sessions.
    const RespuestaPrueba csv = pedir(s.puerto(), "GET", "/docente/exportar.csv?COLEGIO=Pe%C3%B1a%20%3Cb%3EBlanca%3C%2Fb%3E&CURSO=5B"
                                                         + periodo, {cookie});
    QCOMPARE(csv.estado, 200);
    // The header row and four sessions, each ended by CRLF.
    QCOMPARE(csv.cuerpo.count("\r\n"), 1 + 4);

    // No more than sixteen weeks at once.
    const QByteArray largo = "&DESDE=2026-01-01&HASTA=2026-04-23";
    QCOMPARE(pedir(s.puerto(), "GET", curso + largo, {cookie}).estado, 400);
    QCOMPARE(pedir(s.puerto(), "GET", "/docente/exportar.csv?COLEGIO=Andes&CURSO=5B" + largo, {cookie}).estado, 400);
}

void TstPaginas::enlaces_con_nombres_data()
{
    QTest::addColumn<QString>("colegio");
    QTest::addColumn<QString>("curso");

    QTest::addRow("a comma and a slash") << "Colegio San José, Lima" << "5/B";
    QTest::addRow("a colon and a less-than sign") << "Andes: sede <norte>" << "6:A";
    // Unencoded in a query, "+" reads as a space, "&" starts another parameter, "#" ends the
    // address and "%" begins an escape.
    QTest::addRow("signs a query reads otherwise") << "Uno+Uno & Cía" << "100% #1 = ?";
    // QString::arg() would take %1 and %3 for places to fill in, and decoding the address twice
    // would turn %2C into a comma.
    QTest::addRow("percent signs that look like placeholders") << "Sede %1" << "%2C %3";
}

// Every link of the teacher's view leads where it says, whatever the names:
// the courses, the pages of pupils, the export and the other language.
void TstPaginas::enlaces_con_nombres()
{
    QFETCH(QString, colegio);
    QFETCH(QString, curso);

    ServicioPrueba s;
    QVERIFY(s.iniciado());
    // 51 pupils, one more than fits on a page, so that there are page links to follow. The names
    // under test replace the school and course afterwards; the addresses keep "5B".
    QList<SubidaRecibida> lote = alumnos("5B", 51, m_lunes);
    for (SubidaRecibida &r : lote) {
        r.subida.colegio = colegio;
        r.subida.curso = curso;
    }
    s.almacen().guardar(lote);
    s.fijar_ahora(m_lunes + 3600 * 1000);
    const QByteArray cookie = entrar(s);
    // Follows the first link of a page whose address contains `antes` and, if `despues` is given,
    // whose text equals it. The text is compared as it stands in the HTML, so pass it escaped.
    // With no such link the answer is empty, and the caller's checks of its content fail.
    const auto seguir = [&](const QString &pagina, const QString &antes, const QString &despues = {}) {
        static const QRegularExpression enlace(QStringLiteral("href=\"([^\"]*)\"[^>]*>([^<]*)<"));
        for (auto m = enlace.globalMatch(pagina); m.hasNext();) {
            const auto uno = m.next();
            if (uno.captured(1).contains(antes) && (despues.isEmpty() || uno.captured(2) == despues)) {
                // Undoes the HTML escaping as a browser would before asking for the address; the
                // percent-encoding is left for the service to decode.
                QString ruta = uno.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
                // A link that is only a query is relative to the page it stands on, which here is
                // the teacher's view.
                if (ruta.startsWith('?'))
                    ruta.prepend(QStringLiteral("/docente/"));
                return pedir(s.puerto(), "GET", ruta.toLatin1(), {cookie});
            }
        }
        return RespuestaPrueba{};
    };
    const QString titulo = (colegio + QStringLiteral(" — ") + curso).toHtmlEscaped();
    const RespuestaPrueba primera = seguir(pedir(s.puerto(), "GET", "/docente/?idioma=EN", {cookie}).texto(),
                                           QStringLiteral("COLEGIO="), titulo);
    QCOMPARE(primera.estado, 200);
    QVERIFY(primera.texto().contains("<h2>" + titulo + "</h2>"));
    QVERIFY(primera.texto().contains("Page 1 of 2."));
    const RespuestaPrueba segunda = seguir(primera.texto(), QStringLiteral("PAGINA=2"));
    QCOMPARE(segunda.estado, 200);
    QVERIFY(segunda.texto().contains("Page 2 of 2."));
    // Going back has to give as many mentions of pupils as the first visit did.
    QCOMPARE(seguir(segunda.texto(), QStringLiteral("PAGINA=1")).texto().count("alumno"), primera.texto().count("alumno"));
    // Taken from the second page, so it also shows that changing the language keeps the page
    // number.
    const RespuestaPrueba en_espanol = seguir(segunda.texto(), QStringLiteral("idioma=ES"), QStringLiteral("Español"));
    QVERIFY(en_espanol.texto().contains("Página 2 de 2."));
    const RespuestaPrueba csv = seguir(primera.texto(), QStringLiteral("exportar.csv"));
    QCOMPARE(csv.estado, 200);
    // All 51 sessions, though the page the link was on lists 50 pupils: the export is not cut into
    // pages.
    QCOMPARE(csv.cuerpo.count("\r\n"), 1 + 51);
}

// Provides main() with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TstPaginas)
#include "tst_paginas.moc"
