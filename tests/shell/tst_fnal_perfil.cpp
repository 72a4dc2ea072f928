/*
 * Drives the real main window and game with typed, pasted and assigned text, then checks where the
 * profile ends up: in the record behind the window, in the general file, or in the file named
 * after the pupil's address. Each row builds fresh windows on a data folder that init has emptied,
 * so a file that a test wants loaded must be written before the show or Play that reads it.
 * Messages meant for a dialog go to a list instead, which lets the error paths run unattended and
 * their wording be compared. Results are mostly gathered into one list or one whole file, so a
 * single comparison shows all that differs.
 */
#include "core/ajustes.h"
#include "core/dialogos.h"
#include "game/tfjuego.h"
#include "shell/archivo_perfil.h"
#include "shell/clave_usuario.h"
#include "core/codigo_usuario.h"
#include "quiz/sesion.h"
#include "shell/fnal.h"
#include "ventanas_prueba.h"
#include "shell/registro_perfil.h"

#include "limite_tamano.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

// The profile through the real main window: fields and record, the user
// code, and the general and user files at show, close, Play and Stop.
class TstFnalPerfil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pegado_llega_al_registro_data();
    void pegado_llega_al_registro();
    void lrep_data();
    void lrep();
    void twitter_data();
    void twitter();
    void stop_guarda_en_el_archivo_de_la_nueva_direccion();
    void cerrar_guarda_el_perfil_general_data();
    void cerrar_guarda_el_perfil_general();
    void errores_reportados_data();
    void errores_reportados();
    void direccion_revisada_al_dejar_el_campo_data();
    void direccion_revisada_al_dejar_el_campo();

private:
    // Filled in the order of showing by the hook that initTestCase installs. One test also empties
    // it midway, to tell the messages of two steps apart.
    QStringList m_mensajes;
};

namespace {

// The windows with the profile's own ways in.
struct Ventanas : VentanasPrueba {
    // The look-up is by object name, and findChild gives null for a name the window lacks, so
    // callers must pass the form's names exactly, capitals included (edCurso but Eddocente).
    QLineEdit *campo(const QString &nombre) { return fnal.findChild<QLineEdit *>(nombre); }
    QString texto(const QString &nombre) { return fnal.findChild<QLabel *>(nombre)->text(); }
    void jugar() { fnal.btJugarClick(); }
    // Stop after one answered number, so that it saves the pupil's file; the
    // game's texts stay as they were before the answer.
    void parar()
    {
        // Answering changes the game's texts, and Stop saves them, so they are copied before the
        // answer and put back before Stop. Without this, a test that sets the credits to 12 could
        // not expect 12 in the file.
        const TextosJuego textos = juego.motor().textos();
        // After Play a session may already be running and is kept; a test that goes straight to
        // Stop has none, so one is started here.
        if (!fnal.sesion().sesion_iniciada())
            fnal.sesion().practicar(QString());
        fnal.sesion().responder(QString());
        juego.motor().fijar_textos(textos);
        fnal.btDescansarClick();
    }
    // A field on a tab page that is not current is hidden and cannot hold the focus. Tests that
    // depend on entering or leaving a field therefore call this after show and before touching it.
    void ir_a_configurar()
    {
        auto *pestanas = fnal.findChild<QTabWidget *>(QStringLiteral("PC1"));
        pestanas->setCurrentWidget(fnal.findChild<QWidget *>(QStringLiteral("tsConfig")));
    }
};

// Replaces the field's text by typing it, as the pupil does.
void teclear(QLineEdit *campo, const QString &texto)
{
    // Ctrl+A selects the old text, so the first typed character replaces it. With an empty text
    // nothing would be typed and the old text would stay, selected.
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(campo, texto);
}

// QLineEdit treats paste() as an edit by the user, while setText() counts as a change by the
// program; tests choose between the two for that difference. The clipboard's former content is
// lost.
void pegar(QLineEdit *campo, const QString &texto)
{
    QGuiApplication::clipboard()->setText(texto);
    campo->selectAll();
    campo->paste();
}

// The file is opened without the Text flag, so "\r\n" and the non-ASCII bytes land on disk exactly
// as given on any platform. Old content is cut off first.
void escribir_archivo(const QString &ruta, const QByteArray &contenido)
{
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        archivo.write(contenido);
}

// The marker text keeps a file that cannot be opened apart from one that is empty, and puts the
// reason straight into the failed comparison.
QByteArray leer_archivo(const QString &ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(sin archivo)");
}

QString ruta_en_datos(const QString &nombre)
{
    return carpeta_datos() + u'/' + nombre;
}

} // namespace

