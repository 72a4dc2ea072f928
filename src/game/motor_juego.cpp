/*
 * Runs the economy's rules, copies the figures they change into the shown texts and emits cambiado
 * once the texts are in place. Texts set from outside can differ from the figures until a rule
 * rewrites them. The rules that total share mostrar_totalizacion, which leaves the fee and fine
 * texts to their own rules.
 */
#include "game/motor_juego.h"

#include <QCoreApplication>

MotorJuego::MotorJuego(QObject *padre)
    : QObject(padre)
    // The game window's design texts.
    , m_textos{QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("0"),
               QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-20"), QStringLiteral("0"),
               QStringLiteral(QT_TRANSLATE_NOOP("Economia", "Preparatorio"))}
{
}

void MotorJuego::ganar()
{
    // A right answer never stops the quiz: whatever fails here is dropped,
    // and what was already done stands.
    try {
        mostrar_totalizacion(m_economia.ganar());
    } catch (...) {
    }
}

void MotorJuego::perder()
{
    const Economia::Totalizacion totalizacion = m_economia.perder();
    // Copied before the shared step, whose signal then announces the fine along with the rest.
    m_textos.lpe = m_economia.textos().lpe;
    mostrar_totalizacion(totalizacion);
}

void MotorJuego::cobrar_entrada()
{
    m_economia.cobrar_entrada();
    m_textos.le = m_economia.textos().le;
    emit cambiado();
}

void MotorJuego::totalizar()
{
    mostrar_totalizacion(m_economia.totalizar());
}

void MotorJuego::reiniciar()
{
    m_economia.reiniciar();
    // The balance and position name keep their texts, because the economy's reset keeps those two
    // figures.
    m_textos.lc = QStringLiteral("30");
    m_textos.lg = QStringLiteral("0");
    m_textos.vm = QStringLiteral("1");
    m_textos.lpa = QStringLiteral("0");
    m_textos.le = QStringLiteral("0");
    m_textos.lr = QStringLiteral("0");
    m_textos.lpe = QStringLiteral("0");
    emit cambiado();
}

void MotorJuego::empezar_textos()
{
    const QString cero = QStringLiteral("0");
    fijar_textos({QStringLiteral("1"), cero, cero, cero, cero, cero, cero, cero,
                  QStringLiteral(QT_TRANSLATE_NOOP("Economia", "Empezando"))});
}

void MotorJuego::fijar_textos(const TextosJuego &textos)
{
    m_textos = textos;
    emit cambiado();
}

void MotorJuego::mostrar_totalizacion(const Economia::Totalizacion &totalizacion)
{
    m_posicion_tira = totalizacion.posicion_tira;
    const TextosJuego textos = m_economia.textos();
    m_textos.lt = textos.lt;
    // After a negative balance the shown name stays, even one such as "Empezando" that does not
    // come from the position.
    if (totalizacion.posicion_recalculada)
        m_textos.lstatus = textos.lstatus;
    m_textos.vm = textos.vm;
    m_textos.lr = textos.lr;
    m_textos.lc = textos.lc;
    m_textos.lg = textos.lg;
    m_textos.lpa = textos.lpa;
    emit cambiado();
}
