/*
 * Saves uploads with fixed times and reads them back through the store's own calls: sessions,
 * rankings, course views, teachers' log-ins and shared secrets. Since times are passed in as plain
 * numbers, no result depends on the clock, and periods include their start but not their end. Many
 * checks compare whole lists, so the order of rows is part of what they fix. The tests with
 * threads or several stores stand for several service processes on one database. MotorPrueba
 * supplies the store, and init empties it before each test and each data row.
 */
#include "service/almacen.h"
#include "service/credenciales.h"
#include "servicio_prueba.h"

#include <QSqlDatabase>
#include <QTest>
#include <QThreadPool>

#include <thread>
#include <vector>

// The store, the same tests on SQLite and on PostgreSQL. Run with
// CIFRABEL_MOTOR=postgres inside pg_virtualenv (which exports PGHOST, PGUSER,
// PGPASSWORD...), every test gets a freshly emptied database.
class TstAlmacen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void guardar_y_leer_data();
    void guardar_y_leer();
    void posiciones();
    void ultimas_sesiones();
    void lotes_data();
    void lotes();
    void migraciones_de_varias_maquinas();
    void subidas_desde_varios_hilos();
    void conexiones_cerradas_con_su_hilo();
    void entradas_de_docentes_data();
    void entradas_de_docentes();
    void curso_por_partes_data();
    void curso_por_partes();
    void vista_de_un_curso();
    void secreto_de_varias_maquinas();

private:
    static Subida subida(const QString &usuario, qint64 puntuacion, const QString &colegio = QStringLiteral("Andes"),
                         const QString &curso = QStringLiteral("5B"));

    // One object serves the whole run; preparar gives it a new folder for each test, so stores
    // must be asked for after init.
    MotorPrueba m_motor;
};

void TstAlmacen::initTestCase()
{
    // This comes before the other check because listo() is true in this case: PostgreSQL is not
    // selected, and the tests would run on SQLite and pass under the name of the PostgreSQL run.
    if (m_motor.sin_postgres())
        QSKIP("PostgreSQL is not installed (pg_virtualenv from postgresql-common not found): "
              "the store's PostgreSQL tests did not run");
    QVERIFY2(m_motor.listo(), "CIFRABEL_MOTOR=postgres runs inside pg_virtualenv");
}

void TstAlmacen::init()
{
    // Runs before each data row as well, so that checks such as "one upload in all" hold for the
    // second row too.
    QString error;
    QVERIFY2(m_motor.preparar(&error), qPrintable(error));
}

// Gives an upload whose remaining fields are the same in each test; fields not set here, such as
// the language, keep the defaults of Subida.
Subida TstAlmacen::subida(const QString &usuario, qint64 puntuacion, const QString &colegio, const QString &curso)
{
    Subida s;
    s.usuario = usuario;
    s.puntuacion = puntuacion;
    s.colegio = colegio;
    s.curso = curso;
    s.correctas = 4;
    s.erradas = 1;
    s.tiempo = 125;
    s.comentario = QStringLiteral("Bien");
    return s;
}

void TstAlmacen::guardar_y_leer_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("colegio");
    QTest::addColumn<QString>("comentario");
    QTest::addColumn<qint64>("puntuacion");

    QTest::addRow("plain") << "ana@colegio.edu" << "Andes" << "Bien" << qint64(300);
    // The quote would end the literal if a text were pasted into the statement. Reading the same
    // text back, with a count of one, shows that it went in as data.
    QTest::addRow("quotes and a statement in the texts")
        << "o'brien'); DROP TABLE subidas;--" << "Colegio \"Peña\"" << "'; DELETE FROM docentes; --" << qint64(0);
    // The emoji takes four bytes in UTF-8 and two QChars, so it shows whether characters beyond
    // the 16-bit range survive. The score may be negative.
    QTest::addRow("markup, accents and an emoji")
        << "<b>luis</b>" << "Ñuñoa" << QString::fromUtf8("<script>x</script> \xF0\x9F\x98\x80") << qint64(-150);
    // Each ñ takes two bytes in UTF-8, so 120 characters are 240 bytes, and a limit counted in
    // bytes would cut the text. The score does not fit in 32 bits.
    QTest::addRow("the largest score and the longest texts")
        << QString(254, 'u') << QString(120, QChar(0xF1)) << QString(2000, 'c') << qint64(999999999999999);
}

