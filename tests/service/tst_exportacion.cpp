#include "service/credenciales.h"
#include "servicio_prueba.h"

#include <QFile>
#include <QTcpSocket>
#include <QTest>

#include <malloc.h>

// The teacher's CSV export of a large course, over real HTTP from a real
// SQLite store: all of it arrives, and the service's memory stays flat
// while it is written, however large the course.
class TstExportacion : public QObject
{
    Q_OBJECT

private slots:
    void curso_grande_con_memoria_plana();
};

namespace {

// A value of /proc/self/status, in KiB.
qint64 estado_kib(const QByteArray &clave)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : f.readAll().split('\n')) {
        if (linea.startsWith(clave + ':'))
            return linea.mid(clave.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct Descarga {
    QByteArray cabeceras;
    qint64 bytes = 0;   // of the body
    qint64 lineas = 0;
    QByteArray final;   // the body's last bytes
};

// Reads the answer a piece at a time, keeping only counts and the tail.
Descarga descargar(quint16 puerto, const QByteArray &ruta, const QByteArray &cookie)
{
    Descarga d;
    QTcpSocket s;
    s.setReadBufferSize(64 * 1024);
    s.connectToHost(QHostAddress::LocalHost, puerto);
    if (!s.waitForConnected(5000))
        return d;
    // HTTP/1.0: the body runs to the close, without chunks to take apart.
    s.write("GET " + ruta + " HTTP/1.0\r\nHost: 127.0.0.1\r\n" + cookie + "\r\n\r\n");
    bool en_cuerpo = false;
    while (s.waitForReadyRead(10000) || s.bytesAvailable() > 0) {
        QByteArray trozo = s.read(64 * 1024);
        if (!en_cuerpo) {
            d.cabeceras += trozo;
            const qsizetype fin = d.cabeceras.indexOf("\r\n\r\n");
            if (fin < 0)
                continue;
            trozo = d.cabeceras.mid(fin + 4);
            d.cabeceras.truncate(fin);
            en_cuerpo = true;
        }
        d.bytes += trozo.size();
        d.lineas += trozo.count('\n');
        d.final = (d.final + trozo).right(256);
    }
    return d;
}

} // namespace

void TstExportacion::curso_grande_con_memoria_plana()
{
    ServicioPrueba s;
    QVERIFY(s.iniciado());
    Almacen &almacen = s.almacen();
    almacen.guardar_docente({"marta", ""}, hash_contrasena("clave-de-prueba"));
    const RespuestaPrueba entrada = pedir(s.puerto(), "POST", "/docente/entrar",
                                          {"Origin: http://127.0.0.1:" + QByteArray::number(s.puerto())},
                                          "nombre=marta&contrasena=clave-de-prueba");
    const QByteArray cookie_enviada = entrada.cabeceras.value("set-cookie");
    const QByteArray cookie = "Cookie: " + cookie_enviada.left(cookie_enviada.indexOf(';'));

    // 200,000 sessions, about 40 MB of CSV: far more than the bound below.
    constexpr int sesiones = 200000;
    const QString comentario = QStringLiteral("Practiqué los millones y los billones con calma y sin prisa; ñandú");
    for (int hecho = 0; hecho < sesiones;) {
        QList<SubidaRecibida> lote;
        for (int i = 0; i < 10000; ++i, ++hecho) {
            Subida u;
            u.usuario = QStringLiteral("alumno%1@colegio.edu").arg(hecho % 700);
            u.colegio = QStringLiteral("Andes");
            u.curso = QStringLiteral("5B");
            u.puntuacion = hecho;
            u.correctas = 7;
            u.erradas = 3;
            u.comentario = comentario;
            lote.append({u, 1765000000000 + hecho, QStringLiteral("127.0.0.1"), {}});
        }
        almacen.guardar(lote);
    }

    // A first export warms the server's threads and their connections.
    QVERIFY(descargar(s.puerto(), "/docente/exportar.csv?COLEGIO=Andes&CURSO=6A", cookie).cabeceras.startsWith("HTTP/1.1 200"));
    malloc_trim(0);
    const qint64 antes = estado_kib("VmRSS");
    QFile pico(QStringLiteral("/proc/self/clear_refs"));
    if (!pico.open(QIODevice::WriteOnly) || pico.write("5") != 1)
        QSKIP("this kernel cannot reset the peak of resident memory (/proc/self/clear_refs)");
    pico.close();

    const Descarga d = descargar(s.puerto(), "/docente/exportar.csv?COLEGIO=Andes&CURSO=5B", cookie);
    const qint64 crecimiento = estado_kib("VmHWM") - antes;
    QVERIFY2(d.cabeceras.startsWith("HTTP/1.1 200"), d.cabeceras.constData());
    QCOMPARE(d.lineas, 1 + sesiones);
    QVERIFY(d.bytes > 30 * 1024 * 1024);
    QVERIFY2(d.final.endsWith(QStringLiteral(",%1.%2,0.00,Andes,5B,%3\r\n")
                                  .arg((sesiones - 1) / 100).arg((sesiones - 1) % 100, 2, 10, QLatin1Char('0'))
                                  .arg(comentario).toUtf8()),
             d.final.constData());
    qInfo("CSV of %lld MiB, peak memory %lld KiB above the idle service", d.bytes / (1024 * 1024), crecimiento);
    QVERIFY2(crecimiento < 12 * 1024, qPrintable(QString::number(crecimiento)));
}

QTEST_GUILESS_MAIN(TstExportacion)
#include "tst_exportacion.moc"
