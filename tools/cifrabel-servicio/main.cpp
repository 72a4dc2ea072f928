// cifrabel-servicio: the school's results service. It receives the uploads
// of the Cifrabel windows and serves the pupils' pages, the table of
// positions and the teachers' view.

#include "service/almacen.h"
#include "service/credenciales.h"
#include "service/servidor_http.h"
#include "service/sitio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <malloc.h>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The password from standard input, one line, without echo on a terminal.
QByteArray leer_contrasena()
{
    // Decides both the prompt and the echo handling: with a pipe or a file as standard input,
    // nothing is prompted and no terminal setting is touched, so scripts can feed the password.
    const bool terminal = isatty(STDIN_FILENO);
    termios antes{};
    if (terminal) {
        std::fputs("Password: ", stderr);
        tcgetattr(STDIN_FILENO, &antes);
        // Works on a copy, so that antes keeps the exact settings to put back. Only the ECHO bit
        // is cleared; line editing such as backspace goes on working. main has already blocked
        // SIGINT and SIGTERM, so neither ends the process before the restore below.
        termios sin_eco = antes;
        sin_eco.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &sin_eco);
    }
    std::string linea;
    // getline drops the line feed. At end of input the string stays empty, which main then refuses
    // as too short.
    std::getline(std::cin, linea);
    if (terminal) {
        // Must run after the read on every terminal path, or the user's shell would be left
        // without echo. The line feed stands in for the Enter key, which was not echoed.
        tcsetattr(STDIN_FILENO, TCSANOW, &antes);
        std::fputs("\n", stderr);
    }
    return QByteArray::fromStdString(linea);
}

// The first DNS name (else the common name) of the first certificate.
QString nombre_del_certificado(const QByteArray &pem)
{
    const QList<QSslCertificate> cadena = QSslCertificate::fromData(pem, QSsl::Pem);
    // Text without a readable certificate gives an empty list, and front() on that would be
    // undefined. The empty name returned here fails nombre_valido, so main asks for --nombre.
    if (cadena.isEmpty())
        return {};
    const QList<QString> dns = cadena.front().subjectAlternativeNames().values(QSsl::DnsEntry);
    if (!dns.isEmpty())
        return dns.front();
    // value(0) gives an empty string when the subject has no common name, where an index would go
    // out of range.
    return cadena.front().subjectInfo(QSslCertificate::CommonName).value(0);
}

// A host name or an address, nothing a redirect could be bent with.
bool nombre_valido(const QString &nombre)
{
    // The first and last characters must be letters or digits; the optional group lets a single
    // character through. "notas.example" matches, "-notas" does not. A wildcard name such as
    // "*.example" fails on the asterisk, so a certificate with that name needs --nombre. Neither a
    // colon nor a slash is in the set.
    static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    // The second test is for IPv6 addresses: "::1" has colons, which the pattern refuses, but
    // QHostAddress can parse it.
    return host.match(nombre).hasMatch() || (!nombre.isEmpty() && !QHostAddress(nombre).isNull());
}

// Returns the exit status as well as printing, so that main can leave with "return fallar(...)"
// from any depth and still run the destructors of its locals.
int fallar(const QString &texto)
{
    std::fprintf(stderr, "cifrabel-servicio: %s\n", qPrintable(texto));
    return 2;
}

} // namespace

