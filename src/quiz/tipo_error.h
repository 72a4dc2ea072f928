#pragma once

#include "numwords/numero_a_letras.h"

#include <QList>
#include <QString>

// What went wrong in a wrong answer, seen through the number's groups of
// three figures: one kind of error per answer, and the text of the feedback
// panel that shows the groups that differ by the name of their scale.

enum class TipoError {
    Ninguno,          // a right answer
    GrupoDesplazado,  // a group written a whole scale (or more) too high or too low
    Ceros,            // zeros missing or extra in the whole part
    CifraErronea,     // a wrong digit (or anything but a digit) in a group
    LugaresDecimales, // the decimals at other places, or more or fewer of them
    SignoDecimal,     // the other language's decimal sign
    Vacia,            // nothing typed
    Tardia,           // the answer time ran out
};

// A stable code for storage ("grupo_desplazado"...; "" for Ninguno) and back;
// an unknown code gives Ninguno.
QString codigo_tipo_error(TipoError tipo);
TipoError tipo_error_de_codigo(const QString &codigo);

// The kind's short name for lists ("Ceros de más o de menos" / "Zeros missing or extra").
QString nombre_tipo_error(TipoError tipo, numwords::Idioma idioma);

// One group of the expected and of the typed figures at the same place. A
// group that one side does not have is empty.
struct GrupoComparado {
    int ranura; // as numwords::nombre_grupo takes it
    bool decimal;
    QString esperado;
    QString escrito;
    bool difiere;
};

// A nonzero group of the expected figures found at another place.
struct GrupoMovido {
    QString cifras;
    int ranura_escrita;
    int ranura_debida;
};

struct AnalisisRespuesta {
    TipoError tipo = TipoError::Ninguno;
    // Whole groups from the highest down, then the decimal groups from the sign.
    QList<GrupoComparado> grupos;
    QList<GrupoMovido> movidos;
    // Zeros typed beyond the expected ones in the whole part (negative: missing).
    int ceros_de_mas = 0;
    // The sign the typed figures use for the decimals, as typed.
    QChar signo_escrito;
    // The other language's sign was typed between groups, as thousands separators.
    bool separadores_ajenos = false;
    bool con_signo_esperado = false;
    bool con_signo_escrito = false;
    bool escrita_vacia = false;
};

// Analyses an answer. `esperada` is the expected figures with a comma or a
// point as the decimal sign; `escrita` what the pupil typed (cleaned here as
// the answer check cleans it); `tarde` tells a time-out. An answer the check
// takes for right is Ninguno.
AnalisisRespuesta analizar_respuesta(const QString &esperada, const QString &escrita, bool tarde,
                                     numwords::Idioma idioma);

// The kind alone.
TipoError clasificar_error(const QString &esperada, const QString &escrita, bool tarde,
                           numwords::Idioma idioma);

// Figures in groups of three, with the language's decimal sign: "12 450 000 003",
// "3,000 000 123" / "3.000 000 123". Anything but digits and one sign stays as typed.
QString agrupar_cifras(const QString &cifras, numwords::Idioma idioma);

// The feedback panel's text: one line saying what went wrong, the expected
// and typed figures in groups with the differing groups in brackets, then
// one line per differing group named by its scale ("millardos: escribiste
// 045, era 450"). Empty for a right answer.
QString explicar_error(const AnalisisRespuesta &analisis, numwords::Idioma idioma);
