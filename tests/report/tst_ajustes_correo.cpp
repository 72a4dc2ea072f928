// The mail settings: the settings dialog saves every setting to the settings
// file, the passwords never; without a keyring they come from the environment.

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "report/dialogo_ajustes.h"

#include "numwords/numero_a_letras.h"

#include "../core/idioma_prueba.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

// Saves the dialog once in initTestCase() and lets the later tests look at the result through
// contenido_ini and avisos. Qt Test runs the slots in the order they are declared, and that order
// matters: claves_desde_el_entorno_data() reads the warning left by that first save, and
// aviso_del_llavero_en_ingles() clears the list. The language tests build their own dialogs and
// compare the texts a person reads in them.
class TstAjustesCorreo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void archivo_de_ajustes_data();
    void archivo_de_ajustes();
    void claves_desde_el_entorno_data();
    void claves_desde_el_entorno();
    void archivo_que_no_se_puede_escribir();
    void textos_en_ingles();
    void idioma_con_el_dialogo_abierto();
    void aviso_del_llavero_en_ingles();

private:
    // The settings file's raw bytes right after the first save; later saves do not change this
    // copy.
    QByteArray contenido_ini;
    // Each message text the dialog passed to the function set in initTestCase(), in order.
    QStringList avisos;
};

namespace {

const QString clave_smtp = QStringLiteral("Secreto-Smtp-2718");
const QString clave_prueba = QStringLiteral("Secreto-Prueba-3141");

} // namespace

void TstAjustesCorreo::initTestCase()
{
    // No keyring here, also on a desktop: the test never touches the user's.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/cifrabel-test-bus");
    // Messages are collected as text, so that the tests can count them and compare their wording.
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { avisos << texto; });

    DialogoAjustes dialogo;
    auto poner = [&](const char *campo, const QString &valor) {
        // Fields are looked up by object name and used without a null check, so renaming a widget
        // in the dialog means changing the name here too.
        dialogo.findChild<QLineEdit *>(QLatin1String(campo))->setText(valor);
    };
    poner("ed_servidor_smtp", QStringLiteral("smtp.escuela.example.org"));
    poner("ed_puerto_smtp", QStringLiteral("2525"));
    poner("ed_usuario_smtp", QStringLiteral("escuela"));
    poner("ed_clave_smtp", clave_smtp);
    poner("ed_clave_prueba", clave_prueba);
    poner("ed_organizacion", QStringLiteral("Colegio Ñandú"));
    poner("ed_ca_smtp", QStringLiteral("/etc/escuela/ca.pem"));
    dialogo.accept();

    // The QSettings object is built just to learn the file's path. The file is then read as bytes
    // rather than through QSettings, so that a password would show wherever and under whatever key
    // it was written.
    QFile ini(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Cifrabel"),
                        QStringLiteral("Cifrabel"))
                  .fileName());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    contenido_ini = ini.readAll();
}

void TstAjustesCorreo::archivo_de_ajustes_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("en_el_archivo");

    QTest::addRow("the server is saved") << "servidor_smtp=smtp.escuela.example.org" << true;
    QTest::addRow("the port is saved") << "puerto_smtp=2525" << true;
    QTest::addRow("the extra CA file is saved") << "ca_smtp=/etc/escuela/ca.pem" << true;
    QTest::addRow("the SMTP password is not in the file") << clave_smtp << false;
    QTest::addRow("the test account's password is not in the file") << clave_prueba << false;
    // The search is for a piece of text, so this one row catches clave_smtp, clave_prueba and any
    // similar key. It also means that no value typed in initTestCase() may contain "clave".
    QTest::addRow("no password key at all") << "clave" << false;
}

void TstAjustesCorreo::archivo_de_ajustes()
{
    QFETCH(QString, texto);
    QFETCH(bool, en_el_archivo);

    QCOMPARE(contenido_ini.contains(texto.toUtf8()), en_el_archivo);
}

void TstAjustesCorreo::claves_desde_el_entorno_data()
{
    QTest::addColumn<QString>("obtenido");
    QTest::addColumn<QString>("esperado");

    // Expected is one message that names the variable, hence "1 1". value(0) gives an empty string
    // for an empty list, so a missing warning reads "0 0" and fails as a comparison instead of
    // stopping the program.
    QTest::addRow("the dialog says the passwords were not kept")
        << QString::number(avisos.size()) + u' ' + QString::number(avisos.value(0).contains(u"CIFRABEL_CLAVE_SMTP"))
        << "1 1";
    // The rows hold values already computed here, so the environment has to be set before the
    // settings are loaded. The variable is still set when cargar() runs in the last row, which
    // shows that cargar() does not take the password from it.
    qputenv("CIFRABEL_CLAVE_SMTP", "desde-el-entorno");
    // Removes a value that the test may have inherited from the shell.
    qunsetenv("CIFRABEL_CLAVE_PRUEBA");
    const Ajustes a = Ajustes::cargar_con_claves();
    QTest::addRow("the SMTP password comes from CIFRABEL_CLAVE_SMTP") << a.clave_smtp << "desde-el-entorno";
    QTest::addRow("no variable, no password") << a.clave_prueba << "";
    QTest::addRow("the other settings come from the file") << a.organizacion << "Colegio Ñandú";
    // Start-up reads the file alone: the keyring is never woken for it.
    QTest::addRow("the file alone carries no password") << Ajustes::cargar().clave_smtp << "";
}

void TstAjustesCorreo::claves_desde_el_entorno()
{
    QFETCH(QString, obtenido);
    QFETCH(QString, esperado);

    QCOMPARE(obtenido, esperado);
}

