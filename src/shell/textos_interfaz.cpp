/*
 * Holds the interface's texts as constant tables: captions, the items for the orders of magnitude,
 * and the names and descriptions for accessibility. Three tables pair an identifier, such as
 * edUsuario, with a Spanish source text; the items hold texts alone. QT_TRANSLATE_NOOP only marks
 * a text for extraction and yields it unchanged, so nothing is translated here: whoever shows a
 * text has to look it up in the same "TextosVentana" context.
 */
#include "shell/textos_interfaz.h"

#include <QCoreApplication>

// The Spanish text is itself the key of the lookup, so rewording one here loses its existing
// translations until the catalogues are updated. Entries with the same text share one translation,
// as btPracticar and TsPractica do with "Practicar".
const QList<TextoInterfaz> &rotulos_de_idioma()
{
    // Built once, on the first call, and valid until the program ends. A change of language does
    // not make it stale, since it holds source texts and not translated ones.
    static const QList<TextoInterfaz> rotulos = {
        {"btnMail", QT_TRANSLATE_NOOP("TextosVentana", "Enviar E-mail")},
        {"lEscala", QT_TRANSLATE_NOOP("TextosVentana", "Escala larga")},
        {"lComent", QT_TRANSLATE_NOOP("TextosVentana", "Comentario:")},
        {"btPracticar", QT_TRANSLATE_NOOP("TextosVentana", "Practicar")},
        {"btJugar", QT_TRANSLATE_NOOP("TextosVentana", "Jugar")},
        {"btDescansar", QT_TRANSLATE_NOOP("TextosVentana", "Terminar")},
        {"btSalir", QT_TRANSLATE_NOOP("TextosVentana", "Salir")},
        {"LiAcertados", QT_TRANSLATE_NOOP("TextosVentana", "Acertados:")},
        {"lIerrados", QT_TRANSLATE_NOOP("TextosVentana", "Errados:")},
        {"lIJugados", QT_TRANSLATE_NOOP("TextosVentana", "Jugados:")},
        {"lretro", QT_TRANSLATE_NOOP("TextosVentana", "RETROCESOS")},
        {"lpunct", QT_TRANSLATE_NOOP("TextosVentana", "PUNTUACIÓN")},
        {"ltasa", QT_TRANSLATE_NOOP("TextosVentana", "TASA")},
        {"lcred", QT_TRANSLATE_NOOP("TextosVentana", "CRÉDITO")},
        {"lgan", QT_TRANSLATE_NOOP("TextosVentana", "GANADAS")},
        {"lcredpag", QT_TRANSLATE_NOOP("TextosVentana", "CRÉDITO PAGADO")},
        {"lent", QT_TRANSLATE_NOOP("TextosVentana", "ENTRADAS")},
        {"lmul", QT_TRANSLATE_NOOP("TextosVentana", "MULTAS")},
        {"lbal", QT_TRANSLATE_NOOP("TextosVentana", "BALANCE")},
        {"TsPractica", QT_TRANSLATE_NOOP("TextosVentana", "Practicar")},
        {"tsHistoria", QT_TRANSLATE_NOOP("TextosVentana", "Historia")},
        {"tsInfo", QT_TRANSLATE_NOOP("TextosVentana", "Información")},
        {"tsConfig", QT_TRANSLATE_NOOP("TextosVentana", "Configurar")},
        {"RgCifras", QT_TRANSLATE_NOOP("TextosVentana", "Orden de magnitud")},
        {"linstituto", QT_TRANSLATE_NOOP("TextosVentana", "Instituto:")},
        {"lcurso", QT_TRANSLATE_NOOP("TextosVentana", "Curso:")},
        {"lusuario", QT_TRANSLATE_NOOP("TextosVentana", "Usuario:")},
        {"ldocente", QT_TRANSLATE_NOOP("TextosVentana", "Docente:")},
        {"lrepresentante", QT_TRANSLATE_NOOP("TextosVentana", "Representante:")},
        {"lpCorrectas", QT_TRANSLATE_NOOP("TextosVentana", "Pruebas logradas")},
        {"lpErradas", QT_TRANSLATE_NOOP("TextosVentana", "Pruebas erradas")},
        {"lPrecision", QT_TRANSLATE_NOOP("TextosVentana", "Precisión")},
        {"ltPromedio", QT_TRANSLATE_NOOP("TextosVentana", "Tiempo promedio")},
        {"lnc", QT_TRANSLATE_NOOP("TextosVentana", "Números convertidos")},
        {"lan", QT_TRANSLATE_NOOP("TextosVentana", "Notas")},
    };
    return rotulos;
}

// These entries carry no identifier, so only its position tells which item a text belongs to. They
// rise from atto to exa, eight below the unit and then six above it: index 7 is tenths and index 8
// already thousands, with nothing for units, tens or hundreds. Inserting or moving an entry shifts
// the ones after it.
const QList<const char *> &elementos_cifras()
{
    // The trailing blanks are part of the source text and so of the lookup key: "millones/mega/M"
    // without its three blanks would no longer find its translation.
    static const QList<const char *> elementos = {
        QT_TRANSLATE_NOOP("TextosVentana", "trillonesimos/atto"),
        QT_TRANSLATE_NOOP("TextosVentana", "milbillonesimos/femto/f"),
        QT_TRANSLATE_NOOP("TextosVentana", "billonesimos/pico/p"),
        QT_TRANSLATE_NOOP("TextosVentana", "milmillonesimos/nano/n "),
        QT_TRANSLATE_NOOP("TextosVentana", "millonesimos/micro/u "),
        QT_TRANSLATE_NOOP("TextosVentana", "milesimos/mili/m   "),
        QT_TRANSLATE_NOOP("TextosVentana", "centesimos/centi/c "),
        QT_TRANSLATE_NOOP("TextosVentana", "décimos/deci/d   "),
        QT_TRANSLATE_NOOP("TextosVentana", "miles/millares/kilo/k "),
        QT_TRANSLATE_NOOP("TextosVentana", "millones/mega/M   "),
        QT_TRANSLATE_NOOP("TextosVentana", "millardos/giga/G   "),
        QT_TRANSLATE_NOOP("TextosVentana", "Billones/tera/T  "),
        QT_TRANSLATE_NOOP("TextosVentana", "mil billones/peta/P "),
        QT_TRANSLATE_NOOP("TextosVentana", "trillones/exa/E "),
    };
    return elementos;
}

