#pragma once

#include <QByteArray>
#include <QString>

// A file of lines set aside in the data folder for a person to look at:
// uploads the database refused, with the reason, and lines of the waiting
// file that could not be read. Nothing set aside is ever dropped: each
// write is appended and forced to the disk, the file for the service's
// user only.
class Apartado
{
public:
    explicit Apartado(QString archivo) : m_archivo(std::move(archivo)) {}

    QString archivo() const { return m_archivo; }
    // Appends the lines (each ending in a line break); throws
    // std::runtime_error when it cannot.
    void anadir(const QByteArray &lineas) const;

private:
    QString m_archivo;
};