void TstAlmacen::guardar_y_leer()
{
    QFETCH(QString, usuario);
    QFETCH(QString, colegio);
    QFETCH(QString, comentario);
    QFETCH(qint64, puntuacion);

    Almacen a = m_motor.almacen();
    Subida s = subida(usuario, puntuacion, colegio);
    s.comentario = comentario;
    // Set here so that the language is also seen to come back as it was saved.
    s.idioma = numwords::Idioma::EN;
    a.guardar(s, 1765000000123, QStringLiteral("192.0.2.7"));

    qint64 total = 0;
    // The total is the number of sessions the pupil has; the 10 limits only how many are returned.
    const QList<Sesion> leidas = a.sesiones(usuario, 10, &total);
    QCOMPARE(total, 1);
    QCOMPARE(leidas.size(), 1);
    const Sesion &l = leidas.front();
    QCOMPARE(l.recibida, 1765000000123);
    QCOMPARE(l.subida.usuario, usuario);
    QCOMPARE(l.subida.colegio, colegio);
    QCOMPARE(l.subida.comentario, comentario);
    QCOMPARE(l.subida.puntuacion, puntuacion);
    QCOMPARE(l.subida.idioma, numwords::Idioma::EN);
    QCOMPARE(l.subida.tiempo, 125);
    QCOMPARE(a.direccion_de_ultima(usuario), QStringLiteral("192.0.2.7"));
    QCOMPARE(a.cuantas_subidas(), 1);
}

void TstAlmacen::posiciones()
{
    Almacen a = m_motor.almacen();
    // Luis: best 900 then 200 (latest). Ana: 500 twice. Another course and
    // another school apart. Ties of time are broken by arrival.
    a.guardar(subida("luis", 900), 1000, "127.0.0.1");
    a.guardar(subida("ana", 500), 1500, "127.0.0.1");
    a.guardar(subida("luis", 200), 2000, "127.0.0.1");
    // Saved at the same millisecond as the next one. The later arrival counts as the latest, so
    // Ana's last score is 500 and not 400.
    a.guardar(subida("ana", 400), 2000, "127.0.0.1");
    a.guardar(subida("ana", 500), 2000, "127.0.0.1");
    a.guardar(subida("eva", 700, "Andes", "6A"), 1000, "127.0.0.1");
    a.guardar(subida("eva", 100, "Ñuñoa", "5B"), 1000, "127.0.0.1");

    QStringList filas;
    for (const Posicion &p : a.posiciones())
        filas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(p.colegio, p.curso, p.usuario)
                     .arg(p.mejor).arg(p.ultima).arg(p.sesiones).arg(p.ultima_vez);
    // Within a course the better best score goes first: 900 before 500. Eva has two rows because a
    // pupil is counted apart in each school and course.
    QCOMPARE(filas, (QStringList{"Andes|5B|luis|900|200|2|2000", "Andes|5B|ana|500|500|3|2000",
                                 "Andes|6A|eva|700|700|1|1000", "Ñuñoa|5B|eva|100|100|1|1000"}));
    QCOMPARE(a.grupos().size(), 3);
    QCOMPARE(a.grupos(QStringLiteral("Andes")).size(), 2);
    // The end of the period is not included, so 2001 is needed to take in the three sessions at
    // 2000; with the one at 1500 they make four.
    QCOMPARE(a.sesiones_grupo({"Andes", "5B"}, {1500, 2001}, nullptr, 100).size(), 4);
    qint64 total = 0;
    // The limit cuts the list to two groups while the total still tells that there are three.
    QCOMPARE(a.grupos({}, 2, &total).size(), 2);
    QCOMPARE(total, 3);
}

