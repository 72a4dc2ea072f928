#include "shell/archivo_perfil.h"

#include "core/archivo_apartado.h"
#include "numwords/numero_a_letras.h"
#include "shell/error_perfil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

// The caption of the main window names the profile files.
const QString nombre_programa = QStringLiteral("Cifrabel");

const QByteArray marca_utf8("\xEF\xBB\xBF");
const QByteArray marca_utf16le("\xFF\xFE");
const QByteArray marca_utf16be("\xFE\xFF");

// Windows-1252 comes from ICU through Qt's converters. ICU maps the five
// bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the
// control characters of the same number, as Windows itself does, so every
// byte sequence is valid Windows-1252.
const char *const nombre_windows1252 = "windows-1252";

QStringConverter::Flags sin_estado()
{
    return QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
}

QString decodificar_windows1252(const QByteArray &bytes)
{
    QStringDecoder decodificador(nombre_windows1252, sin_estado());
    if (!decodificador.isValid())
        throw ErrorPerfil(QCoreApplication::translate("ArchivoPerfil", "Esta instalación no dispone de la codificación Windows-1252."));
    QString texto = decodificador.decode(bytes);
    if (decodificador.hasError())
        throw ErrorPerfil(QCoreApplication::translate("ArchivoPerfil", "El texto no es Windows-1252 válido."));
    return texto;
}

// The bytes after the mark, decoded; throws when they are not valid.
QString decodificar(const QByteArray &bytes, CodificacionPerfil codificacion)
{
    switch (codificacion) {
    case CodificacionPerfil::Windows1252:
        return decodificar_windows1252(bytes);
    case CodificacionPerfil::Utf8: {
        QStringDecoder decodificador(QStringConverter::Utf8, sin_estado());
        QString texto = decodificador.decode(bytes);
        if (decodificador.hasError())
            throw ErrorPerfil(QCoreApplication::translate("ArchivoPerfil", "El texto no es UTF-8 válido."));
        return texto;
    }
    case CodificacionPerfil::Utf16LE:
    case CodificacionPerfil::Utf16BE: {
        // Qt's UTF-16 decoder lets an odd byte and lone surrogates through.
        QStringDecoder decodificador(codificacion == CodificacionPerfil::Utf16LE
                                         ? QStringConverter::Utf16LE
                                         : QStringConverter::Utf16BE,
                                     sin_estado());
        QString texto = decodificador.decode(bytes);
        if (decodificador.hasError() || bytes.size() % 2 != 0 || !QStringView(texto).isValidUtf16())
            throw ErrorPerfil(QCoreApplication::translate("ArchivoPerfil", "El texto no es UTF-16 válido."));
        return texto;
    }
    }
    Q_UNREACHABLE();
}

// Splits at CR LF, CR or LF; a line end after the last line adds no line.
QStringList partir_lineas(const QString &texto)
{
    QStringList lineas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lineas.append(texto.sliced(inicio, i - inicio));
        if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size())
        lineas.append(texto.sliced(inicio));
    return lineas;
}

// Nothing when the text holds a character Windows-1252 cannot represent.
std::optional<QByteArray> codificar_windows1252(const QString &texto)
{
    QStringEncoder codificador(nombre_windows1252, sin_estado());
    if (!codificador.isValid())
        throw ErrorPerfil(QCoreApplication::translate("ArchivoPerfil", "Esta instalación no dispone de la codificación Windows-1252."));
    QByteArray bytes = codificador.encode(texto);
    // The read-back also catches a character replaced by a look-alike.
    if (codificador.hasError() || decodificar_windows1252(bytes) != texto)
        return std::nullopt;
    return bytes;
}

QString nombre_ruta(const QString &ruta)
{
    return QDir::toNativeSeparators(ruta);
}

// A file that exists but cannot be read is set aside before anything else,
// so that the save at close or at Stop, which writes the defaults or a fresh
// game to the same name, never destroys the pupil's lines. A folder in place
// of the file stays where it is: no save can replace it.
ErrorPerfil fallo_de_lectura(const QString &ruta, const QString &mensaje)
{
    if (!QFileInfo(ruta).isFile())
        return ErrorPerfil(mensaje);
    QString motivo;
    const QString apartado = apartar_archivo(ruta, &motivo);
    if (apartado.isEmpty()) {
        return ErrorPerfil(mensaje + u' '
                           + QCoreApplication::translate("ArchivoPerfil", "No se pudo apartar (%1); sigue en «%2».")
                                 .arg(motivo, nombre_ruta(ruta)));
    }
    return ErrorPerfil(mensaje + u' '
                           + QCoreApplication::translate("ArchivoPerfil", "Se conservó intacto como «%1».")
                                 .arg(nombre_ruta(apartado)),
                       apartado);
}

} // namespace

