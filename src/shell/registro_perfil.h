#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

// The text encoding of a profile file. Without a byte-order mark the files
// are Windows-1252; the others carry their mark.
enum class CodificacionPerfil { Windows1252, Utf8, Utf16LE, Utf16BE };

// Keys of the record's design lines.
namespace claves_perfil {
inline const QString institucion = QStringLiteral("Institucion");
inline const QString curso = QStringLiteral("Curso");
inline const QString usuario = QStringLiteral("Usuario");
inline const QString docente = QStringLiteral("Docente");
inline const QString representante = QStringLiteral("Representante");
inline const QString twitter = QStringLiteral("Twitter");

// The game's figures, in the order of the game window's labels
// vm, lc, lg, lpa, le, lpe, lt, lr, lstatus.
const QStringList &juego();
} // namespace claves_perfil

// The pupil's profile record: an ordered list of "key=value" lines, shown by
// the hidden list editor of the "Configurar" tab. Keys are matched without
// regard to letter case and the first matching line counts. Lines that hold
// no "=" have no key and are kept as they stand.
class RegistroPerfil : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The design content; the three addresses start as `correo_practicas`.
    explicit RegistroPerfil(const QString &correo_practicas, QObject *padre = nullptr);

    // The value of the first line with the key, or the empty text.
    QString leer(const QString &clave) const;
    // Replaces the value of the first line with the key (the line keeps its
    // key as written there), or appends "clave=valor" when no line has it.
    void escribir(const QString &clave, const QString &valor);

    // Replaces the whole list, as a load does, and remembers the encoding of
    // the file the lines came from.
    void reemplazar(const QStringList &lineas, CodificacionPerfil codificacion);

    const QStringList &lineas() const { return m_lineas; }
    CodificacionPerfil codificacion() const { return m_codificacion; }

    int rowCount(const QModelIndex &padre = QModelIndex()) const override;
    int columnCount(const QModelIndex &padre = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;

private:
    qsizetype fila_de(const QString &clave) const;

    QStringList m_lineas;
    CodificacionPerfil m_codificacion = CodificacionPerfil::Windows1252;
};
