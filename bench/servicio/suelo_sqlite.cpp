// The storage floor of the results service on SQLite: the same rows the
// service stores, with the same INSERT (a receipt each, skipped if already
// stored), inserted by a bare loop, one transaction each, in WAL mode with
// the service's durability (synchronous=FULL: each commit is on the disk
// when it returns), through one prepared statement. The schema is the
// service's own, made by its migrations.
//
//   bench_suelo_sqlite DIR ROWS     prints "<rows> rows in <s> s: <rows/s> rows/s"

#include "service/almacen.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_suelo_sqlite DIR ROWS\n");
        return 2;
    }
    const long filas = std::atol(argv[2]);
    {
        Almacen almacen = Almacen::sqlite(QString::fromLocal8Bit(argv[1]));
        almacen.abrir();
    }
    const std::string archivo = std::string(argv[1]) + "/cifrabel-servicio.sqlite";
    sqlite3 *db = nullptr;
    if (sqlite3_open(archivo.c_str(), &db) != SQLITE_OK)
        return 1;
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    sqlite3_stmt *insercion = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO subidas (recibida, direccion, usuario, idioma, letras, teclas, puntuacion,"
                       " tiempo, correctas, erradas, colegio, curso, comentario, recibo)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                       -1, &insercion, nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    for (long i = 0; i < filas; ++i) {
        const std::string usuario = "alumno" + std::to_string(i % 500) + "@colegio.edu";
        const auto ahora = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
        sqlite3_bind_int64(insercion, 1, ahora);
        sqlite3_bind_text(insercion, 2, "127.0.0.1", -1, SQLITE_STATIC);
        sqlite3_bind_text(insercion, 3, usuario.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insercion, 4, "ES", -1, SQLITE_STATIC);
        sqlite3_bind_int64(insercion, 5, 0);
        sqlite3_bind_int64(insercion, 6, 0);
        sqlite3_bind_int64(insercion, 7, i % 1000);
        sqlite3_bind_int64(insercion, 8, 50);
        sqlite3_bind_int64(insercion, 9, 4);
        sqlite3_bind_int64(insercion, 10, 1);
        sqlite3_bind_text(insercion, 11, "Colegio Peña Blanca", -1, SQLITE_STATIC);
        sqlite3_bind_text(insercion, 12, "5B", -1, SQLITE_STATIC);
        sqlite3_bind_text(insercion, 13, "Bien", -1, SQLITE_STATIC);
        char recibo[33];
        std::snprintf(recibo, sizeof recibo, "%016llx%016lx", static_cast<unsigned long long>(ahora),
                      static_cast<unsigned long>(i));
        sqlite3_bind_text(insercion, 14, recibo, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insercion) != SQLITE_DONE)
            return 1;
        sqlite3_reset(insercion);
    }
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("%ld rows in %.2f s: %.0f rows/s\n", filas, segundos, double(filas) / segundos);
    sqlite3_finalize(insercion);
    sqlite3_close(db);
    return 0;
}
