#include "shell/textos_interfaz.h"

namespace {

QString t(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

QList<TextoInterfaz> rotulos_en_orden(numwords::Idioma idioma)
{
    QList<TextoInterfaz> textos = {
        {"btnMail", t("Enviar E-mail"), t("Send E-mail")},
        {"lEscala", t("Escala larga"), t("Short scale")},
        {"lComent", t("Comentario:"), t("Comment:")},
        {"btPracticar", t("Practicar"), t("Practice")},
        {"btJugar", t("Jugar"), t("Play")},
        {"btDescansar", t("Terminar"), t("Stop")},
        {"btSalir", t("Salir"), t("Exit")},
        {"LiAcertados", t("Acertados:"), t("Right:")},
        {"lIerrados", t("Errados:"), t("Wrong:")},
        {"lIJugados", t("Jugados:"), t("Played:")},
        {"lretro", t("RETROCESOS"), t("STEP BACK")},
        {"lpunct", t("PUNTUACIÓN"), t("SCORE")},
        {"ltasa", t("TASA"), t("RATE")},
        {"lcred", t("CRÉDITO"), t("CREDIT")},
        {"lgan", t("GANADAS"), t("EARNED")},
        {"lcredpag", t("CRÉDITO PAGADO"), t("PAID")},
        {"lent", t("ENTRADAS"), t("INS")},
        {"lmul", t("MULTAS"), t("PENALTY")},
        {"lbal", t("BALANCE"), t("BALANCE")},
        {"TsPractica", t("Practicar"), t("Practice")},
        {"tsHistoria", t("Historia"), t("History")},
        {"tsInfo", t("Información"), t("Information")},
        {"tsConfig", t("Configurar"), t("Configuration")},
        {"cbAltoContraste", t("Alto contraste"), t("High contrast")},
        {"RgCifras", t("Orden de magnitud"), t("Order of magnitude")},
        {"linstituto", t("Instituto:"), t("Institute:")},
        {"lcurso", t("Curso:"), t("Course:")},
        {"lusuario", t("Usuario:"), t("User:")},
        {"ldocente", t("Docente:"), t("Teacher:")},
        {"lrepresentante", t("Representante:"), t("Representative:")},
        {"lpCorrectas", t("Pruebas logradas"), t("Successful tests")},
        {"lpErradas", t("Pruebas erradas"), t("Wrong tests")},
        {"lPrecision", t("Precisión"), t("Precision")},
        {"ltPromedio", t("Tiempo promedio"), t("Average time")},
        {"lnc", t("Números convertidos"), t("Converted numbers")},
        {"lan", t("Notas"), t("Notes")},
        {"tsProgreso", t("Progreso"), t("Progress")},
        {"cbExplicarErrores", t("Explicar errores"), t("Explain mistakes")},
    };
    if (idioma == numwords::Idioma::EN)
        textos.swapItemsAt(0, 1);
    return textos;
}

QStringList elementos_cifras(numwords::Idioma idioma)
{
    if (idioma == numwords::Idioma::EN)
        return {
            t("quintillionth/atto"),
            t("quadrillionth/femto/f"),
            t("trillionth/pico/p"),
            t("billionth/nano/n "),
            t("millionth/micro/u "),
            t("thousandth/mili/m   "),
            t("hundred/centi/c "),
            t("tenth/deci/d   "),
            t("thousand/kilo/k "),
            t("million/mega/M   "),
            t("billion/giga/G   "),
            t("trillion/tera/T  "),
            t("quadrillion/peta/P "),
            t("quintillion/exa/E "),
        };
    return {
        t("trillonesimos/atto"),
        t("milbillonesimos/femto/f"),
        t("billonesimos/pico/p"),
        t("milmillonesimos/nano/n "),
        t("millonesimos/micro/u "),
        t("milesimos/mili/m   "),
        t("centesimos/centi/c "),
        t("décimos/deci/d   "),
        t("miles/millares/kilo/k "),
        t("millones/mega/M   "),
        t("millardos/giga/G   "),
        t("Billones/tera/T  "),
        t("mil billones/peta/P "),
        t("trillones/exa/E "),
    };
}

const QList<TextoInterfaz> &nombres_accesibles()
{
    static const QList<TextoInterfaz> nombres = {
        {"eProd", t("Respuesta en cifras"), t("Answer in figures")},
        {"edTwitter", t("Usuario de Twitter"), t("Twitter handle")},
        {"edColegio", t("Institución"), t("Institute")},
        {"edCurso", t("Curso"), t("Course")},
        {"edUsuario", t("Correo del alumno"), t("Pupil's e-mail")},
        {"Eddocente", t("Correo del docente"), t("Teacher's e-mail")},
        {"EdRepresentante", t("Correo del representante"), t("Representative's e-mail")},
        {"edComentario", t("Comentario"), t("Comment")},
        {"MQueja", t("Anotaciones"), t("Notes")},
        {"clbacertados", t("Números convertidos"), t("Converted numbers")},
        {"Image2", t("Sitio web de Cifrabel"), t("Cifrabel web site")},
        {"PC1", t("Secciones"), t("Sections")},
        {"pba", t("Acertados"), t("Right")},
        {"pbe", t("Errados"), t("Wrong")},
    };
    return nombres;
}

const QList<TextoInterfaz> &descripciones_accesibles()
{
    static const QList<TextoInterfaz> descripciones = {
        {"lf1", t("Número en letras"), t("Number in words")},
        {"lresultado", t("Resultado"), t("Result")},
        {"lExplicacion", t("Qué falló en la última respuesta"), t("What went wrong in the last answer")},
        {"lracertados", t("Acertados"), t("Right")},
        {"lrerrados", t("Errados"), t("Wrong")},
        {"lrjugados", t("Jugados"), t("Played")},
        {"lr", t("Retrocesos"), t("Step backs")},
        {"lpuntuacion", t("Puntuación"), t("Score")},
        {"vm", t("Tasa"), t("Rate")},
        {"lc", t("Crédito"), t("Credit")},
        {"lg", t("Ganadas"), t("Earned")},
        {"lpa", t("Crédito pagado"), t("Credit paid")},
        {"le", t("Entradas"), t("Entry fees")},
        {"lpe1", t("Multas"), t("Penalties")},
        {"lt", t("Balance"), t("Balance")},
        {"lstatus", t("Posición"), t("Position")},
        {"lrep", t("Código de usuario"), t("User code")},
        {"lPC", t("Pruebas correctas"), t("Successful tests")},
        {"lPE", t("Pruebas erradas"), t("Wrong tests")},
        {"lP", t("Precisión en porcentaje"), t("Precision in percent")},
        {"ttr", t("Tiempo de juego en minutos"), t("Play time in minutes")},
        {"JvHTLabel1", t("Abre la página de resultados"), t("Opens the results page")},
    };
    return descripciones;
}
