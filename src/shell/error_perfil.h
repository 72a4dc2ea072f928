#pragma once

#include <QString>

#include <stdexcept>

// A profile file that cannot be read, written or named. The message is UTF-8
// and is what the error report shows.
class ErrorPerfil : public std::runtime_error
{
public:
    explicit ErrorPerfil(const QString &mensaje, const QString &apartado = QString())
        : std::runtime_error(mensaje.toStdString())
        , m_apartado(apartado)
    {
    }

    // Where a file that could not be read now lies, set aside; empty when
    // no file was set aside.
    const QString &apartado() const { return m_apartado; }

private:
    QString m_apartado;
};
