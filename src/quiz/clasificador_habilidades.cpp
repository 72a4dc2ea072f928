/*
 * Turns one judged answer into a list of skills practised, each marked as passed or failed. The
 * expected number is first reduced to a set of traits (group count, zero groups, decimal places),
 * and a single predicate then decides from those traits whether a difficulty occurs in the number.
 * A right answer credits each of the order's skills that the number exercises, while a wrong one
 * marks the skill its error points to and possibly a few finer ones behind it.
 */
#include "quiz/clasificador_habilidades.h"

#include "numwords/corte_en_grupos.h"

#include <algorithm>
#include <string>

namespace {

// Takes the whole part's groups as the engine reads them.
struct Grupos {
    FormaNumero &forma;

    // Called back by cortar_entero for each group; results go straight into the caller's forma.
    // For "1000500" the values are 1, 0 and 500, so both flags end up set, and once set they stay
    // set.
    void grupo(unsigned valor, std::size_t, int ranura)
    {
        ++forma.grupos_enteros;
        forma.grupo_de_ceros = forma.grupo_de_ceros || valor == 0;
        forma.uno_ante_escala = forma.uno_ante_escala || (valor == 1 && ranura > numwords::ranura_unidades);
    }
    void fraccion(numwords::Fraccion) {}
};

// Empty text passes, which lets a number without decimals through.
bool solo_digitos(const QString &texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

qsizetype ceros_al_principio(const QString &texto)
{
    qsizetype n = 0;
    while (n < texto.size() && texto.at(n) == u'0')
        ++n;
    return n;
}

// The difficulty a wrong answer's kind of error names.
Dificultad dificultad_fallada(ResultadoRespuesta resultado, TipoError tipo)
{
    // Lateness outranks the kind of error, whatever tipo says.
    if (resultado == ResultadoRespuesta::tarde)
        return Dificultad::Tiempo;
    switch (tipo) {
    case TipoError::GrupoDesplazado:
        return Dificultad::Escala;
    case TipoError::Ceros:
        return Dificultad::Ceros;
    case TipoError::LugaresDecimales:
        return Dificultad::LugaresDecimales;
    case TipoError::SignoDecimal:
        return Dificultad::SignoDecimal;
    case TipoError::Tardia:
        return Dificultad::Tiempo;
    default:
        return Dificultad::Cifras;
    }
}

} // namespace

FormaNumero forma_de(int orden, const QString &esperada)
{
    FormaNumero forma;
    // The comma is looked for first, so "1.000,5" splits at the comma and its whole part then
    // fails the digit check, giving a default form.
    qsizetype signo = esperada.indexOf(u',');
    if (signo < 0)
        signo = esperada.indexOf(u'.');
    const QString entero = signo < 0 ? esperada : esperada.left(signo);
    const QString decimales = signo < 0 ? QString() : esperada.mid(signo + 1);

    if (!solo_digitos(entero) || !solo_digitos(decimales))
        return forma;
    // Leading zeros go first so that "0,5" does not count as having a zero in its whole part.
    const std::string cifras = entero.mid(ceros_al_principio(entero)).toStdString();
    Grupos grupos{forma};
    numwords::cortar_entero(cifras, grupos);
    forma.cero_en_entero = cifras.find('0') != std::string::npos;
    forma.lugares_decimales = int(decimales.size());
    // Only zeros beyond those fixed for the order count.
    forma.ceros_tras_coma = !decimales.isEmpty()
                            && ceros_al_principio(decimales) > ceros_fijos_decimales(orden);
    return forma;
}

bool muestra(Dificultad dificultad, const FormaNumero &forma)
{
    switch (dificultad) {
    case Dificultad::Cifras:
    case Dificultad::Tiempo:
        return true;
    case Dificultad::Escala:
        return forma.grupos_enteros > 1 || forma.lugares_decimales > 3;
    case Dificultad::Ceros:
        return forma.cero_en_entero;
    case Dificultad::GruposCero:
        return forma.grupo_de_ceros;
    case Dificultad::UnAnteEscala:
        return forma.uno_ante_escala;
    case Dificultad::LugaresDecimales:
    case Dificultad::SignoDecimal:
        return forma.lugares_decimales > 0;
    case Dificultad::CerosTrasComa:
        return forma.ceros_tras_coma;
    }
    return false;
}

QList<Ejercicio> clasificar_respuesta(int orden, const QString &esperada,
                                      ResultadoRespuesta resultado, TipoError tipo,
                                      bool sin_limite)
{
    QList<Ejercicio> ejercicios;
    const QList<Habilidad> del_orden = habilidades_del_orden(orden);
    if (del_orden.isEmpty() || esperada.isEmpty())
        return ejercicios;
    const FormaNumero forma = forma_de(orden, esperada);

    if (resultado == ResultadoRespuesta::acierto) {
        for (const Habilidad &h : del_orden) {
            // An answer given without a time limit proves nothing about speed.
            if (muestra(h.dificultad, forma) && !(sin_limite && h.dificultad == Dificultad::Tiempo))
                ejercicios.append({h, true});
        }
        return ejercicios;
    }

    // The fallback to Cifras comes before detras is chosen, so a replaced difficulty brings no
    // finer ones with it.
    Dificultad fallada = dificultad_fallada(resultado, tipo);
    if (!existe_habilidad({orden, fallada}))
        fallada = Dificultad::Cifras;
    ejercicios.append({{orden, fallada}, false});
    QList<Dificultad> detras;
    if (fallada == Dificultad::Escala || fallada == Dificultad::Ceros)
        detras = {Dificultad::GruposCero, Dificultad::UnAnteEscala};
    if (fallada == Dificultad::Escala || fallada == Dificultad::LugaresDecimales)
        detras.append(Dificultad::CerosTrasComa);
    // A finer skill fails only if the order has it and the number shows it.
    for (const Dificultad d : std::as_const(detras)) {
        if (existe_habilidad({orden, d}) && muestra(d, forma))
            ejercicios.append({{orden, d}, false});
    }
    return ejercicios;
}