// Runs once, before the first row. The hook stays installed for all tests and writes into this
// object's list.
void TstFnalPerfil::initTestCase()
{
    fijar_mostrador_mensaje([this](QWidget *, const QString &texto) { m_mensajes.append(texto); });
}

// Runs before every row. Profiles saved by an earlier row would otherwise be loaded by the next
// show or Play and change its result.
void TstFnalPerfil::init()
{
    QDir(carpeta_datos()).removeRecursively();
    m_mensajes.clear();
}

void TstFnalPerfil::pegado_llega_al_registro_data()
{
    // Field and record key are paired by hand because their names do not follow one pattern:
    // edColegio feeds Institucion, for example.
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("clave");

    QTest::addRow("edColegio") << QStringLiteral("edColegio") << QStringLiteral("Institucion");
    QTest::addRow("edCurso") << QStringLiteral("edCurso") << QStringLiteral("Curso");
    QTest::addRow("edUsuario") << QStringLiteral("edUsuario") << QStringLiteral("Usuario");
    QTest::addRow("Eddocente") << QStringLiteral("Eddocente") << QStringLiteral("Docente");
    QTest::addRow("EdRepresentante") << QStringLiteral("EdRepresentante") << QStringLiteral("Representante");
    QTest::addRow("edTwitter") << QStringLiteral("edTwitter") << QStringLiteral("Twitter");
}

void TstFnalPerfil::pegado_llega_al_registro()
{
    QFETCH(QString, campo);
    QFETCH(QString, clave);

    // No key is released: the paste arrives as the mouse's context menu
    // delivers it. A later assignment by the program leaves the record alone.
    Ventanas v;
    pegar(v.campo(campo), QStringLiteral("pegado@correo.es"));
    // Read before the assignment below, so that the compared pair tells which step went wrong: the
    // first value covers the paste, the second shows whether the later setText leaked into the
    // record.
    const QString tras_pegar = v.fnal.perfil().leer(clave);
    v.campo(campo)->setText(QStringLiteral("asignado por el programa"));
    QCOMPARE((QStringList{tras_pegar, v.fnal.perfil().leer(clave)}),
             (QStringList{QStringLiteral("pegado@correo.es"), QStringLiteral("pegado@correo.es")}));
}

void TstFnalPerfil::lrep_data()
{
    QTest::addColumn<QString>("usuario_en_archivo"); // null: no general file
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("codigo");

    // The settings' own address serves as the one already in place: a general file that brings it
    // again is no change, so the label must keep its design text.
    const QString correo = Ajustes::cargar().correo_practicas;
    const QString diseno = QStringLiteral("ooooooooooooooooo");
    QTest::addRow("at start") << QString() << QString() << diseno;
    QTest::addRow("a load bringing the same address changes nothing") << correo << QString() << diseno;
    QTest::addRow("a load bringing another address")
        << QStringLiteral("otra.persona@example.org") << QString()
        << codigo_usuario(QStringLiteral("otra.persona@example.org"));
    // The expected code is written out rather than computed, so this row pins the result itself,
    // where the rows that call codigo_usuario only check that the label follows that function.
    QTest::addRow("a short address is its own code") << QStringLiteral("a@b.c") << QString()
                                                     << QStringLiteral("a@b.c");
    QTest::addRow("typing") << QString() << QStringLiteral("Ana.Perez@Correo.ES")
                            << codigo_usuario(QStringLiteral("Ana.Perez@Correo.ES"));
}

