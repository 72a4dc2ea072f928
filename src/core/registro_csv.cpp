#include "core/registro_csv.h"

QString campo_csv(const QString &texto)
{
    QString campo = texto;
    if (!campo.isEmpty() && QStringLiteral("=+-@\t\r").contains(campo.front()))
        campo.prepend(u'\'');
    if (!campo.contains(u',') && !campo.contains(u'"') && !campo.contains(u'\n')
        && !campo.contains(u'\r'))
        return campo;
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
