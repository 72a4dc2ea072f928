#include "quiz/tipo_error.h"

#include "numwords/nombres_grupos.h"
#include "quiz/comprobacion.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>

using numwords::Idioma;

namespace {

// The explanation's texts, in the interface's language.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(TipoError)
};

// The decimal sign the answer was judged with: a figure, not a text.
QChar signo_propio(Idioma idioma)
{
    return idioma == Idioma::EN ? u'.' : u',';
}

bool es_marca(QChar c)
{
    return c == u',' || c == u'.';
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

// The figures with a comma after the whole part, sign or not: the texts in
// which a digit more or less is looked for.
QString con_coma(const Partes &p)
{
    return p.entero + u',' + p.decimales;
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

// What the pupil typed, read as a pupil writes figures: with a decimal sign,
// perhaps the other language's, and perhaps with points or commas between the
// groups as thousands separators.
struct Escritura {
    QString normal; // the digits, a comma for the decimal sign, no separators
    QString separadores;
    bool signo_ajeno = false;
};

// The decimal sign is the last mark when the two kinds are typed ("8,819.2"),
// a mark typed once otherwise; a mark typed more than once separates groups
// ("1.234.567"), and so does one with three figures after it where no
// decimals are expected ("12,500" for 12500).
Escritura leer_escritura(const QString &limpia, bool con_decimales, Idioma idioma)
{
    const qsizetype comas = limpia.count(u',');
    const qsizetype puntos = limpia.count(u'.');
    qsizetype signo = -1;
    if (comas + puntos == 1) {
        const qsizetype i = std::max(limpia.indexOf(u','), limpia.indexOf(u'.'));
        const QString detras = limpia.mid(i + 1);
        const bool separa = i > 0 && detras.size() == 3 && solo_digitos(detras);
        if (con_decimales || !separa)
            signo = i;
    } else if (comas > 0 && puntos > 0) {
        const qsizetype i = std::max(limpia.lastIndexOf(u','), limpia.lastIndexOf(u'.'));
        if (limpia.count(limpia.at(i)) == 1)
            signo = i;
    }
    Escritura e;
    e.normal.reserve(limpia.size());
    for (qsizetype i = 0; i < limpia.size(); ++i) {
        const QChar c = limpia.at(i);
        if (i == signo)
            e.normal.append(u',');
        else if (!es_marca(c))
            e.normal.append(c);
        else if (!e.separadores.contains(c))
            e.separadores.append(c);
    }
    e.signo_ajeno = signo >= 0 && limpia.at(signo) != signo_propio(idioma);
    return e;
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

// Where `cortos` is `largos` with some consecutive groups taken out: the
// place of the first one taken out; none otherwise.
std::optional<qsizetype> hueco(const QStringList &largos, const QStringList &cortos)
{
    const qsizetype k = largos.size() - cortos.size();
    if (k <= 0)
        return std::nullopt;
    for (qsizetype p = 0; p <= cortos.size(); ++p) {
        bool igual = true;
        for (qsizetype i = 0; i < cortos.size() && igual; ++i)
            igual = cortos.at(i) == largos.at(i < p ? i : i + k);
        if (igual)
            return p;
    }
    return std::nullopt;
}

// Where the longer text has the one character that the shorter one lacks;
// none when they differ otherwise.
std::optional<qsizetype> caracter_de_mas(const QString &largo, const QString &corto)
{
    if (largo.size() != corto.size() + 1)
        return std::nullopt;
    qsizetype i = 0;
    while (i < corto.size() && largo.at(i) == corto.at(i))
        ++i;
    if (largo.mid(i + 1) != corto.mid(i))
        return std::nullopt;
    return i;
}

bool un_caracter_mas(const QString &largo, const QString &corto)
{
    return caracter_de_mas(largo, corto).has_value();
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

// The whole groups of `largos` that `cortos` does not have, from the highest down.
QList<GrupoSuelto> sueltos(const QStringList &largos, qsizetype p, qsizetype k)
{
    QList<GrupoSuelto> lista;
    for (qsizetype i = p + k - 1; i >= p; --i)
        lista.append({largos.at(i), ranura_entera(i)});
    return lista;
}

// The whole groups compared with the typed ones lined up around a gap: the
// groups left out differ, the others are the same.
QList<GrupoComparado> alineados(const QStringList &esperados, const QStringList &escritos,
                                qsizetype p, qsizetype k)
{
    QList<GrupoComparado> grupos;
    for (qsizetype i = esperados.size() - 1; i >= 0; --i) {
        const QString t = i < p ? escritos.at(i) : i >= p + k ? escritos.at(i - k) : QString();
        grupos.append({ranura_entera(i), false, esperados.at(i), t, t != esperados.at(i)});
    }
    return grupos;
}

// The kind of a whole part that differs.
TipoError tipo_entero(const Partes &esperada, const Partes &escrita, AnalisisRespuesta &a)
{
    if (!solo_digitos(escrita.entero))
        return TipoError::CifraErronea;
    const QStringList e = grupos_enteros(esperada.entero);
    const QStringList t = grupos_enteros(escrita.entero);
    // A whole group left out or added moves the groups above it: it is said
    // as such, unless it held only zeros, when the groups that moved say it.
    if (const auto p = hueco(e, t)) {
        const QList<GrupoSuelto> faltan = sueltos(e, *p, e.size() - t.size());
        if (!std::all_of(faltan.begin(), faltan.end(), [](const GrupoSuelto &g) { return es_cero(g.cifras); })) {
            a.omitidos = faltan;
            // The decimal groups follow the whole ones, which the gap lines up again.
            const QList<GrupoComparado> decimales = a.grupos.mid(e.size());
            a.grupos = alineados(e, t, *p, e.size() - t.size());
            a.grupos.append(decimales);
            return TipoError::GrupoDesplazado;
        }
    }
    if (const auto p = hueco(t, e)) {
        const QList<GrupoSuelto> sobran = sueltos(t, *p, t.size() - e.size());
        if (!std::all_of(sobran.begin(), sobran.end(), [](const GrupoSuelto &g) { return es_cero(g.cifras); })) {
            a.sobrantes = sobran;
            for (GrupoComparado &g : a.grupos)
                g.difiere = false;
            return TipoError::GrupoDesplazado;
        }
    }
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

// The kind of a wrong answer whose sign, separators and emptiness are already ruled out.
TipoError tipo_por_grupos(const Partes &esperada, const Partes &escrita, AnalisisRespuesta &a)
{
    // The same digits with the sign elsewhere, or without it.
    if (esperada.entero + esperada.decimales == escrita.entero + escrita.decimales)
        return TipoError::LugaresDecimales;
    TipoError tipo = TipoError::CifraErronea;
    if (esperada.entero != escrita.entero) {
        tipo = tipo_entero(esperada, escrita, a);
    } else if (solo_digitos(escrita.decimales)) {
        const QStringList e = grupos_decimales(esperada.decimales);
        const QStringList t = grupos_decimales(escrita.decimales);
        if (const auto d = desplazamiento(e, t)) {
            a.movidos = movidos(e, t, *d, true);
            return TipoError::GrupoDesplazado;
        }
        const QString &de = esperada.decimales;
        const QString &dt = escrita.decimales;
        if (dt.size() > de.size() && dt.startsWith(de) && es_cero(dt.mid(de.size()))) {
            a.ceros_al_final = int(dt.size() - de.size());
            return TipoError::LugaresDecimales;
        }
        if (!escrita.con_signo) {
            a.sin_decimales = true;
            return TipoError::LugaresDecimales;
        }
        // Zeros left out or added among the decimals move the other digits;
        // one digit more or less that is not such a zero is a figure.
        if (sin_ceros(dt) == sin_ceros(de)
            || (dt.size() != de.size() && !un_caracter_mas(dt, de) && !un_caracter_mas(de, dt)))
            return TipoError::LugaresDecimales;
    }
    if (tipo == TipoError::CifraErronea) {
        const QString e = con_coma(esperada);
        const QString t = con_coma(escrita);
        a.cifras_de_mas = un_caracter_mas(t, e) ? 1 : un_caracter_mas(e, t) ? -1 : 0;
    }
    return tipo;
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

// The places of what the pupil typed (trimmed, as typed) that the answer
// check reads, in order: spaces and line breaks are not read.
QList<qsizetype> lugares_leidos(const QString &escrita)
{
    const QString limpia = limpiar_respuesta(escrita);
    qsizetype recortados = 0;
    while (recortados < limpia.size() && limpia.at(recortados).unicode() <= 32)
        ++recortados;
    QList<qsizetype> lugares;
    for (qsizetype i = 0; i < escrita.size(); ++i) {
        const QChar c = escrita.at(i);
        if (c != u' ' && c != u'\n' && c != u'\r')
            lugares.append(i);
    }
    return lugares.mid(recortados);
}

// The digits to mark in a wrong answer, in the expected figures and in what
// the pupil typed: where the typed figures have the expected shape (as many
// digits on each side of the same sign), those that differ; where one digit
// is missing, its place in the expected figures; where one is extra, or zeros
// were added after the last decimal, those in the typed ones. `saltados`
// counts the characters read before the typed whole part (the zero before
// the sign).
void marcar_cifras(const Partes &esperada, const Partes &escrita, qsizetype saltados,
                   AnalisisRespuesta &a)
{
    const QList<qsizetype> leidos = lugares_leidos(a.escrita);
    const auto marcar_escrita = [&](qsizetype i) {
        if (saltados + i < leidos.size())
            a.cifras_mal_escritas.append(leidos.at(saltados + i));
    };
    const QString e = con_coma(esperada);
    const QString t = con_coma(escrita);
    a.marcas_de_cifra = true;
    if (a.ceros_al_final > 0) {
        for (qsizetype i = e.size(); i < t.size(); ++i)
            marcar_escrita(i);
        return;
    }
    if (a.cifras_de_mas < 0) {
        if (const auto i = caracter_de_mas(e, t))
            a.cifras_mal.append(*i);
        return;
    }
    if (a.cifras_de_mas > 0) {
        if (const auto i = caracter_de_mas(t, e))
            marcar_escrita(*i);
        return;
    }
    if (esperada.entero.size() != escrita.entero.size()
        || esperada.decimales.size() != escrita.decimales.size()
        || esperada.con_signo != escrita.con_signo) {
        a.marcas_de_cifra = false;
        return;
    }
    for (qsizetype i = 0; i < e.size(); ++i) {
        if (e.at(i) != t.at(i)) {
            a.cifras_mal.append(i);
            marcar_escrita(i);
        }
    }
}

QString nombre(int ranura, bool decimal, Idioma idioma)
{
    const std::string palabra = numwords::nombre_grupo(ranura, idioma);
    if (!palabra.empty())
        return QString::fromStdString(palabra);
    return decimal ? Textos::tr("decimales de más")
                   : Textos::tr("grupo de más");
}

// Brackets around the marked characters of a text, one pair around each run
// of them: "7[45]0".
QString con_marcas(const QString &texto, const QList<qsizetype> &marcadas)
{
    QString r;
    bool dentro = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const bool marcada = marcadas.contains(i);
        if (marcada != dentro)
            r += marcada ? u'[' : u']';
        dentro = marcada;
        r += texto.at(i);
    }
    if (dentro)
        r += u']';
    return r;
}

// The expected figures in groups of three with the judgement's decimal sign
// and each wrong digit in brackets: "12 4[5]0 003". A bracket never spans
// the space between two groups.
QString figuras_con_cifras_marcadas(const AnalisisRespuesta &a)
{
    const Partes p = partir(a.esperada);
    const auto marcar = [&](const QString &grupo, qsizetype desde) {
        QList<qsizetype> marcadas;
        for (const qsizetype i : a.cifras_mal) {
            if (i >= desde && i < desde + grupo.size())
                marcadas.append(i - desde);
        }
        return con_marcas(grupo, marcadas);
    };
    QStringList enteros;
    const qsizetype primero = p.entero.size() % 3 == 0 ? 3 : p.entero.size() % 3;
    for (qsizetype i = 0; i < p.entero.size(); i = i == 0 ? primero : i + 3)
        enteros.append(marcar(p.entero.mid(i, i == 0 ? primero : 3), i));
    QString texto = enteros.join(u' ');
    if (p.con_signo) {
        QStringList decimales;
        for (qsizetype j = 0; j < p.decimales.size(); j += 3)
            decimales.append(marcar(p.decimales.mid(j, 3), p.entero.size() + 1 + j));
        texto += signo_propio(a.idioma) + decimales.join(u' ');
    }
    return texto;
}

// The expected figures in groups with the judgement's decimal sign, the
// differing groups in brackets (not when nothing was typed: then every group
// differs), or the wrong digits alone when the pupil typed the right shape.
QString figuras_esperadas(const AnalisisRespuesta &a)
{
    if (a.marcas_de_cifra)
        return figuras_con_cifras_marcadas(a);
    QStringList enteros;
    QStringList decimales;
    for (const GrupoComparado &g : a.grupos) {
        if (g.esperado.isEmpty())
            continue;
        (g.decimal ? decimales : enteros)
            .append(g.difiere && !a.escrita_vacia ? u'[' + g.esperado + u']' : g.esperado);
    }
    QString texto = enteros.join(u' ');
    if (a.con_signo_esperado)
        texto += signo_propio(a.idioma) + decimales.join(u' ');
    return texto;
}

// The headlines are short: the panel under the answer box is as wide as it.
QString linea_separadores(const QString &separadores)
{
    if (separadores.size() > 1)
        return Textos::tr("Sin puntos ni comas entre grupos.");
    if (separadores == u",")
        return Textos::tr("Sin comas entre los grupos.");
    return Textos::tr("Sin puntos entre los grupos.");
}

// A group's place as a sentence says it: "los millones", "las unidades";
// past the tables, "un grupo de más".
QString lugar_del_grupo(int ranura, bool decimal, Idioma idioma)
{
    const std::string palabra = numwords::nombre_grupo(ranura, idioma);
    if (palabra.empty())
        return decimal ? Textos::tr("unos decimales de más") : Textos::tr("un grupo de más");
    const QString n = QString::fromStdString(palabra);
    // "unidades" is the one feminine name among the groups.
    //: %1: a group's name, "unidades"
    return ranura == numwords::ranura_unidades ? Textos::tr("las %1").arg(n)
                                               //: %1: a group's name, "millones", "milésimos"
                                               : Textos::tr("los %1").arg(n);
}

// Where a moved group was written and where it belongs.
QString linea_movido(const GrupoMovido &m, Idioma idioma)
{
    const bool decimal = m.ranura_debida < numwords::ranura_unidades;
    return Textos::tr("Escribiste %1 en %2; va en %3.")
        .arg(m.cifras, lugar_del_grupo(m.ranura_escrita, decimal, idioma),
             lugar_del_grupo(m.ranura_debida, decimal, idioma));
}

// The places of the whole part as a pupil learns them, from the units up:
// the hundreds of the millions are "las centenas de millón".
constexpr std::array<const char *, 21> lugares_enteros{
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las unidades"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las decenas"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las centenas"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las unidades de millar"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las decenas de millar"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las centenas de millar"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las unidades de millón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las decenas de millón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las centenas de millón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las unidades de millardo"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las decenas de millardo"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las centenas de millardo"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las unidades de billón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las decenas de billón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las centenas de billón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las unidades de millar de billón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las decenas de millar de billón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las centenas de millar de billón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las unidades de trillón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las decenas de trillón"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de las centenas de trillón"),
};

// The first three places after the decimal sign; later ones are counted.
constexpr std::array<const char *, 3> lugares_decimales{
    QT_TRANSLATE_NOOP("TipoError", "la cifra de los décimos"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de los centésimos"),
    QT_TRANSLATE_NOOP("TipoError", "la cifra de los milésimos"),
};

// A digit named by its place as a pupil learns places: "la cifra de las
// centenas", "la cifra de los milésimos", "la 5.ª cifra decimal".
// `posicion` is the digit's index in the expected figures, comma included.
QString cifra_por_lugar(const QString &esperada, qsizetype posicion)
{
    const qsizetype coma = esperada.indexOf(u',');
    const qsizetype enteras = coma < 0 ? esperada.size() : coma;
    if (posicion > enteras) {
        const qsizetype lugar = posicion - enteras; // 1 for the tenths
        if (lugar <= qsizetype(lugares_decimales.size()))
            return Textos::tr(lugares_decimales[std::size_t(lugar - 1)]);
        //: %1: the place after the decimal sign, 4 to 18
        return Textos::tr("la %1.ª cifra decimal").arg(lugar);
    }
    const qsizetype desde_unidades = enteras - 1 - posicion;
    return Textos::tr(lugares_enteros.at(std::size_t(desde_unidades)));
}

// A sentence starts with a capital letter, whatever the text put first.
QString con_mayuscula(QString frase)
{
    if (!frase.isEmpty())
        frase[0] = frase.at(0).toUpper();
    return frase;
}

QString lista_sueltos(const QList<GrupoSuelto> &grupos, Idioma idioma, bool con_nombre)
{
    QStringList partes;
    for (const GrupoSuelto &g : grupos)
        partes.append(con_nombre ? QStringLiteral("%1 (%2)").arg(g.cifras, nombre(g.ranura, false, idioma))
                                 : g.cifras);
    return partes.join(QStringLiteral(", "));
}

QString linea_grupo_desplazado(const AnalisisRespuesta &a, Idioma idioma)
{
    if (!a.movidos.isEmpty())
        return linea_movido(a.movidos.first(), idioma);
    if (!a.omitidos.isEmpty()) {
        const bool uno = a.omitidos.size() == 1;
        const QString grupos = lista_sueltos(a.omitidos, idioma, uno);
        return uno ? Textos::tr("Falta el grupo %1.").arg(grupos)
                   : Textos::tr("Faltan los grupos %1.").arg(grupos);
    }
    const QString grupos = lista_sueltos(a.sobrantes, idioma, false);
    return a.sobrantes.size() == 1
               ? Textos::tr("Sobra el grupo %1.").arg(grupos)
               : Textos::tr("Sobran los grupos %1.").arg(grupos);
}

QString linea_ceros(int ceros_de_mas)
{
    const int n = std::abs(ceros_de_mas);
    if (ceros_de_mas < 0)
        return Textos::tr("Faltan %n ceros.", nullptr, n);
    return Textos::tr("Sobran %n ceros.", nullptr, n);
}

QString linea_cifra(const AnalisisRespuesta &a, Idioma idioma)
{
    if (a.cifras_de_mas < 0)
        return Textos::tr("Falta una cifra.");
    if (a.cifras_de_mas > 0)
        return Textos::tr("Sobra una cifra.");
    if (a.cifras_mal.size() == 1) {
        //: %1: a digit's place, "la cifra de las centenas"
        return con_mayuscula(Textos::tr("Está mal %1.").arg(cifra_por_lugar(a.esperada, a.cifras_mal.first())));
    }
    if (a.cifras_mal.size() > 1)
        return Textos::tr("Están mal %n cifras.", nullptr, int(a.cifras_mal.size()));
    const auto distintos = std::count_if(a.grupos.begin(), a.grupos.end(),
                                         [](const GrupoComparado &g) { return g.difiere; });
    if (distintos != 1)
        return Textos::tr("Cifras erróneas en %n grupos.", nullptr, int(distintos));
    const auto g = std::find_if(a.grupos.begin(), a.grupos.end(),
                                [](const GrupoComparado &g) { return g.difiere; });
    return Textos::tr("Cifras erróneas en %1.")
        .arg(lugar_del_grupo(g->ranura, g->decimal, idioma));
}

QString linea_decimales(const AnalisisRespuesta &a)
{
    if (a.ceros_al_final > 0)
        return Textos::tr("Sobran %n ceros al final.", nullptr, a.ceros_al_final);
    if (a.sin_decimales)
        return Textos::tr("Faltan los decimales.");
    return Textos::tr("Decimales fuera de lugar.");
}

// The decimal sign of the language the answer was judged in (which may not be
// the interface's now): the sentence is chosen by that fact, in the
// interface's words.
QString linea_signo(Idioma juicio)
{
    if (juicio == Idioma::EN)
        return Textos::tr("En inglés, punto decimal.");
    return Textos::tr("En español, coma decimal.");
}

QString titular(const AnalisisRespuesta &a, Idioma idioma)
{
    switch (a.tipo) {
    case TipoError::Ninguno:
        return {};
    case TipoError::GrupoDesplazado:
        return linea_grupo_desplazado(a, idioma);
    case TipoError::Ceros:
        return linea_ceros(a.ceros_de_mas);
    case TipoError::CifraErronea:
        return linea_cifra(a, idioma);
    case TipoError::LugaresDecimales:
        return linea_decimales(a);
    case TipoError::SignoDecimal:
        return linea_signo(a.idioma);
    case TipoError::Separadores:
        return linea_separadores(a.separadores);
    case TipoError::Vacia:
        return Textos::tr("No escribiste ninguna cifra.");
    case TipoError::Tardia:
        return Textos::tr("Se acabó el tiempo.");
    }
    return {};
}

QString linea_grupo(const GrupoComparado &g, Idioma idioma)
{
    const QString n = nombre(g.ranura, g.decimal, idioma);
    if (g.escrito.isEmpty())
        return Textos::tr("%1: no escribiste nada, era %2")
            .arg(n, g.esperado);
    if (g.esperado.isEmpty())
        return Textos::tr("%1: escribiste %2, no había nada")
            .arg(n, g.escrito);
    return Textos::tr("%1: escribiste %2, era %3")
        .arg(n, g.escrito, g.esperado);
}

// Each kind with its stored code and its name in lists.
struct Codigo {
    TipoError tipo;
    const char *codigo;
    const char *nombre;
};

constexpr std::array<Codigo, 9> codigos{{
    {TipoError::Ninguno, "", QT_TRANSLATE_NOOP("TipoError", "Sin error")},
    {TipoError::GrupoDesplazado, "grupo_desplazado",
     QT_TRANSLATE_NOOP("TipoError", "Grupo que falta, sobra o va en otra escala")},
    {TipoError::Ceros, "ceros", QT_TRANSLATE_NOOP("TipoError", "Ceros de más o de menos")},
    {TipoError::CifraErronea, "cifra", QT_TRANSLATE_NOOP("TipoError", "Cifra equivocada, de más o de menos")},
    {TipoError::LugaresDecimales, "decimales", QT_TRANSLATE_NOOP("TipoError", "Decimales en otro lugar")},
    {TipoError::SignoDecimal, "signo_decimal", QT_TRANSLATE_NOOP("TipoError", "Signo decimal del otro idioma")},
    {TipoError::Separadores, "separadores", QT_TRANSLATE_NOOP("TipoError", "Separadores entre los grupos")},
    {TipoError::Vacia, "vacia", QT_TRANSLATE_NOOP("TipoError", "Respuesta vacía")},
    {TipoError::Tardia, "tarde", QT_TRANSLATE_NOOP("TipoError", "Fuera de tiempo")},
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

QString nombre_tipo_error(TipoError tipo)
{
    return Textos::tr(codigo_de(tipo).nombre);
}

AnalisisRespuesta analizar_respuesta(const QString &esperada, const QString &escrita, bool tarde,
                                     Idioma idioma)
{
    AnalisisRespuesta a;
    a.idioma = idioma;
    const QString esperada_coma = recortar(QString(esperada).replace(u'.', u','));
    const QString limpia = recortar(limpiar_respuesta(escrita));
    if (!tarde && respuesta_correcta(limpia, esperada_en_idioma(esperada_coma, idioma)))
        return a;

    a.escrita = escrita.trimmed();
    a.esperada = esperada_coma;
    const Partes e = partir(esperada_coma);
    const Escritura leida = leer_escritura(limpia, e.con_signo, idioma);
    Partes t = partir(leida.normal);
    // One zero before the sign of a number under one is right, as the check
    // takes it: the rest of the answer is judged without it.
    const bool cero_ante_signo = e.entero.isEmpty() && t.con_signo && t.entero.startsWith(u'0');
    if (cero_ante_signo)
        t.entero.remove(0, 1);
    a.separadores = leida.separadores;
    a.con_signo_esperado = e.con_signo;
    a.escrita_vacia = limpia.isEmpty();
    a.grupos = comparar_grupos(e, t);
    // What the check trips over first is said first: the time, an empty
    // box, the sign, the separators, then the groups.
    if (tarde)
        a.tipo = TipoError::Tardia;
    else if (limpia.isEmpty())
        a.tipo = TipoError::Vacia;
    else if (leida.signo_ajeno)
        a.tipo = TipoError::SignoDecimal;
    else if (!leida.separadores.isEmpty())
        a.tipo = TipoError::Separadores;
    else
        a.tipo = tipo_por_grupos(e, t, a);
    // Separators read where the sign stood leave no sign to line the groups
    // up by: they are not compared.
    if (a.tipo == TipoError::Separadores && t.con_signo != e.con_signo) {
        for (GrupoComparado &g : a.grupos)
            g.difiere = false;
    }
    if (a.tipo == TipoError::CifraErronea || a.ceros_al_final > 0)
        marcar_cifras(e, t, cero_ante_signo ? 1 : 0, a);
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

namespace {

// The headline, the two lines of figures and the first `cuantos` details.
QString lineas(const Explicacion &x, qsizetype cuantos)
{
    if (x.titular.isEmpty())
        return {};
    QStringList lineas{x.titular, x.era};
    if (!x.escribiste.isEmpty())
        lineas.append(x.escribiste);
    lineas.append(x.detalles.mid(0, cuantos));
    return lineas.join(u'\n');
}

} // namespace

QString Explicacion::breve() const
{
    return lineas(*this, 1);
}

QString Explicacion::completa() const
{
    return lineas(*this, detalles.size());
}

Explicacion explicar(const AnalisisRespuesta &a)
{
    // The groups are named as the number words name them.
    const Idioma idioma = numwords::idioma;
    Explicacion x;
    if (a.tipo == TipoError::Ninguno)
        return x;
    x.titular = titular(a, idioma);
    x.era = Textos::tr("Era: ") + figuras_esperadas(a);
    if (a.escrita_vacia)
        return x;
    x.escribiste = Textos::tr("Escribiste: ")
                   + con_marcas(a.escrita, a.cifras_mal_escritas);
    if (a.tipo != TipoError::Separadores && !a.separadores.isEmpty())
        x.detalles.append(linea_separadores(a.separadores));
    for (qsizetype i = 1; i < a.movidos.size(); ++i)
        x.detalles.append(linea_movido(a.movidos.at(i), idioma));
    // The zeros added at the end are marked where they were typed; the
    // groups would only name places the number does not have.
    if (a.sobrantes.isEmpty() && a.ceros_al_final == 0) {
        for (const GrupoComparado &g : a.grupos) {
            if (g.difiere)
                x.detalles.append(linea_grupo(g, idioma));
        }
    }
    return x;
}
