/*
 * Runs the cycle of a practice or play session on three timers. A number is drawn and shown, then
 * an answer or the end of its countdown judges it, the figures are updated and signalled, and a
 * short delay leads to the next number. The third timer adds up the time played. In play the game
 * engine also gets each win or loss and sets the size of the numbers; practice uses the index
 * chosen from outside.
 */
#include "quiz/sesion.h"

#include "core/formato_numeros.h"
#include "core/reloj.h"
#include "core/temporizador.h"
#include "game/motor_juego.h"
#include "quiz/comprobacion.h"
#include "quiz/estadisticas.h"
#include "quiz/tiempo_respuesta.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// While practising the position ladder is coarse; play uses a fine one.
constexpr int escala_practica = 22680;
constexpr int escala_juego = 1000;

// Switching on a timer that is already on leaves its countdown running: a
// second Enter, or a time-out during the delay, does not push the next
// number back.
void encender(Temporizador &temporizador)
{
    if (!temporizador.isActive())
        temporizador.start();
}

// The conversion works in place: the string goes in as digits and comes out as words, in the
// language set at that moment.
QString palabras_de(const QString &cifras)
{
    std::string palabras = cifras.toStdString();
    if (numwords::idioma == numwords::Idioma::ES)
        numwords::numero_a_letras_es(palabras);
    else
        numwords::numero_a_letras_en(palabras);
    return QString::fromStdString(palabras);
}

} // namespace

Sesion::Sesion(QObject *padre)
    : QObject(padre)
    , m_TRespuesta(crear_temporizador(this, "TRespuesta"))
    , m_Tverificacion(crear_temporizador(this, "Tverificacion"))
    , m_tspan1(crear_temporizador(this, "tspan1"))
{
    // Intervals are in milliseconds; the answer time is replaced as soon as a number with another
    // limit is drawn.
    m_TRespuesta->setInterval(10000);
    m_Tverificacion->setInterval(1000);
    m_tspan1->setInterval(5000);
    m_tspan1->start();
    // The protection is looked up when a timer fires, not when it is wired, so one set after
    // construction still wraps all three handlers.
    const auto al_vencer = [this](void (Sesion::*manejador)()) {
        return [this, manejador] {
            if (m_proteccion)
                m_proteccion([&] { (this->*manejador)(); });
            else
                (this->*manejador)();
        };
    };
    m_TRespuesta->al_vencer = al_vencer(&Sesion::agotar_tiempo);
    m_Tverificacion->al_vencer = al_vencer(&Sesion::nuevo_numero);
    m_tspan1->al_vencer = al_vencer(&Sesion::contar_tiempo);
}

Sesion::~Sesion() = default;

void Sesion::fijar_motor(MotorJuego *motor)
{
    m_motor = motor;
}

void Sesion::fijar_sorteo(FuenteAzar azar)
{
    m_azar = std::move(azar);
}

void Sesion::fijar_indice_cifras(int indice)
{
    // Applies from the next number on; in play it is overwritten there with the engine's level.
    m_indice_cifras = indice;
}

void Sesion::fijar_ritmo(TiempoParaResponder ritmo)
{
    // Read when a number is drawn, so a countdown already running keeps its length.
    m_ritmo = ritmo;
}

void Sesion::fijar_proteccion(std::function<void(const std::function<void()> &)> proteccion)
{
    m_proteccion = std::move(proteccion);
}

void Sesion::fijar_tecleado(const QString &texto)
{
    // Keeps the text typed so far, which is what a time-out reports, as no Enter delivers it.
    m_tecleado = texto;
}

MotorJuego &Sesion::motor() const
{
    if (!m_motor)
        throw std::logic_error("La ventana del juego no existe");
    return *m_motor;
}

ResumenSesion Sesion::resumen() const
{
    ResumenSesion r;
    r.aciertos = m_aciertos;
    r.errados = m_errados;
    r.jugados = m_jugados;
    r.precision = m_texto_precision;
    r.puntuacion = m_texto_puntuacion;
    r.tiempo = m_texto_tiempo;
    for (const EntradaLista &entrada : m_lista)
        r.lista << entrada.texto;
    return r;
}

