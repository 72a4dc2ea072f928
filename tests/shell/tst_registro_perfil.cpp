/*
 * Checks the profile record, an ordered list of text lines read as "key=value", and the two-column
 * table it offers as a Qt model. The data-driven tests first swap in lines of their own, then read
 * or write a single key and compare. The last test makes three kinds of change in a row while Qt's
 * model tester watches, and then looks at the resulting cells and signals.
 */
#include "shell/registro_perfil.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The profile record: design content, key look-up, writes and loads, and the
// model the hidden list editor shows.
class TstRegistroPerfil : public QObject
{
    Q_OBJECT

private slots:
    void contenido_de_diseno();
    void leer_data();
    void leer();
    void escribir_data();
    void escribir();
    void modelo_sigue_los_cambios();
};

void TstRegistroPerfil::contenido_de_diseno()
{
    // The address passed in must turn up under Usuario, Docente and Representante alike; the
    // game's figures and Twitter start as keys with no value.
    const RegistroPerfil registro(QStringLiteral("a@b.c"));
    const QStringList esperadas = {
        QStringLiteral("Institucion=Colegio universal de la enseñanza contemporanea"),
        QStringLiteral("Curso=Palabras a núumeros"),
        QStringLiteral("Usuario=a@b.c"),
        QStringLiteral("Docente=a@b.c"),
        QStringLiteral("Representante=a@b.c"),
        QStringLiteral("Valor de la moneda="),
        QStringLiteral("Créditos="),
        QStringLiteral("Monedas ganadas="),
        QStringLiteral("Crédito pagado="),
        QStringLiteral("Entradas="),
        QStringLiteral("Multas="),
        QStringLiteral("Balance final="),
        QStringLiteral("Retrocesos="),
        QStringLiteral("Posición="),
        QStringLiteral("Twitter="),
    };
    QCOMPARE(registro.lineas(), esperadas);
}

void TstRegistroPerfil::leer_data()
{
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("valor");

    // Each line serves a case below: no "=", the same key twice in different case, an accented key
    // in capitals, a value holding "=", and an empty value.
    const QStringList lineas = {
        QStringLiteral("sin igual"),
        QStringLiteral("Curso=uno"),
        QStringLiteral("CURSO=dos"),
        QStringLiteral("CRÉDITOS=5"),
        QStringLiteral("Nota=a=b"),
        QStringLiteral("Vacio="),
    };
    QTest::addRow("exact key") << lineas << QStringLiteral("Curso") << QStringLiteral("uno");
    QTest::addRow("other case, first match counts") << lineas << QStringLiteral("curso") << QStringLiteral("uno");
    // Ignoring case has to reach beyond ASCII, so that "É" matches "é".
    QTest::addRow("accented key in other case") << lineas << QStringLiteral("Créditos") << QStringLiteral("5");
    // The line is split at its first "=", so "Nota=a=b" gives the key Nota and the value "a=b".
    QTest::addRow("value holding '=' is read whole") << lineas << QStringLiteral("Nota") << QStringLiteral("a=b");
    // An absent key, a line without "=" and an empty value all read as empty, so a caller cannot
    // tell them apart through leer.
    QTest::addRow("missing key reads empty") << lineas << QStringLiteral("Twitter") << QString();
    QTest::addRow("a line without '=' has no key") << lineas << QStringLiteral("sin igual") << QString();
    QTest::addRow("empty value") << lineas << QStringLiteral("Vacio") << QString();
}

void TstRegistroPerfil::leer()
{
    QFETCH(QStringList, lineas);
    QFETCH(QString, clave);
    QFETCH(QString, valor);

    // The braces matter: with parentheses, this line would declare a function instead of an
    // object.
    RegistroPerfil registro{QString()};
    registro.reemplazar(lineas, CodificacionPerfil::Windows1252);
    QCOMPARE(registro.leer(clave), valor);
}

void TstRegistroPerfil::escribir_data()
{
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QStringList>("despues");

    // Two lines match "usuario" when case is ignored, with one between them that has no "=", so
    // the rows show which line is written and that its neighbours stay.
    const QStringList lineas = {
        QStringLiteral("Usuario=a"),
        QStringLiteral("basura"),
        QStringLiteral("USUARIO=b"),
    };
    QTest::addRow("replaces the first match in place, keeping its key")
        << lineas << QStringLiteral("usuario") << QStringLiteral("x@y.z")
        << QStringList{QStringLiteral("Usuario=x@y.z"), QStringLiteral("basura"),
                       QStringLiteral("USUARIO=b")};
    QTest::addRow("missing key appended at the end")
        << lineas << QStringLiteral("Twitter") << QStringLiteral("@ana")
        << QStringList{QStringLiteral("Usuario=a"), QStringLiteral("basura"),
                       QStringLiteral("USUARIO=b"), QStringLiteral("Twitter=@ana")};
    // Writing an empty value does not delete the entry; "Usuario=" stays in its place.
    QTest::addRow("empty value keeps the line")
        << lineas << QStringLiteral("Usuario") << QString()
        << QStringList{QStringLiteral("Usuario="), QStringLiteral("basura"),
                       QStringLiteral("USUARIO=b")};
    QTest::addRow("into an empty record")
        << QStringList() << QStringLiteral("Posición") << QStringLiteral("Rico")
        << QStringList{QStringLiteral("Posición=Rico")};
}

void TstRegistroPerfil::escribir()
{
    QFETCH(QStringList, lineas);
    QFETCH(QString, clave);
    QFETCH(QString, valor);
    QFETCH(QStringList, despues);

    RegistroPerfil registro{QString()};
    registro.reemplazar(lineas, CodificacionPerfil::Utf8);
    registro.escribir(clave, valor);
    QCOMPARE(registro.lineas(), despues);
}

void TstRegistroPerfil::modelo_sigue_los_cambios()
{
    RegistroPerfil registro(QStringLiteral("a@b.c"));
    // Attached before the first change, it checks the model's consistency as signals arrive and
    // reports trouble as a test failure.
    QAbstractItemModelTester probador(&registro, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy cambios(&registro, &QAbstractItemModel::dataChanged);

    // Curso is in the design content, so this changes a line in place. The next call replaces all
    // lines with one, and the last appends a second, since Twitter went with the old lines.
    registro.escribir(QStringLiteral("Curso"), QStringLiteral("Tercero"));
    registro.reemplazar({QStringLiteral("solo")}, CodificacionPerfil::Utf16LE);
    registro.escribir(QStringLiteral("Twitter"), QStringLiteral("@ana"));

    // A line without "=" shows whole in the first column with an empty second one. The final two
    // entries are the row count, 2, and the dataChanged count, 1: the edit in place accounts for
    // it, while replacing and appending must be announced by other signals.
    const QStringList vista = {
        registro.headerData(0, Qt::Horizontal).toString(),
        registro.headerData(1, Qt::Horizontal).toString(),
        registro.index(0, 0).data().toString(),
        registro.index(0, 1).data().toString(),
        registro.index(1, 0).data().toString(),
        registro.index(1, 1).data().toString(),
        QString::number(registro.rowCount()),
        QString::number(cambios.count()),
    };
    QCOMPARE(vista, (QStringList{QStringLiteral("Parametro"), QStringLiteral("Valor"),
                                 QStringLiteral("solo"), QString(), QStringLiteral("Twitter"),
                                 QStringLiteral("@ana"), QStringLiteral("2"),
                                 QStringLiteral("1")}));
}

// The record is a model without widgets, so a core application is enough and the test runs without
// a display.
QTEST_GUILESS_MAIN(TstRegistroPerfil)
#include "tst_registro_perfil.moc"
