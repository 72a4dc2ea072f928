#pragma once

#include "numwords/numero_a_letras.h"

#include <QList>
#include <QString>
#include <QStringList>

// What went wrong in a wrong answer, seen through the number's groups of
// three figures: one kind of error per answer, and the explanation that
// names the groups that differ by their scale. The analysis is made once, in
// the language the answer was judged in; the explanation can then be written
// in either language without judging again.

enum class TipoError {
    Ninguno,          // a right answer
    GrupoDesplazado,  // a whole group left out, added, or written a scale (or more) too high or too low
    Ceros,            // zeros missing or extra in the whole part
    CifraErronea,     // a wrong digit (or anything but a digit), or one digit missing or extra
    LugaresDecimales, // the decimals at other places, or more or fewer of them
    SignoDecimal,     // the other language's decimal sign
    Separadores,      // points or commas typed between the groups
    Vacia,            // nothing typed
    Tardia,           // the answer time ran out
};

// A stable code for storage ("grupo_desplazado"...; "" for Ninguno) and back;
// an unknown code gives Ninguno.
QString codigo_tipo_error(TipoError tipo);
TipoError tipo_error_de_codigo(const QString &codigo);

// The kind's short name for lists ("Ceros de más o de menos"), in the
// interface's language.
QString nombre_tipo_error(TipoError tipo);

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

// A whole group that the typed figures leave out (at its place in the
// expected ones) or add (at its place in the typed ones).
struct GrupoSuelto {
    QString cifras;
    int ranura;
};

struct AnalisisRespuesta {
    TipoError tipo = TipoError::Ninguno;
    // The language the answer was judged in: it gives the decimal sign.
    numwords::Idioma idioma = numwords::Idioma::ES;
    // What the pupil typed, as typed (blanks at the ends left out).
    QString escrita;
    // The expected figures, a comma for the decimal sign.
    QString esperada;
    // Whole groups from the highest down, then the decimal groups from the sign.
    QList<GrupoComparado> grupos;
    QList<GrupoMovido> movidos;
    QList<GrupoSuelto> omitidos;
    QList<GrupoSuelto> sobrantes;
    // Zeros typed beyond the expected ones in the whole part (negative: missing).
    int ceros_de_mas = 0;
    // 1 or -1 when the typed figures are the expected ones with one digit
    // more or less; 0 otherwise.
    int cifras_de_mas = 0;
    // Zeros typed after the last expected decimal ("5,3380" for "5,338").
    int ceros_al_final = 0;
    // The decimals left out altogether, the sign with them ("12" for "12,5").
    bool sin_decimales = false;
    // Whether the figures lines mark single digits rather than whole groups:
    // digits typed wrong where the typed figures have the expected shape, a
    // digit missing or extra, zeros added after the last decimal. The places
    // are those in the expected figures (with a comma as the sign) and in
    // what the pupil typed.
    bool marcas_de_cifra = false;
    QList<qsizetype> cifras_mal;
    QList<qsizetype> cifras_mal_escritas;
    // The marks typed between groups as thousands separators ("," "." or both).
    QString separadores;
    bool con_signo_esperado = false;
    bool escrita_vacia = false;
};

// Analyses an answer. `esperada` is the expected figures with a comma or a
// point as the decimal sign; `escrita` what the pupil typed (cleaned here as
// the answer check cleans it); `tarde` tells a time-out; `idioma` is the
// language of the judgement. An answer the check takes for right is Ninguno.
AnalisisRespuesta analizar_respuesta(const QString &esperada, const QString &escrita, bool tarde,
                                     numwords::Idioma idioma);

// The kind alone.
TipoError clasificar_error(const QString &esperada, const QString &escrita, bool tarde,
                           numwords::Idioma idioma);

// Figures in groups of three, with the language's decimal sign: "12 450 000 003",
// "3,000 000 123" / "3.000 000 123". Anything but digits and one sign stays as typed.
QString agrupar_cifras(const QString &cifras, numwords::Idioma idioma);

// The explanation of a wrong answer in one language: a headline saying what
// went wrong, the expected figures in groups with the differing ones in
// brackets ("Era: 12 [450] 003"; a wrong digit alone is bracketed, in both
// lines: "Era: 12 4[5]0 003", "Escribiste: 124[6]0003"), the figures as
// typed, then the details: one line per differing group named by its scale
// ("millardos: escribiste 045, era 450") and any further note.
struct Explicacion {
    QString titular;
    QString era;
    QString escribiste; // empty when nothing was typed
    QStringList detalles;

    // The headline, the two figures lines and the first detail.
    QString breve() const;
    // Every line.
    QString completa() const;
    // Whether completa() says more than breve().
    bool tiene_mas() const { return detalles.size() > 1; }
};

// Empty for a right answer. The words are in the interface's language and
// name the groups as the number words do; the figures keep the decimal sign
// of the language of the judgement.
Explicacion explicar(const AnalisisRespuesta &analisis);
