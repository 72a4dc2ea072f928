#include "core/voz.h"

#include <QLibrary>
#include <QTest>

Q_DECLARE_METATYPE(EstadoVoz)

// The voice seam: the speech module ships with its entry point, a test's
// recorder stands in for the system's voice, and a voice that cannot speak
// says why in the interface's language.
class TstVoz : public QObject
{
    Q_OBJECT

private slots:
    // Only looked up, never called: calling it would start a speech service.
    void el_modulo_tiene_su_entrada()
    {
        QLibrary modulo(QStringLiteral(CIFRABEL_MODULO_VOZ));
        QVERIFY2(modulo.resolve(nombre_funcion_voz), qPrintable(modulo.errorString()));
    }

    void la_grabadora_ocupa_el_lugar_de_la_voz()
    {
        VozGrabadora grabadora;
        fijar_voz(&grabadora);
        voz().decir(QStringLiteral("cuarenta y cinco"), numwords::Idioma::ES);
        voz().decir(QStringLiteral("forty-five"), numwords::Idioma::EN);
        fijar_voz(nullptr);
        QVERIFY(&voz() != &grabadora);
        QCOMPARE(grabadora.dichos(),
                 QList<VozGrabadora::Dicho>({{QStringLiteral("cuarenta y cinco"), numwords::Idioma::ES},
                                             {QStringLiteral("forty-five"), numwords::Idioma::EN}}));
    }

    void sin_voz_no_se_dice_nada()
    {
        VozGrabadora muda(EstadoVoz::motor_con_error);
        fijar_voz(&muda);
        voz().decir(QStringLiteral("cuarenta y cinco"), numwords::Idioma::ES);
        const bool disponible = voz().disponible(numwords::Idioma::ES);
        fijar_voz(nullptr);
        QCOMPARE(QString::number(disponible) + QString::number(muda.dichos().size()),
                 QStringLiteral("00"));
    }

    void motivo_data()
    {
        QTest::addColumn<EstadoVoz>("estado");
        QTest::addColumn<QString>("es");
        QTest::addColumn<QString>("en");
        QTest::addRow("available: nothing to say") << EstadoVoz::disponible << QString() << QString();
        QTest::addRow("no module") << EstadoVoz::sin_modulo
                                   << QStringLiteral("No se pudo cargar la biblioteca de voz.")
                                   << QStringLiteral("The speech library could not be loaded.");
        QTest::addRow("no engine") << EstadoVoz::sin_motor
                                   << QStringLiteral("No hay un motor de voz instalado.")
                                   << QStringLiteral("No speech engine is installed.");
        QTest::addRow("engine in error") << EstadoVoz::motor_con_error
                                         << QStringLiteral("El motor de voz no responde.")
                                         << QStringLiteral("The speech engine does not answer.");
        QTest::addRow("no voice for the language")
            << EstadoVoz::sin_voz_en_idioma
            << QStringLiteral("El motor de voz no tiene una voz en español.")
            << QStringLiteral("The speech engine has no English voice.");
    }
    void motivo()
    {
        QFETCH(EstadoVoz, estado);
        QFETCH(QString, es);
        QFETCH(QString, en);
        QCOMPARE(QStringList({motivo_sin_voz(estado, numwords::Idioma::ES),
                              motivo_sin_voz(estado, numwords::Idioma::EN)}),
                 QStringList({es, en}));
    }
};

QTEST_GUILESS_MAIN(TstVoz)
#include "tst_voz.moc"
