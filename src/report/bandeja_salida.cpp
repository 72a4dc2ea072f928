/*
 * Keeps reports that are still to be sent as JSON files, one per report, in a subfolder of the
 * data folder, and sends them later. guardar turns a Pendiente into JSON and writes it under a
 * name built from the time; leer_pendientes lists the folder, turns the files back into Pendiente
 * values and sets aside those it cannot read. enviar_pendientes hands each one to the sender for
 * its kind and deletes the file once the sender accepts it. The folder is the only state, so what
 * is waiting survives a restart.
 */
#include "report/bandeja_salida.h"

#include "core/archivo_apartado.h"
#include "core/reloj.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// Gives this file a tr() whose translation context is "BandejaSalida", for the error texts thrown
// by guardar.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(BandejaSalida)
};

// "20261215-093000123-0001.json": the time it was kept (UTC, to the
// millisecond) and a number for reports kept in the same millisecond, so the
// names sort oldest first.
const QString patron_nombre = QStringLiteral("\\d{8}-\\d{9}-\\d{4}\\.json");
// A first, wide sieve for listing the folder; es_nombre_pendiente then decides by the exact
// pattern, so other JSON files there are left alone.
const QString filtro_nombres = QStringLiteral("*.json");
// Written into every file and compared for equality in de_json: after raising it, files already
// waiting would be refused and set aside unless de_json learns to read them.
constexpr int version_formato = 1;

bool es_nombre_pendiente(const QString &nombre)
{
    static const QRegularExpression patron(QRegularExpression::anchoredPattern(patron_nombre));
    return patron.match(nombre).hasMatch();
}

// One table serves both directions, so writing and reading cannot disagree. The texts are stored
// in the files: changing one makes reports already waiting under the old text unreadable.
const QList<std::pair<TipoPendiente, QString>> &nombres_tipo()
{
    static const QList<std::pair<TipoPendiente, QString>> nombres = {
        {TipoPendiente::Subida, QStringLiteral("subida")},
        {TipoPendiente::Correo, QStringLiteral("correo")},
        {TipoPendiente::MensajeCorto, QStringLiteral("mensaje_corto")},
    };
    return nombres;
}

QString nombre_de_tipo(TipoPendiente tipo)
{
    for (const auto &[t, nombre] : nombres_tipo()) {
        if (t == tipo)
            return nombre;
    }
    // Reached only if a kind is missing from the table, which is undefined behaviour; a new
    // TipoPendiente needs its row in nombres_tipo first.
    Q_UNREACHABLE();
}

std::optional<TipoPendiente> tipo_de_nombre(const QString &nombre)
{
    for (const auto &[t, n] : nombres_tipo()) {
        if (n == nombre)
            return t;
    }
    return std::nullopt;
}

QJsonObject direccion_json(const Direccion &direccion)
{
    return {{QStringLiteral("nombre"), direccion.nombre}, {QStringLiteral("correo"), direccion.correo}};
}

// Never fails: a missing value or one that is not an object reads as an empty object, which gives
// an empty name and address.
Direccion direccion_de_json(const QJsonValue &valor)
{
    const QJsonObject objeto = valor.toObject();
    return {objeto.value(QStringLiteral("nombre")).toString(), objeto.value(QStringLiteral("correo")).toString()};
}

QJsonArray lista_json(const QList<Direccion> &lista)
{
    QJsonArray arreglo;
    for (const Direccion &direccion : lista)
        arreglo.append(direccion_json(direccion));
    return arreglo;
}

// A missing value or one that is not an array gives an empty list; the order of the addresses is
// kept.
QList<Direccion> lista_de_json(const QJsonValue &valor)
{
    QList<Direccion> lista;
    for (const QJsonValue &elemento : valor.toArray())
        lista.append(direccion_de_json(elemento));
    return lista;
}

// An upload stores only its server and query; the two mail kinds share one shape, account plus
// message. The keys must match those de_json reads, since a misspelt one would be read back as a
// default value without any error.
QByteArray a_json(const Pendiente &p)
{
    QJsonObject objeto{{QStringLiteral("version"), version_formato},
                       {QStringLiteral("tipo"), nombre_de_tipo(p.tipo)}};
    if (p.tipo == TipoPendiente::Subida) {
        objeto.insert(QStringLiteral("servidor_resultados"), p.servidor_resultados);
        objeto.insert(QStringLiteral("consulta"), p.consulta);
    } else {
        // The password is left out on purpose.
        objeto.insert(QStringLiteral("cuenta"),
                      QJsonObject{{QStringLiteral("servidor"), p.cuenta.servidor},
                                  {QStringLiteral("puerto"), p.cuenta.puerto},
                                  {QStringLiteral("usuario"), p.cuenta.usuario},
                                  {QStringLiteral("ca_extra"), p.cuenta.ca_extra}});
        const MensajeCorreo &m = p.mensaje;
        objeto.insert(QStringLiteral("mensaje"),
                      QJsonObject{{QStringLiteral("remitente"), direccion_json(m.remitente)},
                                  {QStringLiteral("para"), lista_json(m.para)},
                                  {QStringLiteral("responder_a"), lista_json(m.responder_a)},
                                  {QStringLiteral("copia"), lista_json(m.copia)},
                                  {QStringLiteral("copia_oculta"), lista_json(m.copia_oculta)},
                                  {QStringLiteral("asunto"), m.asunto},
                                  {QStringLiteral("cuerpo_html"), m.cuerpo_html},
                                  {QStringLiteral("prioridad"), m.prioridad},
                                  {QStringLiteral("acuse_lectura"), m.acuse_lectura},
                                  {QStringLiteral("organizacion"), m.organizacion},
                                  {QStringLiteral("fecha"), m.fecha.toString(Qt::ISODateWithMs)}});
    }
    return QJsonDocument(objeto).toJson();
}

