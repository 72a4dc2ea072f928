/*
 * Starts the results service inside the test process and talks to it over real sockets that block
 * the caller, so a test needs no event loop. A request is built with "Connection: close", written,
 * and its answer read until the server closes, then split into status, headers and body. The site
 * reads its time from an atomic value, which a test may change while the server's threads run.
 * MotorPrueba picks the database engine from the environment, and its preparar has to run before a
 * test asks for a store, or the test meets what the last one left.
 */
#include "servicio_prueba.h"

#include <QDateTime>
#include <QSslConfiguration>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslSocket>
#include <QTcpSocket>

ServicioPrueba::ServicioPrueba(OpcionesServidor opciones) : ServicioPrueba(std::nullopt, std::move(opciones))
{
}

ServicioPrueba::ServicioPrueba(Almacen almacen, OpcionesServidor opciones)
    : ServicioPrueba(std::optional<Almacen>(std::move(almacen)), std::move(opciones))
{
}

// The folder is declared before the store, so its path exists when the store is made from it.
// Moving the store out of the optional leaves the optional engaged, so the test on it further down
// still tells a shared store from one of its own.
ServicioPrueba::ServicioPrueba(std::optional<Almacen> almacen, OpcionesServidor opciones)
    : m_almacen(almacen ? std::move(*almacen) : Almacen::sqlite(m_carpeta.path())),
      m_ahora(QDateTime::currentMSecsSinceEpoch())
{
    m_almacen.abrir();
    // On a store of its own it keeps the waiting uploads beside it; on a
    // shared one, in its own folder, as another machine would.
    m_sitio = std::make_unique<Sitio>(m_almacen, [this] { return m_ahora.load(); },
                                      almacen ? m_carpeta.path() : QString());
    // Address and port given by the caller are overridden. Port 0 lets the system choose, so
    // services running side by side do not collide; puerto() tells the number.
    opciones.direccion = QHostAddress::LocalHost;
    opciones.puerto = 0;
    m_servidor = std::make_unique<ServidorHttp>(*m_sitio, opciones);
    // A failed start does not throw; the test has to ask iniciado().
    m_iniciado = m_servidor->iniciar();
}

ServicioPrueba::~ServicioPrueba()
{
    // Both servers were given the site by reference, so they go first, while the site and the
    // store still exist.
    m_servidor_https.reset();
    m_servidor.reset();
}

bool ServicioPrueba::iniciar_https(const QByteArray &certificado, const QByteArray &clave)
{
    OpcionesServidor o = sin_registro();
    o.direccion = QHostAddress::LocalHost;
    o.puerto = 0;
    o.certificado = certificado;
    o.clave = clave;
    m_servidor_https = std::make_unique<ServidorHttp>(*m_sitio, o);
    if (!m_servidor_https->iniciar())
        return false;
    // The real port is known only once the server has started. If the start fails, the site is not
    // told of an HTTPS port.
    m_sitio->fijar_puerto_https(m_servidor_https->puerto());
    return true;
}

OpcionesServidor ServicioPrueba::sin_registro()
{
    OpcionesServidor o;
    o.registro = false;
    o.hilos = 2;
    return o;
}

namespace {

// A chunked body put back together; whatever follows a broken chunk is dropped.
QByteArray sin_trozos(const QByteArray &trozos)
{
    QByteArray cuerpo;
    qsizetype i = 0;
    for (;;) {
        const qsizetype fin_linea = trozos.indexOf("\r\n", i);
        bool ok = false;
        // The size is hexadecimal and may carry an extension after a semicolon, which is cut off:
        // "1a;x" means 26 bytes.
        const qsizetype largo = trozos.mid(i, fin_linea - i).split(';').value(0).toLongLong(&ok, 16);
        // A size of zero is the normal end. A missing line end, an unreadable size or a size
        // beyond the bytes received also ends here, with the chunks gathered so far.
        if (fin_linea < 0 || !ok || largo == 0 || fin_linea + 2 + largo > trozos.size())
            return cuerpo;
        cuerpo += trozos.mid(fin_linea + 2, largo);
        // Steps over the size line, the data and the line end after it. In
        // "5\r\nhello\r\n0\r\n\r\n" the first line end is at 1, so the next size is read at 1 + 2
        // + 5 + 2 = 10.
        i = fin_linea + 2 + largo + 2;
    }
}

// Writes the bytes on a connected socket and reads the answer up to the close.
RespuestaPrueba intercambiar(QTcpSocket &s, const QByteArray &bytes)
{
    RespuestaPrueba r;
    s.write(bytes);
    while (s.bytesToWrite() > 0 && s.waitForBytesWritten(5000)) {
    }
    // The end of the answer is the close, not Content-Length; a server that keeps the connection
    // open costs ten seconds of silence here.
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(10000)) {
    }
    const QByteArray todo = s.readAll();
    const qsizetype fin = todo.indexOf("\r\n\r\n");
    // Without the blank line after the headers the state stays 0, the same as no answer.
    if (fin < 0)
        return r;
    // Splitting at \n leaves a \r on each line, which trimmed() removes from the header values. In
    // "HTTP/1.1 200 OK" the second word is the state.
    const QList<QByteArray> lineas = todo.left(fin).split('\n');
    r.estado = lineas.value(0).split(' ').value(1).toInt();
    for (const QByteArray &linea : lineas.mid(1)) {
        const qsizetype dos_puntos = linea.indexOf(':');
        const QByteArray nombre = linea.left(dos_puntos).trimmed().toLower();
        const QByteArray valor = linea.mid(dos_puntos + 1).trimmed();
        // The map holds one value per name, so a repeated header, such as Set-Cookie, has its
        // values joined by line breaks in the order they came.
        r.cabeceras[nombre] = r.cabeceras.contains(nombre) ? r.cabeceras[nombre] + "\n" + valor : valor;
    }
    r.cuerpo = todo.mid(fin + 4);
    if (r.cabeceras.value("transfer-encoding") == "chunked")
        r.cuerpo = sin_trozos(r.cuerpo);
    return r;
}

