#include "core/reloj.h"
#include "numwords/numero_a_letras.h"
#include "shell/archivo_perfil.h"
#include "shell/clave_usuario.h"
#include "shell/error_perfil.h"

#include "limite_tamano.h"

#include "../core/idioma_prueba.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

// The profile files: encodings, line ends, round trips through real files in
// the data folder, and saves that fail without harming the old file.
class TstArchivoPerfil : public QObject
{
    Q_OBJECT

private slots:
    void decodificar_data();
    void decodificar();
    void decodificar_invalido_data();
    void decodificar_invalido();
    void codificar_data();
    void codificar();
    void ida_y_vuelta_data();
    void ida_y_vuelta();
    void cargar_sin_exito_data();
    void cargar_sin_exito();
    void guardar_fallido_data();
    void guardar_fallido();
    void carpeta_de_datos();
    void ilegible_apartado_data();
    void ilegible_apartado();
    void ilegibles_en_el_mismo_segundo();
    void bytes_al_azar_nunca_se_pierden();
};

namespace {

QByteArray bytes(const char *texto, qsizetype tamano = -1)
{
    return QByteArray(texto, tamano);
}

// UTF-16 with its byte-order mark, built by hand.
QByteArray utf16(const QString &texto, bool little_endian)
{
    QByteArray resultado = little_endian ? bytes("\xFF\xFE") : bytes("\xFE\xFF");
    for (const QChar c : texto) {
        const char alto = char(c.unicode() >> 8);
        const char bajo = char(c.unicode() & 0xFF);
        if (little_endian)
            resultado.append(bajo).append(alto);
        else
            resultado.append(alto).append(bajo);
    }
    return resultado;
}

QString nombre(CodificacionPerfil codificacion)
{
    switch (codificacion) {
    case CodificacionPerfil::Windows1252:
        return QStringLiteral("Windows-1252");
    case CodificacionPerfil::Utf8:
        return QStringLiteral("UTF-8");
    case CodificacionPerfil::Utf16LE:
        return QStringLiteral("UTF-16LE");
    case CodificacionPerfil::Utf16BE:
        return QStringLiteral("UTF-16BE");
    }
    return QString();
}

QByteArray leer_archivo(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return QByteArray("(no se puede leer)");
    return archivo.readAll();
}

void escribir_archivo(const QString &ruta, const QByteArray &contenido)
{
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(archivo.write(contenido), contenido.size());
}

// The design lines of a Windows-1252 file as the earlier program wrote them.
const QByteArray perfil_1252 = bytes(
    "Institucion=Colegio de Mar\xED" "a\r\n"
    "Curso=Tercero\r\n"
    "Usuario=ana.perez@correo.es\r\n"
    "Cr\xE9" "ditos=20\r\n"
    "Cr\xE9" "dito pagado=0\r\n"
    "Posici\xF3" "n=Empezando\r\n");

} // namespace

Q_DECLARE_METATYPE(CodificacionPerfil)
Q_DECLARE_METATYPE(numwords::Idioma)

