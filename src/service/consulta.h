#pragma once

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The query strings and form bodies the service reads, decoded strictly: a
// "%" not followed by two hexadecimal digits, or bytes that are not UTF-8,
// make the whole text unreadable instead of being guessed at.

using ParesConsulta = QList<QPair<QString, QString>>;

// "a=1&b=x%20y" as its key-value pairs in order. A "+" is a space, as forms
// send it. Empty pieces ("a=1&&b=2") are skipped. nullopt when unreadable.
std::optional<ParesConsulta> leer_consulta(QByteArrayView texto);

// The value of the first pair with that key, or a null string.
QString valor_de(const ParesConsulta &pares, QStringView clave);