// Nothing when the bytes are not a report this program wrote.
std::optional<Pendiente> de_json(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !documento.isObject())
        return std::nullopt;
    const QJsonObject objeto = documento.object();
    const std::optional<TipoPendiente> tipo = tipo_de_nombre(objeto.value(QStringLiteral("tipo")).toString());
    // A missing version reads as 0 and so is refused along with any other number than
    // version_formato.
    if (!tipo || objeto.value(QStringLiteral("version")).toInt() != version_formato)
        return std::nullopt;
    Pendiente p;
    p.tipo = *tipo;
    if (p.tipo == TipoPendiente::Subida) {
        p.servidor_resultados = objeto.value(QStringLiteral("servidor_resultados")).toString();
        p.consulta = objeto.value(QStringLiteral("consulta")).toString();
        return p;
    }
    const QJsonObject cuenta = objeto.value(QStringLiteral("cuenta")).toObject();
    const QJsonObject mensaje = objeto.value(QStringLiteral("mensaje")).toObject();
    // Only a wholly missing or empty account or message refuses the file; a single missing field
    // below falls back to an empty or default value.
    if (cuenta.isEmpty() || mensaje.isEmpty())
        return std::nullopt;
    p.cuenta.servidor = cuenta.value(QStringLiteral("servidor")).toString();
    // Passing the current value as the default keeps the port a new Pendiente starts with when the
    // key is missing or not a whole number; the priority below works likewise.
    p.cuenta.puerto = cuenta.value(QStringLiteral("puerto")).toInt(p.cuenta.puerto);
    p.cuenta.usuario = cuenta.value(QStringLiteral("usuario")).toString();
    p.cuenta.ca_extra = cuenta.value(QStringLiteral("ca_extra")).toString();
    MensajeCorreo &m = p.mensaje;
    m.remitente = direccion_de_json(mensaje.value(QStringLiteral("remitente")));
    m.para = lista_de_json(mensaje.value(QStringLiteral("para")));
    m.responder_a = lista_de_json(mensaje.value(QStringLiteral("responder_a")));
    m.copia = lista_de_json(mensaje.value(QStringLiteral("copia")));
    m.copia_oculta = lista_de_json(mensaje.value(QStringLiteral("copia_oculta")));
    m.asunto = mensaje.value(QStringLiteral("asunto")).toString();
    m.cuerpo_html = mensaje.value(QStringLiteral("cuerpo_html")).toString();
    m.prioridad = mensaje.value(QStringLiteral("prioridad")).toInt(m.prioridad);
    m.acuse_lectura = mensaje.value(QStringLiteral("acuse_lectura")).toBool();
    m.organizacion = mensaje.value(QStringLiteral("organizacion")).toString();
    // Uses the same format as a_json, so milliseconds survive the round trip; a missing or
    // malformed text gives an invalid date, not a refused file.
    m.fecha = QDateTime::fromString(mensaje.value(QStringLiteral("fecha")).toString(), Qt::ISODateWithMs);
    return p;
}

} // namespace

const QString BandejaSalida::nombre_carpeta = QStringLiteral("salida");

// Only builds the path. The folder is created by the first guardar; until then the listings simply
// find nothing.
BandejaSalida::BandejaSalida(const QString &carpeta_datos)
    : m_carpeta(carpeta_datos + u'/' + nombre_carpeta)
{
}