void TstFnalPerfil::lrep()
{
    QFETCH(QString, usuario_en_archivo);
    QFETCH(QString, tecleado);
    QFETCH(QString, codigo);

    // Null and empty differ here: null leaves the folder without a general file, while an empty
    // string would write a bare "Usuario=" line. The file has to exist before show, which loads
    // it.
    if (!usuario_en_archivo.isNull())
        escribir_archivo(ruta_perfil_general(), "Usuario=" + usuario_en_archivo.toLatin1() + "\r\n");
    Ventanas v;
    v.fnal.show();
    // Typing comes after show, so that the load cannot overwrite what was typed.
    if (!tecleado.isEmpty())
        teclear(v.campo(QStringLiteral("edUsuario")), tecleado);
    QCOMPARE(v.texto(QStringLiteral("lrep")), codigo);
}

void TstFnalPerfil::twitter_data()
{
    QTest::addColumn<int>("accion"); // 0 nothing, 1 a key released without editing, 2 a paste
    QTest::addColumn<QByteArray>("anadido");

    QTest::addRow("no key released: no Twitter line") << 0 << QByteArray();
    // The field already holds the address from the settings, so the expected line carries that
    // text although nobody edited it.
    QTest::addRow("a key released appends the field's text")
        << 1 << "Twitter=" + Ajustes::cargar().usuario_twitter.toLatin1() + "\r\n";
    QTest::addRow("a paste appends it too") << 2 << QByteArray("Twitter=@pegado\r\n");
}

void TstFnalPerfil::twitter()
{
    QFETCH(int, accion);
    QFETCH(QByteArray, anadido);

    // The file starts with the five personal keys and all the game's keys, leaving Twitter out.
    // Saving then has no other line to add, and any extra bytes must come from the action under
    // test.
    QByteArray general;
    for (const QString &clave : {QStringLiteral("Institucion"), QStringLiteral("Curso"),
                                 QStringLiteral("Usuario"), QStringLiteral("Docente"),
                                 QStringLiteral("Representante")})
        general += clave.toLatin1() + "=x\r\n";
    for (const QString &clave : claves_perfil::juego())
        general += clave.toLatin1() + "=1\r\n";
    escribir_archivo(ruta_perfil_general(), general);

    Ventanas v;
    v.fnal.show();
    v.ir_a_configurar();
    QLineEdit *edTwitter = v.campo(QStringLiteral("edTwitter"));
    // End moves the cursor and leaves the text alone, so in the first case the new line can only
    // be owed to the key. The paste sends no key at all, which covers the other way in.
    if (accion == 1)
        QTest::keyClick(edTwitter, Qt::Key_End);
    else if (accion == 2)
        pegar(edTwitter, QStringLiteral("@pegado"));
    v.fnal.close();
    // Compares the whole file, so loading and saving must also leave the x and 1 values, their
    // order and the line ends untouched.
    QCOMPARE(leer_archivo(ruta_perfil_general()), general + anadido);
}

void TstFnalPerfil::stop_guarda_en_el_archivo_de_la_nueva_direccion()
{
    // The literal is split after \xE9 because "d" is a hex digit and would be read as part of the
    // escape. The byte alone is "é" in Latin-1, so this file is not valid UTF-8.
    const QByteArray archivo_a = "Institucion=Colegio A\r\nUsuario=a@x.es\r\nCr\xE9" "ditos=7\r\n";
    escribir_archivo(ruta_en_datos(QStringLiteral("Cifrabel_axes.txt")), archivo_a);

    Ventanas v;
    v.fnal.show();
    v.campo(QStringLiteral("edUsuario"))->setText(QStringLiteral("a@x.es"));
    v.jugar();
    // Taken right after Play, to prove that the first pupil's file was really loaded (Colegio A, 7
    // credits) before the address changes.
    const QStringList tras_jugar = {v.campo(QStringLiteral("edColegio"))->text(),
                                    v.juego.motor().textos().lc};
    // Only the address changes after Play; the rest of the record still comes from the first
    // pupil's file, and Stop must follow the address in the field now.
    teclear(v.campo(QStringLiteral("edUsuario")), QStringLiteral("b@y.es"));
    TextosJuego textos = v.juego.motor().textos();
    textos.lc = QStringLiteral("12");
    v.juego.motor().fijar_textos(textos);
    v.parar();

    // The new file keeps the loaded lines in their order and single-byte encoding, with the new
    // address and 12 credits. Game keys that the loaded file lacked follow with empty values,
    // whereas personal keys such as Curso or Docente are not added.
    const QByteArray archivo_b = "Institucion=Colegio A\r\nUsuario=b@y.es\r\nCr\xE9" "ditos=12\r\n"
                                 "Valor de la moneda=\r\nMonedas ganadas=\r\nCr\xE9" "dito pagado=\r\n"
                                 "Entradas=\r\nMultas=\r\nBalance final=\r\nRetrocesos=\r\n"
                                 "Posici\xF3" "n=\r\n";
    // The first pupil's file must come out byte for byte as written, still with 7 credits: a Stop
    // that saved under the address used at Play would show here.
    QCOMPARE((QList<QByteArray>{tras_jugar.join(u'|').toUtf8(),
                                leer_archivo(ruta_en_datos(QStringLiteral("Cifrabel_byes.txt"))),
                                leer_archivo(ruta_en_datos(QStringLiteral("Cifrabel_axes.txt")))}),
             (QList<QByteArray>{"Colegio A|7", archivo_b, archivo_a}));
}

