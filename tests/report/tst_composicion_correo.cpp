// The mail's composition and the report texts, without a network: body lines,
// the template's replacements, the date, address lists, header encoding and
// the two reports' texts.

#include "core/ajustes.h"
#include "report/composicion_correo.h"
#include "report/parametros_correo.h"
#include "report/envio_smtp.h"
#include "report/reportes_correo.h"

#include "../core/idioma_prueba.h"

#include <QLocale>
#include <QRegularExpression>
#include <QJsonDocument>
#include <QTest>

#include <stdexcept>

// Checks the steps between the typed mail settings and the finished message, each with its own
// table of rows. The small steps come first: splitting into lines, filling the template, writing
// the date, reading address lists and encoding the subject. Then come the report texts and the
// whole composition from ParametrosCorreo, which use those steps. Functions that can throw are
// called inside a try block that turns the exception into text, so good and refused input share
// one table.
class TstComposicionCorreo : public QObject
{
    Q_OBJECT

private slots:
    void lineas_data();
    void lineas();
    void cuerpo_data();
    void cuerpo();
    void fecha_data();
    void fecha();
    void direcciones_data();
    void direcciones();
    void encabezados_data();
    void encabezados();
    void reportes_data();
    void reportes();
    void parametros_data();
    void parametros();
    void parametros_guardados_sin_clave();
};

void TstComposicionCorreo::lineas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("esperadas");

    QTest::addRow("CR LF ends a line") << "A\r\nB" << QStringList{"A", "B"};
    QTest::addRow("lone CR ends a line") << "A\rB" << QStringList{"A", "B"};
    QTest::addRow("lone LF ends a line") << "A\nB" << QStringList{"A", "B"};
    // Only CR followed by LF counts as one line end. In the opposite order the LF ends "A" and the
    // CR ends an empty line. The report texts put LF CR between their items, so they depend on
    // this.
    QTest::addRow("LF CR is two line ends with an empty line between")
        << "A\n\rB" << QStringList{"A", "", "B"};
    // A line end closes a line rather than separating two, so nothing is added after the last one.
    QTest::addRow("a final line end leaves no empty line") << "A\r\n" << QStringList{"A"};
    QTest::addRow("a lone line end is one empty line") << "\r\n" << QStringList{""};
    QTest::addRow("empty text has no lines") << "" << QStringList{};
}

void TstComposicionCorreo::lineas()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, esperadas);

    QCOMPARE(lineas_de_texto(texto), esperadas);
}

