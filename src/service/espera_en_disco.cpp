/*
 * Keeps uploads in an append-only file of JSON lines and feeds them back in groups. The
 * constructor locks the file and finds where its last whole line ends; from then on m_tamano marks
 * that end and m_leido how far the replay has come. anadir writes at the end and moves m_tamano
 * only after a successful sync, while devolver reads between the two marks and empties the file
 * when they meet. Both marks live in memory only, so after a restart the replay begins again at
 * byte 0.
 */
#include "service/espera_en_disco.h"

#include "service/carpeta_datos.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads errno for its message, so a caller that does anything else after the failed call must save
// errno and put it back first, as anadir does.
[[noreturn]] void fallar(const QString &archivo, const char *paso)
{
    throw std::runtime_error(std::string(paso) + ' ' + archivo.toStdString() + ": " + std::strerror(errno));
}

} // namespace

// Compact JSON escapes line breaks inside strings, so a comment of several lines still takes one
// line here. The final line break marks the record as whole: the constructor cuts off whatever has
// none.
QByteArray linea_de_subida(const SubidaRecibida &r, const QString &motivo)
{
    const Subida &s = r.subida;
    QJsonObject o = {
        {QStringLiteral("recibo"), r.recibo},
        {QStringLiteral("recibida"), r.recibida},
        {QStringLiteral("direccion"), r.direccion},
        {QStringLiteral("usuario"), s.usuario},
        {QStringLiteral("idioma"), s.idioma == numwords::Idioma::EN ? QStringLiteral("EN") : QStringLiteral("ES")},
        {QStringLiteral("letras"), s.letras},
        {QStringLiteral("teclas"), s.teclas},
        {QStringLiteral("puntuacion"), s.puntuacion},
        {QStringLiteral("tiempo"), s.tiempo},
        {QStringLiteral("correctas"), s.correctas},
        {QStringLiteral("erradas"), s.erradas},
        {QStringLiteral("colegio"), s.colegio},
        {QStringLiteral("curso"), s.curso},
        {QStringLiteral("comentario"), s.comentario},
    };
    if (!motivo.isEmpty())
        o.insert(QStringLiteral("motivo"), motivo);
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

namespace {

// Missing or mistyped numbers read as 0 and any language but "EN" as Spanish; only broken JSON or
// an empty receipt or user makes the line unreadable.
std::optional<SubidaRecibida> leer_linea(QByteArrayView linea)
{
    QJsonParseError error{};
    const QJsonDocument documento = QJsonDocument::fromJson(linea.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !documento.isObject())
        return std::nullopt;
    const QJsonObject o = documento.object();
    SubidaRecibida r;
    r.recibo = o.value(QStringLiteral("recibo")).toString();
    r.recibida = o.value(QStringLiteral("recibida")).toInteger();
    r.direccion = o.value(QStringLiteral("direccion")).toString();
    Subida &s = r.subida;
    s.usuario = o.value(QStringLiteral("usuario")).toString();
    s.idioma = o.value(QStringLiteral("idioma")).toString() == QLatin1String("EN") ? numwords::Idioma::EN
                                                                                  : numwords::Idioma::ES;
    s.letras = o.value(QStringLiteral("letras")).toInteger();
    s.teclas = o.value(QStringLiteral("teclas")).toInteger();
    s.puntuacion = o.value(QStringLiteral("puntuacion")).toInteger();
    s.tiempo = o.value(QStringLiteral("tiempo")).toInteger();
    s.correctas = o.value(QStringLiteral("correctas")).toInteger();
    s.erradas = o.value(QStringLiteral("erradas")).toInteger();
    s.colegio = o.value(QStringLiteral("colegio")).toString();
    s.curso = o.value(QStringLiteral("curso")).toString();
    s.comentario = o.value(QStringLiteral("comentario")).toString();
    if (r.recibo.isEmpty() || s.usuario.isEmpty())
        return std::nullopt;
    return r;
}

// A line, or the whole record glued behind a fragment a crash left in it.
std::optional<SubidaRecibida> leer_o_rescatar(QByteArrayView linea)
{
    if (const auto r = leer_linea(linea))
        return r;
    // Tries each later brace as the start of a record that must parse through to the end of the
    // line. In {"recibo":"a{"recibo":"b",...} the whole line fails, and the brace at index 12
    // gives record b.
    for (qsizetype i = linea.indexOf('{', 1); i > 0; i = linea.indexOf('{', i + 1)) {
        if (const auto r = leer_linea(linea.sliced(i)))
            return r;
    }
    return std::nullopt;
}

// Reads up to `largo` bytes at `desde`; fewer only at the end of the file.
QByteArray leer(int fd, qint64 desde, qint64 largo, const QString &archivo)
{
    // pread takes its own offset and may return less than asked, hence the loop; the buffer starts
    // uninitialised, so the truncation below must drop what was never filled.
    QByteArray bytes(largo, Qt::Uninitialized);
    qint64 hecho = 0;
    while (hecho < largo) {
        const ssize_t n = ::pread(fd, bytes.data() + hecho, size_t(largo - hecho), off_t(desde + hecho));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fallar(archivo, "cannot read");
        if (n == 0)
            break;
        hecho += n;
    }
    bytes.truncate(hecho);
    return bytes;
}

// Runs from the constructor's initialisers, so the folder is prepared before anything is opened in
// it.
QString en_carpeta_de_datos(const QString &carpeta, const char *nombre)
{
    preparar_carpeta_datos(carpeta);
    return QDir(carpeta).filePath(QLatin1String(nombre));
}

qint64 tamano_de(int fd, const QString &archivo)
{
    struct stat datos {};
    if (::fstat(fd, &datos) != 0)
        fallar(archivo, "cannot read");
    return qint64(datos.st_size);
}

} // namespace

EsperaEnDisco::EsperaEnDisco(const QString &carpeta) : EsperaEnDisco(carpeta, Disco())
{
}

EsperaEnDisco::EsperaEnDisco(const QString &carpeta, Disco disco)
    : m_disco(std::move(disco)), m_archivo(en_carpeta_de_datos(carpeta, "cifrabel-servicio.espera")),
      m_ilegibles(en_carpeta_de_datos(carpeta, "cifrabel-servicio.espera-ilegible"))
{
    const QByteArray ruta = QFile::encodeName(m_archivo);
    // Asked before the open, since afterwards the file exists either way.
    const bool nuevo = ::access(ruta.constData(), F_OK) != 0;
    m_fd = abrir_archivo_privado(m_archivo, O_RDWR | O_APPEND);
    // Without waiting, so a second service fails at once. The lock comes before the count and the
    // truncation below, which would otherwise cut a line another process is still writing.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
        throw std::runtime_error("another service is using the data folder " + carpeta.toStdString());
    }
    if (nuevo) {
        // The file's name must outlive a crash as much as its lines.
        const int directorio = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (directorio >= 0) {
            ::fsync(directorio);
            ::close(directorio);
        }
    }

    // Count the whole lines; whatever follows the last one was being written
    // when the service died, before its upload was answered.
    const qint64 tamano = tamano_de(m_fd, m_archivo);
    constexpr qint64 bloque = 1 << 20;
    for (qint64 desde = 0; desde < tamano; desde += bloque) {
        const QByteArray bytes = leer(m_fd, desde, std::min(bloque, tamano - desde), m_archivo);
        // Blocks need not match lines, as only line breaks are looked for. With "aa\nbb\ncc" the
        // breaks at 2 and 5 give m_total 2 and m_tamano 6, and the file is cut from 8 bytes to 6.
        for (qsizetype i = bytes.indexOf('\n'); i >= 0; i = bytes.indexOf('\n', i + 1)) {
            ++m_total;
            m_tamano = desde + i + 1;
        }
    }
    if (m_tamano < tamano) {
        if (m_disco.truncar(m_fd, m_tamano) != 0)
            fallar(m_archivo, "cannot truncate");
        a_disco();
    }
}

