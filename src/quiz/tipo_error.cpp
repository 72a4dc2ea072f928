#include "quiz/tipo_error.h"

#include "numwords/nombres_grupos.h"
#include "quiz/comprobacion.h"

#include <algorithm>
#include <array>
#include <optional>

using numwords::Idioma;

namespace {

QString segun(Idioma idioma, const char *es, const char *en)
{
    return QString::fromUtf8(idioma == Idioma::EN ? en : es);
}

QChar signo_propio(Idioma idioma)
{
    return idioma == Idioma::EN ? u'.' : u',';
}

QChar signo_ajeno(Idioma idioma)
{
    return idioma == Idioma::EN ? u',' : u'.';
}

// Figures split at their decimal sign, a comma here.
struct Partes {
    QString entero;
    QString decimales;
    bool con_signo = false;
};

Partes partir(const QString &cifras)
{
    const qsizetype coma = cifras.indexOf(u',');
    if (coma < 0)
        return {cifras, {}, false};
    return {cifras.left(coma), cifras.mid(coma + 1), true};
}

// The whole part in groups of three from the units up; the last may be shorter.
QStringList grupos_enteros(const QString &entero)
{
    QStringList grupos;
    for (qsizetype fin = entero.size(); fin > 0; fin -= 3) {
        const qsizetype inicio = std::max<qsizetype>(0, fin - 3);
        grupos.append(entero.mid(inicio, fin - inicio));
    }
    return grupos;
}

// The decimals in groups of three from the sign on; the last may be shorter.
QStringList grupos_decimales(const QString &decimales)
{
    QStringList grupos;
    for (qsizetype i = 0; i < decimales.size(); i += 3)
        grupos.append(decimales.mid(i, 3));
    return grupos;
}

QString grupo_en(const QStringList &grupos, qsizetype i)
{
    return i >= 0 && i < grupos.size() ? grupos.at(i) : QString();
}

// A missing group counts as zeros.
bool es_cero(const QString &grupo)
{
    return std::all_of(grupo.begin(), grupo.end(), [](QChar c) { return c == u'0'; });
}

bool solo_digitos(const QString &texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString sin_ceros(QString texto)
{
    return texto.remove(u'0');
}

// The offset, in groups, by which every differing nonzero group moved, when
// the two lists differ only by such moves (zeros elsewhere); none otherwise.
std::optional<int> desplazamiento(const QStringList &esperados, const QStringList &escritos)
{
    const int n = int(std::max(esperados.size(), escritos.size()));
    for (int distancia = 1; distancia < n; ++distancia) {
        for (const int d : {-distancia, distancia}) {
            bool movido = false;
            bool cuadra = true;
            for (int i = 0; i < n && cuadra; ++i) {
                const QString e = grupo_en(esperados, i);
                const QString t = grupo_en(escritos, i);
                if (e == t)
                    continue;
                if (!es_cero(e)) {
                    movido = true;
                    cuadra = grupo_en(escritos, i + d) == e;
                }
                if (cuadra && !es_cero(t))
                    cuadra = grupo_en(esperados, i - d) == t;
            }
            if (cuadra && movido)
                return d;
        }
    }
    return std::nullopt;
}

int ranura_entera(qsizetype i)
{
    return numwords::ranura_unidades + int(i);
}

// The first decimal group is named by its own length (tenths, hundredths,
// thousandths); each later one by the order of its last place, as the
// engine reads four or more places.
int ranura_decimal(qsizetype j, const QString &esperado, const QString &escrito)
{
    if (j > 0)
        return numwords::ranura_unidades - 3 - int(j);
    const qsizetype largo = esperado.isEmpty() ? escrito.size() : esperado.size();
    return numwords::ranura_unidades - int(largo);
}

// The typed figures with a comma for the decimal sign. The other language's
// sign counts as the decimal sign when it stands alone where decimals are
// expected; anywhere else it is taken for a thousands separator and dropped.
QString normalizar_escrita(const QString &limpia, bool con_decimales, Idioma idioma,
                           QChar &signo_escrito)
{
    const QChar propio = signo_propio(idioma);
    const QChar ajeno = signo_ajeno(idioma);
    const bool ajeno_decimal = !limpia.contains(propio) && limpia.count(ajeno) == 1 && con_decimales;
    signo_escrito = ajeno_decimal ? ajeno : propio;
    QString normal;
    normal.reserve(limpia.size());
    for (const QChar c : limpia) {
        if (c == propio || (c == ajeno && ajeno_decimal))
            normal.append(u',');
        else if (c != ajeno)
            normal.append(c);
    }
    return normal;
}

QList<GrupoMovido> movidos(const QStringList &esperados, const QStringList &escritos, int d,
                           bool decimal)
{
    QList<GrupoMovido> lista;
    const auto ranura = [&](qsizetype i) {
        return decimal ? ranura_decimal(i, grupo_en(esperados, i), grupo_en(escritos, i))
                       : ranura_entera(i);
    };
    // Named from the highest place down: whole groups from the top, decimals from the sign.
    const qsizetype n = esperados.size();
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype i = decimal ? k : n - 1 - k;
        const QString e = esperados.at(i);
        if (!es_cero(e) && e != grupo_en(escritos, i))
            lista.append({e, ranura(i + d), ranura(i)});
    }
    return lista;
}

// The kind of a wrong answer whose sign and emptiness are already ruled out.
TipoError tipo_por_grupos(const Partes &esperada, const Partes &escrita, AnalisisRespuesta &a)
{
    if (esperada.entero != escrita.entero) {
        if (!solo_digitos(escrita.entero))
            return TipoError::CifraErronea;
        const QStringList e = grupos_enteros(esperada.entero);
        const QStringList t = grupos_enteros(escrita.entero);
        if (const auto d = desplazamiento(e, t)) {
            a.movidos = movidos(e, t, *d, false);
            return TipoError::GrupoDesplazado;
        }
        if (escrita.entero.size() != esperada.entero.size()
            && sin_ceros(escrita.entero) == sin_ceros(esperada.entero)) {
            a.ceros_de_mas = int(escrita.entero.size() - esperada.entero.size());
            return TipoError::Ceros;
        }
        return TipoError::CifraErronea;
    }
    if (!solo_digitos(escrita.decimales))
        return TipoError::CifraErronea;
    const QStringList e = grupos_decimales(esperada.decimales);
    const QStringList t = grupos_decimales(escrita.decimales);
    if (const auto d = desplazamiento(e, t)) {
        a.movidos = movidos(e, t, *d, true);
        return TipoError::GrupoDesplazado;
    }
    if (escrita.decimales.size() != esperada.decimales.size()
        || sin_ceros(escrita.decimales) == sin_ceros(esperada.decimales))
        return TipoError::LugaresDecimales;
    return TipoError::CifraErronea;
}

QList<GrupoComparado> comparar_grupos(const Partes &esperada, const Partes &escrita)
{
    QList<GrupoComparado> grupos;
    const QStringList ee = grupos_enteros(esperada.entero);
    const QStringList te = grupos_enteros(escrita.entero);
    for (qsizetype i = std::max(ee.size(), te.size()) - 1; i >= 0; --i) {
        const QString e = grupo_en(ee, i);
        const QString t = grupo_en(te, i);
        grupos.append({ranura_entera(i), false, e, t, e != t});
    }
    const QStringList ed = grupos_decimales(esperada.decimales);
    const QStringList td = grupos_decimales(escrita.decimales);
    for (qsizetype j = 0; j < std::max(ed.size(), td.size()); ++j) {
        const QString e = grupo_en(ed, j);
        const QString t = grupo_en(td, j);
        grupos.append({ranura_decimal(j, e, t), true, e, t, e != t});
    }
    return grupos;
}

QString nombre(int ranura, bool decimal, Idioma idioma)
{
    const std::string palabra = numwords::nombre_grupo(ranura, idioma);
    if (!palabra.empty())
        return QString::fromStdString(palabra);
    return decimal ? segun(idioma, "decimales de más", "extra decimals")
                   : segun(idioma, "grupo de más", "extra group");
}

// One side of the figures in groups, the differing groups in brackets (not
// when nothing was typed: then every group differs).
QString figuras(const AnalisisRespuesta &a, bool escrita, QChar signo)
{
    QStringList enteros;
    QStringList decimales;
    for (const GrupoComparado &g : a.grupos) {
        const QString &cifras = escrita ? g.escrito : g.esperado;
        if (cifras.isEmpty())
            continue;
        (g.decimal ? decimales : enteros)
            .append(g.difiere && !a.escrita_vacia ? u'[' + cifras + u']' : cifras);
    }
    QString texto = enteros.join(u' ');
    if (escrita ? a.con_signo_escrito : a.con_signo_esperado)
        texto += signo + decimales.join(u' ');
    return texto;
}

QString linea_tipo(const AnalisisRespuesta &a, Idioma idioma)
{
    switch (a.tipo) {
    case TipoError::Ninguno:
        return {};
    case TipoError::GrupoDesplazado: {
        QStringList lineas;
        for (const GrupoMovido &m : a.movidos) {
            const bool decimal = m.ranura_debida < numwords::ranura_unidades;
            lineas.append(segun(idioma, "Escribiste %1 en %2; va en %3.",
                                "You wrote %1 in %2; it belongs in %3.")
                              .arg(m.cifras, nombre(m.ranura_escrita, decimal, idioma),
                                   nombre(m.ranura_debida, decimal, idioma)));
        }
        return lineas.join(u'\n');
    }
    case TipoError::Ceros: {
        const int n = std::abs(a.ceros_de_mas);
        if (a.ceros_de_mas < 0) {
            return n == 1 ? segun(idioma, "Falta un cero en el número.",
                                  "One zero is missing in the number.")
                          : segun(idioma, "Faltan %1 ceros en el número.",
                                  "%1 zeros are missing in the number.")
                                .arg(n);
        }
        return n == 1 ? segun(idioma, "Sobra un cero en el número.", "One zero too many in the number.")
                      : segun(idioma, "Sobran %1 ceros en el número.",
                              "%1 zeros too many in the number.")
                            .arg(n);
    }
    case TipoError::CifraErronea:
        return segun(idioma, "Hay una cifra equivocada en un grupo.", "A digit in a group is wrong.");
    case TipoError::LugaresDecimales:
        return segun(idioma, "Los decimales no están en su lugar.", "The decimal places are wrong.");
    case TipoError::SignoDecimal:
        if (a.separadores_ajenos)
            return segun(idioma, "Escribe las cifras sin puntos entre los grupos.",
                         "Write the figures without commas between the groups.");
        return segun(idioma, "En español el signo decimal es la coma.",
                     "In English the decimal sign is the point.");
    case TipoError::Vacia:
        return segun(idioma, "No escribiste ninguna cifra.", "You typed no figures.");
    case TipoError::Tardia:
        return segun(idioma, "Se acabó el tiempo.", "Time ran out.");
    }
    return {};
}

QString linea_grupo(const GrupoComparado &g, Idioma idioma)
{
    const QString n = nombre(g.ranura, g.decimal, idioma);
    if (g.escrito.isEmpty())
        return segun(idioma, "%1: no escribiste nada, era %2", "%1: you wrote nothing, it was %2")
            .arg(n, g.esperado);
    if (g.esperado.isEmpty())
        return segun(idioma, "%1: escribiste %2, no había nada", "%1: you wrote %2, there was nothing")
            .arg(n, g.escrito);
    return segun(idioma, "%1: escribiste %2, era %3", "%1: you wrote %2, it was %3")
        .arg(n, g.escrito, g.esperado);
}

struct Codigo {
    TipoError tipo;
    const char *codigo;
    const char *es;
    const char *en;
};

constexpr std::array<Codigo, 8> codigos{{
    {TipoError::Ninguno, "", "Sin error", "No error"},
    {TipoError::GrupoDesplazado, "grupo_desplazado", "Grupo escrito en otra escala",
     "Group written in another scale"},
    {TipoError::Ceros, "ceros", "Ceros de más o de menos", "Zeros missing or extra"},
    {TipoError::CifraErronea, "cifra", "Cifra equivocada en un grupo", "Wrong digit in a group"},
    {TipoError::LugaresDecimales, "decimales", "Decimales en otro lugar", "Wrong decimal places"},
    {TipoError::SignoDecimal, "signo_decimal", "Signo decimal equivocado", "Wrong decimal sign"},
    {TipoError::Vacia, "vacia", "Respuesta vacía", "Empty answer"},
    {TipoError::Tardia, "tarde", "Fuera de tiempo", "Too late"},
}};

const Codigo &codigo_de(TipoError tipo)
{
    return *std::find_if(codigos.begin(), codigos.end(),
                         [tipo](const Codigo &c) { return c.tipo == tipo; });
}

} // namespace