void TstComposicionCorreo::cuerpo_data()
{
    QTest::addColumn<QString>("plantilla");
    QTest::addColumn<QString>("texto_cuerpo");
    QTest::addColumn<QString>("esperado");

    // Made with the function and default locale that the composition is expected to use, so the
    // row holds on a machine with any language.
    const QString fecha = texto_fecha(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // The lines are "A", an empty one and "B". Each is followed by CR LF and <br>, and a single CR
    // LF closes the text, which gives the two <br> between A and B.
    QTest::addRow("LF CR between items shows as an empty line")
        << "Bloque_falla" << "A\n\rB" << "A\r\n<br>\r\n<br>B\r\n<br>\r\n";
    QTest::addRow("a body without line breaks still ends with a <br> line")
        << "Bloque_falla" << "Hola" << "Hola\r\n<br>\r\n";
    // The row fixes the order of the replacements. @GUIA has to be filled before the body goes in,
    // so one typed in the body stays; the other three are filled afterwards and so reach into the
    // body.
    QTest::addRow("@ORIGEN, @DESTINO and @FECHA inside the body are filled, @GUIA stays")
        << "Bloque_falla" << "@GUIA|@ORIGEN|@DESTINO|@FECHA"
        << "@GUIA|origen|destino|" + fecha + "\r\n<br>\r\n";
    QTest::addRow("@GUIA in the template is filled")
        << "@GUIA: Bloque_falla" << "x" << "guia: x\r\n<br>\r\n";
    QTest::addRow("placeholders are case-sensitive")
        << "Bloque_falla" << "@fecha bloque_falla" << "@fecha bloque_falla\r\n<br>\r\n";
}

void TstComposicionCorreo::cuerpo()
{
    QFETCH(QString, plantilla);
    QFETCH(QString, texto_cuerpo);
    QFETCH(QString, esperado);

    const RellenoPlantilla relleno{texto_cuerpo, QStringLiteral("guia"), QStringLiteral("origen"),
                                   QStringLiteral("destino"),
                                   QDateTime(QDate(2024, 3, 5), QTime(0, 0))};
    QCOMPARE(componer_cuerpo(plantilla, relleno), esperado);
}

void TstComposicionCorreo::fecha_data()
{
    QTest::addColumn<QDateTime>("momento");
    QTest::addColumn<QString>("esperado");
    // False where the formatted time may be followed by a time zone; then just the beginning of
    // the text is compared.
    QTest::addColumn<bool>("exacto");

    QTest::addRow("midnight shows the date alone")
        << QDateTime(QDate(2024, 3, 5), QTime(0, 0)) << "5 Mar 2024" << true;
    QTest::addRow("a time shows after the date and a space")
        << QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)) << "5 Mar 2024 14:05:09" << false;
    // The format shows no milliseconds, so the time reads 00:00:00, yet it is shown. The date
    // stands alone for exact midnight and not for any time that would print as zeros.
    QTest::addRow("a millisecond after midnight is not midnight")
        << QDateTime(QDate(2024, 3, 5), QTime(0, 0, 0, 1)) << "5 Mar 2024 00:00:00" << false;
}

void TstComposicionCorreo::fecha()
{
    QFETCH(QDateTime, momento);
    QFETCH(QString, esperado);
    QFETCH(bool, exacto);

    // The long time format may end with the time zone, which depends on the machine.
    const QString texto = texto_fecha(momento, QLocale::c());
    QCOMPARE(exacto ? texto : texto.left(esperado.size()), esperado);
}

void TstComposicionCorreo::direcciones_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("esperado");

    QTest::addRow("two separators in a row give two recipients")
        << "alumno@x.org;;madre@x.org" << "alumno@x.org|madre@x.org";
    QTest::addRow("semicolons and commas both separate")
        << "a@x.org, b@x.org;c@x.org" << "a@x.org|b@x.org|c@x.org";
    // The expected text is empty and not "error": a list with nothing but blanks and separators is
    // valid and gives no recipients. Refusing a mail without recipients is left to a later step,
    // tested in parametros().
    QTest::addRow("blank entries are skipped") << " ; ,  " << "";
    // The test writes name and address joined by an equals sign. The quotes around Luis belong to
    // the notation and are not part of the name.
    QTest::addRow("a display name before the address in angle brackets")
        << "Ana Pérez <ana@x.org>;\"Luis\" <luis@x.org>" << "Ana Pérez=ana@x.org|Luis=luis@x.org";
    // One bad entry refuses the whole list. If the line break got through, the text after it would
    // become a header of its own in the mail.
    QTest::addRow("a line break inside an entry is refused")
        << "a@x.org\r\nBcc: otro@x.org" << "error";
    QTest::addRow("blanks inside an address are refused") << "a b@x.org" << "error";
    QTest::addRow("an empty address in brackets is refused") << "Nadie <>" << "error";
}

void TstComposicionCorreo::direcciones()
{
    QFETCH(QString, lista);
    QFETCH(QString, esperado);

    // Each address is written alone or as name=address, joined by a bar. An exception replaces the
    // whole result, so "error" cannot be mixed with addresses.
    QStringList obtenidas;
    try {
        for (const Direccion &d : leer_direcciones(lista))
            obtenidas << (d.nombre.isEmpty() ? d.correo : d.nombre + u'=' + d.correo);
    } catch (const std::invalid_argument &) {
        obtenidas = {QStringLiteral("error")};
    }
    QCOMPARE(obtenidas.join(u'|'), esperado);
}

