/*
 * Sends uploads over HTTP to a service that each test starts for itself, then compares the status
 * of the answer with what the store holds. The rows carry queries already percent-encoded, many of
 * them from consulta_subida with one part changed, so a value is followed from the bytes of the
 * URL to the stored text. Requests go through pedir, or through enviar_bytes where the test writes
 * the whole request itself, and servicio.almacen() gives the stored side. A refused upload must
 * leave the count of uploads at zero.
 */
#include "servicio_prueba.h"

#include <QTest>

// The receiver of the window's uploads over real HTTP: what is stored, and
// what is refused with nothing stored.
class TstRecepcion : public QObject
{
    Q_OBJECT

private slots:
    void subida_data();
    void subida();
    void pagina_por_direccion_normalizada_data();
    void pagina_por_direccion_normalizada();
    void redes_permitidas_data();
    void redes_permitidas();
    void limites_data();
    void limites();
};

void TstRecepcion::subida_data()
{
    QTest::addColumn<QByteArray>("metodo");
    QTest::addColumn<QByteArray>("consulta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("colegio");
    QTest::addColumn<QString>("curso");
    QTest::addColumn<QString>("comentario");
    QTest::addColumn<qint64>("puntuacion");
    QTest::addColumn<bool>("ingles");

    // The same address twice: as it travels in the query and as the store must give it back.
    const QByteArray ana = "ana.perez%40colegio.edu";
    const QString ana_texto = QStringLiteral("ana.perez@colegio.edu");
    // Relies on consulta_subida writing exactly COMENTARIO=Bien. If that text changed there,
    // replace would find nothing and these rows would send the plain comment. The new value must
    // come percent-encoded.
    auto con_comentario = [&](const QByteArray &comentario) {
        return consulta_subida(ana).replace("COMENTARIO=Bien", "COMENTARIO=" + comentario);
    };
    // Adds a row for an accepted upload, with the values the store must give back. The default
    // score of 300 and the Spanish area are what consulta_subida sends when a row does not say
    // otherwise.
    auto stored = [&](const char *caso, const QByteArray &consulta, const QString &usuario, const QString &colegio,
                      const QString &curso, const QString &comentario, qint64 puntuacion = 300, bool ingles = false) {
        QTest::addRow("%s", caso) << QByteArray("GET") << consulta << 200 << usuario << colegio << curso << comentario
                                  << puntuacion << ingles;
    };

    // The name is encoded twice: %26ntilde%3B is &ntilde; after the percent-decoding, and that
    // entity then becomes ñ.
    stored("the school's ñ comes back from its entity", consulta_subida(ana, "Colegio%20Pe%26ntilde%3Ba%20Blanca"),
           ana_texto, "Colegio Peña Blanca", "5B", "Bien");
    // Scores travel in hundredths: 1000000 is 10,000.00, the highest accepted, and the refusals
    // below try 1000001.
    stored("English area, the highest score",
           consulta_subida(ana, "Andes", "5B", "0", "3", "1000000", "Text%20to%20figures"), ana_texto, "Andes", "5B",
           "Bien", 1000000, true);
    // 2147483646 right and 1 wrong add up to 2147483647, the largest signed 32-bit number. The
    // refusal with 2147483647 and 1 goes one beyond it.
    stored("a score of zero, the largest counts a session holds",
           consulta_subida(ana, "Andes", "5B", "2147483646", "1", "0"), ana_texto, "Andes", "5B", "Bien", 0);
    stored("markup is stored as typed", con_comentario("%3Cscript%3Ealert(1)%3C%2Fscript%3E"), ana_texto, "Andes",
           "5B", "<script>alert(1)</script>");
    // The whole text must come back as the pupil's name, and the count of uploads in subida()
    // still needs the table.
    stored("SQL quotes are stored as typed and run nothing",
           consulta_subida("o%27brien%27)%3B%20DROP%20TABLE%20subidas%3B--"), "o'brien'); DROP TABLE subidas;--",
           "Andes", "5B", "Bien");
    // The limit counts characters and not QString units: the emoji and 1999 letters are 2000
    // characters but 2001 UTF-16 units.
    stored("accents and an emoji, the longest comment", con_comentario("%F0%9F%98%80" + QByteArray(1999, 'x')),
           ana_texto, "Andes", "5B", QString::fromUtf8("\xF0\x9F\x98\x80") + QString(1999, 'x'));
    // The emoji is character 2000 and stays whole, while y and z are dropped. A cut at 2000 UTF-16
    // units would leave half of its surrogate pair.
    stored("a longer comment is cut, not refused", con_comentario(QByteArray(1999, 'x') + "%F0%9F%98%80yz"),
           ana_texto, "Andes", "5B", QString(1999, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80"));
    stored("a course as long as the window's box", consulta_subida(ana, "Andes", QByteArray(120, 'c')), ana_texto,
           "Andes", QString(120, 'c'), "Bien");
    // School and course may be empty, the pupil may not: see the refusal of an empty one below.
    stored("empty school and course", consulta_subida(ana, "", ""), ana_texto, "", "", "Bien");
    stored("a key the window does not send is ignored", consulta_subida(ana) + "&VERSION=2", ana_texto, "Andes",
           "5B", "Bien");
    // A pupil pastes text with tabs and line breaks: each control character
    // becomes a space and the session is kept.
    stored("a tab in the comment", con_comentario("Muy%09bien"), ana_texto, "Andes", "5B", "Muy bien");
    // %C2%85 is the single character U+0085 in two bytes, so it leaves one space and not two.
    stored("a tab in the school and a C1 control in the course", consulta_subida(ana, "Los%09Andes", "5%C2%85B"),
           ana_texto, "Los Andes", "5 B", "Bien");
    // The text must not end at the NUL, as it would if it passed through a C string.
    stored("a NUL in the school", consulta_subida(ana, "An%00des"), ana_texto, "An des", "5B", "Bien");
    // Carriage return and line feed give one space each, and the space left by DEL at the end is
    // not trimmed.
    stored("a line break and DEL in the comment", con_comentario("uno%0D%0Ados%7F"), ana_texto, "Andes", "5B",
           "uno  dos ");
    stored("a line break in the pupil", consulta_subida("ana%0Aperez"), "ana perez", "Andes", "5B", "Bien");
    // Invisible characters and decomposed accents in the address name the
    // pupil the address looks like, never a look-alike second one.
    stored("a zero-width joiner in the pupil", consulta_subida("ana.pe%E2%80%8Drez%40colegio.edu"), ana_texto,
           "Andes", "5B", "Bien");
    // U+FEFF, U+00AD and U+200E are taken out with nothing in their place, unlike the control
    // characters, which become spaces.
    stored("a soft hyphen, a direction mark and a byte-order mark in the pupil",
           consulta_subida("%EF%BB%BFana.pe%C2%ADrez%E2%80%8E%40colegio.edu"), ana_texto, "Andes", "5B", "Bien");
    // A plain e followed by the combining accent U+0301 must be stored as the single character
    // U+00E9.
    stored("a decomposed accent in the pupil", consulta_subida("jose%CC%81%40colegio.edu"),
           QStringLiteral("jos\u00e9@colegio.edu"), "Andes", "5B", "Bien");
    // U+E0001 takes two units in a QString, so a filter that looks at one unit at a time would not
    // recognise it.
    stored("an invisible tag character in the pupil", consulta_subida("ana%F3%A0%80%81.perez%40colegio.edu"),
           ana_texto, "Andes", "5B", "Bien");
    // Direction characters are taken out of the free text as well: U+202E from the school, U+2066
    // and U+2069 from the course, and U+202A, U+202C and U+2067 from the comment.
    stored("direction overrides and isolates in the comment, school and course",
           consulta_subida(ana, "Los%E2%80%AEAndes", "5%E2%81%A6B%E2%81%A9").replace("COMENTARIO=Bien",
                                                                                  "COMENTARIO=%E2%80%AAmal%E2%80%AC%E2%81%A7"),
           ana_texto, "LosAndes", "5B", "mal");
    // A joiner inside an emoji of the comment is part of what was typed.
    stored("a joiner in the comment stays", con_comentario("%F0%9F%91%A9%E2%80%8D%F0%9F%92%BB"), ana_texto, "Andes",
           "5B", QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"));

    // Adds a row that must be refused, with 400 unless it says otherwise. The empty values only
    // fill the columns: subida() returns before it compares them.
    auto refusal = [&](const char *caso, const QByteArray &consulta, int estado = 400) {
        QTest::addRow("%s", caso) << QByteArray("GET") << consulta << estado << "" << "" << "" << "" << qint64(0)
                                  << false;
    };
    refusal("a missing key", consulta_subida(ana).replace("&COMENTARIO=Bien", ""));
    // The query already has a CURSO. Neither of the two values is chosen; the whole upload is
    // refused.
    refusal("a repeated key", consulta_subida(ana) + "&CURSO=6A");
    refusal("letters in a count", consulta_subida(ana, "Andes", "5B", "4a"));
    refusal("a negative count", consulta_subida(ana, "Andes", "5B", "-1"));
    refusal("a count in exponent form", consulta_subida(ana, "Andes", "5B", "1e3"));
    refusal("a count beyond the window's counter", consulta_subida(ana, "Andes", "5B", "2147483648"));
    refusal("right and wrong answers beyond the counter together",
            consulta_subida(ana, "Andes", "5B", "2147483647", "1"));
    refusal("a negative score", consulta_subida(ana, "Andes", "5B", "4", "1", "-150"));
    refusal("a score above 10,000", consulta_subida(ana, "Andes", "5B", "4", "1", "1000001"));
    refusal("a score of sixteen digits", consulta_subida(ana, "Andes", "5B", "4", "1", "999999999999999"));
    refusal("a score with decimals", consulta_subida(ana, "Andes", "5B", "4", "1", "300.5"));
    refusal("a time with a comma", consulta_subida(ana).replace("TR=0.50", "TR=0%2C50"));
    refusal("a time with three decimals", consulta_subida(ana).replace("TR=0.50", "TR=0.505"));
    // 366 days of 1440 minutes are 527040 minutes, so this is one hundredth more than a leap year.
    refusal("a time beyond a year", consulta_subida(ana).replace("TR=0.50", "TR=527040.01"));
    refusal("an unknown area", consulta_subida(ana, "Andes", "5B", "4", "1", "300", "Matem%C3%A1ticas"));
    refusal("an empty pupil", consulta_subida(""));
    // A joiner, a tab and a zero-width space: after the cleaning at most one space is left, and
    // that must count as empty too. The check for an empty pupil therefore has to look at the
    // cleaned text.
    refusal("a pupil of nothing but invisible characters", consulta_subida("%E2%80%8D%09%E2%80%8B"));
    refusal("a pupil of 255 characters", consulta_subida(QByteArray(255, 'a')));
    // %C3 announces a second byte of the same character, but %28 is a plain parenthesis.
    refusal("bytes that are not UTF-8", consulta_subida("ana%C3%28"));
    // The byte FF does not occur anywhere in valid UTF-8.
    refusal("a lone continuation byte", con_comentario("%FF"));
    refusal("a broken escape", consulta_subida("ana%G1"));
    refusal("an escape cut short", con_comentario("%4"));
    refusal("no query at all", QByteArray());
    // The query is one that a GET would have stored, so the method is what gets it refused.
    QTest::addRow("a POST to the receiver")
        << QByteArray("POST") << consulta_subida(ana) << 405 << "" << "" << "" << "" << qint64(0) << false;
}

void TstRecepcion::subida()
{
    QFETCH(QByteArray, metodo);
    QFETCH(QByteArray, consulta);
    QFETCH(int, estado);
    QFETCH(QString, usuario);
    QFETCH(QString, colegio);
    QFETCH(QString, curso);
    QFETCH(QString, comentario);
    QFETCH(qint64, puntuacion);
    QFETCH(bool, ingles);

    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    // A null consulta leaves out the question mark as well, so that row asks for the bare path. An
    // empty one that is not null would still send the mark.
    const QByteArray ruta = "/prac/insertar_prueba.php" + (consulta.isNull() ? QByteArray() : "?" + consulta);
    QCOMPARE(pedir(servicio.puerto(), metodo, ruta).estado, estado);
    if (estado != 200) {
        QCOMPARE(servicio.almacen().cuantas_subidas(), 0);
        return;
    }
    QCOMPARE(servicio.almacen().cuantas_subidas(), 1);
    // Asks for the address the row expects, which may differ from the one that was sent.
    const QList<Sesion> sesiones = servicio.almacen().sesiones(usuario, 10);
    QCOMPARE(sesiones.size(), 1);
    const Subida &s = sesiones.front().subida;
    QCOMPARE(s.colegio, colegio);
    QCOMPARE(s.curso, curso);
    QCOMPARE(s.comentario, comentario);
    QCOMPARE(s.puntuacion, puntuacion);
    QCOMPARE(s.idioma, ingles ? numwords::Idioma::EN : numwords::Idioma::ES);
    // consulta_subida sends TR=0.50, and the store keeps it as whole hundredths: 50.
    QCOMPARE(s.tiempo, 50);
    QCOMPARE(servicio.almacen().direccion_de_ultima(usuario), QStringLiteral("127.0.0.1"));
}

// The pupil's page is found by the address as the window's link carries it,
// with the same normalising as the upload: a look-alike address with an
// invisible character or decomposed accents is the same pupil.
void TstRecepcion::pagina_por_direccion_normalizada_data()
{
    QTest::addColumn<QByteArray>("subida");
    QTest::addColumn<QByteArray>("pagina");

    QTest::addRow("a zero-width joiner in the link") << QByteArray("ana.perez%40colegio.edu")
                                                     << QByteArray("ana.pe%E2%80%8Drez%40colegio.edu");
    QTest::addRow("the upload with a joiner, the link without") << QByteArray("ana.pe%E2%80%8Drez%40colegio.edu")
                                                                << QByteArray("ana.perez%40colegio.edu");
    QTest::addRow("composed accent uploaded, decomposed in the link") << QByteArray("jos%C3%A9%40colegio.edu")
                                                                      << QByteArray("jose%CC%81%40colegio.edu");
}

void TstRecepcion::pagina_por_direccion_normalizada()
{
    QFETCH(QByteArray, subida);
    QFETCH(QByteArray, pagina);

    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    const QByteArray ruta = "/prac/resultado.php?USUARIO=";
    // The page before any upload, kept for the last check. Without it, two equal pages that both
    // know nothing of the pupil would pass.
    const RespuestaPrueba antes = pedir(servicio.puerto(), "GET", ruta + pagina);
    QCOMPARE(pedir(servicio.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida(subida)).estado, 200);
    const RespuestaPrueba por_enlace = pedir(servicio.puerto(), "GET", ruta + pagina);
    const RespuestaPrueba por_subida = pedir(servicio.puerto(), "GET", ruta + subida);
    QCOMPARE(por_enlace.estado, 200);
    // The two pages are compared byte for byte, so anything in them that changed from one request
    // to the next would break this test.
    QCOMPARE(por_enlace.cuerpo, por_subida.cuerpo);
    QVERIFY(por_enlace.cuerpo != antes.cuerpo);
}

void TstRecepcion::redes_permitidas_data()
{
    QTest::addColumn<QString>("red");
    QTest::addColumn<int>("estado");

    QTest::addRow("no list: anyone may upload") << "" << 200;
    QTest::addRow("loopback in the list") << "127.0.0.0/8" << 200;
    QTest::addRow("only the school's network: loopback refused") << "10.20.0.0/16" << 403;
}

void TstRecepcion::redes_permitidas()
{
    QFETCH(QString, red);
    QFETCH(int, estado);

    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    // An empty red sets no list at all, and the service must then take uploads from anyone.
    if (!red.isEmpty()) {
        QPair<QHostAddress, int> subred;
        QVERIFY(leer_red(red, subred));
        servicio.sitio().fijar_redes_subida({subred});
    }
    QCOMPARE(pedir(servicio.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana")).estado, estado);
    QCOMPARE(servicio.almacen().cuantas_subidas(), estado == 200 ? 1 : 0);
    // The pages stay open to everyone.
    QCOMPARE(pedir(servicio.puerto(), "GET", "/portal/tabla-de-posiciones/").estado, 200);
}

void TstRecepcion::limites_data()
{
    QTest::addColumn<QByteArray>("peticion");
    // The statuses that will do for the row: any one of them passes.
    QTest::addColumn<QList<int>>("estados");

    // Ends after the Host line, without the blank line that closes the headers, so that a row can
    // add more of them.
    const QByteArray inicio = "GET /prac/insertar_prueba.php?" + consulta_subida("ana") + " HTTP/1.1\r\nHost: x\r\n";
    QByteArray muchas;
    for (int i = 0; i < 60; ++i)
        muchas += "X-Relleno-" + QByteArray::number(i) + ": 1\r\n";
    // With Host and Connection the request carries 62 headers.
    QTest::addRow("sixty headers") << inicio + muchas + "Connection: close\r\n\r\n" << QList<int>{431};
    QTest::addRow("a request line of 40 KiB")
        << "GET /prac/insertar_prueba.php?" + consulta_subida(QByteArray(40000, 'a'))
               + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"
        << QList<int>{414, 431, 0};
    // The names run from X0 to X479, so no key is repeated. A single unknown key is ignored in
    // subida_data(), but this many must be refused.
    QByteArray parametros;
    for (int i = 0; i < 480; ++i)
        parametros += "&X" + QByteArray::number(i) + "=1";
    QTest::addRow("an upload with 480 more parameters")
        << "GET /prac/insertar_prueba.php?" + consulta_subida("ana") + parametros
               + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"
        << QList<int>{414};
    // 9 KiB are 9 × 1024 = 9216 bytes. The body is as long as Content-Length says, so the request
    // is complete and its size is what is tested.
    QTest::addRow("a form of 9 KiB")
        << "POST /docente/entrar HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 9216\r\n\r\n"
               + QByteArray(9216, 'a')
        << QList<int>{413};
}

void TstRecepcion::limites()
{
    QFETCH(QByteArray, peticion);
    QFETCH(QList<int>, estados);

    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    const int estado = enviar_bytes(servicio.puerto(), peticion).estado;
    QVERIFY2(estados.contains(estado), QByteArray::number(estado).constData());
    QCOMPARE(servicio.almacen().cuantas_subidas(), 0);
}

QTEST_GUILESS_MAIN(TstRecepcion)
#include "tst_recepcion.moc"
