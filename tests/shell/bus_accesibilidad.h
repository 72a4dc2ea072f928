#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// A private message bus standing in for the accessibility bus of a desktop:
// a real dbus-daemon, Qt's accessibility connection ("a11y", the one the
// AT-SPI bridge opens) joined to it, and a second connection that hears the
// property-change events on it as a screen reader does. Each event heard is
// kept with what `al_oir` adds (where the focus was).
class BusAccesibilidad : public QObject
{
    Q_OBJECT

public:
    struct Evento {
        QString ruta;       // the object's path
        QString propiedad;  // "accessible-description", ...
        QString firma;      // the signal's D-Bus signature
        QString texto;      // the new value, when it is a text
        QString contexto;   // what al_oir said when it was heard
    };

    ~BusAccesibilidad() override { detener(); }

    // Starts the daemon and joins both connections; the reason when it fails.
    QString iniciar()
    {
        const QString demonio = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (demonio.isEmpty())
            return QStringLiteral("dbus-daemon is not installed");
        const QString config = m_carpeta.filePath(QStringLiteral("bus.conf"));
        QFile archivo(config);
        if (!archivo.open(QIODevice::WriteOnly))
            return archivo.errorString();
        archivo.write("<busconfig><type>session</type><listen>unix:dir=" + m_carpeta.path().toUtf8()
                      + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                        "<allow own=\"*\"/></policy></busconfig>\n");
        archivo.close();
        m_demonio.start(demonio, {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                                  QStringLiteral("--config-file=") + config});
        if (!m_demonio.waitForReadyRead(10000))
            return QStringLiteral("dbus-daemon printed no address");
        const QString direccion = QString::fromUtf8(m_demonio.readLine()).trimmed();
        QDBusConnection programa = QDBusConnection::connectToBus(direccion, QStringLiteral("a11y"));
        QDBusConnection oyente = QDBusConnection::connectToBus(direccion, QStringLiteral("lector"));
        if (!programa.isConnected() || !oyente.isConnected())
            return QStringLiteral("cannot connect to %1").arg(direccion);
        if (!oyente.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                            QStringLiteral("PropertyChange"), this, SLOT(oido(QDBusMessage))))
            return QStringLiteral("cannot listen on the bus");
        return QString();
    }

    void detener()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("lector"));
        if (m_demonio.state() != QProcess::NotRunning) {
            m_demonio.terminate();
            m_demonio.waitForFinished(5000);
        }
    }

    // Waits until `cuantos` events in all have been heard.
    bool esperar(qsizetype cuantos, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return m_oidos.size() >= cuantos; }, ms);
    }

    QList<Evento> m_oidos;
    // Whether an event of the object at this path counts (events of windows
    // already gone may still be on their way); all count when unset.
    std::function<bool(const QString &ruta)> aceptar;
    std::function<QString()> al_oir;

private slots:
    void oido(const QDBusMessage &mensaje)
    {
        const QList<QVariant> argumentos = mensaje.arguments();
        if (aceptar && !aceptar(mensaje.path()))
            return;
        Evento e;
        e.ruta = mensaje.path();
        e.firma = mensaje.signature();
        e.propiedad = argumentos.value(0).toString();
        const QVariant valor = argumentos.value(3).value<QDBusVariant>().variant();
        if (valor.metaType() == QMetaType::fromType<QString>())
            e.texto = valor.toString();
        if (al_oir)
            e.contexto = al_oir();
        m_oidos.append(e);
    }

private:
    QTemporaryDir m_carpeta;
    QProcess m_demonio;
};
