/*
 * Holds the profile as raw text lines and shows them as a two-column table model, splitting a line
 * at its first "=" whenever it is read. Nothing is stored in parsed form, so lines keep their
 * spelling, order and duplicates. leer and escribir find their line through fila_de, and changes
 * are announced with Qt's model signals so that attached views follow.
 */
#include "shell/registro_perfil.h"

const QStringList &claves_perfil::juego()
{
    static const QStringList claves = {
        QStringLiteral("Valor de la moneda"),
        QStringLiteral("Créditos"),
        QStringLiteral("Monedas ganadas"),
        QStringLiteral("Crédito pagado"),
        QStringLiteral("Entradas"),
        QStringLiteral("Multas"),
        QStringLiteral("Balance final"),
        QStringLiteral("Retrocesos"),
        QStringLiteral("Posición"),
    };
    return claves;
}

namespace {

const QChar separador = u'=';

// The key of a line is the text before its first "="; a line without one has
// no key.
bool tiene_clave(const QString &linea, const QString &clave)
{
    // Nothing is trimmed: "Curso =x" has the key "Curso " with its space and does not match
    // "Curso".
    const qsizetype igual = linea.indexOf(separador);
    return igual >= 0
        && QStringView(linea).left(igual).compare(clave, Qt::CaseInsensitive) == 0;
}

} // namespace

RegistroPerfil::RegistroPerfil(const QString &correo_practicas, QObject *padre)
    : QAbstractTableModel(padre)
{
    const auto linea = [](const QString &clave, const QString &valor) {
        return clave + separador + valor;
    };
    // Five lines here, nine game figures with empty values and the Twitter line make 15 rows at
    // the start.
    m_lineas = {
        linea(claves_perfil::institucion,
              QStringLiteral("Colegio universal de la enseñanza contemporanea")),
        linea(claves_perfil::curso, QStringLiteral("Palabras a núumeros")),
        linea(claves_perfil::usuario, correo_practicas),
        linea(claves_perfil::docente, correo_practicas),
        linea(claves_perfil::representante, correo_practicas),
    };
    for (const QString &clave : claves_perfil::juego())
        m_lineas.append(linea(clave, QString()));
    m_lineas.append(linea(claves_perfil::twitter, QString()));
}

qsizetype RegistroPerfil::fila_de(const QString &clave) const
{
    for (qsizetype i = 0; i < m_lineas.size(); ++i) {
        if (tiene_clave(m_lineas.at(i), clave))
            return i;
    }
    return -1;
}

QString RegistroPerfil::leer(const QString &clave) const
{
    const qsizetype fila = fila_de(clave);
    // A missing key and an empty value give the same result, so the caller cannot tell them apart.
    if (fila < 0)
        return QString();
    const QString &linea = m_lineas.at(fila);
    // Only the first "=" separates: "Nota=a=b" gives "a=b".
    return linea.mid(linea.indexOf(separador) + 1);
}

void RegistroPerfil::escribir(const QString &clave, const QString &valor)
{
    const qsizetype fila = fila_de(clave);
    if (fila >= 0) {
        QString &linea = m_lineas[fila];
        // Writing "B" under "Curso" turns "curso=A" into "curso=B"; the key cell is unchanged, so
        // only column 1 is announced.
        linea = linea.left(linea.indexOf(separador) + 1) + valor;
        emit dataChanged(index(int(fila), 1), index(int(fila), 1));
        return;
    }
    const int nueva = int(m_lineas.size());
    // Views must hear of the row before the list grows; with 15 lines the new one is row 15.
    beginInsertRows(QModelIndex(), nueva, nueva);
    m_lineas.append(clave + separador + valor);
    endInsertRows();
}

void RegistroPerfil::reemplazar(const QStringList &lineas, CodificacionPerfil codificacion)
{
    beginResetModel();
    m_lineas = lineas;
    m_codificacion = codificacion;
    endResetModel();
}

int RegistroPerfil::rowCount(const QModelIndex &padre) const
{
    // A table has no child rows, so a valid parent counts none.
    return padre.isValid() ? 0 : int(m_lineas.size());
}

int RegistroPerfil::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : 2;
}

QVariant RegistroPerfil::data(const QModelIndex &indice, int rol) const
{
    if (!indice.isValid() || rol != Qt::DisplayRole)
        return QVariant();
    const QString &linea = m_lineas.at(indice.row());
    const qsizetype igual = linea.indexOf(separador);
    // A line without "=" is shown whole in the first column, with an empty second one.
    if (igual < 0)
        return indice.column() == 0 ? linea : QString();
    return indice.column() == 0 ? linea.left(igual) : linea.mid(igual + 1);
}

QVariant RegistroPerfil::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole)
        return QVariant();
    return seccion == 0 ? QStringLiteral("Parametro") : QStringLiteral("Valor");
}