void TstArchivoPerfil::decodificar_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QStringList>("leido"); // encoding, then the lines

    const QString w1252 = QStringLiteral("Windows-1252");
    QTest::addRow("CR LF, accents in Windows-1252")
        << bytes("Cr\xE9" "ditos=5\r\nPosici\xF3" "n=Rico\r\n")
        << QStringList{w1252, QStringLiteral("Créditos=5"), QStringLiteral("Posición=Rico")};
    QTest::addRow("LF only") << bytes("a=1\nb=2\n")
                             << QStringList{w1252, QStringLiteral("a=1"), QStringLiteral("b=2")};
    QTest::addRow("CR only") << bytes("a=1\rb=2\r")
                             << QStringList{w1252, QStringLiteral("a=1"), QStringLiteral("b=2")};
    QTest::addRow("mixed ends, none after the last line")
        << bytes("a=1\r\nb=2\rc=3\nd=4")
        << QStringList{w1252, QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("c=3"),
                       QStringLiteral("d=4")};
    QTest::addRow("blank lines kept, CR LF is one end")
        << bytes("a=1\r\n\r\n\nb=2\r\n")
        << QStringList{w1252, QStringLiteral("a=1"), QString(), QString(), QStringLiteral("b=2")};
    QTest::addRow("euro sign and a byte Windows-1252 leaves undefined")
        << bytes("x=\x80\x81")
        << QStringList{w1252, QStringLiteral("x=€\u0081")};
    QTest::addRow("UTF-8 mark")
        << bytes("\xEF\xBB\xBF" "Cr\xC3\xA9" "ditos=\xC5\x82\r\n")
        << QStringList{QStringLiteral("UTF-8"), QStringLiteral("Créditos=ł")};
    QTest::addRow("UTF-16LE mark")
        << utf16(QStringLiteral("Posición=ł\r\nb=2\r\n"), true)
        << QStringList{QStringLiteral("UTF-16LE"), QStringLiteral("Posición=ł"), QStringLiteral("b=2")};
    QTest::addRow("UTF-16BE mark")
        << utf16(QStringLiteral("Posición=ł\nb=2"), false)
        << QStringList{QStringLiteral("UTF-16BE"), QStringLiteral("Posición=ł"), QStringLiteral("b=2")};
    QTest::addRow("empty file") << QByteArray() << QStringList{w1252};
    QTest::addRow("a mark and nothing else") << bytes("\xEF\xBB\xBF") << QStringList{QStringLiteral("UTF-8")};
}

void TstArchivoPerfil::decodificar()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QStringList, leido);

    const TextoPerfil texto = decodificar_perfil(contenido);
    QCOMPARE(QStringList{nombre(texto.codificacion)} + texto.lineas, leido);
}

void TstArchivoPerfil::decodificar_invalido_data()
{
    QTest::addColumn<QByteArray>("contenido");

    QTest::addRow("UTF-8 with a byte that cannot start a character") << bytes("\xEF\xBB\xBF" "a=\xFF\r\n");
    QTest::addRow("UTF-8 cut in the middle of a character") << bytes("\xEF\xBB\xBF" "a=\xC3");
    QTest::addRow("UTF-16LE with an odd byte") << bytes("\xFF\xFE" "a\0=", 5);
    QTest::addRow("UTF-16BE with a lone surrogate") << bytes("\xFE\xFF\xD8\x00\x00" "a", 6);
}

void TstArchivoPerfil::decodificar_invalido()
{
    QFETCH(QByteArray, contenido);

    bool rechazado = false;
    try {
        decodificar_perfil(contenido);
    } catch (const ErrorPerfil &) {
        rechazado = true;
    }
    QVERIFY(rechazado);
}

void TstArchivoPerfil::codificar_data()
{
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<CodificacionPerfil>("codificacion");
    QTest::addColumn<QByteArray>("contenido");

    const QStringList acentos = {QStringLiteral("Créditos=5"), QStringLiteral("Posición=€")};
    QTest::addRow("Windows-1252, CR LF after every line")
        << acentos << CodificacionPerfil::Windows1252
        << bytes("Cr\xE9" "ditos=5\r\nPosici\xF3" "n=\x80\r\n");
    QTest::addRow("a character Windows-1252 lacks turns the file into UTF-8 with mark")
        << QStringList{QStringLiteral("Curso=Łódź")} << CodificacionPerfil::Windows1252
        << bytes("\xEF\xBB\xBF" "Curso=\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n");
    QTest::addRow("an emoji turns the file into UTF-8 with mark")
        << QStringList{QStringLiteral("a=😀")} << CodificacionPerfil::Windows1252
        << bytes("\xEF\xBB\xBF" "a=\xF0\x9F\x98\x80\r\n");
    QTest::addRow("UTF-8 keeps its mark") << QStringList{QStringLiteral("a=1")}
                                          << CodificacionPerfil::Utf8 << bytes("\xEF\xBB\xBF" "a=1\r\n");
    QTest::addRow("UTF-16LE with mark") << acentos << CodificacionPerfil::Utf16LE
                                        << utf16(acentos.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), true);
    QTest::addRow("UTF-16BE with mark") << acentos << CodificacionPerfil::Utf16BE
                                        << utf16(acentos.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), false);
    QTest::addRow("an empty Windows-1252 record is an empty file")
        << QStringList() << CodificacionPerfil::Windows1252 << QByteArray();
}

