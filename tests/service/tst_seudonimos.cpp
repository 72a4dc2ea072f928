#include "core/codigo_usuario.h"
#include "servicio_prueba.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrl>

// What a visitor of the public pages learns about a pupil: a pseudonym,
// never the address nor anything that turns back into it, the same on every
// machine of one store and after a restart, and unrelated between two
// services. The same tests run on SQLite and, with CIFRABEL_MOTOR=postgres
// inside pg_virtualenv, on PostgreSQL, where two services share one database.
class TstSeudonimos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void paginas_publicas_data();
    void paginas_publicas();
    void pagina_del_alumno();
    void estable_en_un_almacen();
    void otro_servicio_otro_seudonimo();

private:
    // The pseudonym the table of positions shows for the only pupil of `curso`.
    static QString seudonimo_en_tabla(quint16 puerto, const QString &curso);

    MotorPrueba m_motor;
};

namespace {

// Addresses the old user code left readable (short ones unchanged) or
// turned back by a known shift.
const QList<QByteArray> direcciones = {"lu@x.es", "ana.perez@colegio.es", "Jose.Nunez+5b@escuela.edu"};

QByteArray codificada(const QByteArray &direccion)
{
    return QUrl::toPercentEncoding(QString::fromUtf8(direccion));
}

const QRegularExpression forma_seudonimo(QStringLiteral("^[0-9A-HJKMNP-TV-Z]{6}$"));

} // namespace

void TstSeudonimos::initTestCase()
{
    if (m_motor.sin_postgres())
        QSKIP("PostgreSQL is not installed (pg_virtualenv from postgresql-common not found): "
              "the pseudonyms' PostgreSQL tests did not run");
    QVERIFY2(m_motor.listo(), "CIFRABEL_MOTOR=postgres runs inside pg_virtualenv");
}

void TstSeudonimos::init()
{
    QString error;
    QVERIFY2(m_motor.preparar(&error), qPrintable(error));
}

