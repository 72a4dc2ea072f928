// The answer history with 100,000 answers already stored: recording one more
// answer (target under 2 ms) against the same row written through SQLite's
// own C interface, and the progress tab filling (target under 150 ms)
// against its queries alone. Prints the ratios at the end.
#include "quiz/historial.h"
#include "quiz/panel_progreso.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <random>

namespace {

constexpr int guardadas = 100000;
// The 100,000 stored answers at 100 a session make 1,000 sessions. They all belong to the one
// pupil above, so whatever is asked for that pupil spans the whole store.
constexpr int por_sesion = 100;
const QString alumno = QStringLiteral("ana@example.org");

// A few real answers of several orders, right and wrong, to draw from.
struct Modelo {
    int orden;
    const char *esperada;
    const char *escrita;
    ResultadoRespuesta resultado;
};
constexpr Modelo modelos[] = {
    {8, "45120", "45120", ResultadoRespuesta::acierto},
    {8, "450000", "450", ResultadoRespuesta::error},
    {10, "450123456789", "045123456789", ResultadoRespuesta::error},
    {11, "450000000000000", "450000000000", ResultadoRespuesta::error},
    {0, "8,000000000000000123", "8,000000000000123", ResultadoRespuesta::error},
    {7, "12,5", "12.5", ResultadoRespuesta::error},
    {13, "123456789012345678901", "123456789012345678901", ResultadoRespuesta::acierto},
    {9, "1000005", "", ResultadoRespuesta::tarde},
};

// Draws twice from azar, first the model and then the seconds, so a fixed seed gives the same rows
// on every run. An extra draw here would change all the rows after it.
RespuestaGuardada respuesta(std::mt19937 &azar, const QDateTime &momento)
{
    const Modelo &m = modelos[azar() % std::size(modelos)];
    RespuestaGuardada r;
    r.alumno = alumno;
    r.momento = momento;
    r.orden = m.orden;
    r.palabras = QStringLiteral("cuatrocientos cincuenta billones");
    r.esperada = QString::fromLatin1(m.esperada);
    r.escrita = QString::fromLatin1(m.escrita);
    r.resultado = m.resultado;
    // The remainder is divided before the 1 is added, so times run from 1.000 to 40.999 seconds: a
    // remainder of 25500 gives 26.5.
    r.segundos = 1 + azar() % 40000 / 1000.0;
    return r;
}

// The order of the fields matters: ruta is built from carpeta and historial from ruta. Destruction
// runs the other way, so the history is gone before its temporary folder is removed.
struct Banco {
    QTemporaryDir carpeta;
    QString ruta = carpeta.filePath(QStringLiteral("historial.sqlite"));
    std::unique_ptr<Historial> historial = std::make_unique<Historial>(ruta);
    std::mt19937 azar{7};
    // A simulated clock that moves 20 seconds per answer, in the fill and in the timed writes
    // alike. The fill alone covers 2,000,000 seconds, a little over 23 days.
    QDateTime reloj = QDateTime(QDate(2025, 9, 1), QTime(9, 0));
    // The session opened last. It stays set after the fill, so both write benchmarks add their
    // rows to that session.
    std::optional<qint64> sesion;

