#include "service/credenciales.h"
#include "service/freno_entradas.h"
#include "servicio_prueba.h"

#include <QRegularExpression>
#include <QTest>

#include <mutex>

// Password guessing at the teachers' sign-in, over real requests: each
// address slows down, an account's failures stay under 100 an hour, and
// none of it locks the teacher out. Clients are told apart by the trusted
// proxy's X-Forwarded-For; the clock is the site's, moved by the test.
class TstFrenoEntradas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void por_cliente();
    void por_cuenta();
    void formas_del_proxy_data();
    void formas_del_proxy();
    void cuenta_en_una_hora();
    void turnos_de_hash();
    void direcciones_adivinadas();

private:
    int entrar(const QByteArray &desde, const QByteArray &contrasena, QByteArray *reintento = nullptr);

    std::unique_ptr<ServicioPrueba> m_servicio;
};

namespace {

std::mutex cerrojo_mensajes;
QStringList mensajes;

void guardar_mensaje(QtMsgType, const QMessageLogContext &, const QString &texto)
{
    std::lock_guard cerrojo(cerrojo_mensajes);
    mensajes << texto;
}

const QByteArray clave_buena = "clave-de-prueba";
const QByteArray clave_mala = "secreto-adivinado";
constexpr qint64 minuto = 60 * 1000;

} // namespace

void TstFrenoEntradas::init()
{
    OpcionesServidor o = ServicioPrueba::sin_registro();
    o.proxies = {{QHostAddress::LocalHost, 32}};
    m_servicio = std::make_unique<ServicioPrueba>(o);
    QVERIFY(m_servicio->iniciado());
    m_servicio->almacen().guardar_docente({"marta", ""}, hash_contrasena(clave_buena));
    mensajes.clear();
    qInstallMessageHandler(guardar_mensaje);
}

void TstFrenoEntradas::cleanup()
{
    qInstallMessageHandler(nullptr);
    m_servicio.reset();
}

int TstFrenoEntradas::entrar(const QByteArray &desde, const QByteArray &contrasena, QByteArray *reintento)
{
    const QByteArray puerto = QByteArray::number(m_servicio->puerto());
    const RespuestaPrueba r = pedir(m_servicio->puerto(), "POST", "/docente/entrar",
                                    {"Origin: http://127.0.0.1:" + puerto, "X-Forwarded-For: " + desde},
                                    "nombre=marta&contrasena=" + contrasena);
    if (reintento)
        *reintento = r.cabeceras.value("retry-after");
    return r.estado;
}

void TstFrenoEntradas::por_cliente()
{
    qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    m_servicio->fijar_ahora(ahora);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(entrar("10.0.0.1", clave_mala), 401);
    QByteArray reintento;
    QCOMPARE(entrar("10.0.0.1", clave_buena, &reintento), 429);
    QCOMPARE(reintento, QByteArray("30"));
    // Another address signs in at once.
    QCOMPARE(entrar("10.0.0.2", clave_buena), 303);
    // Each failure after a wait doubles the next one, up to 15 minutes.
    for (const QByteArray esperada : {"60", "120", "240", "480", "900", "900"}) {
        ahora += reintento.toLongLong() * 1000;
        m_servicio->fijar_ahora(ahora);
        QCOMPARE(entrar("10.0.0.1", clave_mala), 401);
        QCOMPARE(entrar("10.0.0.1", clave_mala, &reintento), 429);
        QCOMPARE(reintento, esperada);
    }
    // Quiet for the whole window: the address starts afresh.
    m_servicio->fijar_ahora(ahora + 15 * minuto + reintento.toLongLong() * 1000);
    QCOMPARE(entrar("10.0.0.1", clave_buena), 303);

    std::lock_guard cerrojo(cerrojo_mensajes);
    const QString todos = mensajes.join(u'\n');
    QVERIFY2(todos.contains(QLatin1String("sign-in for \"marta\" refused from 10.0.0.1")), qPrintable(todos));
    QVERIFY(!todos.contains(QLatin1String(clave_mala)) && !todos.contains(QLatin1String(clave_buena)));
}

void TstFrenoEntradas::por_cuenta()
{
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    m_servicio->fijar_ahora(ahora);
    // The teacher's own machine has signed in before.
    QCOMPARE(entrar("10.0.9.9", clave_buena), 303);
    // Guesses from ten addresses, one each, spend the account's budget.
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(entrar("10.0.1." + QByteArray::number(i), clave_mala), 401);
    QByteArray reintento;
    QCOMPARE(entrar("10.0.1.11", clave_mala, &reintento), 429);
    QCOMPARE(reintento, QByteArray("45"));
    // No lock-out: the teacher's machine still signs in.
    QCOMPARE(entrar("10.0.9.9", clave_buena), 303);
    // A new machine is told to wait, and gets in once the budget refills.
    QCOMPARE(entrar("10.0.2.1", clave_buena, &reintento), 429);
    m_servicio->fijar_ahora(ahora + reintento.toLongLong() * 1000);
    QCOMPARE(entrar("10.0.2.1", clave_buena), 303);
}

