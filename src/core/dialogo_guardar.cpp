#include "core/dialogo_guardar.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace {

// Qt's Spanish texts, for the file dialog alone: a message box that opens
// meanwhile elsewhere keeps its own words.
class TraduccionDialogo : public QTranslator
{
public:
    bool cargar()
    {
        return m_qt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }

    QString translate(const char *contexto, const char *texto, const char *desambiguacion,
                      int n) const override
    {
        static constexpr std::array<const char *, 4> del_dialogo{"QFileDialog", "QFileSystemModel",
                                                                 "QPlatformTheme", "QMessageBox"};
        for (const char *c : del_dialogo) {
            if (qstrcmp(contexto, c) == 0)
                return m_qt.translate(contexto, texto, desambiguacion, n);
        }
        return {};
    }
    bool isEmpty() const override { return m_qt.isEmpty(); }

private:
    QTranslator m_qt;
};

struct Rotulo {
    QFileDialog::DialogLabel etiqueta;
    const char *es;
    const char *en;
};

constexpr std::array<Rotulo, 5> rotulos{{
    {QFileDialog::LookIn, "Buscar en:", "Look in:"},
    {QFileDialog::FileName, "Nombre del archivo:", "File name:"},
    {QFileDialog::FileType, "Tipo de archivo:", "Files of type:"},
    {QFileDialog::Accept, "Guardar", "Save"},
    {QFileDialog::Reject, "Cancelar", "Cancel"},
}};

} // namespace

QString pedir_archivo_para_guardar(QWidget *padre, const QString &titulo, const QString &sugerido,
                                   const QString &filtro, numwords::Idioma idioma)
{
    const bool ingles = idioma == numwords::Idioma::EN;
    TraduccionDialogo traduccion;
    const bool traducido = !ingles && traduccion.cargar() && QCoreApplication::installTranslator(&traduccion);
    QString elegido;
    {
        QFileDialog dialogo(padre, titulo, sugerido, filtro);
        dialogo.setObjectName(QStringLiteral("dialogoGuardar"));
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        for (const Rotulo &r : rotulos)
            dialogo.setLabelText(r.etiqueta, QString::fromUtf8(ingles ? r.en : r.es));
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
            elegido = dialogo.selectedFiles().constFirst();
    }
    if (traducido)
        QCoreApplication::removeTranslator(&traduccion);
    return elegido;
}