void TstArchivoPerfil::codificar()
{
    QFETCH(QStringList, lineas);
    QFETCH(CodificacionPerfil, codificacion);
    QFETCH(QByteArray, contenido);

    QCOMPARE(codificar_perfil(lineas, codificacion), contenido);
}

void TstArchivoPerfil::ida_y_vuelta_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("clave"); // written between load and save unless empty
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QByteArray>("guardado");

    QTest::addRow("Windows-1252 accents byte for byte")
        << perfil_1252 << QString() << QString() << perfil_1252;
    QTest::addRow("LF-only file written back with CR LF")
        << bytes("Cr\xE9" "ditos=1\nPosici\xF3" "n=Rico\n") << QString() << QString()
        << bytes("Cr\xE9" "ditos=1\r\nPosici\xF3" "n=Rico\r\n");
    QTest::addRow("CR-only file written back with CR LF")
        << bytes("Cr\xE9" "ditos=1\rPosici\xF3" "n=Rico") << QString() << QString()
        << bytes("Cr\xE9" "ditos=1\r\nPosici\xF3" "n=Rico\r\n");
    QTest::addRow("extra keys, blank lines and lines without '=' kept in order")
        << bytes("Propia=x\r\n\r\nsin igual\r\nCR\xC9" "DITOS=1\r\n=raro\r\n")
        << QStringLiteral("Créditos") << QStringLiteral("7")
        << bytes("Propia=x\r\n\r\nsin igual\r\nCR\xC9" "DITOS=7\r\n=raro\r\n");
    QTest::addRow("a missing key is appended")
        << perfil_1252 << QStringLiteral("Twitter") << QStringLiteral("@ana")
        << perfil_1252 + bytes("Twitter=@ana\r\n");
    QTest::addRow("UTF-8 mark kept")
        << bytes("\xEF\xBB\xBF" "Posici\xC3\xB3" "n=Rico\r\n") << QString() << QString()
        << bytes("\xEF\xBB\xBF" "Posici\xC3\xB3" "n=Rico\r\n");
    QTest::addRow("UTF-16LE mark kept")
        << utf16(QStringLiteral("Crédito pagado=3\nx=ł\n"), true) << QString() << QString()
        << utf16(QStringLiteral("Crédito pagado=3\r\nx=ł\r\n"), true);
    QTest::addRow("UTF-16BE mark kept")
        << utf16(QStringLiteral("Crédito pagado=3\rx=ł"), false) << QString() << QString()
        << utf16(QStringLiteral("Crédito pagado=3\r\nx=ł\r\n"), false);
    QTest::addRow("Windows-1252 file given a 'ł' is saved as UTF-8 with mark")
        << bytes("Curso=Tercero\r\n") << QStringLiteral("Curso") << QStringLiteral("Łódź")
        << bytes("\xEF\xBB\xBF" "Curso=\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n");
}

void TstArchivoPerfil::ida_y_vuelta()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, clave);
    QFETCH(QString, valor);
    QFETCH(QByteArray, guardado);

    const QString ruta = carpeta_datos() + QStringLiteral("/ida_y_vuelta.txt");
    escribir_archivo(ruta, original);
    RegistroPerfil registro(QStringLiteral("a@b.c"));
    QVERIFY(cargar_perfil(ruta, registro));
    if (!clave.isEmpty())
        registro.escribir(clave, valor);
    guardar_perfil(ruta, registro);
    QCOMPARE(leer_archivo(ruta), guardado);
}

void TstArchivoPerfil::cargar_sin_exito_data()
{
    QTest::addColumn<QString>("nombre_archivo");
    QTest::addColumn<QString>("resultado");

    QTest::addRow("no file is no error")
        << QStringLiteral("no_existe.txt") << QStringLiteral("no cargado, registro intacto");
    QTest::addRow("a folder in place of the file cannot be read")
        << QStringLiteral("carpeta.txt") << QStringLiteral("error que nombra el archivo, registro intacto");
    QTest::addRow("a file that is not valid in its encoding")
        << QStringLiteral("invalido.txt") << QStringLiteral("error que nombra el archivo, registro intacto");
}