QByteArray peticion(quint16 puerto, const QByteArray &metodo, const QByteArray &ruta, const QList<QByteArray> &extra,
                    const QByteArray &cuerpo)
{
    QByteArray bytes = metodo + ' ' + ruta + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(puerto)
                       + "\r\nConnection: close\r\n";
    for (const QByteArray &linea : extra)
        bytes += linea + "\r\n";
    // With an empty body neither header is sent, whatever the method.
    if (!cuerpo.isEmpty())
        bytes += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                 + QByteArray::number(cuerpo.size()) + "\r\n";
    return bytes + "\r\n" + cuerpo;
}

} // namespace

RespuestaPrueba enviar_bytes(quint16 puerto, const QByteArray &bytes)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, puerto);
    if (!s.waitForConnected(5000))
        return {};
    return intercambiar(s, bytes);
}

RespuestaPrueba pedir_https(quint16 puerto, const QSslCertificate &autoridad, const QByteArray &metodo,
                            const QByteArray &ruta, const QList<QByteArray> &extra, const QByteArray &cuerpo)
{
    QSslSocket s;
    QSslConfiguration configuracion = QSslConfiguration::defaultConfiguration();
    configuracion.setCaCertificates({autoridad});
    s.setSslConfiguration(configuracion);
    s.connectToHostEncrypted(QStringLiteral("127.0.0.1"), puerto);
    // A failed handshake, such as a certificate that is not accepted, gives the same empty answer
    // as a refused connection.
    if (!s.waitForEncrypted(10000))
        return {};
    return intercambiar(s, peticion(puerto, metodo, ruta, extra, cuerpo));
}

RespuestaPrueba pedir(quint16 puerto, const QByteArray &metodo, const QByteArray &ruta,
                      const QList<QByteArray> &extra, const QByteArray &cuerpo)
{
    return enviar_bytes(puerto, peticion(puerto, metodo, ruta, extra, cuerpo));
}

QByteArray consulta_subida(const QByteArray &usuario, const QByteArray &colegio, const QByteArray &curso,
                           const QByteArray &correctas, const QByteArray &erradas, const QByteArray &puntuacion,
                           const QByteArray &area)
{
    return "USUARIO=" + usuario + "&AREA=" + area + "&LT=0&TP=0&PUNTUACION=" + puntuacion + "&TR=0.50&CORRECTAS="
           + correctas + "&ERRADAS=" + erradas + "&COLEGIO=" + colegio + "&CURSO=" + curso + "&COMENTARIO=Bien";
}

MotorPrueba::MotorPrueba()
    : m_sin_postgres(qgetenv("CIFRABEL_MOTOR") == "sin-postgres"),
      m_postgres(qgetenv("CIFRABEL_MOTOR") == "postgres"),
      m_carpeta(std::make_unique<QTemporaryDir>())
{
}

bool MotorPrueba::listo() const
{
    return !m_postgres || !qgetenv("PGHOST").isEmpty();
}

bool MotorPrueba::preparar(QString *error)
{
    // Replacing the folder deletes the previous one with its files, so a store from an earlier
    // test must not be used after this.
    m_carpeta = std::make_unique<QTemporaryDir>();
    if (!m_postgres)
        return true;
    // Empties the database pg_virtualenv made of what the last test left.
    bool hecho = false;
    {
        // The connection and its query live in a block of their own, because removeDatabase needs
        // them gone before it drops the name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("limpieza"));
        if (db.open()) {
            QSqlQuery q(db);
            // Dropping the schema takes its tables with it, the record of migrations included, so
            // the next opening migrates from nothing.
            hecho = q.exec(QStringLiteral("DROP SCHEMA public CASCADE")) && q.exec(QStringLiteral("CREATE SCHEMA public"));
            if (!hecho && error)
                *error = q.lastError().text();
        } else if (error) {
            *error = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("limpieza"));
    return hecho;
}

Almacen MotorPrueba::sin_abrir() const
{
    return m_postgres ? Almacen::postgres(QString()) : Almacen::sqlite(m_carpeta->path());
}

Almacen MotorPrueba::almacen() const
{
    Almacen a = sin_abrir();
    a.abrir();
    return a;
}
