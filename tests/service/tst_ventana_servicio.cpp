#include "core/ajustes.h"
#include "report/subida_resultados.h"
#include "servicio_prueba.h"

#include <QLocale>
#include <QTest>

// The window's own upload code (the request, its connection module and the
// bytes it writes) delivering to the real service: the row appears as the
// pupil typed it.
class TstVentanaServicio : public QObject
{
    Q_OBJECT

private slots:
    void subida_de_la_ventana();
};

void TstVentanaServicio::subida_de_la_ventana()
{
    ServicioPrueba servicio;
    QVERIFY(servicio.iniciado());
    Ajustes a = Ajustes::cargar();
    a.servidor_resultados = QStringLiteral("127.0.0.1:%1").arg(servicio.puerto());
    a.guardar();
    QLocale::setDefault(QLocale(QStringLiteral("es_ES")));

    DatosReporte d;
    d.idioma = numwords::Idioma::ES;
    d.usuario = QStringLiteral("ana.peña@colegio.edu");
    d.colegio = QStringLiteral("Colegio Peña Blanca");
    d.curso = QStringLiteral("5.º B");
    d.comentario = QStringLiteral("Primera línea\r\nsegunda <b>&</b>");
    d.llt = QStringLiteral("0");
    d.ltp = QStringLiteral("0");
    d.puntuacion = QStringLiteral("12,345");
    d.tiempo = QStringLiteral("    1,25");
    d.correctas = QStringLiteral("4");
    d.erradas = QStringLiteral("1");
    reportar(d, {});

    // The window does not wait for the reply; the server stores on its own thread.
    QTRY_COMPARE(servicio.almacen().cuantas_subidas(), 1);
    const QList<Sesion> sesiones = servicio.almacen().sesiones(d.usuario, 10);
    QCOMPARE(sesiones.size(), 1);
    const Subida &s = sesiones.front().subida;
    QCOMPARE(s.colegio, d.colegio);
    QCOMPARE(s.curso, d.curso);
    QCOMPARE(s.comentario, QStringLiteral("Primera líneasegunda <b>&</b>"));
    QCOMPARE(s.puntuacion, 1234);
    QCOMPARE(s.tiempo, 125);
    QCOMPARE(s.correctas, 4);
    QCOMPARE(s.erradas, 1);
    QCOMPARE(s.idioma, numwords::Idioma::ES);
    QCOMPARE(servicio.almacen().direccion_de_ultima(d.usuario), QStringLiteral("127.0.0.1"));
}

QTEST_MAIN(TstVentanaServicio)
#include "tst_ventana_servicio.moc"
