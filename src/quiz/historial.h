#pragma once

#include "quiz/almacen_historial.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <optional>

// The pupil's history: every judged answer and every session, kept in an
// SQLite file (historial.sqlite beside the profile files) for the progress
// tab and the teacher's export. Nothing here ever throws into practice: a
// database that cannot be opened or written makes each call fail quietly,
// and the first failure is kept for the window to show once.

// The SQLite history itself.
class Historial : public AlmacenHistorial
{
public:
    // Opens (creating or bringing up to date) the database at `ruta`.
    explicit Historial(const QString &ruta);
    ~Historial() override;
    Historial(const Historial &) = delete;
    Historial &operator=(const Historial &) = delete;

    bool disponible() const;
    // The first failure's text, once; empty afterwards and when all went well.
    QString tomar_aviso() override;

    // A new session; its id, or nullopt when it could not be written.
    std::optional<qint64> abrir_sesion(const QString &alumno, const QDateTime &inicio,
                                       ModoSesion modo, numwords::Idioma idioma) override;
    bool cerrar_sesion(qint64 sesion, const QDateTime &fin, int aciertos, int errados,
                       int jugados) override;
    // One answer in its own transaction, with its kind of error; without a
    // session (nullopt) it is kept all the same.
    bool registrar(std::optional<qint64> sesion, const RespuestaGuardada &respuesta) override;

    // The figures below leave out the answers of hidden sessions.
    // Per session in the order they began, for all orders or one.
    QList<PuntoSesion> por_sesion(const QString &alumno, std::optional<int> orden = {});
    // Per order of magnitude practised, in the order of RgCifras.
    QList<FilaOrden> por_orden(const QString &alumno);
    qint64 total_respuestas(const QString &alumno);
    // The most frequent kinds of error first, at most `cuantos`.
    QList<ErrorFrecuente> errores_frecuentes(const QString &alumno, int cuantos);
    // Every session of the pupil with answers, hidden ones included, in the
    // order they began.
    QList<FilaSesion> sesiones(const QString &alumno);
    // Hides a session from the progress tab, or shows it again; its answers
    // stay in the history and in the export.
    bool ocultar_sesion(qint64 sesion, bool oculta);
    // Every answer of the pupil in the order given; stops when `cada` returns false.
    bool recorrer(const QString &alumno,
                  const std::function<bool(const RespuestaGuardada &, TipoError)> &cada);

private:
    bool fallar(const QString &detalle);
    bool ejecutar(QSqlQuery &consulta);
    bool migrar();

    QString m_conexion;
    QString m_ruta;
    bool m_disponible = false;
    QString m_fallo; // the first failure's detail
    bool m_aviso_dado = false;
    std::optional<QSqlQuery> m_insertar;
};
