/*
 * Calls the summary's functions directly with sessions and dates made by hand; no store or running
 * service takes part. The present moment is handed to them as milliseconds since the epoch, so the
 * results do not depend on the day the tests run. Expected limits are built as local midnights and
 * compared in the same milliseconds.
 */
#include "service/resumen_curso.h"

#include <QDateTime>
#include <QTest>

// The teacher's summary of a course: the period looked at, and whose
// precision fell between their latest sessions and the ones before.
class TstResumenCurso : public QObject
{
    Q_OBJECT

private slots:
    void en_baja_data();
    void en_baja();
    void semana_data();
    void semana();
    void periodo_data();
    void periodo();
};

namespace {

// "9/1 9/1 5/5": one session per pair of right/wrong answers, oldest first.
QList<Subida> sesiones_de(const QString &pares)
{
    QList<Subida> lista;
    for (const QString &par : pares.split(' ', Qt::SkipEmptyParts)) {
        Subida s;
        // toLongLong gives 0 for text that is not a number, so a slip in a row becomes a count of
        // 0 and not an error.
        s.correctas = par.section('/', 0, 0).toLongLong();
        s.erradas = par.section('/', 1, 1).toLongLong();
        lista.append(s);
    }
    return lista;
}

} // namespace

void TstResumenCurso::en_baja_data()
{
    QTest::addColumn<QString>("pares");
    // Precision before and now, in per cent with one decimal, or empty when no fall may be
    // reported.
    QTest::addColumn<QString>("esperado");

    QTest::addRow("one session: nothing to compare") << "1/9" << "";
    QTest::addRow("two sessions: the second against the first") << "9/1 5/5" << "90.0>50.0";
    QTest::addRow("exactly ten points lower counts") << "9/1 8/2" << "90.0>80.0";
    // 90 % against 81 % is a fall of 9 points; the row above falls exactly 10 and counts.
    QTest::addRow("less than ten points does not") << "90/10 81/19" << "";
    QTest::addRow("six sessions: the latest three against the three before") << "9/1 9/1 9/1 5/5 5/5 5/5"
                                                                             << "90.0>50.0";
    // The four perfect sessions come before the last six, and those six are level at 50 %.
    QTest::addRow("only the six latest count, the old bad start is forgotten")
        << "10/0 10/0 10/0 10/0 5/5 5/5 5/5 5/5 5/5 5/5" << "";
    // Before: 1 + 0 + 90 = 91 right of 102 answers, 89.2 %. Now: 50 + 40 + 45 = 135 of 300, 45.0
    // %. The mean of the first three percentages would be 63.3.
    QTest::addRow("answers are pooled, not session percentages averaged") << "1/0 0/1 90/10 50/50 40/60 45/55"
                                                                         << "89.2>45.0";
    QTest::addRow("a rise is not a fall") << "5/5 5/5 9/1 9/1" << "";
    // A session without answers has no precision. Taken as 0 %, it would show a fall from 90.
    QTest::addRow("sessions with no answers leave the comparison alone") << "9/1 0/0 0/0 0/0" << "";
}

void TstResumenCurso::en_baja()
{
    QFETCH(QString, pares);
    QFETCH(QString, esperado);

    // The leading :: calls the free function; without it the name would mean this class's own
    // slot.
    const auto caida = ::en_baja("ana", sesiones_de(pares));
    QCOMPARE(caida ? QString::number(caida->antes, 'f', 1) + '>' + QString::number(caida->ahora, 'f', 1) : QString(),
             esperado);
    if (caida)
        QCOMPARE(caida->usuario, QStringLiteral("ana"));
}

void TstResumenCurso::semana_data()
{
    QTest::addColumn<QDateTime>("ahora");
    QTest::addColumn<QDateTime>("lunes");

    QTest::addRow("a Wednesday") << QDateTime(QDate(2026, 12, 16), QTime(15, 30)) << QDateTime(QDate(2026, 12, 14), QTime(0, 0));
    QTest::addRow("Monday just after midnight") << QDateTime(QDate(2026, 12, 14), QTime(0, 0, 1))
                                                << QDateTime(QDate(2026, 12, 14), QTime(0, 0));
    // 13 December 2026 is a Sunday, the last day of the week that began on Monday the 7th.
    QTest::addRow("Sunday night belongs to the week before") << QDateTime(QDate(2026, 12, 13), QTime(23, 59))
                                                             << QDateTime(QDate(2026, 12, 7), QTime(0, 0));
    QTest::addRow("a week across the new year") << QDateTime(QDate(2027, 1, 1), QTime(9, 0))
                                                << QDateTime(QDate(2026, 12, 28), QTime(0, 0));
}

void TstResumenCurso::semana()
{
    QFETCH(QDateTime, ahora);
    QFETCH(QDateTime, lunes);

    QCOMPARE(inicio_de_semana(ahora.toMSecsSinceEpoch()), lunes.toMSecsSinceEpoch());
    // The teacher's view without chosen days: from that Monday to the end of today.
    const auto p = periodo_docente({}, {}, ahora.toMSecsSinceEpoch());
    QVERIFY(p && p->esta_semana);
    QCOMPARE(p->periodo.desde, lunes.toMSecsSinceEpoch());
    // The period ends at the midnight after today. Adding a day to the date, not 24 hours, keeps
    // this right when the clocks change.
    QCOMPARE(p->periodo.hasta, QDateTime(ahora.date().addDays(1), QTime(0, 0)).toMSecsSinceEpoch());
}

void TstResumenCurso::periodo_data()
{
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("hasta");
    QTest::addColumn<bool>("valido");

    QTest::addRow("one day") << "2026-12-14" << "2026-12-14" << true;
    // With both ends counted these are 24 + 31 + 30 + 27 = 112 days, 16 × 7. The next row has 113.
    QTest::addRow("a whole term of sixteen weeks") << "2026-09-07" << "2026-12-27" << true;
    QTest::addRow("a day more than sixteen weeks") << "2026-09-07" << "2026-12-28" << false;
    QTest::addRow("the last day before the first") << "2026-12-14" << "2026-12-13" << false;
    QTest::addRow("a date that is not one") << "2026-02-30" << "2026-03-02" << false;
    // One day alone is refused, while leaving out both gives the current week, as semana() checks.
    QTest::addRow("only one of the two") << "2026-12-14" << "" << false;
}

void TstResumenCurso::periodo()
{
    QFETCH(QString, desde);
    QFETCH(QString, hasta);
    QFETCH(bool, valido);

    // The present moment is 0, the start of 1970, so the accepted periods lie far in the future
    // and must be valid all the same.
    const auto p = periodo_docente(desde, hasta, 0);
    QCOMPARE(bool(p), valido);
    if (!p)
        return;
    QVERIFY(!p->esta_semana);
    // Both days whole, in local time.
    QCOMPARE(p->periodo.desde, QDateTime(QDate::fromString(desde, Qt::ISODate), QTime(0, 0)).toMSecsSinceEpoch());
    QCOMPARE(p->periodo.hasta,
             QDateTime(QDate::fromString(hasta, Qt::ISODate).addDays(1), QTime(0, 0)).toMSecsSinceEpoch());
}

QTEST_GUILESS_MAIN(TstResumenCurso)
#include "tst_resumen_curso.moc"