// For callers with nothing to undo; anadir syncs by itself because it must take its bytes back
// first.
void EsperaEnDisco::a_disco()
{
    if (m_disco.sincronizar(m_fd) != 0)
        fallar(m_archivo, "cannot sync");
}

// Counts lines, not records: an unreadable line is included until a replay has passed it.
qint64 EsperaEnDisco::cuantas() const
{
    std::lock_guard cerrojo(m_cerrojo);
    return m_total - m_devueltas;
}

EsperaEnDisco::~EsperaEnDisco()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The batch goes in whole or not at all: it is built in one buffer, and a failure cuts the file
// back to its length at entry. The marks change only at the end, so after an exception they still
// describe the file before the call.
void EsperaEnDisco::anadir(const QList<SubidaRecibida> &lote)
{
    std::lock_guard cerrojo(m_cerrojo);
    // Bytes past the last whole line were left by a write that failed and
    // could not be taken back: a line break first, so that they make a
    // line of their own (set aside at the replay) and nothing is glued to
    // them.
    const qint64 real = tamano_de(m_fd, m_archivo);
    // With m_tamano 600 and 640 bytes in the file, a 200-byte upload is written as 201 bytes:
    // m_tamano becomes 841 and m_total grows by 2, because the replay will count the closed
    // fragment as a line too.
    QByteArray bytes = real > m_tamano ? QByteArray("\n") : QByteArray();
    const qint64 lineas = lote.size() + (bytes.isEmpty() ? 0 : 1);
    for (const SubidaRecibida &r : lote)
        bytes += linea_de_subida(r);
    qsizetype hecho = 0;
    while (hecho < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + hecho, size_t(bytes.size() - hecho));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // No half line may stay for the next one to be glued to.
            const int motivo = errno;
            if (m_disco.truncar(m_fd, real) == 0)
                m_disco.sincronizar(m_fd);
            errno = motivo;
            fallar(m_archivo, "cannot write");
        }
        hecho += n;
    }
    if (m_disco.sincronizar(m_fd) != 0) {
        // The truncation and the second sync may change errno, and fallar must report the first
        // failure. The bytes are taken back because the caller is told the batch was not kept.
        const int motivo = errno;
        if (m_disco.truncar(m_fd, real) == 0)
            m_disco.sincronizar(m_fd);
        errno = motivo;
        fallar(m_archivo, "cannot sync");
    }
    m_tamano = real + bytes.size();
    m_total += lineas;
}