// True for "20261215-093000123-0001.json.aB3xY9", false for the finished name without the suffix.
// Such names do not end in ".json", so the listings in this class skip them.
bool BandejaSalida::es_copia_temporal(const QString &nombre)
{
    // QSaveFile writes to the final name followed by "." and six characters.
    static const QRegularExpression patron(
        QRegularExpression::anchoredPattern(patron_nombre + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    return patron.match(nombre).hasMatch();
}

// Returns the path of the new file and throws std::runtime_error if the folder or the file cannot
// be written. The Pendiente passed in is not changed, so its archivo does not point to the new
// file.
QString BandejaSalida::guardar(const Pendiente &pendiente)
{
    if (!QDir().mkpath(m_carpeta))
        throw std::runtime_error(Textos::tr("No se pudo crear la carpeta «%1».")
                                     .arg(QDir::toNativeSeparators(m_carpeta))
                                     .toStdString());
    // UTC keeps the names in order of time when the local clock changes for summer or the time
    // zone differs.
    const QString momento = ahora().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    QString ruta;
    // Takes the first free number: a second report in the same millisecond finds "-0001" taken and
    // gets "-0002", so it does not replace the first.
    for (int numero = 1;; ++numero) {
        ruta = QStringLiteral("%1/%2-%3.json").arg(m_carpeta, momento).arg(numero, 4, 10, QLatin1Char('0'));
        if (!QFile::exists(ruta))
            break;
    }
    const QByteArray bytes = a_json(pendiente);
    QSaveFile archivo(ruta);
    // The final name appears only when commit succeeds; after a failed open or write, commit is
    // not reached and no half-written report is left under that name. Unbuffered makes a write
    // error show in write itself.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || archivo.write(bytes) != bytes.size()
        || !archivo.commit()) {
        //: %1: the file, %2: why it could not be written
        throw std::runtime_error(Textos::tr("No se pudo guardar «%1»: %2")
                                     .arg(QDir::toNativeSeparators(ruta), archivo.errorString())
                                     .toStdString());
    }
    return ruta;
}

// Adds to apartados without resetting it, so the caller must start it at a known value. Reading
// has a side effect: a file with a valid name that yields no report is handed to apartar_archivo,
// and counted only if that returns a nonempty text.
QList<Pendiente> BandejaSalida::leer_pendientes(int &apartados)
{
    QList<Pendiente> lista;
    const QDir carpeta(m_carpeta);
    // Names sort oldest first.
    for (const QString &nombre : carpeta.entryList({filtro_nombres}, QDir::Files, QDir::Name)) {
        if (!es_nombre_pendiente(nombre))
            continue;
        const QString ruta = carpeta.filePath(nombre);
        QFile archivo(ruta);
        std::optional<Pendiente> pendiente;
        if (archivo.open(QIODevice::ReadOnly))
            pendiente = de_json(archivo.readAll());
        // Closed before apartar_archivo gets the path, because Windows commonly refuses to move a
        // file that is still open.
        archivo.close();
        if (!pendiente) {
            if (!apartar_archivo(ruta).isEmpty())
                ++apartados;
            continue;
        }
        // The path is not part of the JSON; it is filled in here so that quitar can find the file
        // later.
        pendiente->archivo = ruta;
        lista.append(*pendiente);
    }
    return lista;
}

// Drops the count of files set aside, but still sets them aside.
QList<Pendiente> BandejaSalida::pendientes()
{
    int apartados = 0;
    return leer_pendientes(apartados);
}

// Counts by name without opening anything, so it is cheap but may include a damaged file that
// leer_pendientes would set aside.
int BandejaSalida::cuantos() const
{
    const QStringList nombres = QDir(m_carpeta).entryList({filtro_nombres}, QDir::Files);
    return int(std::count_if(nombres.cbegin(), nombres.cend(), es_nombre_pendiente));
}

// Does nothing for a Pendiente without a path, such as one that was not read from the folder.
void BandejaSalida::quitar(const Pendiente &pendiente)
{
    if (!pendiente.archivo.isEmpty())
        QFile::remove(pendiente.archivo);
}

// Reads the whole folder before the first send and goes through the reports oldest first. One
// failure does not stop the rest: the report is counted as pending and its file stays for the next
// call.
ResultadoEnvioPendientes BandejaSalida::enviar_pendientes(const EnviadoresPendientes &enviadores)
{
    ResultadoEnvioPendientes resultado;
    for (const Pendiente &pendiente : leer_pendientes(resultado.apartados)) {
        // The mensaje_corto sender is chosen by elimination, so a new kind would land there unless
        // it gets its own branch.
        const EnviadorPendiente &enviador = pendiente.tipo == TipoPendiente::Subida ? enviadores.subida
            : pendiente.tipo == TipoPendiente::Correo                               ? enviadores.correo
                                                                                    : enviadores.mensaje_corto;
        bool aceptado = false;
        // An empty sender means this kind cannot be sent now; its reports stay waiting.
        if (enviador) {
            // Any exception counts as not accepted, so none from a sender leaves this loop.
            try {
                aceptado = enviador(pendiente);
            } catch (...) {
                aceptado = false;
            }
        }
        // The file goes only after acceptance, so an interruption during the send leaves the
        // report in the folder.
        if (aceptado) {
            quitar(pendiente);
            ++resultado.enviados;
        } else {
            ++resultado.pendientes;
        }
    }
    return resultado;
}