QString TstSeudonimos::seudonimo_en_tabla(quint16 puerto, const QString &curso)
{
    const QString tabla = pedir(puerto, "GET", "/portal/tabla-de-posiciones/").texto();
    static const QRegularExpression fila(QStringLiteral("— %1</h2>.*?<td class=\"n\">1</td><td>([^<]*)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QRegularExpression esta(fila.pattern().arg(QRegularExpression::escape(curso)), fila.patternOptions());
    return esta.match(tabla).captured(1);
}

void TstSeudonimos::paginas_publicas_data()
{
    QTest::addColumn<QByteArray>("ruta");

    QTest::addRow("home page") << QByteArray("/");
    QTest::addRow("table of positions") << QByteArray("/portal/tabla-de-posiciones/");
    QTest::addRow("table of positions in English") << QByteArray("/portal/tabla-de-posiciones/?idioma=EN");
    QTest::addRow("a table page past the last") << QByteArray("/portal/tabla-de-posiciones/?PAGINA=9");
    QTest::addRow("the teacher's sign-in") << QByteArray("/docente/");
    for (const QByteArray &d : direcciones)
        QTest::addRow("the page of %s", d.constData()) << "/prac/resultado.php?USUARIO=" + codificada(d);
}

void TstSeudonimos::paginas_publicas()
{
    QFETCH(QByteArray, ruta);

    ServicioPrueba s(m_motor.almacen());
    QVERIFY(s.iniciado());
    for (const QByteArray &d : direcciones)
        QCOMPARE(pedir(s.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida(codificada(d), "Andes", d.left(2)))
                     .estado,
                 200);
    const RespuestaPrueba r = pedir(s.puerto(), "GET", ruta);
    QVERIFY(r.estado == 200 || r.estado == 404);
    const QString pagina = r.texto();
    for (const QByteArray &d : direcciones) {
        const QString direccion = QString::fromUtf8(d);
        // Neither the address in any spelling, nor its local part, nor the user code.
        QStringList rastros = {direccion, QString::fromLatin1(codificada(d)), codigo_usuario(direccion)};
        for (const QString &r : QStringList(rastros)) {
            if (r.section('@', 0, 0).size() > 4)
                rastros << r.section('@', 0, 0);
        }
        for (const QString &rastro : rastros)
            QVERIFY2(!pagina.contains(rastro, Qt::CaseInsensitive), qPrintable(rastro));
    }
}

void TstSeudonimos::pagina_del_alumno()
{
    ServicioPrueba s(m_motor.almacen());
    QVERIFY(s.iniciado());
    QCOMPARE(pedir(s.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana.perez%40colegio.es", "Andes", "5B",
                                                                                      "7", "3")).estado, 200);
    QCOMPARE(pedir(s.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("lu%40x.es", "Andes", "5B", "2", "8"))
                 .estado, 200);
    const QString ana = seudonimo_en_tabla(s.puerto(), "5B");
    QVERIFY2(forma_seudonimo.match(ana).hasMatch(), qPrintable(ana));

    // The window's link: the pupil's session, nobody else's, and not the
    // pseudonym, which would lead whoever has the address to the pupil's
    // school and course in the table.
    const QString pagina = pedir(s.puerto(), "GET", "/prac/resultado.php?USUARIO=ana.perez%40colegio.es").texto();
    QVERIFY(pagina.contains("<h1>Tus resultados</h1>"));
    QVERIFY(!pagina.contains(ana));
    QVERIFY(pagina.contains("<td class=\"n\">70,0 %</td>"));
    QVERIFY(!pagina.contains("20,0 %"));
    // Its language link carries the address sealed, and opens the same page.
    static const QRegularExpression enlace(QStringLiteral("href=\"\\?ALUMNO=([A-Za-z0-9_-]+)&amp;idioma=EN\""));
    const QString sello = enlace.match(pagina).captured(1);
    QVERIFY(!sello.isEmpty());
    const RespuestaPrueba en_ingles = pedir(s.puerto(), "GET", "/prac/resultado.php?ALUMNO=" + sello.toLatin1() + "&idioma=EN");
    QCOMPARE(en_ingles.estado, 200);
    QVERIFY(en_ingles.texto().contains("<h1>Your results</h1>"));
    QVERIFY(!en_ingles.texto().contains(ana));
    QVERIFY(en_ingles.texto().contains("<td class=\"n\">70.0%</td>"));
    // A seal changed by one character, or made by another service, opens nothing.
    QString cambiado = sello;
    cambiado[10] = cambiado[10] == 'A' ? 'B' : 'A';
    QCOMPARE(pedir(s.puerto(), "GET", "/prac/resultado.php?ALUMNO=" + cambiado.toLatin1()).estado, 400);
    ServicioPrueba otro;
    QCOMPARE(pedir(otro.puerto(), "GET", "/prac/resultado.php?ALUMNO=" + sello.toLatin1()).estado, 400);
}

void TstSeudonimos::estable_en_un_almacen()
{
    // Two machines on one store at once, then one started again: every one
    // names the pupil alike, and each sees the other's uploads in its table.
    QString antes;
    {
        ServicioPrueba una(m_motor.almacen());
        ServicioPrueba otra(m_motor.almacen());
        QVERIFY(una.iniciado() && otra.iniciado());
        QCOMPARE(pedir(una.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("ana.perez%40colegio.es"))
                     .estado, 200);
        una.almacen();  // stored
        antes = seudonimo_en_tabla(otra.puerto(), "5B");
        QVERIFY2(forma_seudonimo.match(antes).hasMatch(), qPrintable(antes));
        QCOMPARE(seudonimo_en_tabla(una.puerto(), "5B"), antes);
        QCOMPARE(pedir(otra.puerto(), "GET", "/prac/insertar_prueba.php?" + consulta_subida("lu%40x.es", "Andes", "6A"))
                     .estado, 200);
        otra.almacen();
        QVERIFY(!seudonimo_en_tabla(una.puerto(), "6A").isEmpty());
    }
    ServicioPrueba despues(m_motor.almacen());
    QVERIFY(despues.iniciado());
    QCOMPARE(seudonimo_en_tabla(despues.puerto(), "5B"), antes);
}

void TstSeudonimos::otro_servicio_otro_seudonimo()
{
    // The same pupils on another service, with its own secret: other
    // pseudonyms, so nothing but the secret relates one to the address.
    ServicioPrueba una(m_motor.almacen());
    ServicioPrueba otra;
    QStringList de_una;
    QStringList de_otra;
    for (const QByteArray &d : direcciones) {
        const QByteArray subida = "/prac/insertar_prueba.php?" + consulta_subida(codificada(d), "Andes", d.left(2));
        QCOMPARE(pedir(una.puerto(), "GET", subida).estado, 200);
        QCOMPARE(pedir(otra.puerto(), "GET", subida).estado, 200);
        de_una << seudonimo_en_tabla(una.puerto(), QString::fromLatin1(d.left(2)));
        de_otra << seudonimo_en_tabla(otra.puerto(), QString::fromLatin1(d.left(2)));
    }
    for (qsizetype i = 0; i < de_una.size(); ++i) {
        QVERIFY(forma_seudonimo.match(de_una[i]).hasMatch());
        QVERIFY(forma_seudonimo.match(de_otra[i]).hasMatch());
        QVERIFY2(de_una[i] != de_otra[i], qPrintable(de_una[i]));
    }
}

QTEST_GUILESS_MAIN(TstSeudonimos)
#include "tst_seudonimos.moc"