void TstComposicionCorreo::encabezados_data()
{
    QTest::addColumn<QString>("asunto");
    // Either the subject as it should stand or the word "encoded", which encabezados() yields once
    // the encoded words have passed its checks and decode to the subject.
    QTest::addColumn<QString>("esperado");

    QTest::addRow("ASCII subject stays as it is") << "Text to figure conversion test"
                                                  << "Text to figure conversion test";
    QTest::addRow("accented subject becomes encoded words")
        << "Conversión de textos en cifras" << "encoded";
    // Each repetition takes 8 bytes in UTF-8, so 30 of them take 240. A word of 75 characters
    // spends 12 on its markers, and the other 63 hold 60 of base64, or 45 bytes, so at least six
    // words are needed.
    QTest::addRow("a long accented subject is split into words of at most 75 characters")
        << QString(QStringLiteral("ñandú ")).repeated(30) << "encoded";
    // The text is plain ASCII, but it has to be encoded all the same because of its line break.
    QTest::addRow("a line break in the subject cannot start a header")
        << "Hola\r\nBcc: intruso@x.org" << "encoded";
}

// The Subject header read back: plain ASCII as it stands; otherwise every
// word is a UTF-8 encoded word of at most 75 characters that decodes to the
// subject exactly.
void TstComposicionCorreo::encabezados()
{
    QFETCH(QString, asunto);
    QFETCH(QString, esperado);

    MensajeCorreo m;
    m.remitente = {QString(), QStringLiteral("r@x.org")};
    m.asunto = asunto;
    m.fecha = QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9));
    QByteArray valor;
    // "Subject: " is nine characters long. Without such a header valor stays empty and the
    // comparison at the end fails.
    for (const QByteArray &h : encabezados_correo(m))
        if (h.startsWith("Subject: "))
            valor = h.mid(9);
    QString obtenido = QString::fromLatin1(valor);
    if (valor.startsWith("=?")) {
        QByteArray decodificado;
        // The value has to come as a single line with one space between words; any CR or LF in it
        // fails the check.
        bool bien = !valor.contains('\r') && !valor.contains('\n');
        for (const QByteArray &palabra : valor.split(' ')) {
            bien = bien && palabra.size() <= 75 && palabra.startsWith("=?UTF-8?B?") && palabra.endsWith("?=");
            // The opening "=?UTF-8?B?" has 10 characters and the closing "?=" has 2, so the base64
            // part starts at 10 and is 12 shorter than the word.
            decodificado += QByteArray::fromBase64(palabra.mid(10, palabra.size() - 12));
        }
        // On any mismatch the raw header value is returned, so that the failure message shows what
        // was really produced.
        obtenido = bien && QString::fromUtf8(decodificado) == asunto ? QStringLiteral("encoded")
                                                                     : QString::fromLatin1(valor);
    }
    QCOMPARE(obtenido, esperado);
}

namespace {

// Short values that differ from one another, so that two swapped fields change the expected text.
DatosReporte datos_ejemplo(numwords::Idioma idioma)
{
    DatosReporte d;
    d.idioma = idioma;
    d.colegio = QStringLiteral("San José");
    d.curso = QStringLiteral("5A");
    d.twitter = QStringLiteral("@ana");
    d.codigo = QStringLiteral("ana1");
    d.orden_magnitud = QStringLiteral("Unidades");
    d.correctas = QStringLiteral("12");
    d.erradas = QStringLiteral("3");
    d.precision = QStringLiteral("80");
    d.lista = {QStringLiteral("uno = 1")};
    return d;
}

} // namespace

