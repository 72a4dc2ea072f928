#pragma once

#include <QString>

#include <stdexcept>

// A profile file that cannot be read, written or named. The message is UTF-8
// and is what the error report shows.
class ErrorPerfil : public std::runtime_error
{
public:
    explicit ErrorPerfil(const QString &mensaje)
        : std::runtime_error(mensaje.toStdString())
    {
    }
};