QString codigo_tipo_error(TipoError tipo)
{
    return QString::fromLatin1(codigo_de(tipo).codigo);
}

TipoError tipo_error_de_codigo(const QString &codigo)
{
    for (const Codigo &c : codigos) {
        if (codigo == QLatin1String(c.codigo))
            return c.tipo;
    }
    return TipoError::Ninguno;
}

QString nombre_tipo_error(TipoError tipo, Idioma idioma)
{
    const Codigo &c = codigo_de(tipo);
    return segun(idioma, c.es, c.en);
}

AnalisisRespuesta analizar_respuesta(const QString &esperada, const QString &escrita, bool tarde,
                                     Idioma idioma)
{
    AnalisisRespuesta a;
    const QString esperada_coma = recortar(QString(esperada).replace(u'.', u','));
    const QString limpia = recortar(limpiar_respuesta(escrita));
    a.signo_escrito = signo_propio(idioma);
    if (!tarde && respuesta_correcta(limpia, esperada_en_idioma(esperada_coma, idioma)))
        return a;

    const Partes e = partir(esperada_coma);
    const Partes t = partir(normalizar_escrita(limpia, e.con_signo, idioma, a.signo_escrito));
    a.separadores_ajenos
        = limpia.contains(signo_ajeno(idioma)) && a.signo_escrito == signo_propio(idioma);
    a.con_signo_esperado = e.con_signo;
    a.con_signo_escrito = t.con_signo;
    a.escrita_vacia = limpia.isEmpty();
    a.grupos = comparar_grupos(e, t);
    if (tarde)
        a.tipo = TipoError::Tardia;
    else if (limpia.isEmpty())
        a.tipo = TipoError::Vacia;
    else if (limpia.contains(signo_ajeno(idioma)))
        a.tipo = TipoError::SignoDecimal;
    else
        a.tipo = tipo_por_grupos(e, t, a);
    return a;
}