// Many of these are input fields, which have no caption of their own for a screen reader to speak.
// "Curso" here and the caption "Curso:" differ by the colon and are therefore two texts to
// translate, whereas "Números convertidos" is written the same in both tables and needs only one.
const QList<TextoInterfaz> &nombres_accesibles()
{
    static const QList<TextoInterfaz> nombres = {
        {"eProd", QT_TRANSLATE_NOOP("TextosVentana", "Respuesta en cifras")},
        {"edTwitter", QT_TRANSLATE_NOOP("TextosVentana", "Usuario de Twitter")},
        {"edColegio", QT_TRANSLATE_NOOP("TextosVentana", "Institución")},
        {"edCurso", QT_TRANSLATE_NOOP("TextosVentana", "Curso")},
        {"edUsuario", QT_TRANSLATE_NOOP("TextosVentana", "Correo del alumno")},
        {"Eddocente", QT_TRANSLATE_NOOP("TextosVentana", "Correo del docente")},
        {"EdRepresentante", QT_TRANSLATE_NOOP("TextosVentana", "Correo del representante")},
        {"edComentario", QT_TRANSLATE_NOOP("TextosVentana", "Comentario")},
        {"MQueja", QT_TRANSLATE_NOOP("TextosVentana", "Anotaciones")},
        {"clbacertados", QT_TRANSLATE_NOOP("TextosVentana", "Números convertidos")},
        {"Image2", QT_TRANSLATE_NOOP("TextosVentana", "Sitio web de Cifrabel")},
        {"PC1", QT_TRANSLATE_NOOP("TextosVentana", "Secciones")},
        {"pba", QT_TRANSLATE_NOOP("TextosVentana", "Acertados")},
        {"pbe", QT_TRANSLATE_NOOP("TextosVentana", "Errados")},
    };
    return nombres;
}

// Kept apart from the names because in Qt an accessible name takes the place of a label's own
// text, while a description is given beside it. For lrep, whose text the reports read as the
// user's code, a name would hide the code itself.
const QList<TextoInterfaz> &descripciones_accesibles()
{
    // The lookup heeds letter case and punctuation: "Retrocesos" here and "RETROCESOS" among the
    // captions are separate texts, as are "Acertados" and "Acertados:". "Acertados" and "Errados"
    // do match the names given to pba and pbe, so those translations are shared.
    static const QList<TextoInterfaz> descripciones = {
        {"lf1", QT_TRANSLATE_NOOP("TextosVentana", "Número en letras")},
        {"lresultado", QT_TRANSLATE_NOOP("TextosVentana", "Resultado")},
        {"lExplicacion", QT_TRANSLATE_NOOP("TextosVentana", "Qué falló en la última respuesta")},
        {"lracertados", QT_TRANSLATE_NOOP("TextosVentana", "Acertados")},
        {"lrerrados", QT_TRANSLATE_NOOP("TextosVentana", "Errados")},
        {"lrjugados", QT_TRANSLATE_NOOP("TextosVentana", "Jugados")},
        {"lr", QT_TRANSLATE_NOOP("TextosVentana", "Retrocesos")},
        {"lpuntuacion", QT_TRANSLATE_NOOP("TextosVentana", "Puntuación")},
        {"vm", QT_TRANSLATE_NOOP("TextosVentana", "Tasa")},
        {"lc", QT_TRANSLATE_NOOP("TextosVentana", "Crédito")},
        {"lg", QT_TRANSLATE_NOOP("TextosVentana", "Ganadas")},
        {"lpa", QT_TRANSLATE_NOOP("TextosVentana", "Crédito pagado")},
        {"le", QT_TRANSLATE_NOOP("TextosVentana", "Entradas")},
        {"lpe1", QT_TRANSLATE_NOOP("TextosVentana", "Multas")},
        {"lt", QT_TRANSLATE_NOOP("TextosVentana", "Balance")},
        {"lstatus", QT_TRANSLATE_NOOP("TextosVentana", "Posición")},
        {"lrep", QT_TRANSLATE_NOOP("TextosVentana", "Código de usuario")},
        {"lPC", QT_TRANSLATE_NOOP("TextosVentana", "Pruebas correctas")},
        {"lPE", QT_TRANSLATE_NOOP("TextosVentana", "Pruebas erradas")},
        {"lP", QT_TRANSLATE_NOOP("TextosVentana", "Precisión en porcentaje")},
        {"ttr", QT_TRANSLATE_NOOP("TextosVentana", "Tiempo de juego en minutos")},
        {"JvHTLabel1", QT_TRANSLATE_NOOP("TextosVentana", "Abre la página de resultados")},
    };
    return descripciones;
}