void TstArchivoPerfil::cargar_sin_exito()
{
    QFETCH(QString, nombre_archivo);
    QFETCH(QString, resultado);

    const QString carpeta = carpeta_datos();
    QVERIFY(QDir(carpeta).mkpath(QStringLiteral("carpeta.txt")));
    escribir_archivo(carpeta + QStringLiteral("/invalido.txt"), bytes("\xEF\xBB\xBF" "a=\xFF\r\n"));

    const QString ruta = carpeta + u'/' + nombre_archivo;
    RegistroPerfil registro(QStringLiteral("a@b.c"));
    const QStringList antes = registro.lineas();
    QString obtenido;
    try {
        obtenido = cargar_perfil(ruta, registro) ? QStringLiteral("cargado") : QStringLiteral("no cargado");
    } catch (const ErrorPerfil &e) {
        obtenido = QString::fromUtf8(e.what()).contains(QDir::toNativeSeparators(ruta))
            ? QStringLiteral("error que nombra el archivo")
            : QStringLiteral("error sin nombre: ") + QString::fromUtf8(e.what());
    }
    obtenido += registro.lineas() == antes ? QStringLiteral(", registro intacto")
                                           : QStringLiteral(", registro cambiado");
    QCOMPARE(obtenido, resultado);
}

namespace {

enum class Falla { CarpetaEnLugarDelArchivo, ArchivoEnLugarDeLaCarpeta, DiscoLleno };

} // namespace

Q_DECLARE_METATYPE(Falla)

void TstArchivoPerfil::guardar_fallido_data()
{
    QTest::addColumn<Falla>("falla");

    QTest::addRow("a folder where the file goes") << Falla::CarpetaEnLugarDelArchivo;
    QTest::addRow("a file where the data folder goes") << Falla::ArchivoEnLugarDeLaCarpeta;
    QTest::addRow("the disk fills up during the write") << Falla::DiscoLleno;
}

void TstArchivoPerfil::guardar_fallido()
{
    QFETCH(Falla, falla);

    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    const QString carpeta = carpeta_datos();
    const QString ruta = carpeta + QStringLiteral("/Cifrabel_guardar.txt");
    QFile::remove(ruta);
    QDir(ruta).removeRecursively();
    const QByteArray viejo = bytes("Usuario=viejo@b.c\r\nCr\xE9" "ditos=9\r\n");
    QString testigo = ruta; // what must be left whole

    RegistroPerfil registro(QStringLiteral("nuevo@b.c"));
    QString obtenido = QStringLiteral("guardado");
    try {
        switch (falla) {
        case Falla::CarpetaEnLugarDelArchivo:
            QVERIFY(QDir().mkpath(ruta));
            testigo = ruta + QStringLiteral("/dentro.txt");
            escribir_archivo(testigo, viejo);
            guardar_perfil(ruta, registro);
            break;
        case Falla::ArchivoEnLugarDeLaCarpeta:
            testigo = carpeta + QStringLiteral("/no_es_carpeta");
            escribir_archivo(testigo, viejo);
            qputenv("XDG_DATA_HOME", testigo.toUtf8());
            guardar_perfil(ruta_perfil_general(), registro);
            break;
        case Falla::DiscoLleno: {
            escribir_archivo(ruta, viejo);
            const LimiteTamano limite(16);
            guardar_perfil(ruta, registro);
            break;
        }
        }
    } catch (const ErrorPerfil &) {
        obtenido = QStringLiteral("error");
    }
    qputenv("XDG_DATA_HOME", xdg);
    obtenido += leer_archivo(testigo) == viejo ? QStringLiteral(", archivo viejo entero")
                                               : QStringLiteral(", archivo viejo dañado");
    QCOMPARE(obtenido, QStringLiteral("error, archivo viejo entero"));
}

