/*
 * Checks how a pupil's address becomes the name of a profile file, and how an unusable address is
 * refused. Each test takes its rows from the _data method of the same name. clave_usuario makes
 * the key; ruta_perfil_usuario takes that key with the original address and either returns a path
 * or throws ErrorPerfil. motivo_direccion_invalida gives the reason for a refusal as plain text,
 * and the last test holds it and the exception to the same words in Spanish and English.
 */
#include "shell/archivo_perfil.h"
#include "shell/clave_usuario.h"
#include "shell/error_perfil.h"

#include "../core/idioma_prueba.h"

#include <QTest>

// Lets a test table hold the language, since addColumn and QFETCH carry column values as Qt
// metatypes. The macro has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(numwords::Idioma)

// The key of the user profile file, derived from the pupil's address, and the
// file it names.
class TstClaveUsuario : public QObject
{
    Q_OBJECT

private slots:
    void clave_data();
    void clave();
    void ruta_data();
    void ruta();
    void motivo_data();
    void motivo();
};

void TstClaveUsuario::clave_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("clave");

    QTest::addRow("dots and '@' removed") << QStringLiteral("ana.perez@correo.es")
                                          << QStringLiteral("anaperezcorreoes.txt");
    // The key cannot be turned back into an address: this row and its two neighbours give one key
    // from three addresses, so those pupils would share a profile file.
    QTest::addRow("only the dots differ: same file") << QStringLiteral("anaperez@correo.es")
                                                     << QStringLiteral("anaperezcorreoes.txt");
    QTest::addRow("only the place of '@' differs: same file") << QStringLiteral("anaperezcorreo@es")
                                                              << QStringLiteral("anaperezcorreoes.txt");
    QTest::addRow("letter case kept: another file") << QStringLiteral("Ana.Perez@Correo.es")
                                                    << QStringLiteral("AnaPerezCorreoes.txt");
    QTest::addRow("other characters kept") << QStringLiteral("josé_ñ-1@x.y")
                                           << QStringLiteral("josé_ñ-1xy.txt");
    // Nothing is left but the extension, and the key is still given. ruta_data expects its path to
    // be accepted as well.
    QTest::addRow("empty address") << QString() << QStringLiteral(".txt");
}

void TstClaveUsuario::clave()
{
    // QFETCH finds a column by the variable's name and checks its type, so both must match the
    // addColumn calls.
    QFETCH(QString, usuario);
    QFETCH(QString, clave);

    QCOMPARE(clave_usuario(usuario), clave);
}

void TstClaveUsuario::ruta_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("resultado");

    // Must stay letter for letter the text that ruta() builds for a refusal that quotes the
    // address. It is a marker for the comparison, not the program's own message.
    const QString rechazada = QStringLiteral("rechazada, el mensaje nombra la dirección");
    QTest::addRow("plain address") << QStringLiteral("ana.perez@correo.es")
                                   << QStringLiteral("Cifrabel_anaperezcorreoes.txt");
    QTest::addRow("empty address") << QString() << QStringLiteral("Cifrabel_.txt");
    // The key here is "/x.txt": the dots go but the slash stays, and a slash is refused.
    QTest::addRow("dots cannot climb out: '../' loses its dots")
        << QStringLiteral("../x") << rechazada;
    QTest::addRow("slash") << QStringLiteral("a/b@c.d") << rechazada;
    QTest::addRow("backslash") << QStringLiteral("a\\b@c.d") << rechazada;
    // addRow takes a printf format, so each character gets a row name of its own; a literal
    // percent sign in a name would have to be doubled.
    for (const char *c : {":", "*", "?", "\"", "<", ">", "|"})
        QTest::addRow("'%s'", c) << (QStringLiteral("a") + QLatin1String(c) + QStringLiteral("b@c.d")) << rechazada;
    QTest::addRow("tab") << QStringLiteral("a\tb@c.d") << rechazada;
    QTest::addRow("line feed") << QStringLiteral("a\nb@c.d") << rechazada;
    // The data folder's file system takes names of 255 bytes.
    QTest::addRow("'Cifrabel_', 242 letters and '.txt' are 255 bytes: accepted")
        << QString(242, u'a') << QStringLiteral("Cifrabel_") + QString(242, u'a') + QStringLiteral(".txt");
    QTest::addRow("one letter more is 256 bytes: refused") << QString(243, u'a') << rechazada;
    // 'ñ' takes two bytes in UTF-8: 9 for the prefix, 242 and 4 for the extension make 255. A
    // limit counted in characters would wrongly accept the next row, whose name has only 143.
    QTest::addRow("121 'ñ' are 242 bytes: accepted")
        << QString(121, u'ñ') << QStringLiteral("Cifrabel_") + QString(121, u'ñ') + QStringLiteral(".txt");
    QTest::addRow("130 'ñ' are 260 bytes, though only 130 characters: refused")
        << QString(130, u'ñ') << rechazada;
    // The address has 245 characters but its key keeps 242 of them, so the name is again 255
    // bytes. Measuring the address instead of the key would refuse it.
    QTest::addRow("dots and '@' take no room in the name")
        << QString(242, u'a') + QStringLiteral(".@.") << QStringLiteral("Cifrabel_") + QString(242, u'a') + QStringLiteral(".txt");
}