void TstFrenoEntradas::formas_del_proxy_data()
{
    QTest::addColumn<QByteArray>("primero");  // guesses 5 times wrong
    QTest::addColumn<QByteArray>("segundo");  // then tries once
    QTest::addColumn<int>("estado");

    QTest::addRow("an address with its port is that address") << QByteArray("10.0.0.1:4711")
                                                             << QByteArray("10.0.0.1:4712") << 429;
    QTest::addRow("a bracketed IPv6 address with its port, by its /64")
        << QByteArray("[2001:db8:1::1]:80") << QByteArray("[2001:db8:1::2]:81") << 429;
    QTest::addRow("two addresses with ports are two clients") << QByteArray("10.0.0.1:4711")
                                                              << QByteArray("10.0.0.2:4711") << 401;
    QTest::addRow("a client the proxy could not name is not another one")
        << QByteArray("unknown") << QByteArray("_oculto") << 401;
    QTest::addRow("nor the proxy itself") << QByteArray("unknown") << QByteArray("127.0.0.1") << 401;
}

// Every form a proxy writes names one client, with a brake of its own.
void TstFrenoEntradas::formas_del_proxy()
{
    QFETCH(QByteArray, primero);
    QFETCH(QByteArray, segundo);
    QFETCH(int, estado);

    m_servicio->fijar_ahora(QDateTime::currentMSecsSinceEpoch());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(entrar(primero, clave_mala), 401);
    QCOMPARE(entrar(primero, clave_mala), 429);
    QCOMPARE(entrar(segundo, clave_mala), estado);
}

// Guesses from a fresh address every 5 s for an hour, without hashing.
void TstFrenoEntradas::cuenta_en_una_hora()
{
    FrenoEntradas freno;
    const qint64 inicio = 1765000000000;
    int probadas = 0;
    for (int i = 0; i < 720; ++i) {
        const QHostAddress desde(quint32(0x0a000000 + i));
        probadas += freno.permiso(desde, QStringLiteral("marta"), inicio + i * 5000) == 0;
    }
    QVERIFY2(probadas < 100, QByteArray::number(probadas).constData());
    QVERIFY2(probadas >= 80, QByteArray::number(probadas).constData());
}

void TstFrenoEntradas::turnos_de_hash()
{
    FrenoEntradas::Opciones o;
    o.hashes = 2;
    o.cola_hash_ms = 50;
    FrenoEntradas freno(o);
    const FrenoEntradas::Turno primero(freno);
    std::optional<FrenoEntradas::Turno> segundo;
    segundo.emplace(freno);
    QVERIFY(primero && *segundo);
    QVERIFY(!FrenoEntradas::Turno(freno));
    segundo.reset();
    QVERIFY(FrenoEntradas::Turno(freno));
}

// The pupil's page shows the sessions of any address it is given: guessing
// addresses is braked per client, and a guess learns nothing from the page.
void TstFrenoEntradas::direcciones_adivinadas()
{
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    m_servicio->fijar_ahora(ahora);
    QCOMPARE(pedir(m_servicio->puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana%40x.es")).estado, 200);
    const auto ver = [&](const QByteArray &desde, const QByteArray &usuario) {
        return pedir(m_servicio->puerto(), "GET", "/prac/resultado.php?USUARIO=" + usuario,
                     {"X-Forwarded-For: " + desde});
    };
    // The page of an address nobody uploaded from is the same for every
    // such address but for the sealed link to itself.
    static const QRegularExpression sello(QStringLiteral("ALUMNO=[A-Za-z0-9_-]+"));
    const QString primera = ver("10.0.0.1", "nadie0%40x.es").texto().replace(sello, QStringLiteral("ALUMNO="));
    QVERIFY(primera.contains(QStringLiteral("Todavía no hay sesiones")));
    for (int i = 1; i < 20; ++i) {
        const RespuestaPrueba r = ver("10.0.0.1", "nadie" + QByteArray::number(i) + "%40x.es");
        QCOMPARE(r.estado, 200);
        QCOMPARE(r.texto().replace(sello, QStringLiteral("ALUMNO=")), primera);
    }
    // Twenty unknown addresses: that client waits, for a pupil's page too.
    for (const QByteArray usuario : {"nadie20%40x.es", "ana%40x.es"}) {
        const RespuestaPrueba r = ver("10.0.0.1", usuario);
        QCOMPARE(r.estado, 429);
        QCOMPARE(r.cabeceras.value("retry-after"), QByteArray("900"));
    }
    // A pupil opening their own page is never braked, nor are others.
    for (int i = 0; i < 30; ++i)
        QCOMPARE(ver("10.0.0.2", "ana%40x.es").estado, 200);
    QCOMPARE(ver("10.0.0.3", "nadie%40x.es").estado, 200);
    m_servicio->fijar_ahora(ahora + 15 * minuto);
    QCOMPARE(ver("10.0.0.1", "ana%40x.es").estado, 200);

    std::lock_guard cerrojo(cerrojo_mensajes);
    QVERIFY(mensajes.join(u'\n').contains(QLatin1String("pupil's page refused from 10.0.0.1, retry in 900s")));
}

QTEST_GUILESS_MAIN(TstFrenoEntradas)
#include "tst_freno_entradas.moc"
