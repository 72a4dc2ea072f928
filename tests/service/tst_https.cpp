/*
 * Starts a service with a plain port and a TLS port, sends requests to both, and checks which are
 * answered, redirected or refused. Qt Test runs initTestCase first; it makes one key and
 * self-signed certificate, whose bytes the later tests share through two members. Each data row
 * and the sign-in test then start a service of their own, so no sign-in or setting carries over
 * between them. The port numbers are known only once a service runs, so expected addresses are
 * completed at that point.
 */
#include "service/credenciales.h"
#include "servicio_prueba.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The teachers' pages over HTTPS beside the windows' plain HTTP: the service
// started with a certificate made for the test, reached by a client that
// trusts only that certificate and checks the name.
class TstHttps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void peticion_data();
    void peticion();
    void entrada_segura();

private:
    // PEM bytes, handed both to the service as its certificate and to the client as its sole
    // authority, which works because the certificate is self-signed.
    QByteArray m_certificado;
    QByteArray m_clave;
};

void TstHttps::initTestCase()
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // A skip raised here skips the whole class, so no test runs with an empty certificate.
    if (openssl.isEmpty())
        QSKIP("openssl is not installed: no certificate to test HTTPS with");
    // The folder is deleted when this method returns, which is why the files' contents are kept in
    // members and not their paths.
    QTemporaryDir carpeta;
    QProcess p;
    // -nodes leaves the key unencrypted, so openssl asks for no passphrase and the key loads
    // without one. The client connects to a bare address, so the name check needs that address as
    // an IP entry in subjectAltName.
    p.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                      "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", carpeta.filePath("clave.pem"), "-out",
                      carpeta.filePath("certificado.pem")});
    // False when openssl could not start as well as when it takes over a minute; a run that ends
    // with an error is caught by the exit code.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QFile certificado(carpeta.filePath("certificado.pem"));
    QFile clave(carpeta.filePath("clave.pem"));
    QVERIFY(certificado.open(QIODevice::ReadOnly) && clave.open(QIODevice::ReadOnly));
    m_certificado = certificado.readAll();
    m_clave = clave.readAll();
}

// An empty host means the ordinary client writes the Host header; a filled one is sent as raw
// bytes. An empty destino demands that the answer carry no Location, and {https} stands for the
// port.
void TstHttps::peticion_data()
{
    QTest::addColumn<bool>("segura");
    QTest::addColumn<QByteArray>("metodo");
    QTest::addColumn<QByteArray>("ruta");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QByteArray>("destino");

    QTest::addRow("the windows' upload stays on plain HTTP")
        << false << QByteArray("GET") << "/prac/insertar_prueba.php?" + consulta_subida("ana") << QByteArray() << 200
        << QByteArray();
    QTest::addRow("the public pages stay on plain HTTP")
        << false << QByteArray("GET") << QByteArray("/portal/tabla-de-posiciones/") << QByteArray() << 200 << QByteArray();
    // The Host sent differs from the name set on the service, so the row passes only if the
    // redirect uses the set name. The path and idioma=EN must survive.
    QTest::addRow("the teachers' page over plain HTTP goes to HTTPS at the service's own name")
        << false << QByteArray("GET") << QByteArray("/docente/?idioma=EN") << QByteArray("servidor.colegio.edu:8080")
        << 303 << QByteArray("https://resultados.colegio.edu:{https}/docente/?idioma=EN");
    // With no idioma in the request, the redirect is expected to carry ES.
    QTest::addRow("a forged Host is never echoed")
        << false << QByteArray("GET") << QByteArray("/docente/") << QByteArray("a\"><b>@evil.example") << 303
        << QByteArray("https://resultados.colegio.edu:{https}/docente/?idioma=ES");
    QTest::addRow("a sign-in posted over plain HTTP is refused")
        << false << QByteArray("POST") << QByteArray("/docente/entrar") << QByteArray() << 403 << QByteArray();
    QTest::addRow("the teachers' page over HTTPS") << true << QByteArray("GET") << QByteArray("/docente/")
                                                   << QByteArray() << 200 << QByteArray();
}

void TstHttps::peticion()
{
    QFETCH(bool, segura);
    QFETCH(QByteArray, metodo);
    QFETCH(QByteArray, ruta);
    QFETCH(QByteArray, host);
    QFETCH(int, estado);
    QFETCH(QByteArray, destino);

    ServicioPrueba s;
    QVERIFY(s.iniciado());
    QVERIFY(s.iniciar_https(m_certificado, m_clave));
    // This name has to match the host in the rows' expected Location values.
    s.sitio().fijar_nombre("resultados.colegio.edu");
    const QByteArray cuerpo = metodo == "POST" ? QByteArray("nombre=marta&contrasena=clave-de-prueba") : QByteArray();
    RespuestaPrueba r;
    if (segura) {
        r = pedir_https(s.puerto_https(), QSslCertificate(m_certificado), metodo, ruta, {}, cuerpo);
    } else if (host.isEmpty()) {
        r = pedir(s.puerto(), metodo, ruta, {"Origin: http://127.0.0.1:" + QByteArray::number(s.puerto())}, cuerpo);
    } else {
        // Written by hand so that a malformed Host reaches the service byte for byte.
        r = enviar_bytes(s.puerto(), metodo + ' ' + ruta + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
    }
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.cabeceras.value("location"), QByteArray(destino).replace("{https}", QByteArray::number(s.puerto_https())));
    // Only what comes over HTTPS tells the browser to keep to it.
    QCOMPARE(r.cabeceras.value("strict-transport-security"), segura ? QByteArray("max-age=31536000") : QByteArray());
}

// Signs in over TLS, checks the cookie's attributes, then sends the cookie back on both ports.
void TstHttps::entrada_segura()
{
    ServicioPrueba s;
    QVERIFY(s.iniciado());
    QVERIFY(s.iniciar_https(m_certificado, m_clave));
    s.sitio().fijar_nombre("127.0.0.1");
    s.almacen().guardar_docente({"marta", ""}, hash_contrasena("clave-de-prueba"));
    const QSslCertificate autoridad(m_certificado);
    const QByteArray origen = "Origin: https://127.0.0.1:" + QByteArray::number(s.puerto_https());
    const RespuestaPrueba r = pedir_https(s.puerto_https(), autoridad, "POST", "/docente/entrar", {origen},
                                          "nombre=marta&contrasena=clave-de-prueba");
    QCOMPARE(r.estado, 303);
    const QByteArray cookie = r.cabeceras.value("set-cookie");
    QVERIFY(cookie.contains("; HttpOnly"));
    QVERIFY(cookie.contains("; SameSite=Strict"));
    // Stricter than the two checks above: Secure has to be the last attribute.
    QVERIFY(cookie.endsWith("; Secure"));
    // A browser returns only the name=value pair, so everything from the first semicolon on is
    // cut.
    const QByteArray linea = "Cookie: " + cookie.left(cookie.indexOf(';'));
    QVERIFY(pedir_https(s.puerto_https(), autoridad, "GET", "/docente/", {linea}).texto().contains("Docente: marta."));
    // The same cookie sent over plain HTTP opens nothing there.
    QCOMPARE(pedir(s.puerto(), "GET", "/docente/", {linea}).estado, 303);
}

// Runs the tests under a QCoreApplication, with no display needed. The .moc include that follows
// is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstHttps)
#include "tst_https.moc"
