#include "core/estado_voz.h"
#include "core/llavero.h"
#include "core/modulos.h"

#include "idioma_prueba.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QThread>

namespace {

QByteArray nombre_de(const char *ruta)
{
    return QFileInfo(QString::fromUtf8(ruta)).fileName().toUtf8();
}

} // namespace

// The one plugin loader, on the plugins the build made: found beside the
// program, checked for the interface asked for, and the error that names the
// file when it cannot be had.
class TstModulos : public QObject
{
    Q_OBJECT

private slots:
    void un_hilo_que_termina_no_se_lleva_el_modulo()
    {
        // Loaded first on a worker thread that then ends: the plugin's object
        // stays usable and belongs to the main thread.
        ModuloLlavero *llavero = nullptr;
        QThread *hilo = QThread::create(
            [&] { llavero = &cargar_modulo<ModuloLlavero>(nombre_de(CIFRABEL_MODULO_LLAVERO).constData()); });
        hilo->start();
        QVERIFY(hilo->wait(30000));
        delete hilo;
        QVERIFY(llavero);
        auto *objeto = dynamic_cast<QObject *>(llavero);
        QVERIFY(objeto);
        QCOMPARE(objeto->thread(), QCoreApplication::instance()->thread());
    }

    void carga_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::addColumn<bool>("como_voz"); // else asked for as the keyring
        QTest::addColumn<QString>("error"); // empty: it loads
        QTest::addColumn<numwords::Idioma>("idioma");

        const QByteArray voz = nombre_de(CIFRABEL_MODULO_VOZ);
        const QString ruta_voz = QDir::cleanPath(QStringLiteral(CIFRABEL_MODULO_VOZ));
        const auto es = numwords::Idioma::ES;
        QTest::addRow("the speech plugin as the voice") << voz << true << QString() << es;
        QTest::addRow("the keyring plugin as the keyring") << nombre_de(CIFRABEL_MODULO_LLAVERO) << false
                                                           << QString() << es;
        QTest::addRow("a plugin asked for as another kind")
            << voz << false << ruta_voz + QStringLiteral(": no es un módulo «org.cifrabel.Cifrabel.Llavero/1»")
            << es;
        QTest::addRow("a plugin asked for as another kind, in English")
            << voz << false << ruta_voz + QStringLiteral(": not a \"org.cifrabel.Cifrabel.Llavero/1\" plugin")
            << numwords::Idioma::EN;
        const QString falta = QFileInfo(ruta_voz).dir().filePath(QStringLiteral("libcifrabel_no_esta.so"));
        QTest::addRow("a file that is not there: named") << QByteArray("libcifrabel_no_esta.so") << true
                                                         << falta + QStringLiteral(": ") << es;
    }

    void carga()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(bool, como_voz);
        QFETCH(QString, error);
        QFETCH(numwords::Idioma, idioma);

        const IdiomaPrueba en_idioma(idioma);
        QString obtenido;
        try {
            if (como_voz)
                cargar_modulo<ModuloVoz>(archivo.constData());
            else
                cargar_modulo<ModuloLlavero>(archivo.constData());
        } catch (const ErrorModulo &e) {
            obtenido = QString::fromUtf8(e.what());
        }
        if (error.endsWith(QStringLiteral(": ")))
            QVERIFY2(obtenido.startsWith(error), qPrintable(obtenido));
        else
            QCOMPARE(obtenido, error);
    }
};

QTEST_GUILESS_MAIN(TstModulos)
#include "tst_modulos.moc"
