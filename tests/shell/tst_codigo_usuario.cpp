/*
 * Checks two texts computed separately from a pupil's address: the key, which ruta_perfil_usuario
 * turns into the path of a profile file, and the user code from codigo_usuario. Each test runs
 * once per row of its table and passes no state to the next. The code is tested in two ways,
 * against results worked out by hand and against the rule that only four places of the lower-cased
 * text may change.
 */
#include "shell/archivo_perfil.h"
#include "shell/clave_usuario.h"
#include "core/codigo_usuario.h"
#include "shell/error_perfil.h"

#include <QTest>

// The two texts derived from the pupil's address: the key of the user
// profile file and the user code.
class TstCodigoUsuario : public QObject
{
    Q_OBJECT

private slots:
    void clave_data();
    void clave();
    void ruta_data();
    void ruta();
    void codigo_data();
    void codigo();
    void codigo_solo_cambia_sus_posiciones_data();
    void codigo_solo_cambia_sus_posiciones();
};

void TstCodigoUsuario::clave_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("clave");

    // The 19 characters lose two dots and the '@', and the extension adds four: 16 + 4 = 20.
    QTest::addRow("dots and '@' removed") << QStringLiteral("ana.perez@correo.es")
                                          << QStringLiteral("anaperezcorreoes.txt");
    QTest::addRow("only the dots differ: same file") << QStringLiteral("anaperez@correo.es")
                                                     << QStringLiteral("anaperezcorreoes.txt");
    QTest::addRow("only the place of '@' differs: same file") << QStringLiteral("anaperezcorreo@es")
                                                              << QStringLiteral("anaperezcorreoes.txt");
    // Unlike the code of a long address, the key is not lower-cased, so two spellings of one
    // address name two files.
    QTest::addRow("letter case kept: another file") << QStringLiteral("Ana.Perez@Correo.es")
                                                    << QStringLiteral("AnaPerezCorreoes.txt");
    QTest::addRow("other characters kept") << QStringLiteral("josé_ñ-1@x.y")
                                           << QStringLiteral("josé_ñ-1xy.txt");
    QTest::addRow("empty address") << QString() << QStringLiteral(".txt");
}

void TstCodigoUsuario::clave()
{
    QFETCH(QString, usuario);
    QFETCH(QString, clave);

    QCOMPARE(clave_usuario(usuario), clave);
}

void TstCodigoUsuario::ruta_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("resultado");

    const QString rechazada = QStringLiteral("rechazada, el mensaje nombra la dirección");
    QTest::addRow("plain address") << QStringLiteral("ana.perez@correo.es")
                                   << QStringLiteral("Cifrabel_anaperezcorreoes.txt");
    QTest::addRow("empty address") << QString() << QStringLiteral("Cifrabel_.txt");
    QTest::addRow("dots cannot climb out: '../' loses its dots")
        << QStringLiteral("../x") << rechazada;
    QTest::addRow("slash") << QStringLiteral("a/b@c.d") << rechazada;
    QTest::addRow("backslash") << QStringLiteral("a\\b@c.d") << rechazada;
    for (const char *c : {":", "*", "?", "\"", "<", ">", "|"})
        QTest::addRow("'%s'", c) << (QStringLiteral("a") + QLatin1String(c) + QStringLiteral("b@c.d")) << rechazada;
    QTest::addRow("tab") << QStringLiteral("a\tb@c.d") << rechazada;
    QTest::addRow("line feed") << QStringLiteral("a\nb@c.d") << rechazada;
    QTest::addRow("196 characters and '.txt' is 200: accepted")
        << QString(196, u'a') << QStringLiteral("Cifrabel_") + QString(196, u'a') + QStringLiteral(".txt");
    QTest::addRow("197 characters and '.txt' is 201: refused") << QString(197, u'a') << rechazada;
}

void TstCodigoUsuario::ruta()
{
    QFETCH(QString, usuario);
    QFETCH(QString, resultado);

    QString obtenido;
    // Only ErrorPerfil counts as a refusal; another exception is not caught here and so cannot
    // pass for one.
    try {
        const QString ruta = ruta_perfil_usuario(clave_usuario(usuario), usuario);
        // The data folder depends on the machine, so it is cut off to leave a name that the table
        // can state.
        obtenido = ruta.startsWith(carpeta_datos() + u'/') ? ruta.mid(carpeta_datos().size() + 1)
                                                           : QStringLiteral("fuera: ") + ruta;
    } catch (const ErrorPerfil &e) {
        obtenido = QString::fromUtf8(e.what()).contains(QStringLiteral("«%1»").arg(usuario))
            ? QStringLiteral("rechazada, el mensaje nombra la dirección")
            : QStringLiteral("rechazada: ") + QString::fromUtf8(e.what());
    }
    QCOMPARE(obtenido, resultado);
}

