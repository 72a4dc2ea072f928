/*
 * Asks for a save path with Qt's own dialog, worded from two sources: the fixed labels come from
 * the program's translations, and the remaining texts from a translator installed only while the
 * dialog is open. That translator answers for a few Qt contexts and leaves other lookups to the
 * translators installed before it.
 */
#include "core/dialogo_guardar.h"

#include "core/traduccion.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace {

// Qt's own texts in the interface's language, for the file dialog alone: a
// message box that opens meanwhile elsewhere keeps its own words. Qt's texts
// are English, so there is none to load for English.
class TraduccionDialogo : public QTranslator
{
public:
    bool cargar()
    {
        // Spanish is taken when idioma_interfaz() holds no value.
        const auto idioma = idioma_interfaz().value_or(numwords::Idioma::ES);
        return m_qt.load(QStringLiteral("qtbase_") + codigo_idioma(idioma),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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
        // A null string tells Qt that nothing was found here, so it goes on to the next
        // translator.
        return {};
    }
    // The catalogue is held in m_qt, so the base object would report itself empty and
    // installTranslator() would return false.
    bool isEmpty() const override { return m_qt.isEmpty(); }

private:
    QTranslator m_qt;
};

struct Rotulo {
    QFileDialog::DialogLabel etiqueta;
    const char *texto;
};

// The macro only marks the texts for extraction; they are translated at each call, so they follow
// the current language.
constexpr std::array<Rotulo, 5> rotulos{{
    {QFileDialog::LookIn, QT_TRANSLATE_NOOP("DialogoGuardar", "Buscar en:")},
    {QFileDialog::FileName, QT_TRANSLATE_NOOP("DialogoGuardar", "Nombre del archivo:")},
    {QFileDialog::FileType, QT_TRANSLATE_NOOP("DialogoGuardar", "Tipo de archivo:")},
    {QFileDialog::Accept, QT_TRANSLATE_NOOP("DialogoGuardar", "Guardar")},
    {QFileDialog::Reject, QT_TRANSLATE_NOOP("DialogoGuardar", "Cancelar")},
}};

} // namespace

QString pedir_archivo_para_guardar(QWidget *padre, const QString &titulo, const QString &sugerido,
                                   const QString &filtro)
{
    TraduccionDialogo traduccion;
    // When no catalogue loads, nothing is installed and there is nothing to remove afterwards.
    const bool traducido = traduccion.cargar() && QCoreApplication::installTranslator(&traduccion);
    QString elegido;
    {
        // The inner block destroys the dialog before the translator is removed, so it never
        // receives the language change that the removal sends.
        QFileDialog dialogo(padre, titulo, sugerido, filtro);
        dialogo.setObjectName(QStringLiteral("dialogoGuardar"));
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        for (const Rotulo &r : rotulos)
            dialogo.setLabelText(r.etiqueta, QCoreApplication::translate("DialogoGuardar", r.texto));
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
            elegido = dialogo.selectedFiles().constFirst();
    }
    if (traducido)
        QCoreApplication::removeTranslator(&traduccion);
    return elegido;
}
