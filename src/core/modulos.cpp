#include "core/modulos.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QThread>

QString ruta_modulo(const char *archivo)
{
    const QDir programa(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(programa.filePath(QStringLiteral(CIFRABEL_MODULOS_DESDE_BIN "/")
                                             + QString::fromUtf8(archivo)));
}

void *cargar_modulo(const char *archivo, const char *iid)
{
    const QString ruta = ruta_modulo(archivo);
    QPluginLoader cargador(ruta);
    cargador.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    QObject *objeto = cargador.instance();
    if (!objeto)
        throw ErrorModulo(QStringLiteral("%1: %2").arg(ruta, cargador.errorString()).toStdString());
    // Made on the thread that loaded it first; handed to the main thread, so
    // that it outlives a worker thread that ends.
    if (objeto->thread() == QThread::currentThread() && QCoreApplication::instance()
        && objeto->thread() != QCoreApplication::instance()->thread())
        objeto->moveToThread(QCoreApplication::instance()->thread());
    void *interfaz = objeto->qt_metacast(iid);
    if (!interfaz)
        //: %1: a plugin file, %2: the interface it should implement
        throw ErrorModulo(QCoreApplication::translate("Modulos", "%1: no es un módulo «%2»")
                              .arg(ruta, QLatin1String(iid))
                              .toStdString());
    return interfaz;
}