void TstComposicionCorreo::reportes_data()
{
    QTest::addColumn<QString>("obtenido");
    QTest::addColumn<QString>("esperado");

    Ajustes a;
    a.sitio_web = QStringLiteral("sitio.org");
    a.servidor_anuncios = QStringLiteral("anuncios.org");
    // Both languages end with this same tail, built from the two addresses set in the settings
    // above.
    const QString final_comun =
        QStringLiteral("<a href=http://sitio.org/portal/tabla-de-posiciones/>Tabla de posiciones</a>"
                       "<iframe src=\"http://anuncios.org/publicidad/anuncio.php?tacos=5&tipo=angosto\" "
                       "width=\"800\" height=\"300\" />");

    // The English texts are read as the language button leaves the program.
    QString cuerpo_en, asunto_en, tuit_en, asunto_tuit_en;
    {
        // These texts are made here and not inside the rows, because the labels depend on the
        // language in force when the function runs. After the block the other texts are made in
        // Spanish again.
        const IdiomaPrueba ingles(numwords::Idioma::EN);
        cuerpo_en = cuerpo_reporte_correo(datos_ejemplo(numwords::Idioma::EN), a);
        asunto_en = asunto_reporte_correo();
        tuit_en = texto_tuit(datos_ejemplo(numwords::Idioma::EN));
        asunto_tuit_en = asunto_tuit();
    }

    const DatosReporte es = datos_ejemplo(numwords::Idioma::ES);
    // Each conversion brings its own CR LF, and the separator LF CR follows it. That is why "uno =
    // 1" is followed by CR LF LF CR, which reads as two empty lines before the next item.
    QTest::addRow("Spanish report: the 32 pieces with LF CR between items")
        << cuerpo_reporte_correo(es, a)
        << QStringLiteral("Conversión de texto en cifras\n\rColegio: San José\n\rCurso: 5A\n\r"
                          "Programa de aplicación: Conversión de números en palabras\n\r"
                          "Prueba: Unidades\n\rResultado de la pràctica\n\rPruebas correctas:12\n\r"
                          "Pruebas erradas:3\n\rPecisión:80 %\n\rConversiones realizadas\n\r"
                          "uno = 1\r\n\n\rTexto en la lista: ana1\n\r")
               + final_comun;
    QTest::addRow("English report: English labels, the values as they stand")
        << cuerpo_en
        << QStringLiteral("Text to figures conversion\n\rInstitute: San José\n\rCourse: 5A\n\r"
                          "Application program: Text to figures conversion\n\r"
                          "Test: Unidades\n\rTest Results\n\rSuccessfull tests:12\n\r"
                          "Wrong tests:3\n\rPecision:80 %\n\rConversions made\n\r"
                          "uno = 1\r\n\n\rText in the list: ana1\n\r")
               + final_comun;

    DatosReporte vacio = es;
    vacio.lista.clear();
    QTest::addRow("an empty list leaves two blank lines before the user code")
        << lineas_de_texto(cuerpo_reporte_correo(vacio, a)).mid(18, 4).join(u'|')
        << "Conversiones realizadas|||Texto en la lista: ana1";

    DatosReporte hostil = es;
    hostil.colegio = QStringLiteral("<script>alert(\"x\")</script>");
    hostil.curso = QStringLiteral("A&B");
    hostil.lista = {QStringLiteral("<b>1</b>")};
    hostil.codigo = QStringLiteral("<img>");
    const QString cuerpo_hostil = cuerpo_reporte_correo(hostil, a);
    QTest::addRow("typed texts are escaped in the body")
        << lineas_de_texto(cuerpo_hostil).at(2) + u'|' + lineas_de_texto(cuerpo_hostil).at(4) + u'|'
               + lineas_de_texto(cuerpo_hostil).at(20) + u'|' + lineas_de_texto(cuerpo_hostil).at(23)
        << "Colegio: &lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;|Curso: A&amp;B|"
           "&lt;b&gt;1&lt;/b&gt;|Texto en la lista: &lt;img&gt;";

    QTest::addRow("subjects differ from the titles")
        << asunto_reporte_correo() + u'|' + asunto_en
        << "Conversión de textos en cifras|Text to figure conversion test";

    // The bar is added by the test between the message and its subject. It makes the space at the
    // end of each one visible to the comparison.
    const QString tuit = QStringLiteral("#Resultados de @ana Prueba: Unidades Correctas:12 Erradas:3 "
                                        "Pecisi&oacute;n:80% |#MATEMATICAS Convertir textos en cifras. ");
    QTest::addRow("short message: ends with a space") << texto_tuit(es) + u'|' + asunto_tuit() << tuit;
    // tuit_en was made under the English setting and with English data, yet the same Spanish text
    // is expected.
    QTest::addRow("short message: Spanish in English too") << tuit_en + u'|' + asunto_tuit_en << tuit;
    // A value that looks like a placeholder has to stay as typed. If the marks were filled one
    // after another, the "%2" put in for the handle would itself be replaced by the next value.
    DatosReporte con_marcas = es;
    con_marcas.twitter = QStringLiteral("%2");
    con_marcas.orden_magnitud = QStringLiteral("%1");
    QTest::addRow("short message: typed marks are not filled in")
        << texto_tuit(con_marcas).left(28) << "#Resultados de %2 Prueba: %1";
    DatosReporte sin_usuario = es;
    sin_usuario.twitter = QStringLiteral("");
    // The cut of 22 characters covers "#Resultados de " with 15 and " Prueba" with 7; the two
    // spaces are the ones on either side of the missing handle.
    QTest::addRow("short message: an empty handle leaves two spaces")
        << texto_tuit(sin_usuario).left(22) << "#Resultados de  Prueba";
    DatosReporte usuario_hostil = es;
    usuario_hostil.twitter = QStringLiteral("<script>");
    QTest::addRow("short message: a typed handle is escaped")
        << texto_tuit(usuario_hostil).left(29) << "#Resultados de &lt;script&gt;";
}

