/*
 * Fills one service with uploads, then has headless Chromium load its pages and checks both the
 * resulting DOM and a screenshot. initTestCase must come first: it finds the browser, starts the
 * service, uploads the results and empties the screenshot folder. All later tests read that same
 * service, so its data is shared between rows. Public pages are opened by their address, while the
 * teacher's view goes through a signed-in request and a local file.
 */
#include "service/credenciales.h"
#include "servicio_prueba.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The pages as a real browser renders them: headless Chromium loads each
// page in both languages, its DOM is checked (an uploaded <script> must stay
// text), and a screenshot is kept in the build folder for a person to look at.
class TstNavegador : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagina_data();
    void pagina();
    void vista_del_docente_data();
    void vista_del_docente();

private:
    // Runs the browser once with the given arguments and returns what it wrote to standard output.
    QByteArray chromium(const QStringList &argumentos);

    QString m_chromium;
    // Created only after Chromium is found, and kept for the whole class so that every row sees
    // the same uploads.
    std::unique_ptr<ServicioPrueba> m_servicio;
};

void TstNavegador::initTestCase()
{
    m_chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (m_chromium.isEmpty())
        QSKIP("Chromium is not installed: the pages were not looked at in a browser");
    m_servicio = std::make_unique<ServicioPrueba>();
    QVERIFY(m_servicio->iniciado());
    const qint64 hora = 3600 * 1000;
    // Eight uploads an hour apart, starting twelve hours ago, run from 12 to 5 hours before now,
    // so none lies in the future.
    const qint64 inicio = QDateTime::currentMSecsSinceEpoch() - 12 * hora;
    const QList<QByteArray> pares = {"6", "7", "5", "8", "9", "7", "9", "10"};
    for (int i = 0; i < pares.size(); ++i) {
        m_servicio->fijar_ahora(inicio + i * hora);
        // The three numbers derive from one: "6" gives 6, 4 and 600, and the last, "10", gives 10,
        // 0 and 1000. The school decodes to Pe&ntilde;a, an HTML entity inside the URL encoding,
        // and the table rows expect it shown as Peña.
        const QByteArray consulta = consulta_subida("ana.perez%40colegio.edu", "Colegio%20Pe%26ntilde%3Ba%20Blanca", "5B",
                                                    pares[i], QByteArray::number(10 - pares[i].toInt()),
                                                    QByteArray::number(pares[i].toInt() * 100));
        QCOMPARE(pedir(m_servicio->puerto(), "GET", "/prac/insertar_prueba.php?" + consulta).estado, 200);
    }
    // The second user decodes to a script element that would set the title to 1. If it ever ran,
    // the title check in pagina would fail.
    for (const QByteArray &usuario : {QByteArray("luis.gomez%40colegio.edu"), QByteArray("%3Cscript%3Edocument.title%3D1%3C%2Fscript%3E")})
        QCOMPARE(pedir(m_servicio->puerto(), "GET",
                       "/prac/insertar_prueba.php?" + consulta_subida(usuario, "Colegio%20Pe%26ntilde%3Ba%20Blanca"))
                     .estado,
                 200);
    // Old pictures are removed so that a screenshot left by an earlier run cannot pass for a new
    // one.
    QDir(QStringLiteral(CAPTURAS)).removeRecursively();
    QVERIFY(QDir().mkpath(QStringLiteral(CAPTURAS)));
}

QByteArray TstNavegador::chromium(const QStringList &argumentos)
{
    // A fresh profile for each run keeps cookies and cache from passing between pages. It is
    // declared before the process, so it is destroyed after it and the folder outlives the
    // browser.
    QTemporaryDir perfil;
    QProcess p;
    // Chromium logs to standard error; mixed into standard output, those lines would end up in the
    // dumped DOM.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(m_chromium, QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                    "--hide-scrollbars", "--user-data-dir=" + perfil.path()}
                            + argumentos);
    // After a minute the browser is killed and waited for. The caller then gets whatever was
    // written, perhaps nothing, and its own checks fail on it.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    return p.readAllStandardOutput();
}

// nombre becomes the screenshot's file name, so it has to be unique or one row would overwrite
// another's picture.
void TstNavegador::pagina_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QStringList>("textos");

    QTest::addRow("home, Spanish") << "inicio-es" << "/?idioma=ES" << QStringList{"Resultados de Cifrabel", "tabla de posiciones"};
    QTest::addRow("home, English") << "inicio-en" << "/?idioma=EN" << QStringList{"Cifrabel results", "table of positions"};
    // Looks for the chart's SVG element in the markup, and for a percentage written the Spanish
    // way; the English row expects 100.0%.
    QTest::addRow("pupil's page, Spanish") << "resultado-es" << "/prac/resultado.php?USUARIO=ana.perez%40colegio.edu&idioma=ES"
                                           << QStringList{"Precisión por sesión", "<polyline", "100,0 %"};
    QTest::addRow("pupil's page, English") << "resultado-en" << "/prac/resultado.php?USUARIO=ana.perez%40colegio.edu&idioma=EN"
                                           << QStringList{"Precision per session", "<polyline", "100.0%"};
    QTest::addRow("table, Spanish") << "tabla-es" << "/portal/tabla-de-posiciones/?idioma=ES"
                                    << QStringList{"Colegio Peña Blanca — 5B", "Mejor puntuación", "Seudónimo"};
    QTest::addRow("table, English") << "tabla-en" << "/portal/tabla-de-posiciones/?idioma=EN"
                                    << QStringList{"Colegio Peña Blanca — 5B", "Best score", "Pseudonym"};
    QTest::addRow("teacher's sign-in, Spanish") << "docente-es" << "/docente/?idioma=ES" << QStringList{"Contraseña", "Entrar"};
    QTest::addRow("teacher's sign-in, English") << "docente-en" << "/docente/?idioma=EN" << QStringList{"Password", "Sign in"};
}

