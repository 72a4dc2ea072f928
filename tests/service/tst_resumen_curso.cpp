#include "service/resumen_curso.h"

#include <QDateTime>
#include <QTest>

// The teacher's summary of a course: who practised since Monday, and whose
// precision fell between their latest sessions and the ones before.
class TstResumenCurso : public QObject
{
    Q_OBJECT

private slots:
    void en_baja_data();
    void en_baja();
    void semana_data();
    void semana();
};

namespace {

// "9/1 9/1 5/5": one session per pair of right/wrong answers, an hour apart.
QList<Sesion> sesiones_de(const QString &usuario, const QString &pares, qint64 desde = 0)
{
    QList<Sesion> lista;
    for (const QString &par : pares.split(' ', Qt::SkipEmptyParts)) {
        Sesion s;
        s.recibida = desde + lista.size() * 3600 * 1000;
        s.subida.usuario = usuario;
        s.subida.correctas = par.section('/', 0, 0).toLongLong();
        s.subida.erradas = par.section('/', 1, 1).toLongLong();
        lista.append(s);
    }
    return lista;
}

} // namespace

void TstResumenCurso::en_baja_data()
{
    QTest::addColumn<QString>("pares");
    QTest::addColumn<QString>("esperado");

    QTest::addRow("one session: nothing to compare") << "1/9" << "";
    QTest::addRow("two sessions: the second against the first") << "9/1 5/5" << "90.0>50.0";
    QTest::addRow("exactly ten points lower counts") << "9/1 8/2" << "90.0>80.0";
    QTest::addRow("less than ten points does not") << "90/10 81/19" << "";
    QTest::addRow("six sessions: the latest three against the three before") << "9/1 9/1 9/1 5/5 5/5 5/5"
                                                                             << "90.0>50.0";
    QTest::addRow("only the six latest count, the old bad start is forgotten")
        << "10/0 10/0 10/0 10/0 5/5 5/5 5/5 5/5 5/5 5/5" << "";
    QTest::addRow("answers are pooled, not session percentages averaged") << "1/0 0/1 90/10 50/50 40/60 45/55"
                                                                         << "89.2>45.0";
    QTest::addRow("a rise is not a fall") << "5/5 5/5 9/1 9/1" << "";
    QTest::addRow("sessions with no answers leave the comparison alone") << "9/1 0/0 0/0 0/0" << "";
}

void TstResumenCurso::en_baja()
{
    QFETCH(QString, pares);
    QFETCH(QString, esperado);

    // Another pupil, steady, shows the comparison is per pupil.
    QList<Sesion> sesiones = sesiones_de("ana", pares);
    sesiones += sesiones_de("luis", "9/1 9/1 9/1 9/1");
    std::stable_sort(sesiones.begin(), sesiones.end(),
                     [](const Sesion &a, const Sesion &b) { return a.recibida < b.recibida; });
    const ResumenCurso r = resumir_curso(sesiones, 0);
    QStringList vistos;
    for (const AlumnoEnBaja &a : r.en_baja)
        vistos << a.usuario + ':' + QString::number(a.antes, 'f', 1) + '>' + QString::number(a.ahora, 'f', 1);
    QCOMPARE(vistos.join(' '), esperado.isEmpty() ? QString() : "ana:" + esperado);
}

void TstResumenCurso::semana_data()
{
    QTest::addColumn<QDateTime>("ahora");
    QTest::addColumn<QDateTime>("lunes");

    QTest::addRow("a Wednesday") << QDateTime(QDate(2026, 12, 16), QTime(15, 30)) << QDateTime(QDate(2026, 12, 14), QTime(0, 0));
    QTest::addRow("Monday just after midnight") << QDateTime(QDate(2026, 12, 14), QTime(0, 0, 1))
                                                << QDateTime(QDate(2026, 12, 14), QTime(0, 0));
    QTest::addRow("Sunday night belongs to the week before") << QDateTime(QDate(2026, 12, 13), QTime(23, 59))
                                                             << QDateTime(QDate(2026, 12, 7), QTime(0, 0));
    QTest::addRow("a week across the new year") << QDateTime(QDate(2027, 1, 1), QTime(9, 0))
                                                << QDateTime(QDate(2026, 12, 28), QTime(0, 0));
}

void TstResumenCurso::semana()
{
    QFETCH(QDateTime, ahora);
    QFETCH(QDateTime, lunes);

    const qint64 inicio = inicio_de_semana(ahora.toMSecsSinceEpoch());
    QCOMPARE(inicio, lunes.toMSecsSinceEpoch());
    // A session one second before the week began is not this week's.
    QList<Sesion> sesiones = sesiones_de("luis", "8/2", inicio - 1000);
    sesiones += sesiones_de("ana", "5/5 7/3", inicio);
    const ResumenCurso r = resumir_curso(sesiones, inicio);
    QCOMPARE(r.semana.size(), 1);
    QCOMPARE(r.semana.front().usuario, QStringLiteral("ana"));
    QCOMPARE(r.semana.front().sesiones, 2);
    QCOMPARE(*precision(r.semana.front().correctas, r.semana.front().erradas), 60.0);
    QCOMPARE(r.sin_practicar, QStringList{"luis"});
}

QTEST_GUILESS_MAIN(TstResumenCurso)
#include "tst_resumen_curso.moc"
