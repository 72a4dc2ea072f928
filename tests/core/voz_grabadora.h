#pragma once

#include "core/voz.h"

#include <QList>
#include <QString>

// A voice that speaks nothing and keeps what it was asked to say (tests). It
// answers at once with its fixed state, or, given `sin_respuesta`, never
// answers at all, as a speech service that hangs.
class VozGrabadora : public Voz
{
public:
    struct Dicho {
        QString texto;
        numwords::Idioma idioma;
        bool operator==(const Dicho &) const = default;
    };

    explicit VozGrabadora(EstadoVoz estado_fijo = EstadoVoz::disponible)
        : m_estado(estado_fijo)
    {
    }

    void consultar(numwords::Idioma idioma) override
    {
        ++m_consultas;
        if (m_estado != EstadoVoz::sin_respuesta)
            emit estado_conocido(idioma, m_estado);
    }
    void decir(const QString &texto, numwords::Idioma idioma) override
    {
        if (m_estado == EstadoVoz::sin_respuesta)
            return;
        if (m_estado != EstadoVoz::disponible) {
            emit estado_conocido(idioma, m_estado);
            return;
        }
        m_dichos.append({texto, idioma});
        emit hablando();
    }

    const QList<Dicho> &dichos() const { return m_dichos; }
    int consultas() const { return m_consultas; }

private:
    EstadoVoz m_estado;
    QList<Dicho> m_dichos;
    int m_consultas = 0;
};