// Launches Chromium twice per row, once for the DOM and once for the picture, so the page is
// requested anew each time.
void TstNavegador::pagina()
{
    QFETCH(QString, nombre);
    QFETCH(QString, ruta);
    QFETCH(QStringList, textos);

    // The path goes in last because it can contain %40, which a further arg() call would take for
    // a numbered marker.
    const QString url = QStringLiteral("http://127.0.0.1:%1%2").arg(m_servicio->puerto()).arg(ruta);
    const QString dom = QString::fromUtf8(chromium({"--dump-dom", url}));
    for (const QString &texto : textos)
        QVERIFY2(dom.contains(texto), qPrintable(texto));
    // No script element came from an upload, and none ran: the title stands.
    QVERIFY(!dom.contains("<script"));
    QVERIFY(dom.contains("· Cifrabel</title>"));

    const QString captura = QDir(QStringLiteral(CAPTURAS)).filePath(nombre + ".png");
    chromium({"--window-size=1000,800", "--screenshot=" + captura, url});
    // If Chromium wrote no file the image is null and its size is 0x0, so the size check stops the
    // test before any pixel is read.
    const QImage imagen(captura);
    QCOMPARE(imagen.size(), QSize(1000, 800));
    // Something was drawn: the header's dark band above a light page.
    QVERIFY(qGray(imagen.pixel(5, 5)) < 100);
    // qGray runs from 0 for black to 255 for white; this point lies 20 pixels above the bottom
    // edge.
    QVERIFY(qGray(imagen.pixel(500, 780)) > 200);
}

void TstNavegador::vista_del_docente_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("textos");

    QTest::addRow("Spanish") << "ES" << QStringList{"Quién practicó esta semana", "Exportar CSV", "Precisión por idioma", "Desde"};
    QTest::addRow("English") << "EN" << QStringList{"Who practised this week", "Exportar CSV", "Precision per language", "From"};
}

// Signs in with plain requests, takes the cookie from the answer and uses it to fetch the view.
// Both rows use the same service, so marta is stored again on the second.
void TstNavegador::vista_del_docente()
{
    QFETCH(QString, idioma);
    QFETCH(QStringList, textos);

    // Chromium takes no cookie from its command line: the page is fetched
    // signed in, saved as it came, and opened from the file.
    m_servicio->almacen().guardar_docente({"marta", ""}, hash_contrasena("clave-de-prueba"));
    const RespuestaPrueba entrada =
        pedir(m_servicio->puerto(), "POST", "/docente/entrar",
              {"Origin: http://127.0.0.1:" + QByteArray::number(m_servicio->puerto())},
              "nombre=marta&contrasena=clave-de-prueba");
    const QByteArray cookie = entrada.cabeceras.value("set-cookie");
    // The school is asked for with the letter ñ itself in UTF-8 (%C3%B1), although it was uploaded
    // as an entity.
    const RespuestaPrueba vista =
        pedir(m_servicio->puerto(), "GET",
              "/docente/?COLEGIO=Colegio%20Pe%C3%B1a%20Blanca&CURSO=5B&idioma=" + idioma.toLatin1(),
              {"Cookie: " + cookie.left(cookie.indexOf(';'))});
    // The sign-in's own status is not compared, so a refused sign-in first shows up here.
    QCOMPARE(vista.estado, 200);
    // Must live until the end of the method, since both browser runs read the file inside it.
    QTemporaryDir carpeta;
    QFile html(carpeta.filePath(QStringLiteral("docente.html")));
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write(vista.cuerpo);
    // Closing flushes the buffered bytes to disk before another process opens the file.
    html.close();

    const QString url = QUrl::fromLocalFile(html.fileName()).toString();
    const QString dom = QString::fromUtf8(chromium({"--dump-dom", url}));
    for (const QString &texto : textos)
        QVERIFY2(dom.contains(texto), qPrintable(texto));
    QVERIFY(!dom.contains("<script"));
    // ES gives vista-docente-es.png, which stays apart from the sign-in page's docente-es.png.
    const QString captura = QDir(QStringLiteral(CAPTURAS)).filePath("vista-docente-" + idioma.toLower() + ".png");
    chromium({"--window-size=1000,1000", "--screenshot=" + captura, url});
    QCOMPARE(QImage(captura).size(), QSize(1000, 1000));
}

// QImage needs no GUI application to load a picture and read its pixels, so the test runs without
// a display.
QTEST_GUILESS_MAIN(TstNavegador)
#include "tst_navegador.moc"
