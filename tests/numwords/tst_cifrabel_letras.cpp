/*
 * Runs the converter tool as a child process and compares its standard output, its standard error
 * and its exit code with what is expected. The table of cases and the bulk run go through one
 * helper that starts the tool, hands it the whole input, closes the pipe and waits for the end.
 * The test that needs standard input to stay open drives the process by itself. The bulk run takes
 * its expected words from the engine linked into the test, so it checks how the tool splits and
 * ends lines rather than the wording.
 */
#include "numwords/numero_a_letras.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

namespace {

struct Resultado
{
    QByteArray salida;
    QByteArray errores;
    // Stays at -1 when the tool could not be started, a value no row expects, so a missing program
    // shows up as a plain mismatch.
    int codigo = -1;
};

Resultado ejecutar(const QStringList &argumentos, const QByteArray &entrada)
{
    QProcess proceso;
    proceso.start(QStringLiteral(CIFRABEL_LETRAS), argumentos);
    if (!proceso.waitForStarted())
        return {};
    proceso.write(entrada);
    // Closing the channel is what tells the tool that its input has ended; a tool still reading
    // standard input would otherwise keep waiting until the time limit.
    proceso.closeWriteChannel();
    if (!proceso.waitForFinished(60000))
        proceso.kill();
    return {proceso.readAllStandardOutput(), proceso.readAllStandardError(),
            proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1};
}

// Puts the three results into one list, so that a single comparison covers them together and a
// wrong exit code is not hidden behind correct output.
QStringList como_lista(const Resultado &r)
{
    return {QString::fromUtf8(r.salida), QString::fromUtf8(r.errores), QString::number(r.codigo)};
}

} // namespace