void TstClaveUsuario::ruta()
{
    QFETCH(QString, usuario);
    QFETCH(QString, resultado);

    // Holds any of the outcomes as one text (a name in the data folder, a path outside it, a
    // refusal), so one comparison covers them and a failure prints what happened.
    QString obtenido;
    try {
        // The key has already lost the dots and '@', so the address goes along for the message to
        // quote.
        const QString ruta = ruta_perfil_usuario(clave_usuario(usuario), usuario);
        // The '/' belongs to the prefix so that a folder whose name merely begins like the data
        // folder's does not match; the + 1 then drops that slash.
        obtenido = ruta.startsWith(carpeta_datos() + u'/') ? ruta.mid(carpeta_datos().size() + 1)
                                                           : QStringLiteral("fuera: ") + ruta;
    } catch (const ErrorPerfil &e) {
        // A message without the address between « and » is kept whole after "rechazada: ", which
        // makes the row fail and shows the message.
        obtenido = QString::fromUtf8(e.what()).contains(QStringLiteral("«%1»").arg(usuario))
            ? QStringLiteral("rechazada, el mensaje nombra la dirección")
            : QStringLiteral("rechazada: ") + QString::fromUtf8(e.what());
    }
    QCOMPARE(obtenido, resultado);
}

void TstClaveUsuario::motivo_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<numwords::Idioma>("idioma");
    QTest::addColumn<QString>("motivo"); // empty: the address can name a file

    const auto es = numwords::Idioma::ES;
    const auto en = numwords::Idioma::EN;
    QTest::addRow("a plain address in Spanish") << QStringLiteral("ana@x.es") << es << QString();
    QTest::addRow("a plain address in English") << QStringLiteral("ana@x.es") << en << QString();
    // 9 + 130 * 2 + 4 = 273, the figure the message must give.
    QTest::addRow("too long, in Spanish")
        << QString(130, u'ñ') << es
        << QStringLiteral("La dirección «%1» no puede dar nombre a un archivo de perfil: es demasiado larga: "
                          "el nombre del archivo ocuparía 273 bytes y la carpeta de datos admite 255.")
               .arg(QString(130, u'ñ'));
    QTest::addRow("too long, in English")
        << QString(130, u'ñ') << en
        << QStringLiteral("The address «%1» cannot name a profile file: it is too long: "
                          "the file name would take 273 bytes and the data folder allows 255.")
               .arg(QString(130, u'ñ'));
    QTest::addRow("a colon, named in Spanish")
        << QStringLiteral("ana:perez@x.es") << es
        << QStringLiteral("La dirección «ana:perez@x.es» no puede dar nombre a un archivo de perfil: "
                          "contiene «:», que no se admite en nombres de archivo.");
    // The tab appears raw inside the quoted address, and as U+0009 only where the message names
    // the character.
    QTest::addRow("a tab, shown by its code in English")
        << QStringLiteral("ana\tperez@x.es") << en
        << QStringLiteral("The address «ana\tperez@x.es» cannot name a profile file: "
                          "it holds «U+0009», which a file name cannot hold.");
}

void TstClaveUsuario::motivo()
{
    QFETCH(QString, usuario);
    QFETCH(numwords::Idioma, idioma);
    QFETCH(QString, motivo);

    // Needs a name: an unnamed temporary would end with this statement, before the calls below.
    const IdiomaPrueba en_idioma(idioma);
    QCOMPARE(motivo_direccion_invalida(usuario), motivo);

    // Stop refuses the same address with the same words, in the language set.
    QString rechazo;
    // For a usable address nothing is thrown, so rechazo stays empty and equals the empty motivo.
    try {
        ruta_perfil_usuario(clave_usuario(usuario), usuario);
    } catch (const ErrorPerfil &e) {
        rechazo = QString::fromUtf8(e.what());
    }
    QCOMPARE(rechazo, motivo);
}

QTEST_GUILESS_MAIN(TstClaveUsuario)
#include "tst_clave_usuario.moc"
