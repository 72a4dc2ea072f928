/*
 * Exercises the answer history against real SQLite files in a temporary folder. Most tests write
 * answers through Historial and compare what its queries give back; others prepare or damage a
 * file over a separate connection to see how Historial copes. One test starts this same program
 * again as a child that writes until it is killed, which is why the program has a main function of
 * its own. Files are named per test, so no history carries over from one to another. Times are
 * minutes after one fixed start, which makes sessions, medians and order predictable.
 */
#include "quiz/exportacion_csv.h"
#include "quiz/historial.h"

#include "../core/idioma_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using numwords::Idioma;

namespace {

// Kept in UTC so the stored instants do not depend on the computer's time zone; the tests convert
// to local time where Historial reports it.
const QDateTime comienzo(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// Builds an answer given some minutes after the fixed start: minute 1441 is one day and one minute
// later. The kind of mistake is not set here and neither is sin_limite, so a test that needs an
// untimed answer sets that field itself.
RespuestaGuardada respuesta(int orden, const char *esperada, const char *escrita, ResultadoRespuesta resultado,
                           double segundos, int minuto, Idioma idioma = Idioma::ES,
                           const QString &alumno = QStringLiteral("ana@example.org"))
{
    RespuestaGuardada r;
    r.alumno = alumno;
    r.momento = comienzo.addSecs(60 * minuto);
    r.idioma = idioma;
    r.orden = orden;
    r.palabras = QStringLiteral("palabras de %1").arg(QLatin1String(esperada));
    r.esperada = QString::fromLatin1(esperada);
    r.escrita = QString::fromUtf8(escrita);
    r.resultado = resultado;
    r.segundos = segundos;
    return r;
}

// Reads one value from the database file with a connection of its own.
QVariant consultar(const QString &ruta, const QString &sql)
{
    // The connection and the query live in the inner block so that both are gone before
    // removeDatabase; Qt warns about a connection still in use otherwise.
    QVariant valor;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prueba"));
        db.setDatabaseName(ruta);
        if (db.open()) {
            QSqlQuery q(db);
            // A statement that gives no rows, such as DROP TABLE, has still run by the time next()
            // fails, so this function also serves to change a file. The result is then an invalid
            // QVariant, which toInt() turns into 0.
            if (q.exec(sql) && q.next())
                valor = q.value(0);
        }
    }
    // Frees the connection name for the next call, which uses the same one.
    QSqlDatabase::removeDatabase(QStringLiteral("prueba"));
    return valor;
}

// Whether each of the pupil's answers, in the order given, had no answer time.
QList<bool> sin_limite(Historial &h, const QString &alumno)
{
    QList<bool> lista;
    // Returning true asks for the next answer, so the list covers the whole history of the pupil.
    h.recorrer(alumno, [&](const RespuestaGuardada &r, TipoError) {
        lista.append(r.sin_limite);
        return true;
    });
    return lista;
}

// The child of the kill test: writes answers until it is killed, telling
// the parent how many are committed after each one.
int escribir_sin_fin(const QString &ruta)
{
    Historial historial(ruta);
    const auto sesion = historial.abrir_sesion(QStringLiteral("ana@example.org"), comienzo,
                                               ModoSesion::Practica, Idioma::ES);
    // The limit only keeps an orphaned child from running for ever; the parent kills it long
    // before that.
    for (int i = 0; i < 1000000; ++i) {
        if (!historial.registrar(sesion, respuesta(8, "450000", "450", ResultadoRespuesta::error, 1, i)))
            return 1;
        // Printed only after registrar has returned true, so a number the parent reads stands for
        // an answer already stored.
        std::printf("%d\n", i + 1);
        // Output to a pipe is buffered in blocks, so without the flush the parent would get the
        // numbers late and the count at the kill would mean little.
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

// The answer history in a real SQLite file: what the progress tab reads
// back, what a broken file does to practice, a kill in the middle of
// writing, and the teacher's CSV.
class TestHistorial : public QObject
{
    Q_OBJECT

    QTemporaryDir m_carpeta;

    // The folder is removed together with the test object, so files left by a failed test
    // disappear too.
    QString ruta(const char *nombre) const { return m_carpeta.filePath(QLatin1String(nombre)); }

private slots:
    void consultas_del_progreso()
    {
        Historial h(ruta("consultas.sqlite"));
        QVERIFY(h.disponible());
        const QString ana = QStringLiteral("ana@example.org");
        const auto s1 = h.abrir_sesion(ana, comienzo, ModoSesion::Practica, Idioma::ES);
        QVERIFY(s1);
        QVERIFY(h.registrar(s1, respuesta(8, "45120", "45120", ResultadoRespuesta::acierto, 2, 1)));
        QVERIFY(h.registrar(s1, respuesta(8, "450000", "450", ResultadoRespuesta::error, 4, 2)));
        QVERIFY(h.registrar(s1, respuesta(8, "9999", "9999", ResultadoRespuesta::acierto, 6, 3)));
        QVERIFY(h.registrar(s1, respuesta(10, "12450000003", "", ResultadoRespuesta::tarde, 10, 4)));
        // Two right and two wrong of four played: the late answer is counted among the wrong ones.
        // The second session is not closed at all and still has to show up in the queries below.
        QVERIFY(h.cerrar_sesion(*s1, comienzo.addSecs(300), 2, 2, 4));
        const auto s2 = h.abrir_sesion(ana, comienzo.addDays(1), ModoSesion::Juego, Idioma::EN);
        QVERIFY(h.registrar(s2, respuesta(8, "45120", "4512", ResultadoRespuesta::error, 3, 1441, Idioma::EN)));
        QVERIFY(h.registrar(s2, respuesta(8, "7005", "705", ResultadoRespuesta::error, 1, 1442, Idioma::EN)));
        QVERIFY(h.registrar(s2, respuesta(8, "7005", "7005", ResultadoRespuesta::acierto, 5, 1443, Idioma::EN)));
        // Another pupil on the same computer counts nowhere in Ana's figures.
        QVERIFY(h.registrar(s2, respuesta(8, "1", "2", ResultadoRespuesta::error, 99, 1444, Idioma::ES,
                                          QStringLiteral("otro@example.org"))));

        // Four answers in the first session and three in the second; the eighth belongs to the
        // other pupil.
        QCOMPARE(h.total_respuestas(ana), 7);

        const QList<PuntoSesion> sesiones = h.por_sesion(ana);
        QCOMPARE(sesiones.size(), 2);
        // A session's start is the time of its first answer, minute 1, not the moment it was
        // opened.
        QCOMPARE(sesiones[0].inicio, comienzo.addSecs(60).toLocalTime());
        QCOMPARE(sesiones[0].respuestas, 4);
        QCOMPARE(sesiones[0].aciertos, 2);
        QCOMPARE(sesiones[0].mediana_segundos, 5.0); // (4 + 6) / 2: the middle two of an even count
        QCOMPARE(sesiones[1].respuestas, 3);
        QCOMPARE(sesiones[1].aciertos, 1);
        // The times 3, 1 and 5 sort to 1, 3, 5, so the middle one is 3; the other pupil's 99
        // seconds in this session do not move it.
        QCOMPARE(sesiones[1].mediana_segundos, 3.0);

        // Limited to order 10, only the session that has such an answer remains, and its figures
        // come from that one answer.
        const QList<PuntoSesion> millardos = h.por_sesion(ana, 10);
        QCOMPARE(millardos.size(), 1);
        QCOMPARE(millardos[0].sesion, *s1);
        QCOMPARE(millardos[0].aciertos, 0);
        QCOMPARE(millardos[0].mediana_segundos, 10.0);

        const QList<FilaOrden> ordenes = h.por_orden(ana);
        QCOMPARE(ordenes.size(), 2);
        QCOMPARE(ordenes[0].orden, 8);
        QCOMPARE(ordenes[0].respuestas, 6);
        QCOMPARE(ordenes[0].aciertos, 3);
        // Order 8 has the times 2, 4, 6, 3, 1 and 5 across both sessions; the middle two are 3 and
        // 4, which gives 3.5.
        QCOMPARE(ordenes[0].mediana_segundos, 3.5);
        QCOMPARE(ordenes[0].ultima, comienzo.addSecs(60 * 1443).toLocalTime());
        QCOMPARE(ordenes[1].orden, 10);

        const QList<ErrorFrecuente> errores = h.errores_frecuentes(ana, 3);
        // Ana has four wrong or late answers, which fall into three kinds as 2 + 1 + 1, the most
        // frequent first.
        QCOMPARE(errores.size(), 3);
        QCOMPARE(errores[0].tipo, TipoError::Ceros);
        QCOMPARE(errores[0].veces, 2);
        QCOMPARE(errores[0].ejemplo.escrita, QStringLiteral("705")); // the latest
        QCOMPARE(errores[0].ejemplo.idioma, Idioma::EN);
        QCOMPARE(errores[1].veces, 1);
        // An empty notice shows that no write or query above was reported as failed.
        QCOMPARE(h.tomar_aviso(), QString());
    }

    // A session hidden from the progress tab counts in none of its figures,
    // stays in the list of sessions marked as hidden, and can be shown again.
    void sesion_oculta_y_vuelta_a_mostrar()
    {
        Historial h(ruta("ocultas.sqlite"));
        const QString ana = QStringLiteral("ana@example.org");
        const auto s1 = h.abrir_sesion(ana, comienzo, ModoSesion::Practica, Idioma::ES);
        QVERIFY(h.registrar(s1, respuesta(8, "45120", "45120", ResultadoRespuesta::acierto, 2, 1)));
        QVERIFY(h.registrar(s1, respuesta(10, "12450000003", "1245", ResultadoRespuesta::error, 4, 2)));
        // A held Enter key: many empty answers in a few seconds.
        const auto s2 = h.abrir_sesion(ana, comienzo.addSecs(600), ModoSesion::Juego, Idioma::ES);
        // Fifty answers in the same minute outweigh all the others, so hiding this session must
        // change the totals and also the most frequent mistake.
        for (int i = 0; i < 50; ++i)
            QVERIFY(h.registrar(s2, respuesta(8, "7005", "", ResultadoRespuesta::error, 0.05, 11)));
        const auto s3 = h.abrir_sesion(ana, comienzo.addSecs(1200), ModoSesion::Practica, Idioma::ES);
        QVERIFY(h.registrar(s3, respuesta(8, "7005", "7005", ResultadoRespuesta::acierto, 3, 21)));
        // Answers kept without a session form one more.
        QVERIFY(h.registrar(std::nullopt, respuesta(9, "1000005", "1005", ResultadoRespuesta::error, 6, 30)));

        // Reads everything anew from the history at each call, so comparing two results shows
        // exactly what hiding a session changed.
        const auto resumen = [&] {
            QStringList lineas;
            for (const FilaSesion &f : h.sesiones(ana)) {
                QStringList ordenes;
                for (const int o : f.ordenes)
                    ordenes << QString::number(o);
                // The first line, "1 09:01 practice 1/2 3 [8,10]", reads as session 1, first
                // answer at 09:01, one right of two, a median of (2 + 4) / 2 = 3 seconds, and
                // orders 8 and 10. The start is put in UTC so the text is the same in any time
                // zone.
                lineas << QStringLiteral("%1 %2 %3 %4/%5 %6 [%7]%8")
                              .arg(f.numero)
                              .arg(f.inicio.toUTC().toString(QStringLiteral("HH:mm")))
                              .arg(f.modo == ModoSesion::Juego ? QStringLiteral("play") : QStringLiteral("practice"))
                              .arg(f.aciertos)
                              .arg(f.respuestas)
                              .arg(f.mediana_segundos)
                              .arg(ordenes.join(u','))
                              .arg(f.oculta ? QStringLiteral(" hidden") : QString());
            }
            // value(0) gives a default entry for an empty list, where indexing would be out of
            // range.
            lineas << QStringLiteral("total %1, sessions %2, orders %3, first mistake %4")
                          .arg(h.total_respuestas(ana))
                          .arg(h.por_sesion(ana).size())
                          .arg(h.por_orden(ana).value(0).respuestas)
                          .arg(codigo_tipo_error(h.errores_frecuentes(ana, 1).value(0).tipo));
            return lineas;
        };
        const QStringList antes = resumen();
        // The total is 2 + 50 + 1 + 1 = 54. The first order listed is 8, with 1 + 50 + 1 = 52
        // answers.
        QCOMPARE(antes, QStringList({"1 09:01 practice 1/2 3 [8,10]", "2 09:11 play 0/50 0.05 [8]",
                                     "3 09:21 practice 1/1 3 [8]", "4 09:30 practice 0/1 6 [9]",
                                     "total 54, sessions 4, orders 52, first mistake vacia"}));
        QVERIFY(h.ocultar_sesion(*s2, true));
        // Without the 50 hidden answers the total is 4 and order 8 keeps 2. The hidden session
        // still has its line and its number, so the others are not renumbered.
        QCOMPARE(resumen(), QStringList({"1 09:01 practice 1/2 3 [8,10]", "2 09:11 play 0/50 0.05 [8] hidden",
                                         "3 09:21 practice 1/1 3 [8]", "4 09:30 practice 0/1 6 [9]",
                                         "total 4, sessions 3, orders 2, first mistake cifra"}));
        QVERIFY(h.ocultar_sesion(*s2, false));
        // Showing the session again must restore each figure, which works only if hiding deletes
        // nothing.
        QCOMPARE(resumen(), antes);
        // No session has this number, so the call has to report failure instead of quietly
        // changing nothing.
        QVERIFY(!h.ocultar_sesion(*s3 + 100, true));
    }

    // A history written by the first version of the program is brought up
    // to date in place: every answer stays, no session is hidden, and the
    // answers count as given against the clock.
    void migracion_desde_la_primera_version()
    {
        const QString archivo = ruta("version1.sqlite");
        {
            // The old file is written over a separate connection inside this block, so that it is
            // closed before Historial opens and upgrades it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(archivo);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char *sql : {
                     "CREATE TABLE sesiones (id INTEGER PRIMARY KEY, alumno TEXT NOT NULL, inicio INTEGER NOT NULL,"
                     " fin INTEGER, modo TEXT NOT NULL, idioma TEXT NOT NULL, aciertos INTEGER, errados INTEGER,"
                     " jugados INTEGER)",
                     "CREATE TABLE respuestas (id INTEGER PRIMARY KEY, sesion INTEGER REFERENCES sesiones(id),"
                     " alumno TEXT NOT NULL, momento INTEGER NOT NULL, modo TEXT NOT NULL, idioma TEXT NOT NULL,"
                     " orden INTEGER NOT NULL, palabras TEXT NOT NULL, esperada TEXT NOT NULL, escrita TEXT NOT NULL,"
                     " resultado INTEGER NOT NULL, segundos REAL NOT NULL, tipo_error TEXT NOT NULL)",
                     "INSERT INTO sesiones VALUES (1, 'ana@example.org', 1772442000000, NULL, 'practica', 'ES',"
                     " NULL, NULL, NULL)",
                     "INSERT INTO respuestas VALUES (1, 1, 'ana@example.org', 1772442060000, 'practica', 'ES', 8,"
                     " 'cuatro mil', '4000', '400', 1, 2.5, 'ceros')",
                     "PRAGMA user_version = 1"})
                QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));

        Historial h(archivo);
        QVERIFY(h.disponible());
        // Read over a second connection, so it shows that the new version number reached the file
        // and is not just held by h.
        QCOMPARE(consultar(archivo, QStringLiteral("PRAGMA user_version")).toInt(), 3);
        const QList<FilaSesion> sesiones = h.sesiones(QStringLiteral("ana@example.org"));
        QCOMPARE(sesiones.size(), 1);
        QCOMPARE(sesiones[0].oculta, false);
        QCOMPARE(h.total_respuestas(QStringLiteral("ana@example.org")), 1);
        QCOMPARE(sin_limite(h, QStringLiteral("ana@example.org")), QList<bool>{false});
        // Hiding the migrated session proves that the upgraded tables can be written as well as
        // read; its only answer then leaves the total.
        QVERIFY(h.ocultar_sesion(1, true));
        QCOMPARE(h.total_respuestas(QStringLiteral("ana@example.org")), 0);
    }

