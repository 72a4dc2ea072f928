// The reports of Stop against hosts on loopback that work, drop connection
// attempts, refuse them, or accept and never speak: the window's event loop
// keeps turning in every case, the busy indicators cancel, and what could not
// be delivered waits in the outbox until its server is back, then goes once.

#include "servidor_smtp_prueba.h"
#include "vigia_bucle.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "quiz/sesion.h"
#include "report/bandeja_salida.h"
#include "report/subida_resultados.h"
#include "shell/archivo_perfil.h"
#include "shell/envios_pendientes.h"
#include "shell/fnal.h"
#include "ventanas_prueba.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

// What Stop's one box says became of the upload and the mail: "upload
// sent, mail kept"; "?" for anything but that one box.
QString lo_dicho(const QStringList &mensajes)
{
    if (mensajes.size() != 1)
        return QStringLiteral("? %1 boxes: %2").arg(mensajes.size()).arg(mensajes.join(u'|'));
    const QStringList lineas = mensajes.first().split(u'\n');
    const auto estado = [](const QString &linea) {
        if (linea.contains(QStringLiteral("más tarde")))
            return QStringLiteral("kept");
        if (linea.contains(QLatin1String("no configurado")))
            return QStringLiteral("not set up");
        if (linea.contains(QStringLiteral(": no se envi")))
            return QStringLiteral("not sent");
        return linea.endsWith(QLatin1String(": enviados.")) || linea.endsWith(QLatin1String(": enviado."))
                   ? QStringLiteral("sent")
                   : QStringLiteral("? ") + linea;
    };
    return QStringLiteral("upload %1, mail %2").arg(estado(lineas.value(1)), estado(lineas.value(2)));
}

// A results host that drops connection attempts: a listening socket with a
// backlog of 0 that never accepts, its accept queue filled by one connection
// first. Linux then drops every further SYN, so a connect waits as it would
// for a host that does not answer. Loopback only.
class OyenteSordo
{
public:
    OyenteSordo()
    {
        m_escucha = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in direccion{};
        direccion.sin_family = AF_INET;
        direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamano = sizeof direccion;
        if (::bind(m_escucha, reinterpret_cast<sockaddr *>(&direccion), tamano) != 0
            || ::listen(m_escucha, 0) != 0
            || ::getsockname(m_escucha, reinterpret_cast<sockaddr *>(&direccion), &tamano) != 0)
            qFatal("no loopback listener");
        m_puerto = ntohs(direccion.sin_port);
        m_relleno = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(m_relleno, reinterpret_cast<sockaddr *>(&direccion), tamano);
        pollfd espera{m_relleno, POLLOUT, 0};
        ::poll(&espera, 1, 2000);
    }
    ~OyenteSordo()
    {
        ::close(m_relleno);
        ::close(m_escucha);
    }
    quint16 puerto() const { return m_puerto; }

private:
    int m_escucha = -1;
    int m_relleno = -1;
    quint16 m_puerto = 0;
};

// A port on loopback where nothing listens: connections are refused.
quint16 puerto_cerrado()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost);
    const quint16 puerto = servidor.serverPort();
    servidor.close();
    return puerto;
}

// One answer, then Stop: the pupil's file, the upload and the report mail.
void parar(VentanasPrueba &v)
{
    v.fnal.sesion().practicar(QString());
    v.fnal.sesion().responder(QString());
    v.fnal.btDescansarClick();
}

// Presses the Cancel button of the busy indicator showing `aviso` once it
// has shown for 300 ms, in the middle of its network dialogue.
void cancelar(TFnal &ventana, const QString &aviso)
{
    auto *mirar = new QTimer(&ventana);
    auto *visto = new QElapsedTimer;
    QObject::connect(mirar, &QTimer::destroyed, [visto] { delete visto; });
    QObject::connect(mirar, &QTimer::timeout, [&ventana, aviso, mirar, visto] {
        for (auto *indicador : ventana.findChildren<QProgressDialog *>()) {
            if (!indicador->isVisible() || indicador->labelText() != aviso)
                continue;
            if (!visto->isValid())
                visto->start();
            if (visto->elapsed() < 300)
                return;
            indicador->findChild<QPushButton *>(QStringLiteral("cancelarEspera"))->click();
            mirar->stop();
            return;
        }
    });
    mirar->start(10);
}

QString tipos_pendientes()
{
    QStringList tipos;
    for (const Pendiente &p : BandejaSalida(carpeta_datos()).pendientes())
        tipos << (p.tipo == TipoPendiente::Subida ? QStringLiteral("subida") : QStringLiteral("correo"));
    return tipos.isEmpty() ? QStringLiteral("ninguno") : tipos.join(u'+');
}

} // namespace