// Sets up what belongs to the whole process first (heaps, file mask, signals, descriptors), then
// reads the options and opens the store. From there it takes one of two ways: with --nuevo-docente
// it saves one account and ends without listening; otherwise it fills in sitio, starts the HTTPS
// server if asked for and then the plain one, and sleeps until a signal stops both. A failure
// reported through fallar ends with status 2.
int main(int argc, char *argv[])
{
    // Uploads are read on the server's threads and freed on the writer's;
    // with glibc's default of one heap per thread that leaves memory
    // scattered over many heaps, growing for hours. Two heaps keep it flat.
    mallopt(M_ARENA_MAX, 2);
    // Whatever the service writes holds pupils' data: for its user alone.
    umask(077);

    // SIGTERM and SIGINT are waited for below; blocked before any thread
    // starts, so that every server thread inherits the mask.
    sigset_t senales;
    sigemptyset(&senales);
    sigaddset(&senales, SIGTERM);
    sigaddset(&senales, SIGINT);
    // The same set goes to sigwait at the end. Left unblocked, either signal would take its
    // default action and kill the process before the servers are stopped.
    pthread_sigmask(SIG_BLOCK, &senales, nullptr);
    // A client that closes its connection early would otherwise kill the whole service on the next
    // write; ignored, the write fails with EPIPE instead.
    std::signal(SIGPIPE, SIG_IGN);
    // One descriptor per connection: as many as the system lets it open.
    rlimit descriptores{};
    // Raises the soft limit to the hard one, which needs no privilege: with 1024 soft and 4096
    // hard it becomes 4096. If either call fails the service goes on with the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &descriptores) == 0 && descriptores.rlim_cur < descriptores.rlim_max) {
        descriptores.rlim_cur = descriptores.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptores);
    }

    QCoreApplication app(argc, argv);
    // Must come before the options are built: the default of --datos is AppDataLocation, and that
    // path contains the application name.
    QCoreApplication::setApplicationName(QStringLiteral("cifrabel-servicio"));

    QCommandLineParser opciones;
    opciones.setApplicationDescription(QStringLiteral("The school's Cifrabel results service."));
    opciones.addHelpOption();
    // The default is the loopback address, so other machines reach the service only when it is
    // told to listen elsewhere.
    const QCommandLineOption escuchar(QStringLiteral("escuchar"), QStringLiteral("Address and port to listen on."),
                                      QStringLiteral("HOST:PORT"), QStringLiteral("127.0.0.1:8080"));
    const QCommandLineOption datos(QStringLiteral("datos"),
                                   QStringLiteral("Folder of the SQLite store, and of the uploads that wait "
                                                  "while the database is unreachable."),
                                   QStringLiteral("DIR"),
                                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption postgres(QStringLiteral("postgres"),
                                      QStringLiteral("Use this PostgreSQL database instead (libpq connection string)."),
                                      QStringLiteral("CONNINFO"));
    const QCommandLineOption subidas_desde(QStringLiteral("subidas-desde"),
                                           QStringLiteral("Take uploads only from this network (repeatable)."),
                                           QStringLiteral("NET/BITS"));
    // idealThreadCount gives 1 on a single core or when the count cannot be found, so the default
    // is then 2; with 8 cores it is 8.
    const QCommandLineOption hilos(QStringLiteral("hilos"), QStringLiteral("Threads for pages."),
                                   QStringLiteral("N"),
                                   // Pages are work for a core; sign-ins wait for a
                                   // password hash on threads of their own.
                                   QString::number(std::max(2, QThread::idealThreadCount())));
    const QCommandLineOption por_cliente(QStringLiteral("por-cliente"),
                                         QStringLiteral("Open connections allowed from one address."),
                                         QStringLiteral("N"), QStringLiteral("256"));
    const QCommandLineOption escuchar_tls(QStringLiteral("escuchar-tls"),
                                          QStringLiteral("Also serve HTTPS here; the teachers' pages are then HTTPS only."),
                                          QStringLiteral("HOST:PORT"));
    const QCommandLineOption certificado(QStringLiteral("certificado"),
                                         QStringLiteral("With --escuchar-tls: the PEM certificate chain."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption clave(QStringLiteral("clave"),
                                   QStringLiteral("With --escuchar-tls: the PEM private key."), QStringLiteral("FILE"));
    const QCommandLineOption proxy(QStringLiteral("proxy-de-confianza"),
                                   QStringLiteral("A proxy or load balancer in front (repeatable): only requests "
                                                  "from it name their client in X-Forwarded-For."),
                                   QStringLiteral("NET/BITS"));
    const QCommandLineOption nombre_servicio(QStringLiteral("nombre"),
                                             QStringLiteral("With --escuchar-tls: the service's host name, where plain "
                                                            "requests for the teachers' pages are sent (default: the "
                                                            "certificate's name)."),
                                             QStringLiteral("HOST"));
    const QCommandLineOption docente_local(QStringLiteral("docente-local"),
                                           QStringLiteral("Without HTTPS, serve the teachers' pages only to this "
                                                          "machine (an SSH tunnel reaches them)."));
    const QCommandLineOption tabla_privada(QStringLiteral("tabla-privada"),
                                           QStringLiteral("Show the table of positions to signed-in teachers only."));
    const QCommandLineOption sin_registro(QStringLiteral("sin-registro"), QStringLiteral("Log no requests."));
    const QCommandLineOption nuevo_docente(QStringLiteral("nuevo-docente"),
                                           QStringLiteral("Create a teacher's account, or give it a new password "
                                                          "(read from standard input); the schools it sees change "
                                                          "only with --colegio or --todos-los-colegios."),
                                           QStringLiteral("NAME"));
    const QCommandLineOption colegio(QStringLiteral("colegio"),
                                     QStringLiteral("With --nuevo-docente: the teacher sees this school only."),
                                     QStringLiteral("SCHOOL"));
    const QCommandLineOption todos_los_colegios(QStringLiteral("todos-los-colegios"),
                                                QStringLiteral("With --nuevo-docente: the teacher sees every school."));
    opciones.addOptions({escuchar, escuchar_tls, certificado, clave, nombre_servicio, datos, postgres, subidas_desde,
                         proxy, docente_local, hilos, por_cliente, sin_registro, nuevo_docente, colegio, todos_los_colegios,
                         tabla_privada});
    // Handles --help and unknown options by itself and ends the process there, so the code below
    // sees only options from the list above.
    opciones.process(app);

    try {
        Almacen almacen = opciones.isSet(postgres) ? Almacen::postgres(opciones.value(postgres))
                                                   : Almacen::sqlite(opciones.value(datos));
        // A PostgreSQL server that is down at start is waited for: uploads
        // wait on the disk meanwhile and /salud says 503. One the service
        // must not use is refused at once.
        bool abierto = true;
        try {
            // Handlers are tried in order. The one for AlmacenImpropio has to stand first, so that
            // an unsuitable store is never taken for an outage and waited for.
            almacen.abrir();
        } catch (const AlmacenImpropio &) {
            throw;
        } catch (const std::exception &e) {
            // Only a serving PostgreSQL start may go on without its database. SQLite is not waited
            // for, and --nuevo-docente needs the store right now, so both rethrow to the outer
            // handler and end with status 2.
            if (!opciones.isSet(postgres) || opciones.isSet(nuevo_docente))
                throw;
            std::fprintf(stderr, "cifrabel-servicio: the database is unreachable; uploads wait on the disk: %s\n", e.what());
            // Passed on to sitio, which thereby learns that it starts with a store not yet open.
            abierto = false;
        }

        if (opciones.isSet(nuevo_docente)) {
            const QString nombre = opciones.value(nuevo_docente).trimmed();
            if (opciones.isSet(colegio) && opciones.isSet(todos_los_colegios))
                return fallar(QStringLiteral("--colegio and --todos-los-colegios exclude each other"));
            // A new password alone never changes what the account sees.
            std::optional<QString> alcance;
            // With neither option alcance stays unset, which is different from holding a value:
            // cambiar_docente then receives a new password and no scope.
            if (opciones.isSet(colegio))
                alcance = opciones.value(colegio);
            else if (opciones.isSet(todos_los_colegios))
                alcance = QStringLiteral("");
            const QString sin_alcance = QStringLiteral("%1 is a new teacher: say which schools they see, with "
                                                       "--colegio SCHOOL or --todos-los-colegios").arg(nombre);
            // Checked before the password is asked for, so nobody types one only to be turned
            // away. An empty name skips this test and is refused after the read.
            if (!alcance && !nombre.isEmpty() && !almacen.hash_de(nombre))
                return fallar(sin_alcance);
            const QByteArray contrasena = leer_contrasena();
            if (nombre.isEmpty() || contrasena.size() < 8)
                return fallar(QStringLiteral("a teacher needs a name and a password of at least 8 characters"));
            // The store gets the hash, not the password. Its answer is checked too, since hash_de
            // above was a separate call and is no guarantee for this one.
            const auto docente = almacen.cambiar_docente(nombre, hash_contrasena(contrasena), alcance);
            if (!docente)
                return fallar(sin_alcance);
            // The qPrintable pointers refer to temporaries that live until the end of this full
            // expression. Kept in variables before the call, they would dangle.
            std::fprintf(stderr, "cifrabel-servicio: teacher %s saved; they see %s\n", qPrintable(nombre),
                         docente->colegio.isEmpty() ? "every school"
                                                    : qPrintable(QStringLiteral("only the school \"%1\"").arg(docente->colegio)));
            return 0;
        }

        OpcionesServidor o;
        if (!leer_escucha(opciones.value(escuchar), o.direccion, o.puerto))
            return fallar(QStringLiteral("--escuchar wants HOST:PORT"));
        bool ok_hilos = false;
        bool ok_cliente = false;
        o.hilos = opciones.value(hilos).toInt(&ok_hilos);
        o.por_cliente = opciones.value(por_cliente).toInt(&ok_cliente);
        // Both tests are needed: "abc" leaves the flag false, while "0" parses well and is caught
        // by the lower bound.
        if (!ok_hilos || o.hilos < 1 || !ok_cliente || o.por_cliente < 1)
            return fallar(QStringLiteral("--hilos and --por-cliente want a positive number"));
        o.registro = !opciones.isSet(sin_registro);

        // Locals are destroyed in reverse order, so the servers, built on sitio, go before it, and
        // sitio goes before almacen. Keep the declarations in this order.
        Sitio sitio(almacen, {}, opciones.value(datos), abierto);
        QList<QPair<QHostAddress, int>> redes;
        // values gives every occurrence of a repeated option, where value would give only the
        // last. One unreadable network stops the start instead of being skipped.
        for (const QString &texto : opciones.values(subidas_desde)) {
            QPair<QHostAddress, int> red;
            if (!leer_red(texto, red))
                return fallar(QStringLiteral("--subidas-desde wants a network such as 10.0.0.0/8"));
            redes << red;
        }
        sitio.fijar_redes_subida(redes);
        for (const QString &texto : opciones.values(proxy)) {
            Red red;
            if (!leer_red(texto, red))
                return fallar(QStringLiteral("--proxy-de-confianza wants a network such as 10.0.0.5/32"));
            o.proxies << red;
        }
        sitio.fijar_docente_local(opciones.isSet(docente_local));
        sitio.fijar_tabla_privada(opciones.isSet(tabla_privada));

        std::unique_ptr<ServidorHttp> servidor_tls;
        if (opciones.isSet(escuchar_tls)) {
            // Copies the settings made so far, so threads, client limit, log and proxies must
            // already be in o. The certificate and key go into the copy alone, and o stays as it
            // was for the plain server.
            OpcionesServidor t = o;
            QFile pem_certificado(opciones.value(certificado));
            QFile pem_clave(opciones.value(clave));
            if (!leer_escucha(opciones.value(escuchar_tls), t.direccion, t.puerto))
                return fallar(QStringLiteral("--escuchar-tls wants HOST:PORT"));
            // Also catches a missing --certificado or --clave: the file name is then empty and
            // open fails.
            if (!pem_certificado.open(QIODevice::ReadOnly) || !pem_clave.open(QIODevice::ReadOnly))
                return fallar(QStringLiteral("--escuchar-tls needs readable --certificado and --clave files"));
            t.certificado = pem_certificado.readAll();
            t.clave = pem_clave.readAll();
            const QString nombre = opciones.isSet(nombre_servicio) ? opciones.value(nombre_servicio)
                                                                    : nombre_del_certificado(t.certificado);
            if (!nombre_valido(nombre))
                return fallar(QStringLiteral("--escuchar-tls needs --nombre HOST (the certificate names no host)"));
            sitio.fijar_nombre(nombre.toLatin1());
            // Set before iniciar, so that sitio has a port from the first request on; replaced
            // after the start by the port the server reports.
            sitio.fijar_puerto_https(t.puerto);
            servidor_tls = std::make_unique<ServidorHttp>(sitio, t);
            QString error;
            if (!servidor_tls->iniciar(&error))
                return fallar(error + QStringLiteral(" (HTTPS: is the certificate and key a matching PEM pair?)"));
            sitio.fijar_puerto_https(servidor_tls->puerto());
            std::fprintf(stderr, "cifrabel-servicio: HTTPS on %s:%u\n", qPrintable(t.direccion.toString()),
                         unsigned(servidor_tls->puerto()));
        }

        // Built after the HTTPS block, so the name and port for sending teachers to HTTPS are in
        // sitio before the first plain request arrives.
        ServidorHttp servidor(sitio, o);
        QString error;
        if (!servidor.iniciar(&error))
            return fallar(error);
        std::fprintf(stderr, "cifrabel-servicio: listening on %s:%u, storing in %s\n",
                     qPrintable(o.direccion.toString()), unsigned(servidor.puerto()), qPrintable(almacen.motor()));

        int senal = 0;
        // Blocks the main thread until SIGTERM or SIGINT comes. One that arrived during the start
        // has stayed pending because of the mask, and is taken here at once.
        sigwait(&senales, &senal);
        std::fprintf(stderr, "cifrabel-servicio: stopping\n");
        servidor.detener();
        // The pointer is null unless --escuchar-tls was given.
        if (servidor_tls)
            servidor_tls->detener();
        return 0;
    } catch (const std::exception &e) {
        // By now the locals of the try block are destroyed, so a server that had already started
        // is gone before the message is printed.
        return fallar(QString::fromUtf8(e.what()));
    }
}
