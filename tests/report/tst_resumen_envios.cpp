/*
 * Checks the summary text shown when a session ends, word for word, without sending anything.
 * texto_data() supplies the language, the number of answers and the fate of the upload and of the
 * mail; texto() sets the language, builds the summary and compares the whole string. The right and
 * wrong counts and the failure reason are the same in every row, so differences come only from the
 * row's own columns.
 */
#include "report/resumen_envios.h"

#include "../core/idioma_prueba.h"

#include <QTest>

using numwords::Idioma;

// Lets Qt store the type in a QVariant, which is how test columns carry it; the macro has to stand
// outside any class or namespace.
Q_DECLARE_METATYPE(DestinoEnvio)

// The box after Stop: the answers, then what became of the upload and of
// the mail, each in words that agree with it, in the interface's language.
class TstResumenEnvios : public QObject
{
    Q_OBJECT

private slots:
    // Between them the rows give both the upload and the mail each of the four outcomes, and try
    // 0, 1, 2 and 5 answers.
    void texto_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<int>("jugados");
        QTest::addColumn<DestinoEnvio>("subida");
        QTest::addColumn<DestinoEnvio>("correo");
        QTest::addColumn<QString>("texto");

        using D = DestinoEnvio;
        // Spanish agreement shows here: the plural "Resultados" takes "enviados", the singular
        // "Informe" takes "enviado".
        QTest::addRow("Spanish, both sent") << Idioma::ES << 5 << D::Enviado << D::Enviado
            << QStringLiteral("Sesión terminada: 5 respuestas (acertadas: 3, erradas: 2).\n"
                              "Resultados al servicio del colegio: enviados.\n"
                              "Informe por correo: enviado.");
        QTest::addRow("English, one answer, both kept") << Idioma::EN << 1 << D::Guardado << D::Guardado
            << QStringLiteral("Session over: 1 answer (right: 3, wrong: 2).\n"
                              "Results to the school's service: could not be sent (down); kept to send later.\n"
                              "Report by e-mail: could not be sent (down); kept to send later.");
        // The reason stands in brackets when the item is kept, but follows a colon, with no full
        // stop after it, when it is not sent.
        QTest::addRow("Spanish, kept and not sent") << Idioma::ES << 1 << D::Guardado << D::Fallido
            << QStringLiteral("Sesión terminada: 1 respuesta (acertadas: 3, erradas: 2).\n"
                              "Resultados al servicio del colegio: no se pudieron enviar (down); quedan "
                              "guardados para enviar más tarde.\n"
                              "Informe por correo: no se envió: down");
        QTest::addRow("English, not set up and not sent") << Idioma::EN << 5 << D::SinConfigurar << D::Fallido
            << QStringLiteral("Session over: 5 answers (right: 3, wrong: 2).\n"
                              "Results to the school's service: not set up; set it up in \"Configuration\", "
                              "button \"Settings…\".\n"
                              "Report by e-mail: not sent: down");
        // Zero takes the plural, "0 answers"; only 1 takes the singular.
        QTest::addRow("English, no answers, both sent") << Idioma::EN << 0 << D::Enviado << D::Enviado
            << QStringLiteral("Session over: 0 answers (right: 3, wrong: 2).\n"
                              "Results to the school's service: sent.\n"
                              "Report by e-mail: sent.");
        QTest::addRow("Spanish, not set up") << Idioma::ES << 2 << D::SinConfigurar << D::SinConfigurar
            << QStringLiteral("Sesión terminada: 2 respuestas (acertadas: 3, erradas: 2).\n"
                              "Resultados al servicio del colegio: no configurado; se configura en "
                              "«Configurar», botón «Ajustes…».\n"
                              "Informe por correo: no configurado; se configura en «Configurar», botón «Ajustes…».");
        QTest::addRow("English, upload not sent, mail kept") << Idioma::EN << 2 << D::Fallido << D::Guardado
            << QStringLiteral("Session over: 2 answers (right: 3, wrong: 2).\n"
                              "Results to the school's service: not sent: down\n"
                              "Report by e-mail: could not be sent (down); kept to send later.");
    }
    void texto()
    {
        QFETCH(Idioma, idioma);
        QFETCH(int, jugados);
        QFETCH(DestinoEnvio, subida);
        QFETCH(DestinoEnvio, correo);
        QFETCH(QString, texto);
        const QString motivo = QStringLiteral("down");
        const IdiomaPrueba en_idioma(idioma);
        // The first pair is the upload, the second the mail. The reason is passed for every
        // outcome, so rows with sent or unconfigured items also prove that it is left out there.
        // The counts 3 and 2 are printed as given, even beside "1 answer"; they are not checked
        // against the total.
        QCOMPARE(texto_resumen_terminar(jugados, 3, 2, {{subida, motivo}, {correo, motivo}}), texto);
    }
};

// Only strings are built, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TstResumenEnvios)
#include "tst_resumen_envios.moc"