std::optional<TiempoRestante> Sesion::tiempo_restante() const
{
    const Temporizador &t = *m_TRespuesta;
    // A paused countdown still has time left to show, so only one that is neither running nor
    // paused gives nothing.
    if (!t.isActive() && !t.en_pausa())
        return std::nullopt;
    return TiempoRestante{t.interval(), std::max(t.remainingTime(), 0)};
}

void Sesion::pausar()
{
    // Pauses nest: only the first one stops the timers, and after two calls it takes two calls to
    // reanudar() to set them going again.
    if (m_pausas++ > 0)
        return;
    for (Temporizador *t : {m_TRespuesta.get(), m_Tverificacion.get(), m_tspan1.get()})
        t->pausar();
}

void Sesion::reanudar()
{
    // A resume without a matching pause is ignored, which keeps the count from going below zero.
    if (m_pausas == 0 || --m_pausas > 0)
        return;
    for (Temporizador *t : {m_TRespuesta.get(), m_Tverificacion.get(), m_tspan1.get()})
        t->reanudar();
}

void Sesion::practicar(const QString &correo_contacto)
{
    emit empezada(false);
    m_correo_contacto = correo_contacto;
    m_jugando = false;
    motor().economia().escala_posicion = escala_practica;
    // Must be set before nuevo_numero(), which does nothing until a session has started.
    m_sesion_iniciada = true;
    m_tspan1->stop();
    m_marca_tiempo = ahora();
    fijar_texto_tiempo(QStringLiteral("0"));
    motor().cobrar_entrada();
    nuevo_numero();
    reiniciar_estadisticas();
}

void Sesion::jugar(const QString &correo_contacto)
{
    emit empezada(true);
    m_correo_contacto = correo_contacto;
    m_tiempo_total = 0;
    // Played time is measured from this mark, so it does not matter that the timer below may
    // already be part of the way through its interval.
    m_marca_tiempo = ahora();
    m_Tverificacion->stop();
    encender(*m_tspan1);
    motor().economia().escala_posicion = escala_juego;
    m_jugando = true;
    m_sesion_iniciada = true;
    m_cronometro_activo = true;
    // The first number comes when this delay runs out, not at once as in practice; stopping the
    // timer above makes the delay a full one.
    m_Tverificacion->start();
    motor().empezar_textos();
}

void Sesion::descansar()
{
    m_cronometro_activo = false;
    m_Tverificacion->stop();
    m_tspan1->stop();
    m_TRespuesta->stop();
    m_jugando = false;
    motor().economia().escala_posicion = escala_practica;
    // Sent last, once the timers are stopped and the mode is reset, so that listeners find the
    // session at rest.
    emit terminada(resumen());
}

void Sesion::nuevo_numero()
{
    if (!m_sesion_iniciada)
        return;
    // Read again for every number, so a change of level in the engine takes effect at the next
    // draw.
    if (m_jugando)
        m_indice_cifras = motor().economia().nivel_magnitud;
    const int indice = m_indice_cifras;
    const Sorteo sorteo = sortear(indice, m_azar);

    // Setting the interval of a running timer restarts it; the countdown
    // restarts only when the answer time changes. Without a limit the number
    // waits for its answer.
    const std::optional<int> tiempo = tiempo_respuesta_ms(indice, m_ritmo);
    if (!tiempo)
        m_TRespuesta->stop();
    else if (m_TRespuesta->interval() != *tiempo)
        m_TRespuesta->setInterval(*tiempo);
    // In play each number gets its full time: with a 10 s limit and 4 s left, the countdown goes
    // back to 10 s. In practice the 4 s would run on.
    if (m_jugando && tiempo) {
        m_TRespuesta->stop();
        m_TRespuesta->start();
    }
    // The delay has done its work; left running, it would fire again and replace the number before
    // it was answered.
    m_Tverificacion->stop();

    m_palabras = palabras_de(sorteo.cifras);
    m_tecleado.clear();
    m_marca_tiempo = ahora();
    // A mark of its own for timing the answer, since contar_tiempo() keeps moving the other one.
    m_numero_mostrado = m_marca_tiempo;
    // Stored with the number, so that changing the pace before the answer does not alter how it is
    // reported.
    m_numero_sin_limite = !tiempo;
    m_respuesta_esperada = sorteo.respuesta_esperada;

    // A countdown left running (Practice pressed while a number waits) goes on.
    if (tiempo)
        encender(*m_TRespuesta);
    emit numero_nuevo(indice, m_palabras);
}