void TstComposicionCorreo::reportes()
{
    QFETCH(QString, obtenido);
    QFETCH(QString, esperado);

    QCOMPARE(obtenido, esperado);
}

void TstComposicionCorreo::parametros_data()
{
    QTest::addColumn<numwords::Idioma>("idioma");
    // The single parameter that the row changes; the others keep the valid values set in
    // parametros().
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");

    const auto es = numwords::Idioma::ES;
    const auto en = numwords::Idioma::EN;
    QTest::addRow("the body fills the template") << es << "cuerpo" << "hola" << "<p>hola</p>\r\n<br>\r\n";
    QTest::addRow("the reply-to list is read")
        << es << "responder_a" << "Ana <a@x.es>; b@x.es" << "Ana <a@x.es>|<b@x.es>";
    QTest::addRow("BCC only in the envelope list") << es << "copia_oculta" << "o@x.es" << "<o@x.es>";
    QTest::addRow("no sender is refused")
        << es << "remitente" << "" << "error: Falta la dirección del remitente del correo";
    QTest::addRow("no recipient is refused") << es << "para" << "" << "error: El correo no tiene destinatarios";
    // The message repeats the refused entry whole, with its line end, and nothing of the list is
    // used.
    QTest::addRow("an address with a line end is refused")
        << es << "para" << "a@x.es\r\nRCPT TO:<b@x.es>"
        << "error: Dirección de correo no válida: \"a@x.es\r\nRCPT TO:<b@x.es>\"";
    // The port travels as text up to this point, so it has to be refused when it is read as a
    // number.
    QTest::addRow("a port that is no number is refused before anything is sent")
        << es << "puerto" << "veinticinco" << "port error";
    QTest::addRow("English: no sender") << en << "remitente" << "" << "error: The mail's sender address is missing";
    QTest::addRow("English: no recipient") << en << "para" << "" << "error: The mail has no recipients";
    QTest::addRow("English: a bad address")
        << en << "para" << "a b@x.es" << "error: Invalid e-mail address: \"a b@x.es\"";
}