class TstEnvioSinBloqueo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void sin_bloqueo_data();
    void sin_bloqueo();
    void pendiente_se_envia_una_vez_data();
    void pendiente_se_envia_una_vez();

private:
    // Requests the listener got, each read up to its close.
    static QList<QByteArray> peticiones(QTcpServer &oyente, int espera_ms);
    void ajustar(const QString &servidor_resultados, int puerto_smtp);

    std::unique_ptr<CertificadosPrueba> certificados;
    std::unique_ptr<ServidorSmtpPrueba> smtp;
    QTcpServer resultados;
    QStringList mensajes;
};

void TstEnvioSinBloqueo::initTestCase()
{
    // No keyring, also on a desktop: the password comes from the environment.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/cifrabel-test-bus");
    qputenv("CIFRABEL_CLAVE_SMTP", ServidorSmtpPrueba::clave.toUtf8());
    certificados = std::make_unique<CertificadosPrueba>();
    smtp = std::make_unique<ServidorSmtpPrueba>(certificados.get());
    QVERIFY(resultados.listen(QHostAddress::LocalHost));
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { mensajes << texto; });
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TstEnvioSinBloqueo::init()
{
    reportando = false;
    mensajes.clear();
    smtp->vaciar();
    peticiones(resultados, 0);
    QDir(carpeta_datos() + QStringLiteral("/salida")).removeRecursively();
}

void TstEnvioSinBloqueo::cleanupTestCase()
{
    fijar_mostrador_mensaje({});
}

QList<QByteArray> TstEnvioSinBloqueo::peticiones(QTcpServer &oyente, int espera_ms)
{
    QList<QByteArray> lista;
    if (!oyente.hasPendingConnections())
        oyente.waitForNewConnection(espera_ms);
    while (std::unique_ptr<QTcpSocket> s{oyente.nextPendingConnection()}) {
        while (s->state() == QAbstractSocket::ConnectedState && s->waitForReadyRead(5000)) {
        }
        lista << s->readAll();
    }
    return lista;
}

void TstEnvioSinBloqueo::ajustar(const QString &servidor_resultados, int puerto_smtp)
{
    Ajustes a = smtp->ajustes_correo(*certificados);
    a.servidor_resultados = servidor_resultados;
    a.puerto_smtp = QString::number(puerto_smtp);
    a.guardar();
}

enum class Resultados { oyente, sordo };
enum class Correo { servidor, caido, mudo };

void TstEnvioSinBloqueo::sin_bloqueo_data()
{
    QTest::addColumn<Resultados>("host");
    QTest::addColumn<Correo>("correo");
    QTest::addColumn<QString>("cancelar"); // the busy text whose Cancel is pressed
    QTest::addColumn<QString>("esperado");

    QTest::addRow("the normal path") << Resultados::oyente << Correo::servidor << QString()
                                     << "1 request, 1 mail, kept: ninguno, said: upload sent, mail sent";
    QTest::addRow("a results host that drops connection attempts: given up after 15 s, the mail goes")
        << Resultados::sordo << Correo::servidor << QString()
        << "0 request, 1 mail, kept: subida, said: upload kept, mail sent";
    QTest::addRow("that upload cancelled: kept, and the mail after it still goes")
        << Resultados::sordo << Correo::servidor << QStringLiteral("Enviando resultados…")
        << "0 request, 1 mail, kept: subida, said: upload kept, mail sent";
    QTest::addRow("the SMTP server down") << Resultados::oyente << Correo::caido << QString()
                                          << "1 request, 0 mail, kept: correo, said: upload sent, mail kept";
    QTest::addRow("a mail server that accepts and never speaks, cancelled")
        << Resultados::oyente << Correo::mudo << QStringLiteral("Enviando correo…")
        << "1 request, 0 mail, kept: correo, said: upload sent, mail kept";
}

void TstEnvioSinBloqueo::sin_bloqueo()
{
    QFETCH(Resultados, host);
    QFETCH(Correo, correo);
    QFETCH(QString, cancelar);
    QFETCH(QString, esperado);

    OyenteSordo sordo;
    QTcpServer mudo; // accepts (the kernel does) and never writes a byte
    QVERIFY(mudo.listen(QHostAddress::LocalHost));
    const quint16 puerto_resultados =
        host == Resultados::oyente ? resultados.serverPort() : sordo.puerto();
    const int puerto_smtp = correo == Correo::servidor ? smtp->puerto()
        : correo == Correo::caido                      ? puerto_cerrado()
                                                       : mudo.serverPort();
    ajustar(QStringLiteral("127.0.0.1:%1").arg(puerto_resultados), puerto_smtp);

    VentanasPrueba v;
    v.fnal.show();
    if (!cancelar.isEmpty())
        ::cancelar(v.fnal, cancelar);
    VigiaBucle vigia;
    vigia.empezar();
    parar(v);
    const qint64 hueco = vigia.detener();
    qInfo("largest gap between event-loop turns: %lld ms", hueco);

    // One box says it all; nothing else was shown.
    const QString obtenido = QStringLiteral("%1 request, %2 mail, kept: %3, said: %4")
                                 .arg(peticiones(resultados, 200).size())
                                 .arg(smtp->mensajes().size())
                                 .arg(tipos_pendientes(), lo_dicho(mensajes));
    QCOMPARE(obtenido, esperado);
    QVERIFY2(hueco <= 100, qPrintable(QStringLiteral("the window stalled %1 ms").arg(hueco)));
}