    void reabrir_conserva_las_respuestas()
    {
        const QString archivo = ruta("reabrir.sqlite");
        {
            Historial h(archivo);
            QVERIFY(h.registrar(std::nullopt, respuesta(7, "12,5", "12.5", ResultadoRespuesta::error, 3, 0)));
            // One answer with a time limit and one without, so the flag has to survive for each
            // answer separately.
            RespuestaGuardada sin_tiempo = respuesta(7, "3,5", "3,5", ResultadoRespuesta::acierto, 80, 1);
            sin_tiempo.sin_limite = true;
            QVERIFY(h.registrar(std::nullopt, sin_tiempo));
        }
        // The first Historial was destroyed with its block, so whatever this one returns comes
        // from the file.
        Historial h(archivo);
        QVERIFY(h.disponible());
        QCOMPARE(h.total_respuestas(QStringLiteral("ana@example.org")), 2);
        QCOMPARE(h.errores_frecuentes(QStringLiteral("ana@example.org"), 5).value(0).tipo,
                 TipoError::SignoDecimal);
        QCOMPARE(sin_limite(h, QStringLiteral("ana@example.org")), (QList<bool>{false, true}));
        QCOMPARE(consultar(archivo, QStringLiteral("PRAGMA user_version")).toInt(), 3);
        // SQLite records write-ahead logging in the file itself, so a fresh connection reports the
        // mode Historial chose.
        QCOMPARE(consultar(archivo, QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("wal"));
    }

    void historial_inservible_data()
    {
        QTest::addColumn<QString>("archivo");

        // The unusable files are prepared while the rows are being built, so they exist before the
        // test body runs for the first of them.
        const QString carpeta = ruta("es-carpeta.sqlite");
        QDir().mkpath(carpeta);
        QTest::addRow("a folder where the file should be") << carpeta;

        const QString basura = ruta("basura.sqlite");
        QFile f(basura);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The bytes lack the header that a SQLite file begins with, so SQLite refuses to read it
        // as a database.
        f.write(QByteArray(4096, 'x'));
        f.close();
        QTest::addRow("a file that is no database") << basura;

        const QString futura = ruta("futura.sqlite");
        // Setting the version creates the file. At 99 it lies above the 3 this program writes, and
        // Historial must leave such a file alone.
        consultar(futura, QStringLiteral("PRAGMA user_version = 99"));
        QTest::addRow("a schema newer than this program") << futura;

        // The path leads through basura, which is a plain file, so no folder can be made beneath
        // it.
        QTest::addRow("a folder that cannot be made") << basura + QStringLiteral("/dentro/historial.sqlite");
    }
    void historial_inservible()
    {
        QFETCH(QString, archivo);
        Historial h(archivo);
        QVERIFY(!h.disponible());
        const QString ana = QStringLiteral("ana@example.org");
        // With no usable file, writes report failure and queries come back empty, so callers can
        // carry on without handling a special state.
        QVERIFY(!h.abrir_sesion(ana, comienzo, ModoSesion::Practica, Idioma::ES));
        QVERIFY(!h.registrar(std::nullopt, respuesta(8, "45120", "4512", ResultadoRespuesta::error, 3, 0)));
        QVERIFY(!h.cerrar_sesion(1, comienzo, 0, 1, 1));
        QVERIFY(h.por_sesion(ana).isEmpty());
        QCOMPARE(h.total_respuestas(ana), 0);
        // The failure happened before the switch to English, yet the notice is expected in
        // English: its text is put together when it is taken, not when the error occurs.
        const IdiomaPrueba ingles(Idioma::EN);
        QVERIFY(h.tomar_aviso().startsWith(QStringLiteral("The answer history cannot be kept (")));
        QCOMPARE(h.tomar_aviso(), QString()); // shown once
        QCOMPARE(exportar_csv(h, ana, ruta("nada.csv")),
                 QStringLiteral("The answer history could not be read."));
        // A failed export must not leave an empty file behind that looks like a result.
        QVERIFY(!QFile::exists(ruta("nada.csv")));
    }

    void un_fallo_al_escribir_se_avisa_una_vez()
    {
        const QString archivo = ruta("rota.sqlite");
        Historial h(archivo);
        // This first write has to succeed, so that the later failure is known to come from the
        // dropped table.
        QVERIFY(h.registrar(std::nullopt, respuesta(8, "45120", "45120", ResultadoRespuesta::acierto, 2, 0)));
        // Another program breaks the file under the running session.
        consultar(archivo, QStringLiteral("DROP TABLE respuestas"));
        QVERIFY(!h.registrar(std::nullopt, respuesta(8, "45120", "4512", ResultadoRespuesta::error, 3, 1)));
        QVERIFY(h.tomar_aviso().startsWith(QStringLiteral("No se puede guardar el historial de respuestas (")));
        // The second failure still returns false, but its notice is held back so the pupil is not
        // interrupted after each answer.
        QVERIFY(!h.registrar(std::nullopt, respuesta(8, "45120", "4512", ResultadoRespuesta::error, 3, 2)));
        QCOMPARE(h.tomar_aviso(), QString());
    }

    void kill_9_pierde_a_lo_sumo_la_respuesta_en_curso()
    {
        const QString archivo = ruta("kill.sqlite");
        QProcess hijo;
        // Starts this same executable; the --escribir argument makes main run the writing loop
        // instead of the tests.
        hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--escribir"), archivo});
        QVERIFY(hijo.waitForStarted());
        QByteArray salida;
        // Gives the number on the last line received, or 0 when nothing has arrived yet, because
        // toInt() turns an empty line into 0.
        const auto ultimo = [&] {
            const QList<QByteArray> lineas = salida.trimmed().split('\n');
            return lineas.isEmpty() ? 0 : lineas.last().toInt();
        };
        // Goes on until 300 answers are confirmed, or stops when 20 seconds pass without output,
        // so a stuck child fails the test instead of hanging it.
        while (ultimo() < 300 && hijo.waitForReadyRead(20000))
            salida += hijo.readAllStandardOutput();
        QVERIFY2(ultimo() >= 300, salida.right(200).constData());
        hijo.kill(); // SIGKILL
        QVERIFY(hijo.waitForFinished());
        // Shows that the child was really killed while writing and had not ended by itself.
        QCOMPARE(hijo.exitStatus(), QProcess::CrashExit);
        // Numbers printed between the last read and the kill are still in the pipe and belong to
        // the confirmed count.
        salida += hijo.readAllStandardOutput();
        // Only whole lines were committed answers; a cut last line is ignored.
        if (!salida.endsWith('\n'))
            salida.truncate(salida.lastIndexOf('\n') + 1);
        // Worked out again after the cut: output ending in "300", a line break and "30" now counts
        // as 300, not 30.
        const int confirmadas = ultimo();

        QCOMPARE(consultar(archivo, QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        const int guardadas = consultar(archivo, QStringLiteral("SELECT COUNT(*) FROM respuestas")).toInt();
        // The child can die after storing an answer but before printing its number. With 512
        // confirmed, 512 or 513 rows are right; fewer would mean a lost answer.
        QVERIFY2(guardadas == confirmadas || guardadas == confirmadas + 1,
                 qPrintable(QStringLiteral("%1 stored, %2 committed").arg(guardadas).arg(confirmadas)));
        Historial h(archivo);
        QVERIFY(h.disponible());
        // The killed process must leave nothing behind that blocks writing, so a new answer has to
        // go in.
        QVERIFY(h.registrar(std::nullopt, respuesta(8, "1", "1", ResultadoRespuesta::acierto, 1, 0)));
    }

    void exportacion_csv()
    {
        Historial h(ruta("exportar.sqlite"));
        const auto s = h.abrir_sesion(QStringLiteral("ana@example.org"), comienzo,
                                      ModoSesion::Practica, Idioma::ES);
        RespuestaGuardada r = respuesta(7, "12,5", "12,50", ResultadoRespuesta::error, 2.25, 0);
        // The double space must reach the file unchanged, as the expected bytes below show.
        r.palabras = QStringLiteral("doce  unidades con cinco décimos");
        QVERIFY(h.registrar(s, r));
        QVERIFY(h.registrar(s, respuesta(8, "450", "450", ResultadoRespuesta::acierto, 1, 1)));
        const QString archivo = ruta("ana.csv");
        QCOMPARE(exportar_csv(h, QStringLiteral("ana@example.org"), archivo), QString());
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The export writes local time, so the expected text is worked out in the same way and
        // holds in any time zone.
        const auto hora = [](int minuto) {
            return comienzo.addSecs(60 * minuto).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        };
        // The file begins with the UTF-8 byte order mark and its lines end in CRLF. The mark is a
        // literal of its own because the "a" of "alumno" would otherwise be read as one more hex
        // digit. Only fields with a comma are quoted, such as "12,5" and the seconds with three
        // decimals, while a right answer ends in an empty field for the kind of mistake.
        const QByteArray esperado
            = "\xEF\xBB\xBF"
              "alumno,fecha y hora,modo,idioma,orden de magnitud,palabras,esperada,escrita,"
              "resultado,segundos,tipo de error\r\n"
              "ana@example.org," + hora(0) + ",práctica,ES,décimos,"
              "doce  unidades con cinco décimos,\"12,5\",\"12,50\",error,\"2,250\","
              "Decimales en otro lugar\r\n"
              "ana@example.org," + hora(1) + ",práctica,ES,miles,"
              "palabras de 450,450,450,acierto,\"1,000\",\r\n";
        QCOMPARE(f.readAll(), esperado);

        const IdiomaPrueba ingles(Idioma::EN);
        // The target is the folder itself, which cannot be opened as a file, so the export has to
        // return a message instead of an empty string.
        QVERIFY(exportar_csv(h, QStringLiteral("ana@example.org"), m_carpeta.path())
                    .startsWith(QStringLiteral("Could not write")));
    }
};

int main(int argc, char **argv)
{
    // Has to exist before either branch: Qt needs it to find its SQL driver plugins and to give
    // the path of this executable.
    QCoreApplication app(argc, argv);
    // Checked before qExec, which would reject --escribir as an unknown option. In this mode no
    // test runs, and the process ends with the loop's own result.
    if (argc == 3 && qstrcmp(argv[1], "--escribir") == 0)
        return escribir_sin_fin(QString::fromLocal8Bit(argv[2]));
    TestHistorial prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_historial.moc"