void TstAlmacen::ultimas_sesiones()
{
    Almacen a = m_motor.almacen();
    for (int i = 0; i < 250; ++i)
        a.guardar(subida("ana", i), 1000 + i, "127.0.0.1");
    qint64 total = 0;
    const QList<Sesion> leidas = a.sesiones("ana", 200, &total);
    QCOMPARE(total, 250);
    QCOMPARE(leidas.size(), 200);
    // The limit keeps the newest sessions, but they come oldest first: of the scores 0 to 249 the
    // last 200 are left, so the list begins at 250 - 200 = 50.
    QCOMPARE(leidas.front().subida.puntuacion, 50);
    QCOMPARE(leidas.back().subida.puntuacion, 249);
}

namespace {

// Runs `trabajo(h)` on `hilos` threads at once; how many of its calls threw.
int fallos_en_hilos(int hilos, const std::function<void(int)> &trabajo)
{
    // Failures are counted and left for the caller to check after the join, so the check itself
    // runs on the test's own thread.
    std::atomic<int> fallos = 0;
    std::vector<std::thread> lista;
    for (int h = 0; h < hilos; ++h) {
        // The thread number is copied, because the loop changes it while the thread runs. The rest
        // can be taken by reference, since the threads are joined before this function returns.
        lista.emplace_back([&, h] {
            // An exception that left the thread's function would end the whole program, so it is
            // caught and counted here.
            try {
                trabajo(h);
            } catch (const std::exception &e) {
                qWarning("%s", e.what());
                ++fallos;
            }
        });
    }
    for (std::thread &t : lista)
        t.join();
    return fallos;
}

} // namespace

void TstAlmacen::lotes_data()
{
    QTest::addColumn<int>("filas");

    // Multi-row INSERTs of 256, 64, 16, 4 and 1 rows: each size and their mixes.
    QTest::addRow("one") << 1;
    QTest::addRow("three, in single rows") << 3;
    // Makes 341 rows, which is one INSERT of each size.
    QTest::addRow("one of each size") << 256 + 64 + 16 + 4 + 1;
    // Makes 771 rows: three INSERTs of 256 leave 3, too few for one of 4, so three single rows
    // follow.
    QTest::addRow("several of the largest and a remainder") << 3 * 256 + 3;
}

void TstAlmacen::lotes()
{
    QFETCH(int, filas);

    Almacen a = m_motor.almacen();
    QList<SubidaRecibida> lote;
    // Time and score both rise with the index, so a row lost or swapped where one INSERT ends and
    // the next begins shows up at its place. The remainder keeps the last part of the address
    // below 250.
    for (int i = 0; i < filas; ++i)
        lote.append({subida(QStringLiteral("ana"), i), 1000 + i, QStringLiteral("10.0.0.%1").arg(i % 250), {}});
    a.guardar(lote);
    qint64 total = 0;
    const QList<Sesion> leidas = a.sesiones("ana", filas, &total);
    QCOMPARE(total, filas);
    for (int i = 0; i < filas; ++i) {
        QCOMPARE(leidas[i].recibida, 1000 + i);
        QCOMPARE(leidas[i].subida.puntuacion, i);
    }
    // The address must be that of the last row of the batch: with 771 rows, 770 % 250 = 20 gives
    // 10.0.0.20.
    QCOMPARE(a.direccion_de_ultima("ana"), QStringLiteral("10.0.0.%1").arg((filas - 1) % 250));
}

void TstAlmacen::migraciones_de_varias_maquinas()
{
    // Four service processes starting at once on one empty database: each
    // migrates or finds it done, and none fails or migrates twice.
    const auto almacen = [&] {
        return m_motor.sin_abrir();
    };
    // Each thread makes and opens a store object of its own, so nothing but the database itself
    // can keep their migrations apart.
    QCOMPARE(fallos_en_hilos(4, [&](int) { almacen().abrir(); }), 0);
    Almacen compartido = almacen();
    // A fifth opening has to find the migrations done, and the upload saved and counted after it
    // shows that the tables can be used.
    compartido.abrir();
    compartido.guardar(subida("ana", 1), 1, "127.0.0.1");
    QCOMPARE(compartido.cuantas_subidas(), 1);
}