TipoError clasificar_error(const QString &esperada, const QString &escrita, bool tarde,
                           Idioma idioma)
{
    return analizar_respuesta(esperada, escrita, tarde, idioma).tipo;
}

QString agrupar_cifras(const QString &cifras, Idioma idioma)
{
    const Partes p = partir(recortar(QString(cifras).replace(u'.', u',')));
    QStringList enteros = grupos_enteros(p.entero);
    std::reverse(enteros.begin(), enteros.end());
    QString texto = enteros.join(u' ');
    if (p.con_signo)
        texto += signo_propio(idioma) + grupos_decimales(p.decimales).join(u' ');
    return texto;
}

QString explicar_error(const AnalisisRespuesta &a, Idioma idioma)
{
    if (a.tipo == TipoError::Ninguno)
        return {};
    QStringList lineas{linea_tipo(a, idioma)};
    lineas.append(segun(idioma, "Era: ", "It was: ") + figuras(a, false, signo_propio(idioma)));
    if (!a.escrita_vacia) {
        lineas.append(segun(idioma, "Escribiste: ", "You wrote: ")
                      + figuras(a, true, a.signo_escrito));
        for (const GrupoComparado &g : a.grupos) {
            if (g.difiere)
                lineas.append(linea_grupo(g, idioma));
        }
    }
    return lineas.join(u'\n');
}
