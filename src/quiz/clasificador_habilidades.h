#pragma once

#include "quiz/habilidad.h"
#include "quiz/resultado_respuesta.h"
#include "quiz/tipo_error.h"

#include <QList>
#include <QString>

// Which skills an answer exercised and how: the shapes of the expected
// figures say which skills a number shows, and the kind of error that the
// answer check already gave says which of them a wrong answer missed.

// The shapes of a number's figures that matter for the skills.
struct FormaNumero {
    int grupos_enteros = 0;         // groups of three of the whole part
    int lugares_decimales = 0;      // places after the decimal sign
    bool cero_en_entero = false;    // a zero in the whole part
    bool grupo_de_ceros = false;    // a whole group "000" in the whole part
    bool uno_ante_escala = false;   // a group of value one above the units
    bool ceros_tras_coma = false;   // decimals beginning with more zeros than the order's fixed ones
};

// The shapes of the expected figures of an order of magnitude, as the history
// keeps them: without leading zeros, with a comma or a point as the decimal sign.
FormaNumero forma_de(int orden, const QString &esperada);

// Whether a number of that shape exercises the skill's difficulty.
bool muestra(Dificultad dificultad, const FormaNumero &forma);

// One skill exercised by one answer.
struct Ejercicio {
    Habilidad habilidad;
    bool acierto = false;

    friend bool operator==(const Ejercicio &, const Ejercicio &) = default;
};

// The skills one judged answer exercised. A right answer succeeds at every
// skill of its order that the number shows, but at Tiempo only when the
// number had an answer time (`sin_limite` false): a number that waits for its
// answer says nothing of answering in time. A wrong one misses the skill its
// kind of error names (a time-out: Tiempo; a kind the order has no skill for,
// or none: Cifras) and the shapes behind that kind which the number shows (a
// group in another scale or zeros missing: its groups of zeros and lone
// "un"; wrong decimal places: its zeros after the comma). Nothing for an
// order outside the table or empty figures.
QList<Ejercicio> clasificar_respuesta(int orden, const QString &esperada,
                                      ResultadoRespuesta resultado, TipoError tipo,
                                      bool sin_limite);