void TstAlmacen::subidas_desde_varios_hilos()
{
    Almacen a = m_motor.almacen();
    constexpr int hilos = 4;
    constexpr int por_hilo = 150;
    // Here the threads share one store object, unlike the migration test. They also save at equal
    // times, 0 to 149, so the 4 * 150 = 600 uploads must not be told apart by time.
    QCOMPARE(fallos_en_hilos(hilos, [&](int h) {
                 for (int i = 0; i < por_hilo; ++i)
                     a.guardar(subida(QStringLiteral("hilo%1").arg(h), i), i, "127.0.0.1");
             }),
             0);
    QCOMPARE(a.cuantas_subidas(), hilos * por_hilo);
}

// The pages' threads are a thread pool's. Once the pool has waited for them,
// each has closed its connections: none is left to close while the program
// exits (which aborted the service's tests now and then).
void TstAlmacen::conexiones_cerradas_con_su_hilo()
{
    Almacen a = m_motor.almacen();
    // Taken after the store was opened, so the connections of this thread are in both lists and
    // only those left by the pool would differ.
    const QStringList antes = QSqlDatabase::connectionNames();
    {
        QThreadPool pool;
        pool.setMaxThreadCount(4);
        // Eight jobs on at most four threads, so that threads can be used again for a second job
        // before they end.
        for (int i = 0; i < 8; ++i)
            pool.start([&a] { a.cuantas_subidas(); });
        pool.waitForDone();
    }
    QCOMPARE(QSqlDatabase::connectionNames(), antes);
}

void TstAlmacen::entradas_de_docentes_data()
{
    // The step is matched by its text; "nada" matches none of the branches and leaves the log-in
    // as it was opened.
    QTest::addColumn<QString>("paso");
    QTest::addColumn<bool>("abierta");

    QTest::addRow("a log-in opens the teacher's view") << "nada" << true;
    QTest::addRow("it ends when it expires") << "caducar" << false;
    QTest::addRow("it ends when the teacher signs out") << "cerrar" << false;
    QTest::addRow("a new password closes it") << "nueva contrasena" << false;
    QTest::addRow("another log-in after it expired drops it") << "otra entrada" << false;
}

void TstAlmacen::entradas_de_docentes()
{
    QFETCH(QString, paso);
    QFETCH(bool, abierta);

    Almacen a = m_motor.almacen();
    const QByteArray hash = hash_contrasena("clave-de-prueba");
    a.guardar_docente({"marta", "Andes"}, hash);
    Docente d;
    QCOMPARE(a.hash_de("marta", &d), std::optional<QByteArray>(hash));
    QCOMPARE(d.colegio, QStringLiteral("Andes"));
    QVERIFY(contrasena_valida(*a.hash_de("marta"), "clave-de-prueba"));
    // A blank at the end makes it another password: the text is not trimmed before it is checked.
    QVERIFY(!contrasena_valida(*a.hash_de("marta"), "clave-de-prueba "));
    QVERIFY(!a.hash_de("nadie"));

    // The store is handed the hash of the token, and the same hash is needed to find the log-in
    // again.
    const QByteArray ficha = hash_ficha(nueva_ficha());
    // Opened at 1000 and valid until 5000, with the end not included: it is still good at 4000 and
    // gone at 5000.
    a.abrir_entrada(ficha, "marta", 5000, 1000);
    // The lookup stays at 4000 except in the row that expires. For "otra entrada" this matters:
    // the second log-in is opened at 5000, and since the first would still be valid at 4000, it
    // can be missing only because it was deleted.
    qint64 ahora = 4000;
    if (paso == QLatin1String("caducar"))
        ahora = 5000;
    else if (paso == QLatin1String("cerrar"))
        a.cerrar_entrada(ficha);
    else if (paso == QLatin1String("nueva contrasena"))
        a.guardar_docente({"marta", "Andes"}, hash_contrasena("otra-clave-nueva"));
    else if (paso == QLatin1String("otra entrada"))
        a.abrir_entrada(hash_ficha(nueva_ficha()), "marta", 9000, 5000);
    const auto quien = a.docente_de_entrada(ficha, ahora);
    QCOMPARE(bool(quien), abierta);
    if (quien)
        QCOMPARE(quien->nombre, QStringLiteral("marta"));
    // At time 0 nothing has expired yet, so only the unknown token can be the reason for the
    // refusal.
    QVERIFY(!a.docente_de_entrada(hash_ficha(nueva_ficha()), 0));
}