void TstFnalPerfil::cerrar_guarda_el_perfil_general_data()
{
    QTest::addColumn<bool>("carpeta_en_lugar_del_archivo");
    // The parts are joined with commas in the order the test collects them: window state,
    // messages, then either two values read back from the file or the fate of the folder.
    QTest::addColumn<QString>("resultado");

    QTest::addRow("the close box saves what was typed and the game's figures")
        << false << QStringLiteral("cerrada, sin mensajes, Colegio B, Rico");
    // A directory where the file should be: the save fails for root too.
    QTest::addRow("a save that fails is shown and the window still closes")
        << true
        << QStringLiteral("cerrada, No se pudo guardar el perfil «<perfil>»: Filename refers to a directory, "
                          "carpeta intacta");
}

void TstFnalPerfil::cerrar_guarda_el_perfil_general()
{
    QFETCH(bool, carpeta_en_lugar_del_archivo);
    QFETCH(QString, resultado);

    Ventanas v;
    v.fnal.show();
    // Made after show, so that the load at show does not meet the directory and the one message
    // expected comes from the save. The inner folder is looked for afterwards, to see that the
    // failed save removed nothing.
    if (carpeta_en_lugar_del_archivo)
        QVERIFY(QDir().mkpath(ruta_perfil_general() + QStringLiteral("/dentro")));
    v.ir_a_configurar();
    teclear(v.campo(QStringLiteral("edColegio")), QStringLiteral("Colegio B"));
    TextosJuego textos = v.juego.motor().textos();
    // This text is what the saved file holds under Posición, as the read-back below expects.
    textos.lstatus = QStringLiteral("Rico");
    v.juego.motor().fijar_textos(textos);
    v.fnal.close(); // what the close box does

    // The real path depends on where the data folder lies, so it is replaced by a fixed mark
    // before comparing.
    QStringList obtenido = {v.fnal.isVisible() ? QStringLiteral("abierta") : QStringLiteral("cerrada"),
                            m_mensajes.isEmpty() ? QStringLiteral("sin mensajes")
                                                 : m_mensajes.join(u'|').replace(ruta_perfil_general(),
                                                                                 QStringLiteral("<perfil>"))};
    if (carpeta_en_lugar_del_archivo) {
        obtenido.append(QDir(ruta_perfil_general() + QStringLiteral("/dentro")).exists()
                            ? QStringLiteral("carpeta intacta")
                            : QStringLiteral("carpeta perdida"));
    } else {
        // A new record starts with design content, so a load that brought nothing would leave the
        // design's school name here instead of Colegio B.
        RegistroPerfil guardado{QString()};
        cargar_perfil(ruta_perfil_general(), guardado);
        obtenido << guardado.leer(QStringLiteral("Institucion")) << guardado.leer(QStringLiteral("Posición"));
    }
    QCOMPARE(obtenido.join(QStringLiteral(", ")), resultado);
}

namespace {

enum class Caso { MostrarArchivoInvalido, JugarDireccionRechazada, PararDireccionRechazada, PararDiscoLleno };

} // namespace