void TstAjustesCorreo::archivo_que_no_se_puede_escribir()
{
    // A file where the settings folder should be: the save must say so, not
    // close the dialog as if the settings were kept.
    const QString carpeta = QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope,
                                                QStringLiteral("Cifrabel"), QStringLiteral("Cifrabel"))
                                          .fileName())
                                .absolutePath();
    // The folder is moved to a sibling name rather than deleted, so that the settings saved
    // earlier can be put back.
    const QString apartada = carpeta + QStringLiteral(".aparte");
    QVERIFY(QDir().rename(carpeta, apartada));
    QFile estorbo(carpeta);
    QVERIFY(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();

    QString error;
    try {
        Ajustes().guardar();
    } catch (const std::runtime_error &e) {
        error = QString::fromUtf8(e.what());
    }
    // The folder is put back before the message is checked. A failed QVERIFY2 returns at once, and
    // the tests that follow would then find the settings folder still moved away.
    QFile::remove(carpeta);
    QVERIFY(QDir().rename(apartada, carpeta));
    QVERIFY2(error.startsWith(QStringLiteral("No se pudieron guardar los ajustes")), qPrintable(error));
}

namespace {

// What a person reads in the dialog: its title, the captions, the group
// titles, the buttons and the placeholders.
QStringList textos_dialogo(const DialogoAjustes &dialogo)
{
    // Texts are gathered type by type in a fixed order, so two dialogs with the same widgets give
    // lists that can be compared index by index. Of the line edits it takes the placeholder and
    // not the typed text, so typing does not change the result.
    QStringList leidos{dialogo.windowTitle()};
    for (const QLabel *etiqueta : dialogo.findChildren<QLabel *>())
        leidos << etiqueta->text();
    for (const QGroupBox *grupo : dialogo.findChildren<QGroupBox *>())
        leidos << grupo->title();
    for (const QAbstractButton *boton : dialogo.findChildren<QAbstractButton *>())
        leidos << boton->text();
    for (const QLineEdit *campo : dialogo.findChildren<QLineEdit *>())
        leidos << campo->placeholderText();
    return leidos;
}

QStringList textos_nuevos(numwords::Idioma idioma)
{
    // The language has to be set before the dialog is built and to last until its texts are read.
    // The object lives to the end of the function, which covers both.
    const IdiomaPrueba en_idioma(idioma);
    return textos_dialogo(DialogoAjustes());
}

} // namespace

void TstAjustesCorreo::textos_en_ingles()
{
    // In English no caption of the dialog is left in Spanish: each text the
    // user reads differs between the two languages, but the ellipsis button.
    const QStringList es = textos_nuevos(numwords::Idioma::ES);
    const QStringList en = textos_nuevos(numwords::Idioma::EN);
    // The loop below indexes both lists with the same i, so equal sizes must be established first.
    QCOMPARE(en.size(), es.size());
    // These known captions show that the lists hold real texts in the right language; two lists of
    // empty strings would get through the loop below.
    QVERIFY(es.contains(QStringLiteral("Contraseña:")));
    QVERIFY(en.contains(QStringLiteral("Password:")));
    QVERIFY(en.contains(QStringLiteral("Save")));
    for (qsizetype i = 0; i < es.size(); ++i) {
        // Widgets without a text, such as fields with no placeholder, are the same in both
        // languages and would fail the comparison.
        if (es[i].isEmpty() || es[i] == QStringLiteral("…"))
            continue;
        QVERIFY2(en[i] != es[i], qPrintable(QStringLiteral("still Spanish in English: ") + es[i]));
    }
}

void TstAjustesCorreo::idioma_con_el_dialogo_abierto()
{
    // The language changes while the dialog is open: it reads as one opened
    // in the new language, and what was typed stays.
    const QStringList es = textos_nuevos(numwords::Idioma::ES);
    const QStringList en = textos_nuevos(numwords::Idioma::EN);
    DialogoAjustes dialogo;
    auto *servidor = dialogo.findChild<QLineEdit *>(QStringLiteral("ed_servidor_smtp"));
    servidor->setText(QStringLiteral("tecleado.example.org"));
    QStringList en_ingles;
    {
        const IdiomaPrueba ingles(numwords::Idioma::EN);
        // Nothing here asks the dialog to refresh: it has to follow the change of language by
        // itself before this line reads it.
        en_ingles = textos_dialogo(dialogo);
    }
    QCOMPARE(en_ingles, en);
    // Outside the block the language is back to Spanish, so this checks the change in the other
    // direction as well.
    QCOMPARE(textos_dialogo(dialogo), es);
    QCOMPARE(servidor->text(), QStringLiteral("tecleado.example.org"));
}

void TstAjustesCorreo::aviso_del_llavero_en_ingles()
{
    // Drops the warning left by the save in initTestCase(); with it the list would hold two texts.
    avisos.clear();
    {
        const IdiomaPrueba ingles(numwords::Idioma::EN);
        DialogoAjustes dialogo;
        // A typed password is what brings up the warning. accept() is called inside the block
        // because the message is worded in the language in force at that moment.
        dialogo.findChild<QLineEdit *>(QStringLiteral("ed_clave_smtp"))->setText(clave_smtp);
        dialogo.accept();
    }
    QCOMPARE(avisos, QStringList(QStringLiteral("No system keyring is available: the passwords were not kept. "
                                                "Set the environment variables CIFRABEL_CLAVE_SMTP and "
                                                "CIFRABEL_CLAVE_PRUEBA.")));
}

// The dialogs are widgets and need the full application object that this macro creates.
QTEST_MAIN(TstAjustesCorreo)
#include "tst_ajustes_correo.moc"