void TstComposicionCorreo::parametros()
{
    QFETCH(numwords::Idioma, idioma);
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(QString, esperado);

    ParametrosCorreo p;
    // Sender, recipient and port start out valid, so an error in a row can come from nothing but
    // the field it changes.
    p.remitente = QStringLiteral("r@x.es");
    p.para = QStringLiteral("p@x.es");
    p.puerto = QStringLiteral("25");
    if (campo == u"cuerpo")
        p.texto_cuerpo = valor;
    else if (campo == u"responder_a")
        p.responder_a = valor;
    else if (campo == u"copia_oculta")
        p.copia_oculta = valor;
    else if (campo == u"remitente")
        p.remitente = valor;
    else if (campo == u"para")
        p.para = valor;
    else if (campo == u"puerto")
        p.puerto = valor;

    auto lista = [](const QList<Direccion> &direcciones) {
        QStringList t;
        for (const Direccion &d : direcciones)
            t << (d.nombre.isEmpty() ? QString() : d.nombre + u' ') + u'<' + d.correo + u'>';
        return t.join(u'|');
    };
    // Set before composing, because the error messages are worded when the exception is thrown.
    const IdiomaPrueba en_idioma(idioma);
    QString obtenido;
    try {
        // With the body "hola" the template becomes "<p>hola</p>" and then gets the line ending
        // with <br> that the tests of the body describe.
        const MensajeCorreo m = componer_correo(p, QStringLiteral("<p>Bloque_falla</p>"), QString(),
                                                QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
        // The account is not used; the call is there for the exception it throws on a bad port. It
        // comes before the result is read, so a bad port wins over a message that composed well.
        cuenta_correo(p, QString());
        if (campo == u"cuerpo")
            obtenido = m.cuerpo_html;
        else if (campo == u"responder_a")
            obtenido = lista(m.responder_a);
        else
            obtenido = lista(m.copia_oculta);
    } catch (const ErrorPuerto &) {
        // The handler for the port has to stay ahead of the general one, since the first handler
        // that matches takes the exception. It leaves out the message, so the row does not depend
        // on its wording.
        obtenido = QStringLiteral("port error");
    } catch (const std::exception &e) {
        obtenido = QStringLiteral("error: ") + QString::fromUtf8(e.what());
    }
    QCOMPARE(obtenido, esperado);
}

void TstComposicionCorreo::parametros_guardados_sin_clave()
{
    // Stored and read back, the mail is the same but for the password.
    ParametrosCorreo p;
    // The text fields get different values, so that two of them swapped between writing and
    // reading do not compare equal.
    p.texto_cuerpo = QStringLiteral("cuerpo");
    p.remitente = QStringLiteral("r@x.es");
    p.para = QStringLiteral("a@x.es;b@x.es");
    p.responder_a = QStringLiteral("c@x.es");
    p.copia = QStringLiteral("d@x.es");
    p.copia_oculta = QStringLiteral("e@x.es");
    p.asunto = QStringLiteral("Asunto ñ");
    p.prioridad = 4;
    p.acuse_lectura = false;
    p.aplicacion = QStringLiteral("g");
    p.estacion = QStringLiteral("o");
    p.usuario = QStringLiteral("u");
    p.servidor = QStringLiteral("smtp.x.es");
    p.puerto = QStringLiteral("587");
    p.usuario_smtp = QStringLiteral("usuario");
    p.clave_smtp = QStringLiteral("secreta");

    const QJsonObject guardado = p.a_json();
    // The expected copy differs from the original in the password alone. A field added to
    // ParametrosCorreo should be filled in above as well, so that its loss is noticed.
    ParametrosCorreo sin_clave = p;
    sin_clave.clave_smtp.clear();
    QCOMPARE(ParametrosCorreo::de_json(guardado), sin_clave);
    // The comparison above would also pass if the password were stored and then ignored on
    // reading, so the JSON text itself is searched.
    QVERIFY(!QJsonDocument(guardado).toJson().contains("secreta"));
}

QTEST_MAIN(TstComposicionCorreo)
#include "tst_composicion_correo.moc"