// Needed for a test column to carry the enum. The macro specialises a Qt template and so must
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Caso)

void TstFnalPerfil::errores_reportados_data()
{
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<QString>("nombrado"); // what the error report must name
    QTest::addColumn<QStringList>("archivos"); // the data folder afterwards

    QTest::addRow("show: a general file that is not valid UTF-8")
        << Caso::MostrarArchivoInvalido
        << QDir::toNativeSeparators(carpeta_datos() + QStringLiteral("/Cifrabel.txt"))
        << QStringList{QStringLiteral("Cifrabel.txt.ilegible-… inválido")};
    // The old file lies under the very name this address would give, so a Play that skipped the
    // check would find it and load it.
    QTest::addRow("Play: an address that cannot name a file is not read")
        << Caso::JugarDireccionRechazada << QStringLiteral("«ana:perez@x.es»")
        << QStringList{QStringLiteral("Cifrabel_ana:perezxes.txt viejo")};
    QTest::addRow("Stop: an address that cannot name a file is not written")
        << Caso::PararDireccionRechazada << QStringLiteral("«ana|perez@x.es»") << QStringList();
    QTest::addRow("Stop: the disk fills up, the old file stays whole")
        << Caso::PararDiscoLleno
        << QDir::toNativeSeparators(carpeta_datos() + QStringLiteral("/Cifrabel_anaxes.txt"))
        << QStringList{QStringLiteral("Cifrabel_anaxes.txt viejo")};
}

void TstFnalPerfil::errores_reportados()
{
    QFETCH(Caso, caso);
    QFETCH(QString, nombrado);
    QFETCH(QStringList, archivos);

    const QByteArray viejo = "Institucion=Colegio viejo\r\n";
    // The first three bytes mark the file as UTF-8, and 0xFF cannot occur in UTF-8. The mark
    // matters: without it, a lone high byte is accepted as single-byte text, as the Stop test's
    // file shows.
    const QByteArray invalido = "\xEF\xBB\xBF" "Institucion=Colegio viejo\xFF\r\n";
    Ventanas v;
    QLineEdit *edUsuario = v.campo(QStringLiteral("edUsuario"));
    switch (caso) {
    case Caso::MostrarArchivoInvalido:
        escribir_archivo(ruta_perfil_general(), invalido);
        v.fnal.show();
        break;
    case Caso::JugarDireccionRechazada:
        edUsuario->setText(QStringLiteral("ana:perez@x.es"));
        escribir_archivo(ruta_en_datos(QStringLiteral("Cifrabel_ana:perezxes.txt")), viejo);
        v.jugar();
        break;
    case Caso::PararDireccionRechazada:
        edUsuario->setText(QStringLiteral("ana|perez@x.es"));
        // Play is not pressed in the Stop cases; parar starts the session itself, so the messages
        // come from that path alone.
        v.parar();
        break;
    case Caso::PararDiscoLleno: {
        edUsuario->setText(QStringLiteral("ana@x.es"));
        escribir_archivo(ruta_en_datos(QStringLiteral("Cifrabel_anaxes.txt")), viejo);
        // The old file is 27 bytes long, more than the limit of 16, so it has to be written first.
        // The object lives until the closing brace and thus covers just the Stop.
        const LimiteTamano limite(16);
        v.parar();
        break;
    }
    }

    // Stop's report may add messages of its own; one of them must be ours.
    const bool nombrado_en_mensaje = std::any_of(m_mensajes.cbegin(), m_mensajes.cend(),
                                                 [&](const QString &m) { return m.contains(nombrado); });
    QStringList obtenido;
    // If no message names the case, the list carries what was shown instead. The school is tested
    // by its beginning because the invalid file has a stray byte after those words, and loading it
    // should still count as loaded.
    obtenido << (nombrado_en_mensaje ? QStringLiteral("un mensaje que nombra el caso")
                                     : QStringLiteral("mensajes: ") + m_mensajes.join(u'|'))
             << (v.campo(QStringLiteral("edColegio"))->text().startsWith(QStringLiteral("Colegio viejo"))
                     ? QStringLiteral("perfil cargado")
                     : QStringLiteral("nada cargado"));
    // Sorted by name, so that the list compares the same way on each run.
    const QStringList nombres = QDir(carpeta_datos()).entryList(QDir::Files, QDir::Name);
    for (const QString &nombre : nombres) {
        // The answer history lives beside the profiles.
        if (nombre.startsWith(QLatin1String("historial.sqlite")))
            continue;
        // Content is judged by bytes against the two known texts; anything else, such as a
        // half-written save, comes out as "cambiado".
        const QByteArray contenido = leer_archivo(ruta_en_datos(nombre));
        // A file set aside carries the time in its name.
        obtenido << QString(nombre).replace(QRegularExpression(QStringLiteral("ilegible-.*")),
                                            QStringLiteral("ilegible-…"))
                        + (contenido == viejo       ? QStringLiteral(" viejo")
                              : contenido == invalido ? QStringLiteral(" inválido")
                                                      : QStringLiteral(" cambiado"));
    }
    // In all four cases the error must be named and nothing loaded; the rows differ only in the
    // files left behind.
    QCOMPARE(obtenido, QStringList({QStringLiteral("un mensaje que nombra el caso"),
                                    QStringLiteral("nada cargado")})
                           + archivos);
}