TextoPerfil decodificar_perfil(const QByteArray &bytes)
{
    TextoPerfil resultado;
    qsizetype marca = 0;
    if (bytes.startsWith(marca_utf8)) {
        resultado.codificacion = CodificacionPerfil::Utf8;
        marca = marca_utf8.size();
    } else if (bytes.startsWith(marca_utf16le)) {
        resultado.codificacion = CodificacionPerfil::Utf16LE;
        marca = marca_utf16le.size();
    } else if (bytes.startsWith(marca_utf16be)) {
        resultado.codificacion = CodificacionPerfil::Utf16BE;
        marca = marca_utf16be.size();
    }
    resultado.lineas = partir_lineas(decodificar(bytes.sliced(marca), resultado.codificacion));
    return resultado;
}

QByteArray codificar_perfil(const QStringList &lineas, CodificacionPerfil codificacion)
{
    QString texto;
    for (const QString &linea : lineas)
        texto += linea + QStringLiteral("\r\n");

    using F = QStringConverter::Flag;
    switch (codificacion) {
    case CodificacionPerfil::Windows1252:
        if (std::optional<QByteArray> bytes = codificar_windows1252(texto))
            return *bytes;
        return QStringEncoder(QStringConverter::Utf8, F::WriteBom).encode(texto);
    case CodificacionPerfil::Utf8:
        return QStringEncoder(QStringConverter::Utf8, F::WriteBom).encode(texto);
    case CodificacionPerfil::Utf16LE:
        return QStringEncoder(QStringConverter::Utf16LE, F::WriteBom).encode(texto);
    case CodificacionPerfil::Utf16BE:
        return QStringEncoder(QStringConverter::Utf16BE, F::WriteBom).encode(texto);
    }
    Q_UNREACHABLE();
}

QString carpeta_datos()
{
#ifdef Q_OS_WIN
    // Only AppDataLocation is roaming on Windows: %APPDATA%/<organisation>/<application>.
    // The profile files sit in %APPDATA% itself.
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    for (const QString &parte : {QCoreApplication::applicationName(),
                                 QCoreApplication::organizationName()}) {
        if (!parte.isEmpty() && carpeta.endsWith(u'/' + parte))
            carpeta.chop(parte.size() + 1);
    }
#else
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    if (carpeta.isEmpty())
        throw ErrorPerfil(QCoreApplication::translate("ArchivoPerfil", "No se encuentra la carpeta de datos del usuario."));
    if (!QDir().mkpath(carpeta)) {
        throw ErrorPerfil(QCoreApplication::translate("ArchivoPerfil", "No se pudo crear la carpeta de datos «%1».")
                              .arg(nombre_ruta(carpeta)));
    }
    return QDir::cleanPath(carpeta);
}

QString ruta_perfil_general()
{
    return carpeta_datos() + u'/' + nombre_programa + QStringLiteral(".txt");
}

bool cargar_perfil(const QString &ruta, RegistroPerfil &registro)
{
    if (!QFileInfo::exists(ruta))
        return false;
    QFile archivo(ruta);
    const auto fallo = [&](const QString &motivo) {
        archivo.close();
        return fallo_de_lectura(ruta, QCoreApplication::translate("ArchivoPerfil", "No se pudo leer el perfil «%1»: %2")
                                          .arg(nombre_ruta(ruta), motivo));
    };
    if (!archivo.open(QIODevice::ReadOnly))
        throw fallo(archivo.errorString());
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError)
        throw fallo(archivo.errorString());
    archivo.close();
    TextoPerfil texto;
    try {
        texto = decodificar_perfil(bytes);
    } catch (const ErrorPerfil &e) {
        throw fallo(QString::fromUtf8(e.what()));
    }
    registro.reemplazar(texto.lineas, texto.codificacion);
    return true;
}

void guardar_perfil(const QString &ruta, const RegistroPerfil &registro)
{
    const QByteArray bytes = codificar_perfil(registro.lineas(), registro.codificacion());
    QSaveFile archivo(ruta);
    // Unbuffered, so a write that fails (a full disk) makes commit() fail too
    // rather than being lost in a flush whose error commit() does not see.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || archivo.write(bytes) != bytes.size()
        || !archivo.commit()) {
        throw ErrorPerfil(QCoreApplication::translate("ArchivoPerfil", "No se pudo guardar el perfil «%1»: %2")
                              .arg(nombre_ruta(ruta), archivo.errorString()));
    }
}