void TstArchivoPerfil::carpeta_de_datos()
{
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    const QString nueva = QString::fromUtf8(xdg) + QStringLiteral("/aun/no/existe");
    qputenv("XDG_DATA_HOME", nueva.toUtf8());
    const QString carpeta = carpeta_datos();
    const QStringList obtenido = {carpeta, QString::number(QFileInfo(carpeta).isDir()),
                                  ruta_perfil_general()};
    qputenv("XDG_DATA_HOME", xdg);
    QCOMPARE(obtenido, (QStringList{nueva, QStringLiteral("1"), nueva + QStringLiteral("/Cifrabel.txt")}));
}

namespace {

// The files of the data folder (not folders) and their bytes.
QMap<QString, QByteArray> contenido_carpeta()
{
    QMap<QString, QByteArray> archivos;
    const QDir carpeta(carpeta_datos());
    for (const QString &nombre : carpeta.entryList(QDir::Files))
        archivos.insert(nombre, leer_archivo(carpeta.filePath(nombre)));
    return archivos;
}

void vaciar_carpeta_datos()
{
    QDir carpeta(carpeta_datos());
    for (const QString &nombre : carpeta.entryList(QDir::Files))
        carpeta.remove(nombre);
}

} // namespace

void TstArchivoPerfil::ilegible_apartado_data()
{
    QTest::addColumn<QString>("usuario"); // empty: the general file
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<numwords::Idioma>("idioma");
    QTest::addColumn<QString>("aviso"); // what the message adds after the designed text

    QTest::addRow("UTF-8 with mark, the last character cut")
        << QString() << bytes("\xef\xbb\xbfInstitucion=Escuela\r\nNota=\xc3") << numwords::Idioma::ES
        << QStringLiteral(" Se conservó intacto como «%1».");
    QTest::addRow("UTF-8 with one invalid byte")
        << QString() << bytes("\xEF\xBB\xBF" "Curso=Tercero\r\nInstitucion=Escuela \xFF\r\n")
        << numwords::Idioma::ES << QStringLiteral(" Se conservó intacto como «%1».");
    QTest::addRow("UTF-16LE of odd length, message in English")
        << QString() << bytes("\xFF\xFE" "C\0u\0r\0s\0o\0=\0" "3", 15) << numwords::Idioma::EN
        << QStringLiteral(" It was kept untouched as «%1».");
    QTest::addRow("UTF-16BE with a lone surrogate")
        << QString() << bytes("\xFE\xFF\0C\0=\xDC\x00\0\r\0\n", 12) << numwords::Idioma::ES
        << QStringLiteral(" Se conservó intacto como «%1».");
    QTest::addRow("the pupil's own file, cut")
        << QStringLiteral("ana.perez@correo.es")
        << bytes("\xEF\xBB\xBF" "Cr\xC3\xA9" "ditos=99\r\nBalance final=55\r\nPosici\xC3")
        << numwords::Idioma::ES << QStringLiteral(" Se conservó intacto como «%1».");
}

void TstArchivoPerfil::ilegible_apartado()
{
    QFETCH(QString, usuario);
    QFETCH(QByteArray, contenido);
    QFETCH(numwords::Idioma, idioma);
    QFETCH(QString, aviso);

    vaciar_carpeta_datos();
    const QString ruta = usuario.isEmpty() ? ruta_perfil_general()
                                           : ruta_perfil_usuario(clave_usuario(usuario), usuario);
    escribir_archivo(ruta, contenido);
    RegistroPerfil registro(QStringLiteral("a@b.c"));
    const QStringList antes = registro.lineas();
    QString mensaje;
    QString apartado;
    {
        const IdiomaPrueba en_idioma(idioma);
        try {
            cargar_perfil(ruta, registro);
        } catch (const ErrorPerfil &e) {
            mensaje = QString::fromUtf8(e.what());
            apartado = e.apartado();
        }
    }
    QVERIFY2(!apartado.isEmpty(), qPrintable(mensaje));
    QCOMPARE(QFileInfo(apartado).absolutePath(), carpeta_datos());
    const QString comienzo = idioma == numwords::Idioma::EN ? QStringLiteral("The profile «%1» could not be read: ")
                                                            : QStringLiteral("No se pudo leer el perfil «%1»: ");
    QVERIFY2(mensaje.startsWith(comienzo.arg(QDir::toNativeSeparators(ruta))), qPrintable(mensaje));
    QVERIFY2(mensaje.endsWith(aviso.arg(QDir::toNativeSeparators(apartado))), qPrintable(mensaje));
    QCOMPARE(registro.lineas(), antes);

    // What follows a failed load writes the defaults, or a fresh game, to the
    // same name: the pupil's bytes stay whole beside it.
    guardar_perfil(ruta, registro);
    QCOMPARE(leer_archivo(apartado), contenido);
    QCOMPARE(contenido_carpeta().size(), 2);
}