void TstFnalPerfil::direccion_revisada_al_dejar_el_campo_data()
{
    QTest::addColumn<QString>("direccion");
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("parte_del_motivo");

    // U+00F1 takes two bytes in UTF-8. The file name has 9 + 130 + 4 + 4 = 147 characters but 277
    // bytes, above the 255 that common file systems allow, so a check that counted characters
    // would let it pass.
    const QString larga = QString(130, QChar(0xF1)) + QStringLiteral("@x.org");
    QTest::addRow("130 \"ñ\" make a name too long, said in Spanish") << larga << false << "bytes";
    QTest::addRow("the same in English") << larga << true << "bytes";
    QTest::addRow("a character a file name cannot hold") << "ana:perez@x.org" << false << "«:»";
    QTest::addRow("a good address leaves no box") << "ana.perez@x.org" << false << "";
}

// Leaving the field (Return here, Tab or a click alike) shows why the address
// cannot name the pupil's file, once, before any Stop; Stop still refuses it.
void TstFnalPerfil::direccion_revisada_al_dejar_el_campo()
{
    QFETCH(QString, direccion);
    QFETCH(bool, ingles);
    QFETCH(QString, parte_del_motivo);

    Ventanas v;
    v.fnal.show();
    v.ir_a_configurar();
    if (ingles)
        v.fnal.Button4Click();
    QLineEdit *campo = v.campo(QStringLiteral("edUsuario"));
    // Typed keys carry Latin-1 at most, and 130 "ñ" are what is pasted here.
    pegar(campo, direccion);
    // Return makes the line edit report that editing is finished, as losing the focus does, and no
    // Stop has happened yet.
    QTest::keyClick(campo, Qt::Key_Return);
    // Copied before the list is emptied, so the box shown on leaving the field is kept apart from
    // those that Stop brings.
    const QStringList al_salir = m_mensajes;
    // In the language the address was checked in.
    const QString motivo = motivo_direccion_invalida(direccion);
    m_mensajes.clear();
    v.parar();
    // The language outlives these windows, so it is set back for later rows. This comes before any
    // comparison because a failed one returns at once, and after motivo, which needs the row's
    // language.
    v.fnal.Button3Click();

    if (parte_del_motivo.isEmpty()) {
        QCOMPARE(al_salir, QStringList());
        return;
    }
    // The next check compares two results of the same function, so this one makes sure that the
    // reason is the intended one.
    QVERIFY(motivo.contains(parte_del_motivo));
    // A list of exactly one entry: a second box for the same departure would fail here.
    QCOMPARE(al_salir, QStringList{motivo});
    // Stop refuses the address again and writes no file for it.
    QVERIFY2(!m_mensajes.isEmpty() && m_mensajes.first() == motivo, qPrintable(m_mensajes.join(u'|')));
    QCOMPARE(QDir(carpeta_datos()).entryList({QStringLiteral("Cifrabel_*")}, QDir::Files), QStringList());
}

QTEST_MAIN(TstFnalPerfil)

#include "tst_fnal_perfil.moc"
