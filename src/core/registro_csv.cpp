/*
 * Turns fields into one CSV record: a field gets an apostrophe if a spreadsheet would run it, then
 * quotes if its characters need them.
 */
#include "core/registro_csv.h"

namespace {

// A spreadsheet skips blanks before a formula and reads the fullwidth signs
// as the plain ones.
bool parece_formula(const QString &campo)
{
    // Both count as blanks for isSpace, so the loop below would pass over them.
    if (!campo.isEmpty() && (campo.front() == u'\t' || campo.front() == u'\r'))
        return true;
    for (const QChar c : campo) {
        if (!c.isSpace())
            return QStringView(u"=+-@\uFF1D\uFF0B\uFF0D\uFF20").contains(c);
    }
    return false;
}

} // namespace

QString campo_csv(const QString &texto)
{
    QString campo = texto;
    if (parece_formula(campo))
        campo.prepend(u'\'');
    if (!campo.contains(u',') && !campo.contains(u'"') && !campo.contains(u'\n')
        && !campo.contains(u'\r'))
        return campo;
    // The apostrophe is already in, so it lands inside the quotes: =A1,B1 becomes "'=A1,B1".
    campo.replace(u'"', QStringLiteral("\"\""));
    return u'"' + campo + u'"';
}

QString registro_csv(const QStringList &campos)
{
    QStringList citados;
    citados.reserve(campos.size());
    for (const QString &c : campos)
        citados.append(campo_csv(c));
    return citados.join(u',') + QStringLiteral("\r\n");
}