    Banco()
    {
        for (int i = 0; i < guardadas; ++i) {
            // True at i = 0, so a session is opened before the first answer is recorded, and again
            // at 100, 200 and so on.
            if (i % por_sesion == 0)
                sesion = historial->abrir_sesion(alumno, reloj, ModoSesion::Practica, numwords::Idioma::ES);
            reloj = reloj.addSecs(20);
            historial->registrar(sesion, respuesta(azar, reloj));
        }
    }
};

void registrar_respuesta(benchmark::State &estado, Banco &banco)
{
    for (auto _ : estado) {
        // Moving the clock and building the row stay outside the measured time, which leaves only
        // the call to registrar.
        estado.PauseTiming();
        banco.reloj = banco.reloj.addSecs(20);
        const RespuestaGuardada r = respuesta(banco.azar, banco.reloj);
        estado.ResumeTiming();
        if (!banco.historial->registrar(banco.sesion, r))
            estado.SkipWithError("registrar");
    }
}

// The peer: one prepared INSERT of the same row through SQLite's C interface,
// on its own connection in the same WAL mode.
void registrar_sqlite_directo(benchmark::State &estado, Banco &banco)
{
    sqlite3 *db = nullptr;
    sqlite3_open(banco.ruta.toUtf8().constData(), &db);
    // The journal mode is kept in the database file, but synchronous belongs to each connection
    // and has to be set on this one. In WAL mode NORMAL does not wait for a disk sync at every
    // commit.
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_stmt *insertar = nullptr;
    // Prepared once, outside the timing. Mode and language are literals and take no parameter
    // number, so orden is parameter 4 and the last of the ten is tipo_error. With no transaction
    // opened around it, each step commits by itself.
    sqlite3_prepare_v2(db,
                       "INSERT INTO respuestas (sesion, alumno, momento, modo, idioma, orden, palabras,"
                       " esperada, escrita, resultado, segundos, tipo_error)"
                       " VALUES (?, ?, ?, 'practica', 'ES', ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insertar, nullptr);
    for (auto _ : estado) {
        estado.PauseTiming();
        banco.reloj = banco.reloj.addSecs(20);
        const RespuestaGuardada r = respuesta(banco.azar, banco.reloj);
        // The UTF-8 copies are made while the clock is stopped. They must live until the step is
        // done, because SQLITE_STATIC makes SQLite read these buffers in place instead of copying
        // them.
        const QByteArray a = r.alumno.toUtf8();
        const QByteArray p = r.palabras.toUtf8();
        const QByteArray e = r.esperada.toUtf8();
        const QByteArray t = r.escrita.toUtf8();
        estado.ResumeTiming();
        sqlite3_bind_int64(insertar, 1, banco.sesion.value_or(0));
        sqlite3_bind_text(insertar, 2, a.constData(), int(a.size()), SQLITE_STATIC);
        sqlite3_bind_int64(insertar, 3, r.momento.toMSecsSinceEpoch());
        sqlite3_bind_int(insertar, 4, r.orden);
        sqlite3_bind_text(insertar, 5, p.constData(), int(p.size()), SQLITE_STATIC);
        sqlite3_bind_text(insertar, 6, e.constData(), int(e.size()), SQLITE_STATIC);
        sqlite3_bind_text(insertar, 7, t.constData(), int(t.size()), SQLITE_STATIC);
        sqlite3_bind_int(insertar, 8, int(r.resultado));
        sqlite3_bind_double(insertar, 9, r.segundos);
        // The same text goes into every row, whatever its result, so working out a kind of error
        // is no part of the peer's time.
        sqlite3_bind_text(insertar, 10, "ceros", 5, SQLITE_STATIC);
        if (sqlite3_step(insertar) != SQLITE_DONE)
            estado.SkipWithError(sqlite3_errmsg(db));
        // A statement that has been stepped refuses new bindings until it is reset. The old ones
        // survive the reset, but the next round replaces all ten before stepping again.
        sqlite3_reset(insertar);
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(insertar);
    sqlite3_close(db);
}

// Building the panel, choosing the pupil and showing it happen once, before the loop; only
// refrescar is timed.
void llenar_panel(benchmark::State &estado, Banco &banco)
{
    PanelProgreso panel(*banco.historial);
    panel.fijar_alumno(alumno);
    panel.show();
    for (auto _ : estado)
        panel.refrescar();
}

// The divisor of the panel's second ratio. These calls have to match the queries the panel makes
// when it refreshes, or the ratio stops telling what the widgets add.
void consultas_del_panel(benchmark::State &estado, Banco &banco)
{
    Historial &h = *banco.historial;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(h.total_respuestas(alumno));
        benchmark::DoNotOptimize(h.por_orden(alumno));
        benchmark::DoNotOptimize(h.por_sesion(alumno));
        benchmark::DoNotOptimize(h.errores_frecuentes(alumno, 5));
    }
}

// Shows the usual table and keeps each benchmark's median wall time in
// milliseconds (a database waits on the disk, which processor time misses),
// and its processor time, which other programs on the machine disturb less.
class Recolector : public benchmark::ConsoleReporter
{
public:
    // Keyed by the registered name alone, without the repetition suffix that the printed table
    // adds, so main can look results up by the same text it registered.
    std::map<std::string, double> ms;
    std::map<std::string, double> ms_cpu;

    void ReportRuns(const std::vector<Run> &corridas) override
    {
        ConsoleReporter::ReportRuns(corridas);
        for (const Run &c : corridas) {
            if (!c.error_occurred && c.aggregate_name == "median")
            {
                // The multiplier is units per second, so dividing by 1000 gives units per
                // millisecond: 1 for milliseconds, 1000 for microseconds. A median of 850
                // microseconds becomes 0.85 ms.
                const double por_ms = benchmark::GetTimeUnitMultiplier(c.time_unit) / 1000;
                ms[c.run_name.function_name] = c.GetAdjustedRealTime() / por_ms;
                ms_cpu[c.run_name.function_name] = c.GetAdjustedCPUTime() / por_ms;
            }
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);

    Banco banco;
    for (const auto &[nombre, funcion, unidad] :
         // The readers first, while exactly 100,000 answers are stored.
         {std::tuple{"llenar_panel_con_100000", &llenar_panel, benchmark::kMillisecond},
          std::tuple{"consultas_del_panel_con_100000", &consultas_del_panel, benchmark::kMillisecond},
          std::tuple{"registrar_con_100000", &registrar_respuesta, benchmark::kMicrosecond},
          std::tuple{"sqlite_directo_con_100000", &registrar_sqlite_directo, benchmark::kMicrosecond}}) {
        // std::ref makes all four benchmarks share one bank; it could not be copied anyway, as it
        // holds a unique_ptr. They run in the order registered unless random interleaving is asked
        // for on the command line, which would let the writers add rows before the readers run.
        benchmark::RegisterBenchmark(nombre, funcion, std::ref(banco))
            ->Unit(unidad)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Recolector recolector;
    benchmark::RunSpecifiedBenchmarks(&recolector);
    benchmark::Shutdown();

    for (const auto &[tiempos, cual] :
         {std::pair{&recolector.ms, "wall time"}, std::pair{&recolector.ms_cpu, "processor time"}}) {
        // Gives 0 for a benchmark with no median, for instance one left out by a filter; the
        // divisions below test for that. The names must match the registered ones exactly.
        const auto valor = [&](const char *nombre) {
            const auto it = tiempos->find(nombre);
            return it == tiempos->end() ? 0.0 : it->second;
        };
        const double registrar = valor("registrar_con_100000");
        const double directo = valor("sqlite_directo_con_100000");
        const double panel = valor("llenar_panel_con_100000");
        const double consultas = valor("consultas_del_panel_con_100000");
        std::printf("\nWith %d answers stored (median of 5, %s):\n", guardadas, cual);
        // The target figure is a fraction of the allowance, so below 1 meets it: 0.5 ms against 2
        // ms prints 0.25x.
        std::printf("  record an answer   %8.3f ms   target 2 ms: %5.2fx   ours/sqlite C API %5.2fx\n",
                    registrar, registrar / 2, directo > 0 ? registrar / directo : 0.0);
        std::printf("  fill the progress  %8.3f ms   target 150 ms: %5.2fx   fill/queries alone %5.2fx\n",
                    panel, panel / 150, consultas > 0 ? panel / consultas : 0.0);
    }
    return 0;
}