void TstCodigoUsuario::codigo_data()
{
    // The rows fit this rule: beyond 8 characters, the four places move on by length % 25 + 1
    // letters, which gives 10 for 9 characters, 20 for 19 and 1 for 25. A letter counts from 'a'
    // as 0, another character by its code % 26. In the address row 'n' is 13, and (13 + 20) % 26 =
    // 7 is 'h'; '.' is 20, and (20 + 20) % 26 = 14 is 'o'. A shift of 1 to 25 cannot leave a
    // letter as it was.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("codigo");

    QTest::addRow("empty") << QString() << QString();
    // The longest text left alone: even its capitals stay, while one character more brings lower
    // case and shifted letters.
    QTest::addRow("8 characters are their own code, case kept") << QStringLiteral("Ab@C.net")
                                                                 << QStringLiteral("Ab@C.net");
    // 9 characters: shift 10; positions 1, 3, 5 and 7 (0-based).
    QTest::addRow("9 characters, the first changed")
        << QStringLiteral("ABCDEFGHI") << QStringLiteral("alcnepgri");
    // 19 characters: shift 20; positions 1, 3, 15 and 17; '.' is 46, 46 % 26 = 20.
    QTest::addRow("address lower-cased, a '.' becomes a letter")
        << QStringLiteral("Ana.Perez@Correo.ES") << QStringLiteral("ahaoperez@correi.ys");
    // 25 characters: shift 1.
    QTest::addRow("wraps from 'z' to 'a'") << QString(25, u'z')
                                           << QStringLiteral("zaza") + QString(17, u'z') + QStringLiteral("azaz");
    // This text is 9 code points but 10 QChars. Counting QChars would make the shift 11 instead of
    // 10, and position 1 would be the second half of the emoji instead of 'b', which becomes 'l'.
    QTest::addRow("an emoji counts as one character")
        << QStringLiteral("😀bcdefghi") << QStringLiteral("😀lcnepgri");
}

void TstCodigoUsuario::codigo()
{
    QFETCH(QString, texto);
    QFETCH(QString, codigo);

    QCOMPARE(codigo_usuario(texto), codigo);
}

// There is no column for the expected code, since the test works out what may change. Rows need
// more than 8 characters, and none that takes two QChars, because the test counts with size() and
// at().
void TstCodigoUsuario::codigo_solo_cambia_sus_posiciones_data()
{
    QTest::addColumn<QString>("texto");

    QTest::addRow("9 characters") << QStringLiteral("abcdefghi");
    QTest::addRow("address") << QStringLiteral("ana.perez@correo.es");
    QTest::addRow("upper case and digits") << QStringLiteral("JUAN1234@ESCUELA.EDU");
    QTest::addRow("accents and symbols") << QStringLiteral("áéíóú.ñ#$%@ü.com");
    // 300 is a multiple of 25, so the shift is at its smallest, 1, and 'q' must still become
    // another letter, 'r'.
    QTest::addRow("long") << QString(300, u'q');
}

void TstCodigoUsuario::codigo_solo_cambia_sus_posiciones()
{
    QFETCH(QString, texto);

    // The code of a text longer than 8 characters is the lower-cased text
    // with letters at the 2nd and 4th characters from each end.
    const QString codigo = codigo_usuario(texto);
    // Lowers A to Z only, by adding 32 ('A' 65 becomes 'a' 97). toLower() would also change
    // accented capitals, which this check expects to stay as they are.
    QString minusculas = texto;
    for (QChar &c : minusculas) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    const qsizetype n = texto.size();
    // Gathers every misplaced or missing change, so that one failure lists them all instead of
    // stopping at the first.
    QString descripcion;
    for (qsizetype i = 0; i < n; ++i) {
        // Counted from 0, the 2nd and 4th characters from the end are n - 2 and n - 4: for n = 9
        // the places are 1, 3, 7 and 5.
        const bool cambiable = i == 1 || i == 3 || i == n - 2 || i == n - 4;
        const QChar c = codigo.at(i);
        // Being a letter is not enough: it must differ from the lower-cased original, so a place
        // left unshifted is reported too.
        if (cambiable && !(c >= u'a' && c <= u'z' && c != minusculas.at(i)))
            descripcion += QStringLiteral("posición %1 no es otra letra; ").arg(i);
        if (!cambiable && c != minusculas.at(i))
            descripcion += QStringLiteral("posición %1 cambió; ").arg(i);
    }
    // Equal only if no fault was noted and the code is as long as the text, for example "9"
    // against "9"; a fault puts words before the number.
    QCOMPARE(descripcion + QString::number(codigo.size()), QString::number(n));
}

QTEST_GUILESS_MAIN(TstCodigoUsuario)
#include "tst_codigo_usuario.moc"