void TstArchivoPerfil::ilegibles_en_el_mismo_segundo()
{
    vaciar_carpeta_datos();
    const QDateTime momento(QDate(2026, 12, 15), QTime(9, 30, 0));
    fijar_reloj([momento] { return momento; });
    const QList<QByteArray> contenidos = {bytes("\xEF\xBB\xBF" "a=\xFF"), bytes("\xEF\xBB\xBF" "b=\xC3"),
                                          bytes("\xFF\xFE" "x", 3)};
    QStringList apartados;
    for (const QByteArray &contenido : contenidos) {
        escribir_archivo(ruta_perfil_general(), contenido);
        RegistroPerfil registro(QStringLiteral("a@b.c"));
        try {
            cargar_perfil(ruta_perfil_general(), registro);
        } catch (const ErrorPerfil &e) {
            apartados << QFileInfo(e.apartado()).fileName();
        }
    }
    fijar_reloj({});
    QCOMPARE(apartados, (QStringList{QStringLiteral("Cifrabel.txt.ilegible-20261215-093000"),
                                     QStringLiteral("Cifrabel.txt.ilegible-20261215-093000-2"),
                                     QStringLiteral("Cifrabel.txt.ilegible-20261215-093000-3")}));
    const QMap<QString, QByteArray> archivos = contenido_carpeta();
    QCOMPARE((QList<QByteArray>{archivos.value(apartados.at(0)), archivos.value(apartados.at(1)),
                                archivos.value(apartados.at(2))}),
             contenidos);
}

void TstArchivoPerfil::bytes_al_azar_nunca_se_pierden()
{
    // Random bytes behind each of the marks the loader knows, and none. A
    // load that fails must leave the bytes whole in the data folder; a load
    // that succeeds must save every line it read.
    QRandomGenerator azar(20261215);
    const QList<QByteArray> marcas = {QByteArray(), bytes("\xEF\xBB\xBF"), bytes("\xFF\xFE"),
                                      bytes("\xFE\xFF")};
    int apartados = 0;
    for (int vuelta = 0; vuelta < 400; ++vuelta) {
        vaciar_carpeta_datos();
        QByteArray contenido = marcas.at(vuelta % marcas.size());
        const int largo = int(azar.bounded(64));
        for (int i = 0; i < largo; ++i)
            contenido.append(char(azar.bounded(256)));
        const QString ruta = ruta_perfil_general();
        escribir_archivo(ruta, contenido);

        RegistroPerfil registro(QStringLiteral("a@b.c"));
        QString apartado;
        bool cargado = false;
        try {
            cargado = cargar_perfil(ruta, registro);
        } catch (const ErrorPerfil &e) {
            apartado = e.apartado();
        }
        const QStringList leidas = registro.lineas();
        guardar_perfil(ruta, registro);
        const QString caso = QStringLiteral("vuelta %1: %2").arg(vuelta).arg(QString::fromLatin1(contenido.toHex()));
        if (cargado) {
            RegistroPerfil releido(QStringLiteral("a@b.c"));
            cargar_perfil(ruta, releido);
            QVERIFY2(releido.lineas() == leidas, qPrintable(caso));
        } else {
            ++apartados;
            QVERIFY2(contenido_carpeta().value(QFileInfo(apartado).fileName()) == contenido, qPrintable(caso));
        }
    }
    // Most of the marked cases cannot be decoded; the test must see some.
    QVERIFY(apartados > 50);
}

QTEST_GUILESS_MAIN(TstArchivoPerfil)
#include "tst_archivo_perfil.moc"
