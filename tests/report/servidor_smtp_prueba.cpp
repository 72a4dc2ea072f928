/*
 * Makes the certificates with the openssl command and runs the SMTP server as a child process for
 * the mail tests. Certificates and received mail live in two temporary folders that are removed
 * with the objects owning them. The server gets its mailbox folder, login and certificate on the
 * command line and announces its port on standard output. After that the test learns what arrived
 * by reading files in the mailbox folder, so no other channel to the process is needed. The
 * settings given to a test join the announced port with the CA file.
 */
#include "servidor_smtp_prueba.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

namespace {

void openssl(const QStringList &argumentos, const QString &carpeta)
{
    QProcess p;
    p.setWorkingDirectory(carpeta);
    // The error text of openssl goes to standard error; merged, it is part of the readAll() that
    // fills the exception below.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), argumentos);
    // waitForFinished() also returns false when the program could not be started, so a missing
    // openssl ends in the same exception as a run over 30 seconds or a nonzero exit code.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("openssl " + argumentos.join(u' ').toStdString() + ": "
                                 + p.readAll().toStdString());
}

QStringList nueva_ca(const QString &nombre, const QString &cn)
{
    // The files take their names from nombre, inside the working folder: "ca" gives ca.key and
    // ca.pem. With -nodes the key is stored unencrypted, so openssl does not stop to ask for a
    // passphrase.
    return {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
            QStringLiteral("-keyout"), nombre + QStringLiteral(".key"), QStringLiteral("-out"),
            nombre + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("2"),
            QStringLiteral("-subj"), QStringLiteral("/CN=") + cn, QStringLiteral("-addext"),
            QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
            QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")};
}

} // namespace

CertificadosPrueba::CertificadosPrueba()
{
    const QString c = carpeta.path();
    openssl(nueva_ca(QStringLiteral("ca"), QStringLiteral("Cifrabel CA de prueba")), c);
    openssl(nueva_ca(QStringLiteral("otra_ca"), QStringLiteral("Otra CA de prueba")), c);
    // This makes a key and a signing request; the certificate itself comes from the x509 call at
    // the end, which needs ca.pem and ca.key to exist already.
    openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
             QStringLiteral("servidor.key"), QStringLiteral("-out"), QStringLiteral("servidor.csr"),
             QStringLiteral("-subj"), QStringLiteral("/CN=localhost")},
            c);
    QFile extensiones(carpeta.filePath(QStringLiteral("servidor.ext")));
    if (!extensiones.open(QIODevice::WriteOnly))
        throw std::runtime_error("no se pudo escribir servidor.ext");
    // A client checks the host it connects to against subjectAltName. ajustes_correo() uses
    // localhost, so that name has to stay in the list.
    extensiones.write("basicConstraints=CA:FALSE\n"
                      "keyUsage=critical,digitalSignature\n"
                      "extendedKeyUsage=serverAuth\n"
                      "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    // Closing flushes the buffered text to disk. The next openssl process reads the file by name
    // and could otherwise find it empty.
    extensiones.close();
    openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("servidor.csr"),
             QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
             QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("servidor.pem"),
             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("servidor.ext")},
            c);
}

ServidorSmtpPrueba::ServidorSmtpPrueba(const CertificadosPrueba *certificados, int puerto)
{
    QStringList argumentos{QStringLiteral(SERVIDOR_SMTP_PY), QStringLiteral("--carpeta"), buzon.path(),
                           QStringLiteral("--usuario"), usuario, QStringLiteral("--clave"), clave,
                           QStringLiteral("--puerto"), QString::number(puerto)};
    if (certificados)
        argumentos << QStringLiteral("--certificado") << certificados->certificado()
                   << QStringLiteral("--llave") << certificados->llave();
    else
        argumentos << QStringLiteral("--sin-starttls");
    // Debian's interpreter: the first python3 on PATH may lack its modules.
    proceso.start(QStringLiteral("/usr/bin/python3"), argumentos);
    QByteArray salida;
    // The ready line may arrive in pieces, so reading goes on until a newline. The 20 seconds
    // apply to each wait, not to the whole start; the loop also ends when the process exits.
    while (!salida.contains('\n') && proceso.waitForReadyRead(20000))
        salida += proceso.readAllStandardOutput();
    const QByteArray linea = salida.trimmed();
    if (!linea.startsWith("LISTO "))
        throw std::runtime_error("el servidor SMTP de prueba no arrancó: " + salida.toStdString()
                                 + proceso.readAllStandardError().toStdString());
    // "LISTO " is six characters, so "LISTO 40213" leaves "40213". This is the real port also when
    // 0 was asked for.
    puerto_ = linea.mid(6).toInt();
}

ServidorSmtpPrueba::~ServidorSmtpPrueba()
{
    // The server sees the end of its standard input and gets five seconds to exit by itself. The
    // wait after kill() lets the process end before the QProcess and the mailbox folder are
    // destroyed.
    proceso.closeWriteChannel();
    if (!proceso.waitForFinished(5000)) {
        proceso.kill();
        proceso.waitForFinished();
    }
}

void ServidorSmtpPrueba::vaciar()
{
    QDir carpeta(buzon.path());
    // ordenes.log lies in this folder too, so the commands go together with the messages.
    for (const QString &archivo : carpeta.entryList(QDir::Files))
        carpeta.remove(archivo);
}

QList<QJsonObject> ServidorSmtpPrueba::mensajes() const
{
    QList<QJsonObject> lista;
    for (int n = 1;; ++n) {
        // Files are read as 1.json, 2.json and so on until one cannot be opened. With 1.json and
        // 3.json present, the list holds one message.
        QFile archivo(QDir(buzon.path()).filePath(QStringLiteral("%1.json").arg(n)));
        if (!archivo.open(QIODevice::ReadOnly))
            return lista;
        lista.append(QJsonDocument::fromJson(archivo.readAll()).object());
    }
}

QStringList ServidorSmtpPrueba::ordenes() const
{
    QFile archivo(QDir(buzon.path()).filePath(QStringLiteral("ordenes.log")));
    // No log file gives an empty list, the same as no commands.
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(archivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

Ajustes ServidorSmtpPrueba::ajustes_correo(const CertificadosPrueba &certificados) const
{
    // The password is not filled in here; a test that logs in has to supply it.
    Ajustes a;
    a.servidor_smtp = QStringLiteral("localhost");
    a.puerto_smtp = QString::number(puerto_);
    a.usuario_smtp = usuario;
    a.remitente = QStringLiteral("reportes@escuela.example.org");
    a.ca_smtp = certificados.ca();
    return a;
}