void Sesion::responder(const QString &escrito)
{
    if (!m_sesion_iniciada)
        return;
    m_tecleado = escrito;
    m_TRespuesta->stop();
    m_respuesta_escrita = limpiar_respuesta(escrito);
    // The answer is judged in the language set now. The converted figures replace the stored ones,
    // so the judgement sent out later uses the same form.
    m_respuesta_esperada = esperada_en_idioma(m_respuesta_esperada, numwords::idioma);
    ResultadoRespuesta resultado;
    if (respuesta_correcta(m_respuesta_escrita, m_respuesta_esperada)) {
        ++m_aciertos;
        if (m_jugando)
            motor().ganar();
        resultado = ResultadoRespuesta::acierto;
    } else {
        ++m_errados;
        if (m_jugando)
            motor().perder();
        resultado = ResultadoRespuesta::error;
    }
    // Comes after the engine's win or loss and the counters, because it reads the coin value and
    // the totals they leave.
    actualizar_estadisticas(resultado);
    encender(*m_Tverificacion);
}

void Sesion::agotar_tiempo()
{
    if (!m_sesion_iniciada)
        return;
    m_TRespuesta->stop();
    // A time-out adds to the misses and costs the same in play as a wrong answer; only the result
    // passed on tells them apart.
    ++m_errados;
    if (m_jugando)
        motor().perder();
    actualizar_estadisticas(ResultadoRespuesta::tarde);
    encender(*m_Tverificacion);
}

void Sesion::contar_tiempo()
{
    if (!m_cronometro_activo)
        return;
    const QDateTime momento = ahora();
    // Each tick adds the span since the mark and then moves the mark, so a late tick loses nothing
    // and no span is counted twice.
    m_tiempo_total += minutos_entre(m_marca_tiempo, momento);
    m_marca_tiempo = momento;
    fijar_texto_tiempo(texto_tiempo_total(m_tiempo_total));
}

void Sesion::fijar_texto_tiempo(const QString &texto)
{
    m_texto_tiempo = texto;
    emit tiempo_cambiado(texto);
}

void Sesion::actualizar_estadisticas(ResultadoRespuesta resultado)
{
    MotorJuego &juego = motor();
    const Economia &economia = juego.economia();
    // The score panel and the game show the coin in the general format.
    TextosJuego textos = juego.textos();
    textos.vm = formato_general(economia.valor_moneda);
    juego.fijar_textos(textos);
    emit panel_cambiado(textos);

    // Misses include time-outs: 3 right, 1 wrong and 1 late make 5 played.
    m_jugados = m_aciertos + m_errados;
    EntradaLista entrada{entrada_lista(economia.ultima_correcta, m_palabras, m_tecleado, m_correo_contacto)};
    m_texto_puntuacion = ::texto_puntuacion(m_aciertos, m_jugados, economia.valor_moneda);

    // A time-out compares with the figures of the last Enter, as they were
    // cleaned then.
    RespuestaJuzgada juicio{m_indice_cifras, m_palabras, m_respuesta_esperada, m_tecleado, resultado,
                            m_numero_mostrado.msecsTo(ahora()) / 1000.0, m_jugando,
                            numwords::idioma.load(), QString(), m_numero_sin_limite};
    // With nothing typed, the entry is left unmarked and no teaching text is made.
    if (!m_tecleado.isEmpty()) {
        if (respuesta_coincide(m_respuesta_escrita, m_respuesta_esperada))
            entrada.marcada = true;
        else
            juicio.ensenanza = texto_ensenanza(m_palabras, m_respuesta_esperada);
    }
    m_lista.append(entrada);
    emit entrada_anadida(entrada);
    emit estadisticas_cambiadas();
    // The view may show the teaching message now, before the precision and
    // the delay to the next number.
    emit respuesta_juzgada(juicio);

    m_texto_precision = QString::number(precision(m_aciertos, m_jugados));
    emit estadisticas_cambiadas();
}

void Sesion::reiniciar_estadisticas()
{
    m_jugados = 0;
    m_aciertos = 0;
    m_errados = 0;
    m_lista.clear();
    emit lista_vaciada();
    // Written directly because with no number played there is no ratio to work out.
    m_texto_precision = QStringLiteral("100");
    emit estadisticas_cambiadas();
}