enum class Via { boton, arranque, parada };

void TstEnvioSinBloqueo::pendiente_se_envia_una_vez_data()
{
    QTest::addColumn<Via>("via");
    QTest::addColumn<int>("correos");

    // Stop sends its own new report besides the kept one.
    QTest::addRow("by the button on Configurar") << Via::boton << 1;
    QTest::addRow("at the next start") << Via::arranque << 1;
    QTest::addRow("at the next Stop") << Via::parada << 2;
}

// Both servers down at Stop: the request and the mail are kept and the user
// told. Both back on the same ports: each goes once and leaves the outbox.
void TstEnvioSinBloqueo::pendiente_se_envia_una_vez()
{
    QFETCH(Via, via);
    QFETCH(int, correos);

    const quint16 puerto_resultados = puerto_cerrado();
    const quint16 puerto_smtp = puerto_cerrado();
    ajustar(QStringLiteral("127.0.0.1:%1").arg(puerto_resultados), puerto_smtp);

    auto v = std::make_unique<VentanasPrueba>();
    v->fnal.show();
    parar(*v);
    auto *boton = v->fnal.findChild<QPushButton *>(QStringLiteral("btEnviarPendientes"));
    QCOMPARE(tipos_pendientes(), QStringLiteral("subida+correo"));
    QCOMPARE(lo_dicho(mensajes), QStringLiteral("upload kept, mail kept"));
    QCOMPARE(boton->text() + (boton->isEnabled() ? " on" : " off"), QStringLiteral("Enviar pendientes (2) on"));
    // The password stays in the settings' keeping, never in the outbox.
    for (const QString &nombre : QDir(carpeta_datos() + QStringLiteral("/salida")).entryList(QDir::Files)) {
        QFile archivo(carpeta_datos() + QStringLiteral("/salida/") + nombre);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QVERIFY(!archivo.readAll().contains(ServidorSmtpPrueba::clave.toUtf8()));
    }

    // The servers come back where they were.
    ServidorSmtpPrueba vuelto(certificados.get(), puerto_smtp);
    QTcpServer oyente;
    QVERIFY(oyente.listen(QHostAddress::LocalHost, puerto_resultados));
    mensajes.clear();
    if (via == Via::arranque) {
        v.reset();
        v = std::make_unique<VentanasPrueba>();
    }
    auto *envios = v->fnal.findChild<EnviosPendientes *>();
    QSignalSpy pasadas(envios, &EnviosPendientes::pasada_terminada);
    if (via == Via::boton)
        v->fnal.findChild<QPushButton *>(QStringLiteral("btEnviarPendientes"))->click();
    else if (via == Via::arranque)
        v->fnal.show();
    else
        parar(*v);
    // Stop's own report may run the loop long enough for the pass to end.
    QTRY_VERIFY_WITH_TIMEOUT(pasadas.count() > 0, 20000);

    const QList<QByteArray> recibidas = peticiones(oyente, 200);
    boton = v->fnal.findChild<QPushButton *>(QStringLiteral("btEnviarPendientes"));
    QCOMPARE(QStringLiteral("%1 request(s), %2 mail(s), kept: %3, %4")
                 .arg(recibidas.size())
                 .arg(vuelto.mensajes().size())
                 .arg(tipos_pendientes())
                 .arg(boton->text() + (boton->isEnabled() ? " on" : " off")),
             QStringLiteral("%1 request(s), %2 mail(s), kept: ninguno, Enviar pendientes (0) off")
                 .arg(correos)
                 .arg(correos));
    QVERIFY(recibidas.first().startsWith("GET /prac/insertar_prueba.php?USUARIO="));
    // Only Stop tells what became of its own reports.
    if (via == Via::parada)
        QCOMPARE(lo_dicho(mensajes), QStringLiteral("upload sent, mail sent"));
    else
        QCOMPARE(mensajes, QStringList());
}

QTEST_MAIN(TstEnvioSinBloqueo)
#include "tst_envio_sin_bloqueo.moc"
