/*
 * Checks codigo_usuario in two ways. One table gives exact codes for chosen texts, which pins down
 * the arithmetic. The other gives only inputs, and its test works out which positions may change
 * and holds every character of the code to that rule.
 */
#include "core/codigo_usuario.h"

#include <QTest>

// The user code derived from the pupil's address.
class TstCodigoUsuario : public QObject
{
    Q_OBJECT

private slots:
    void codigo_data();
    void codigo();
    void codigo_solo_cambia_sus_posiciones_data();
    void codigo_solo_cambia_sus_posiciones();
};

// In the address row 'n' is letter 13, so 13 + 20 = 33 and 33 % 26 = 7, which is 'h'. The '.'
// counts as 20, so 20 + 20 = 40 and 40 % 26 = 14, which is 'o'.
void TstCodigoUsuario::codigo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("codigo");

    QTest::addRow("empty") << QString() << QString();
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
    // The emoji takes two QChars, so the QString has size 10. The expected code still has the
    // shift and positions of 9 characters, with 'b' at position 1.
    QTest::addRow("an emoji counts as one character")
        << QStringLiteral("😀bcdefghi") << QStringLiteral("😀lcnepgri");
}

void TstCodigoUsuario::codigo()
{
    QFETCH(QString, texto);
    QFETCH(QString, codigo);

    QCOMPARE(codigo_usuario(texto), codigo);
}

void TstCodigoUsuario::codigo_solo_cambia_sus_posiciones_data()
{
    QTest::addColumn<QString>("texto");

    QTest::addRow("9 characters") << QStringLiteral("abcdefghi");
    QTest::addRow("address") << QStringLiteral("ana.perez@correo.es");
    QTest::addRow("upper case and digits") << QStringLiteral("JUAN1234@ESCUELA.EDU");
    // Positions 1, 3, 12 and 14 hold 'é', 'ó', '.' and 'o', so accented letters and signs must
    // also turn into letters from a to z.
    QTest::addRow("accents and symbols") << QStringLiteral("áéíóú.ñ#$%@ü.com");
    QTest::addRow("long") << QString(300, u'q');
}

void TstCodigoUsuario::codigo_solo_cambia_sus_posiciones()
{
    QFETCH(QString, texto);

    // The code of a text longer than 8 characters is the lower-cased text
    // with letters at the 2nd and 4th characters from each end.
    const QString codigo = codigo_usuario(texto);
    QString minusculas = texto;
    // Only A to Z are lowered, by adding 32: 'J' (74) becomes 'j' (106). Accented letters are
    // expected back as they were.
    for (QChar &c : minusculas) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    // Sizes and positions here are in QChars, which match characters only while the rows have no
    // emoji. Rows also need more than 8 characters, since shorter texts are not changed.
    const qsizetype n = texto.size();
    QString descripcion;
    for (qsizetype i = 0; i < n; ++i) {
        const bool cambiable = i == 1 || i == 3 || i == n - 2 || i == n - 4;
        const QChar c = codigo.at(i);
        if (cambiable && !(c >= u'a' && c <= u'z' && c != minusculas.at(i)))
            descripcion += QStringLiteral("posición %1 no es otra letra; ").arg(i);
        if (!cambiable && c != minusculas.at(i))
            descripcion += QStringLiteral("posición %1 cambió; ").arg(i);
    }
    // Faults and length are compared as one string: a good code of 19 characters gives "19", a bad
    // one something like "posición 4 cambió; 19".
    QCOMPARE(descripcion + QString::number(codigo.size()), QString::number(n));
}

QTEST_GUILESS_MAIN(TstCodigoUsuario)
#include "tst_codigo_usuario.moc"