// Works in three steps: read a group under the lock, commit it unlocked, then move the marks under
// the lock. m_leido is read in the first step and written in the last, which is why two replays
// may not overlap. `grupo` must be at least 1, or nothing is read and the replay never advances.
bool EsperaEnDisco::devolver(const Guardar &guardar, qsizetype grupo)
{
    QList<SubidaRecibida> lote;
    QByteArray ilegibles;
    qint64 hasta = 0;
    qint64 lineas = 0;
    {
        std::lock_guard cerrojo(m_cerrojo);
        hasta = m_leido;
        constexpr qint64 bloque = 256 * 1024;
        QByteArray resto;
        // `hasta` is the end of the last line taken and `resto` the bytes read after it. If the
        // first 262144-byte block has its last line break at 261999, `hasta` becomes 262000, 144
        // bytes stay in `resto` and the next read starts at 262144. A record longer than a block
        // just grows in `resto`.
        while (lote.size() < grupo && hasta + resto.size() < m_tamano) {
            const qint64 desde = hasta + resto.size();
            resto += leer(m_fd, desde, std::min(bloque, m_tamano - desde), m_archivo);
            qsizetype inicio = 0;
            for (qsizetype fin = resto.indexOf('\n'); fin >= 0 && lote.size() < grupo; fin = resto.indexOf('\n', inicio)) {
                const QByteArrayView linea = QByteArrayView(resto).sliced(inicio, fin - inicio);
                if (const auto r = leer_o_rescatar(linea))
                    lote.append(*r);
                // A rescued line goes both ways: its record into the group and the full line,
                // fragment included, to the unreadable ones. Unreadable lines do not fill the
                // group, so reading goes on past them.
                if (!leer_linea(linea))
                    ilegibles += linea.toByteArray() + '\n';
                ++lineas;
                inicio = fin + 1;
            }
            hasta += inicio;
            resto.remove(0, inicio);
        }
    }
    // Commit first: if `guardar` throws, nothing has been set aside yet, and the retry does not
    // set the same lines aside twice.
    if (!lote.isEmpty())
        guardar(lote);
    // Must come before m_leido moves, since the emptying below removes the other copy of these
    // lines.
    if (!ilegibles.isEmpty()) {
        m_ilegibles.anadir(ilegibles);
        std::fprintf(stderr, "cifrabel-servicio: %lld unreadable lines of %s set aside in %s\n",
                     static_cast<long long>(ilegibles.count('\n')), qPrintable(m_archivo),
                     qPrintable(m_ilegibles.archivo()));
    }

    std::lock_guard cerrojo(m_cerrojo);
    m_leido = hasta;
    m_devueltas += lineas;
    // m_tamano is read afresh: uploads added during the commit have raised it, and they must be
    // replayed before the file may be emptied. If the truncation below fails, the next call finds
    // nothing to read, skips `guardar` and tries the emptying again.
    if (m_leido < m_tamano)
        return false;
    // Everything is committed: only now may the file be emptied. Once it is
    // empty the counts say so, whether or not the sync that follows works.
    if (m_disco.truncar(m_fd, 0) != 0)
        fallar(m_archivo, "cannot truncate");
    m_tamano = m_leido = m_total = m_devueltas = 0;
    a_disco();
    return true;
}