// The converter tool: arguments, standard input, bad lines and exit codes.
class TestCifrabelLetras : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("errores");
        QTest::addColumn<int>("codigo");
        QTest::addRow("figures as arguments, Spanish by default")
            << QStringList{"5", "1000"} << QByteArray() << "cinco  unidades\nun mil unidades\n"
            << "" << 0;
        QTest::addRow("English arguments")
            << QStringList{"--lang", "en", "0,5"} << QByteArray() << " units with five  tenth\n"
            << "" << 0;
        QTest::addRow("--lang= form")
            << QStringList{"--lang=en", "20"} << QByteArray() << "twenty  units\n"
            << "" << 0;
        QTest::addRow("lines from standard input, leading space kept")
            << QStringList{"--lang", "es"} << QByteArray("100000\n3,05\n")
            << " Cien mil unidades\ntres  unidades con cinco centésimos\n"
            << "" << 0;
        QTest::addRow("CR LF line ends")
            << QStringList{"--lang", "en"} << QByteArray("5\r\n12,5\r\n")
            << "five  units\ntwelve  units with five  tenth\n"
            << "" << 0;
        QTest::addRow("a last line without its line end")
            << QStringList() << QByteArray("1\n2") << "un  unidades\ndos  unidades\n"
            << "" << 0;
        QTest::addRow("an empty line reads as nothing")
            << QStringList() << QByteArray("\n") << " unidades\n"
            << "" << 0;
        // Exit codes keep two kinds of trouble apart: bad figures give 2 and the rest still
        // converts, while a bad option or language gives 1 and no output at all. The empty line
        // holds the place of the bad one, so output line n still answers input line n.
        QTest::addRow("a bad line gives an empty line, the others still convert")
            << QStringList() << QByteArray("12\n1a\n3\n") << "doce  unidades\n\ntres  unidades\n"
            << "cifrabel-letras: line 2: '1a' no es un número en cifras: la posición 2 no es una "
               "cifra ni la coma decimal\n"
            << 2;
        QTest::addRow("a second comma on a CR LF line")
            << QStringList() << QByteArray("1,2,3\r\n") << "\n"
            << "cifrabel-letras: line 1: '1,2,3' no es un número en cifras: sobra la coma de la "
               "posición 4\n"
            << 2;
        // The number in the message counts figures, not words of the command line: "--" ends the
        // options and is not counted, so "-5" is argument 2 after "7".
        QTest::addRow("a bad argument")
            << QStringList{"--", "7", "-5"} << QByteArray() << "siete  unidades\n\n"
            << "cifrabel-letras: argument 2: '-5' no es un número en cifras: la posición 1 no es "
               "una cifra ni la coma decimal\n"
            << 2;
        QTest::addRow("a signed figure is bad figures, not an option")
            << QStringList{"--lang", "en", "-5"} << QByteArray() << "\n"
            << "cifrabel-letras: argument 1: '-5' no es un número en cifras: la posición 1 no es "
               "una cifra ni la coma decimal\n"
            << 2;
        // (1 << 20) + 10 is 1048586 bytes, ten more than the limit of 1048576 named in the
        // message. The "5" after it must still convert, which shows that the skipping stops at the
        // line end.
        QTest::addRow("a line too long to hold is skipped, not kept")
            << QStringList() << QByteArray((1 << 20) + 10, '1') + "\n5\n"
            << "\ncinco  unidades\n"
            << "cifrabel-letras: line 1: longer than 1048576 bytes\n"
            << 2;
        QTest::addRow("an unknown language")
            << QStringList{"--lang", "fr", "5"} << QByteArray() << ""
            << "cifrabel-letras: unknown language 'fr' (es or en) "
               "(try --help)\n"
            << 1;
        QTest::addRow("an unknown option") << QStringList{"-x"} << QByteArray() << ""
                                           << "cifrabel-letras: unknown option '-x' (try --help)\n"
                                           << 1;
    }
    void conversion()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QByteArray, entrada);
        QFETCH(QString, salida);
        QFETCH(QString, errores);
        QFETCH(int, codigo);
        QCOMPARE(como_lista(ejecutar(argumentos, entrada)),
                 QStringList({salida, errores, QString::number(codigo)}));
    }

    void ayuda()
    {
        const Resultado r = ejecutar({"--help"}, {});
        // Compares just the first line of the help, so the text below it can change without
        // touching this test.
        QCOMPARE(QStringList(
                     {QString::fromUtf8(r.salida.split('\n').first()), QString::number(r.codigo)}),
                 QStringList({"Usage: cifrabel-letras [--lang es|en] [FIGURES...]", "0"}));
    }

    // Words come out while standard input is still open.
    void responde_sin_esperar_al_final()
    {
        QProcess proceso;
        proceso.start(QStringLiteral(CIFRABEL_LETRAS), {"--lang", "en"});
        QVERIFY(proceso.waitForStarted());
        proceso.write("1001\n");
        QByteArray salida;
        // The words may arrive in several pieces, so they are gathered up to the line end.
        // waitForReadyRead returns false after ten seconds of silence or when the process ends,
        // which stops the loop.
        while (!salida.endsWith('\n') && proceso.waitForReadyRead(10000))
            salida += proceso.readAllStandardOutput();
        proceso.closeWriteChannel();
        proceso.waitForFinished();
        QCOMPARE(salida, QByteArray("one thousand one  units\n"));
    }

    // Many lines through a pipe, cut at whatever places the pipe cuts them:
    // every line gives exactly the engine's words.
    void muchas_lineas()
    {
        QRandomGenerator azar(7);
        QByteArray entrada;
        QByteArray esperada;
        char letras[numwords::capacidad_letras];
        numwords::idioma = numwords::Idioma::ES;
        for (int i = 0; i < 100000; ++i) {
            QByteArray cifras;
            // The upper bound of bounded() is excluded: this draws 1 to 21 whole digits, and the
            // fraction below gets 1 to 18. The fixed seed repeats the same figures on each run.
            for (int n = azar.bounded(1, 22); n > 0; --n)
                cifras += char('0' + azar.bounded(10));
            if (azar.bounded(2)) {
                cifras += ',';
                for (int n = azar.bounded(1, 19); n > 0; --n)
                    cifras += char('0' + azar.bounded(10));
            }
            // Every third line ends in CR LF, yet the expected text has a bare line feed
            // throughout.
            entrada += cifras + (i % 3 == 0 ? "\r\n" : "\n");
            // The engine returns the number of bytes it wrote, and that length, not a terminating
            // zero, decides how much of the reused buffer is appended.
            esperada.append(
                letras,
                qsizetype(numwords::escribir_letras_es(
                    std::string_view(cifras.constData(), std::size_t(cifras.size())), letras)));
            esperada += '\n';
        }
        const Resultado r = ejecutar({}, entrada);
        QCOMPARE(como_lista(r), como_lista({esperada, {}, 0}));
    }
};

QTEST_APPLESS_MAIN(TestCifrabelLetras)
#include "tst_cifrabel_letras.moc"
