#pragma once

#include "numwords/numero_a_letras.h"
#include "quiz/resultado_respuesta.h"
#include "quiz/tipo_error.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The pupil's history as the window sees it: what is kept of every judged
// answer and every session, and the calls that keep it. The history itself
// (quiz/historial.h, Qt SQL and SQLite) lives in the progress plugin.

enum class ModoSesion { Practica, Juego };

// One judged answer as the history keeps it.
struct RespuestaGuardada {
    QString alumno; // the pupil's address
    QDateTime momento;
    ModoSesion modo = ModoSesion::Practica;
    numwords::Idioma idioma = numwords::Idioma::ES;
    int orden = 0; // order of magnitude, index of RgCifras
    QString palabras;
    QString esperada;
    QString escrita; // what the box held, maybe empty
    ResultadoRespuesta resultado = ResultadoRespuesta::error;
    double segundos = 0;
    bool sin_limite = false; // the number waited for its answer, with no answer time
};

// One session of the progress chart: when it began and how its answers went.
struct PuntoSesion {
    qint64 sesion = 0;
    QDateTime inicio;
    int respuestas = 0;
    int aciertos = 0;
    double mediana_segundos = 0;
};

// One session of the sessions table: its answers, their precision and
// median time, and whether it is hidden from the charts and the tables.
struct FilaSesion {
    std::optional<qint64> sesion; // none for answers kept without a session
    int numero = 0;               // 1 for the pupil's first session, hidden ones counted
    QDateTime inicio;             // its first answer
    ModoSesion modo = ModoSesion::Practica;
    QList<int> ordenes;           // the orders of magnitude answered, in the order of RgCifras
    int respuestas = 0;
    int aciertos = 0;
    double mediana_segundos = 0;
    bool oculta = false;
};

// One order of magnitude in the progress table.
struct FilaOrden {
    int orden = 0;
    int respuestas = 0;
    int aciertos = 0;
    double mediana_segundos = 0;
    QDateTime ultima;
};

// A kind of error with how often it came and its latest example.
struct ErrorFrecuente {
    TipoError tipo = TipoError::Ninguno;
    int veces = 0;
    RespuestaGuardada ejemplo;
};

// The history as the window records it. The window holds the history only
// through this, and the progress plugin makes it (a `Historial`), so that the
// program starts without Qt SQL and SQLite.
class AlmacenHistorial
{
public:
    // The file name inside the user's data folder.
    static QString nombre_archivo() { return QStringLiteral("historial.sqlite"); }

    virtual ~AlmacenHistorial() = default;
    // The first failure's text, once; empty afterwards and when all went well.
    virtual QString tomar_aviso() = 0;
    // A new session; its id, or nullopt when it could not be written.
    virtual std::optional<qint64> abrir_sesion(const QString &alumno, const QDateTime &inicio,
                                               ModoSesion modo, numwords::Idioma idioma) = 0;
    virtual bool cerrar_sesion(qint64 sesion, const QDateTime &fin, int aciertos, int errados,
                               int jugados) = 0;
    // One answer in its own transaction, with its kind of error; without a
    // session (nullopt) it is kept all the same.
    virtual bool registrar(std::optional<qint64> sesion, const RespuestaGuardada &respuesta) = 0;
};
