#include "service/credenciales.h"
#include "service/freno_entradas.h"
#include "servicio_prueba.h"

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
    void cuenta_en_una_hora();
    void turnos_de_hash();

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
    QVERIFY2(todos.contains(QLatin1String("sign-in refused for \"marta\" from 10.0.0.1")), qPrintable(todos));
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

QTEST_GUILESS_MAIN(TstFrenoEntradas)
#include "tst_freno_entradas.moc"
