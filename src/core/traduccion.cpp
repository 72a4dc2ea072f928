/*
 * Switches the interface's language by replacing the one installed translator and making the
 * top-level windows rewrite their texts at once. The file comes from the test paths if one is set
 * for the language, else from the built-in resources. The language asked for is recorded even when
 * its file cannot be read; the texts then appear as written in the source.
 */
#include "core/traduccion.h"

#include <QApplication>
#include <QTranslator>
#include <QWidget>

#include <map>
#include <memory>

namespace {

// Qt keeps only a pointer to an installed translator, so this must own it for as long as it is in
// use.
std::unique_ptr<QTranslator> traductor;
std::optional<numwords::Idioma> idioma_instalado;
std::map<numwords::Idioma, QString> archivos_de_prueba;

QString archivo_traduccion(numwords::Idioma idioma)
{
    const auto prueba = archivos_de_prueba.find(idioma);
    if (prueba != archivos_de_prueba.end())
        return prueba->second;
    return QStringLiteral(":/i18n/cifrabel_%1.qm").arg(codigo_idioma(idioma));
}

} // namespace

QString codigo_idioma(numwords::Idioma idioma)
{
    return idioma == numwords::Idioma::EN ? QStringLiteral("en") : QStringLiteral("es");
}

void traducir_interfaz(numwords::Idioma idioma)
{
    if (traductor) {
        // Left installed, the old translator would still answer for texts the new file lacks.
        QCoreApplication::removeTranslator(traductor.get());
        traductor.reset();
    }
    auto nuevo = std::make_unique<QTranslator>();
    if (nuevo->load(archivo_traduccion(idioma))) {
        QCoreApplication::installTranslator(nuevo.get());
        traductor = std::move(nuevo);
    } else {
        qWarning("No se pudo leer la traducción de la interfaz: %s",
                 qUtf8Printable(archivo_traduccion(idioma)));
    }
    idioma_instalado = idioma;
    // Qt posts the change to the windows; it is sent now instead, so that
    // every text is written again before the language button's click returns.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    for (QWidget *ventana : QApplication::topLevelWidgets()) {
        // Drops the posted copy, or each window would rewrite its texts a second time later.
        QCoreApplication::removePostedEvents(ventana, QEvent::LanguageChange);
        QEvent cambio(QEvent::LanguageChange);
        QCoreApplication::sendEvent(ventana, &cambio);
    }
}

std::optional<numwords::Idioma> idioma_interfaz()
{
    return idioma_instalado;
}

void fijar_archivo_traduccion(numwords::Idioma idioma, const QString &ruta_qm)
{
    if (ruta_qm.isEmpty())
        archivos_de_prueba.erase(idioma);
    else
        archivos_de_prueba[idioma] = ruta_qm;
}