void TstAlmacen::curso_por_partes_data()
{
    QTest::addColumn<int>("limite");

    QTest::addRow("one at a time") << 1;
    // With a limit of 3 the first piece ends after three of the four sessions at 1000. Going on
    // from the time alone would either repeat those three or skip the fourth.
    QTest::addRow("pieces that end inside a run of equal times") << 3;
    QTest::addRow("all at once") << 100;
}

void TstAlmacen::curso_por_partes()
{
    QFETCH(int, limite);

    // Ten sessions of the course, several at the same millisecond, one
    // before the period, one after it and one of another course.
    Almacen a = m_motor.almacen();
    QList<SubidaRecibida> lote;
    // The integer division gives runs of equal times: 0 to 3 at 1000, 4 to 7 at 1010, and 8 and 9
    // at 1020.
    for (int i = 0; i < 10; ++i)
        lote.append({subida("ana", i), 1000 + (i / 4) * 10, "127.0.0.1", {}});
    lote.append({subida("ana", 90), 999, "127.0.0.1", {}});
    // Falls exactly on the end of the period, which is not included.
    lote.append({subida("ana", 91), 1030, "127.0.0.1", {}});
    lote.append({subida("ana", 92, "Andes", "6A"), 1010, "127.0.0.1", {}});
    a.guardar(lote);

    QList<qint64> leidas;
    std::optional<Sesion> ultima;
    // The bound keeps a position that fails to move on from looping for good. The most rounds
    // needed are eleven: with a limit of 1, ten full pieces and an empty one.
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        // The first call has no session to go on from and passes null; later ones pass the last
        // session already read, which is itself not returned again.
        const QList<Sesion> parte = a.sesiones_grupo({"Andes", "5B"}, {1000, 1030}, ultima ? &*ultima : nullptr, limite);
        QVERIFY(parte.size() <= limite);
        for (const Sesion &s : parte)
            leidas << s.subida.puntuacion;
        // A piece shorter than the limit is the last. A full one may also be, and then the next
        // round brings an empty piece.
        if (parte.size() < limite)
            break;
        ultima = parte.back();
    }
    QCOMPARE(leidas, (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

void TstAlmacen::vista_de_un_curso()
{
    Almacen a = m_motor.almacen();
    const auto guardar = [&](const QString &usuario, qint64 cuando, qint64 correctas, qint64 erradas,
                             numwords::Idioma idioma = numwords::Idioma::ES, const QString &curso = "5B") {
        Subida s = subida(usuario, 100, "Andes", curso);
        s.correctas = correctas;
        s.erradas = erradas;
        s.idioma = idioma;
        a.guardar(s, cuando, "127.0.0.1");
    };
    // Before the period [1000, 2000): ana, eva, luis and pepe; in it: ana,
    // three times, and luis; after it and in another course: nobody counts.
    guardar("ana", 100, 9, 1);
    guardar("ana", 200, 9, 1);
    guardar("ana", 300, 9, 1);
    guardar("eva", 400, 5, 5);
    guardar("luis", 500, 5, 5);
    guardar("pepe", 600, 5, 5);
    guardar("ana", 1000, 5, 5);
    guardar("ana", 1500, 5, 5);
    guardar("ana", 1999, 5, 5, numwords::Idioma::EN);
    guardar("luis", 1200, 8, 2);
    guardar("ana", 2000, 0, 10);
    guardar("zoe", 1500, 1, 1, numwords::Idioma::ES, "6A");
    const Grupo g{"Andes", "5B"};
    const Periodo p{1000, 2000};

    qint64 total = 0;
    // Ana's sessions at 1000, 1500 and 1999 count, with 5 right answers each, so 15; the one at
    // 2000 is already outside. The total counts pupils, not sessions, and is not cut by the limit
    // of 1.
    const QList<AlumnoSemana> primera = a.alumnos_en(g, p, 0, 1, &total);
    QCOMPARE(total, 2);
    QCOMPARE(primera.size(), 1);
    QCOMPARE(primera[0].usuario, QStringLiteral("ana"));
    QCOMPARE(primera[0].sesiones, 3);
    QCOMPARE(primera[0].correctas, 15);
    QCOMPARE(primera[0].ultima_vez, 1999);
    const QList<AlumnoSemana> segunda = a.alumnos_en(g, p, 1, 1);
    QCOMPARE(segunda.size(), 1);
    QCOMPARE(segunda[0].usuario, QStringLiteral("luis"));

    // These are pupils of the course with sessions before the period and none in it. Zoe is
    // missing because her only session is in another course.
    QCOMPARE(a.sin_practicar(g, p, 10, &total), (QStringList{"eva", "pepe"}));
    QCOMPARE(total, 2);
    QCOMPARE(a.sin_practicar(g, p, 1, &total), QStringList{"eva"});
    QCOMPARE(total, 2);

    // Spanish has Ana's 5 and 5 and Luis's 8, which make 18 right answers; English has only Ana's
    // session at 1999, with 5 wrong ones.
    const QList<PrecisionIdioma> idiomas = a.precision_por_idioma(g, p);
    QCOMPARE(idiomas.size(), 2);
    QCOMPARE(idiomas[0].idioma, numwords::Idioma::ES);
    QCOMPARE(idiomas[0].correctas, 18);
    QCOMPARE(idiomas[1].idioma, numwords::Idioma::EN);
    QCOMPARE(idiomas[1].erradas, 5);

    // The latest four of each pupil who practised, up to the end of the period.
    QStringList ultimas;
    a.ultimas_de_cada_alumno(g, p, 4, [&](const QString &usuario, const QList<Subida> &s) {
        QStringList pares;
        for (const Subida &u : s)
            pares << QStringLiteral("%1/%2").arg(u.correctas).arg(u.erradas);
        ultimas << usuario + ':' + pares.join(' ');
    });
    // Sessions from before the period fill up the four: Ana's are those at 300, 1000, 1500 and
    // 1999, oldest first. Luis has just two. Eva and Pepe did not practise in the period, so the
    // callback is not run for them.
    QCOMPARE(ultimas, (QStringList{"ana:9/1 5/5 5/5 5/5", "luis:5/5 8/2"}));
}

void TstAlmacen::secreto_de_varias_maquinas()
{
    // Two machines on one store: the first secret stored is everyone's, and
    // stays when the service starts again.
    Almacen una = m_motor.almacen();
    Almacen otra = m_motor.almacen();
    // The value passed in is only a proposal: the call returns what the store holds under that
    // name, which is the proposal when the name is new.
    const QByteArray primero = una.secreto("seudonimos", QByteArray(32, 'a'));
    QCOMPARE(primero, QByteArray(32, 'a'));
    QCOMPARE(otra.secreto("seudonimos", QByteArray(32, 'b')), primero);
    QCOMPARE(m_motor.almacen().secreto("seudonimos", QByteArray(32, 'c')), primero);
    // Another name has a secret of its own, so the one already stored does not answer for it.
    QCOMPARE(una.secreto("otro", QByteArray(32, 'd')), QByteArray(32, 'd'));
}

QTEST_GUILESS_MAIN(TstAlmacen)
#include "tst_almacen.moc"
