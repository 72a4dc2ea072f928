/*
 * Opens the save dialog once in each language and drives it from a timer, since the call that
 * opens it returns only after the dialog closes. The timer's function reads the words on show,
 * types another file name and accepts. The test then checks those words, the name returned, and
 * that a message box made afterwards has Qt's own button text again.
 */
#include "core/dialogo_guardar.h"

#include "idioma_prueba.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using numwords::Idioma;

// Lets the data table carry the language as a column and QFETCH read it back with its type.
Q_DECLARE_METATYPE(Idioma)

namespace {

// What the dialog shows: its title, its captions, its buttons and the first
// column of its list of files.
QString lo_visto(QFileDialog *dialogo)
{
    QStringList textos{dialogo->windowTitle()};
    // These are the object names Qt's own file dialog gives its widgets. A native platform dialog
    // would have none of them, and findChild would return null.
    for (const char *nombre : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
        textos << dialogo->findChild<QLabel *>(QLatin1String(nombre))->text();
    const QDialogButtonBox *botones = dialogo->findChild<QDialogButtonBox *>();
    for (const char *boton : {"Save", "Cancel"}) {
        const auto rol = qstrcmp(boton, "Save") == 0 ? QDialogButtonBox::Save : QDialogButtonBox::Cancel;
        // A button that is missing is left out of the text, so the comparison fails and shows the
        // gap.
        if (const QPushButton *b = botones->button(rol))
            textos << b->text();
    }
    const QTreeView *lista = dialogo->findChild<QTreeView *>(QStringLiteral("treeView"));
    textos << lista->model()->headerData(0, Qt::Horizontal).toString();
    return textos.join(u'|');
}

} // namespace

class TstDialogoGuardar : public QObject
{
    Q_OBJECT

private slots:
    void en_el_idioma_de_la_interfaz_data()
    {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("visto");
        QTest::addColumn<QString>("mensaje_despues");
        // Qt's own words of the list come from Qt's Spanish translation;
        // the program's run needs it installed (qt6-translations-l10n).
        QTest::addRow("Spanish") << Idioma::ES
                                 << QStringLiteral("Exportar el historial|Buscar en:|Nombre del archivo:|"
                                                   "Tipo de archivo:|Guardar|Cancelar|Nombre")
                                 << "OK";
        QTest::addRow("English") << Idioma::EN
                                 << QStringLiteral("Export the history|Look in:|File name:|Files of type:|"
                                                   "Save|Cancel|Name")
                                 << "OK";
    }
    void en_el_idioma_de_la_interfaz()
    {
        QFETCH(Idioma, idioma);
        QFETCH(QString, visto);
        QFETCH(QString, mensaje_despues);
        // The folder is new and empty, so accepting "ana.csv" meets no existing file and raises no
        // question about overwriting.
        QTemporaryDir carpeta;
        QString obtenido;
        // Queued before the dialog exists, this runs once the dialog's own event loop is turning.
        // Capturing by reference works because the locals outlive that loop.
        QTimer::singleShot(0, [&] {
            auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            obtenido = lo_visto(dialogo);
            // The typed name differs from the suggested "historial.csv", so the result shows that
            // the edit was read and not the suggestion.
            dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("ana.csv"));
            // QFileDialog declares accept() protected, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialogo, "accept");
        });
        // Must be set before the dialog is opened. Its destructor puts Spanish back even when a
        // QCOMPARE below returns early.
        const IdiomaPrueba en_idioma(idioma);
        const QString elegido = pedir_archivo_para_guardar(
            nullptr, idioma == Idioma::EN ? QStringLiteral("Export the history") : QStringLiteral("Exportar el historial"),
            carpeta.filePath(QStringLiteral("historial.csv")), QStringLiteral("CSV (*.csv)"));
        QCOMPARE(obtenido, visto);
        QCOMPARE(QFileInfo(elegido).fileName(), QStringLiteral("ana.csv"));
        // Qt's words go back to its own once the dialog is closed: a box
        // opened afterwards keeps its OK.
        QMessageBox caja(QMessageBox::Information, QStringLiteral("Cifrabel"), QStringLiteral("x"), QMessageBox::Ok);
        // The '&' that marks a button's shortcut key is taken out, as styles and platforms may add
        // one.
        QCOMPARE(caja.button(QMessageBox::Ok)->text().remove(u'&'), mensaje_despues);
    }
};

QTEST_MAIN(TstDialogoGuardar)
#include "tst_dialogo_guardar.moc"
