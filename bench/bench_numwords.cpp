// Conversions per second of the number-to-words engine against ICU's
// rule-based spell-out and libnumbertext, on the same drawn figures, in one
// run; prints the ratios at the end. With --cifras=N it only prints N figures
// of the same draw, one per line, for measuring the converter tool.

#include "numwords/numero_a_letras.h"
#include "sorteo_cifras.h"

#include <Numbertext.hxx>
#include <benchmark/benchmark.h>
#include <unicode/fieldpos.h>
#include <unicode/fmtable.h>
#include <unicode/rbnf.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t cuantas = 100000;

// The drawn figures one after the other in memory, as a stream of them would
// be, and the same numbers as the peers read them: a decimal point, no
// leading zeros.
std::string texto_figuras;
std::string texto_con_punto;
// Views into texto_figuras, as figuras_con_punto are into texto_con_punto. Neither string may
// change once its views are made.
std::vector<std::string_view> figuras;
std::vector<std::string_view> figuras_con_punto;

// Joins the figures in one pass and takes the views in a second, because appending can move the
// string's memory and leave earlier views dangling. texto must come in empty, as offsets count
// from 0: "45" and "8,5" become "458,5", with views at 0 and 2.
void guardar_juntas(const std::vector<std::string> &todas, std::string &texto,
                    std::vector<std::string_view> &vistas)
{
    for (const std::string &f : todas)
        texto += f;
    std::size_t desde = 0;
    for (const std::string &f : todas) {
        vistas.push_back(std::string_view(texto).substr(desde, f.size()));
        desde += f.size();
    }
}

std::string con_punto(std::string_view cifras)
{
    // With zeros only nothing is found, the whole text is removed and the result is "0". Otherwise
    // "0045,2" becomes "45.2".
    const std::size_t comienzo = cifras.find_first_not_of('0');
    cifras.remove_prefix(comienzo == std::string_view::npos ? cifras.size() : comienzo);
    // A figure that now starts with its comma gets one zero back, so "00,5" is cut to ",5" and
    // ends as "0.5".
    std::string r = cifras.empty() || cifras[0] == ',' ? "0" : "";
    r += cifras;
    if (const std::size_t coma = r.find(','); coma != std::string::npos)
        r[coma] = '.';
    return r;
}

void nuestro(benchmark::State &estado, numwords::Idioma idioma)
{
    // The language is set in the engine's global as well as by the choice of function, and the
    // global is left at Spanish afterwards. Two of these runs in different languages must
    // therefore not overlap.
    numwords::idioma = idioma;
    const auto escribir = idioma == numwords::Idioma::EN ? numwords::escribir_letras_en
                                                         : numwords::escribir_letras_es;
    char letras[numwords::capacidad_letras];
    std::size_t i = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(escribir(figuras[i], letras));
        benchmark::ClobberMemory();
        // One conversion per iteration, going round the list, so the time of an iteration is the
        // time of a conversion. The peers' loops keep the same rule.
        if (++i == figuras.size())
            i = 0;
    }
    numwords::idioma = numwords::Idioma::ES;
}

void icu_spellout(benchmark::State &estado, const char *idioma)
{
    UErrorCode error = U_ZERO_ERROR;
    // Building the rules is costly and is done before the loop, so only formatting is measured.
    icu::RuleBasedNumberFormat formato(icu::URBNF_SPELLOUT, icu::Locale(idioma), error);
    if (U_FAILURE(error)) {
        estado.SkipWithError(u_errorName(error));
        return;
    }
    icu::UnicodeString letras;
    std::size_t i = 0;
    for (auto _ : estado) {
        // Built from the decimal text and not from a double, which could not hold the digits of
        // the longest figures.
        icu::Formattable numero(
            icu::StringPiece(figuras_con_punto[i].data(), int32_t(figuras_con_punto[i].size())),
            error);
        icu::FieldPosition posicion;
        // format appends to the string, so without this the words of all earlier figures would
        // pile up.
        letras.remove();
        formato.format(numero, letras, posicion, error);
        benchmark::DoNotOptimize(letras.length());
        // ICU calls do nothing once the error code holds a failure, so this one check covers both
        // the parsing and the formatting. SkipWithError does not leave a range-for loop, hence the
        // break.
        if (U_FAILURE(error)) {
            estado.SkipWithError(("ICU failed on " + std::string(figuras_con_punto[i])).c_str());
            break;
        }
        if (++i == figuras.size())
            i = 0;
    }
}

void numbertext(benchmark::State &estado, const char *idioma)
{
    Numbertext peer;
    peer.set_prefix(NUMBERTEXT_DATOS);
    if (!peer.load(idioma)) {
        estado.SkipWithError("libnumbertext could not load its language data");
        return;
    }
    std::string letras;
    std::size_t i = 0;
    std::size_t fallos = 0;
    for (auto _ : estado) {
        // numbertext replaces the figure with its words in the same string, so each round needs a
        // fresh copy, and that copy is part of the measured time.
        letras = figuras_con_punto[i];
        // A figure the library cannot convert is counted and the run goes on; its time still
        // enters the result, and the count appears in the table as "unconverted".
        fallos += !peer.numbertext(letras, idioma);
        benchmark::DoNotOptimize(letras.data());
        if (++i == figuras.size())
            i = 0;
    }
    estado.counters["unconverted"] = double(fallos);
}

// Shows the usual table and keeps each benchmark's conversions per second:
// the median of the repetitions, by processor time, which other programs on
// the machine disturb less than wall time.
class Recolector : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> por_segundo;

    void ReportRuns(const std::vector<Run> &corridas) override
    {
        ConsoleReporter::ReportRuns(corridas);
        for (const Run &c : corridas) {
            // Units per second divided by units per conversion: at 250 ns each, 1,000,000,000 /
            // 250 gives 4,000,000 conversions per second. The test for a time above 0 protects the
            // division.
            if (!c.error_occurred && c.aggregate_name == "median" && c.GetAdjustedCPUTime() > 0)
                por_segundo[c.run_name.function_name]
                    = benchmark::GetTimeUnitMultiplier(c.time_unit) / c.GetAdjustedCPUTime();
        }
    }
};

void imprimir_razones(const std::map<std::string, double> &por_segundo)
{
    const auto valor = [&](const std::string &nombre) {
        const auto it = por_segundo.find(nombre);
        return it == por_segundo.end() ? 0.0 : it->second;
    };
    std::printf("\nConversions per second (median of 5, processor time), %zu figures of the 14 "
                "orders of magnitude, one thread:\n",
                figuras.size());
    for (const char *idioma : {"es", "en"}) {
        // The names are put together as "ours/es" or "icu/en" and must match those registered in
        // main; one without a result reads as 0.
        const double nuestras = valor(std::string("ours/") + idioma);
        std::printf("  %s  ours %12.0f", idioma, nuestras);
        for (const char *peer : {"icu", "numbertext"}) {
            const double suyas = valor(std::string(peer) + '/' + idioma);
            // A peer without a result, filtered out or failed, is left off the line, which also
            // avoids dividing by 0. Above 1x ours is faster.
            if (suyas > 0)
                std::printf("   %s %10.0f  ours/%s %7.1fx", peer, suyas, peer, nuestras / suyas);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::string_view(argv[1]).starts_with("--cifras=")) {
        // The 9 is the length of "--cifras=". Text that is not a number reads as 0 and prints
        // nothing. The shuffle depends on how many are drawn, so only N = 100000 gives the
        // measured figures in the same order.
        const auto n = std::strtoull(argv[1] + 9, nullptr, 10);
        std::string salida;
        for (const std::string &f : bench::sortear_cifras(std::size_t(n))) {
            salida += f;
            salida += '\n';
        }
        std::fwrite(salida.data(), 1, salida.size(), stdout);
        return 0;
    }

    const std::vector<std::string> sorteadas = bench::sortear_cifras(cuantas);
    std::vector<std::string> con_puntos;
    for (const std::string &f : sorteadas)
        con_puntos.push_back(con_punto(f));
    // Both lists keep the order of the draw, so one index means the same number for the engine and
    // for its peers.
    guardar_juntas(sorteadas, texto_figuras, figuras);
    guardar_juntas(con_puntos, texto_con_punto, figuras_con_punto);
    numwords::cargar_tablas();

    for (benchmark::internal::Benchmark *b :
         {benchmark::RegisterBenchmark("ours/es", nuestro, numwords::Idioma::ES),
          benchmark::RegisterBenchmark("ours/en", nuestro, numwords::Idioma::EN),
          benchmark::RegisterBenchmark("icu/es", icu_spellout, "es"),
          benchmark::RegisterBenchmark("icu/en", icu_spellout, "en"),
          benchmark::RegisterBenchmark("numbertext/es", numbertext, "es"),
          benchmark::RegisterBenchmark("numbertext/en", numbertext, "en")})
        b->Repetitions(5)->ReportAggregatesOnly(true);

    // Repetitions of all benchmarks interleaved at random, so that a busy
    // spell on the machine does not fall on one benchmark only.
    std::vector<char *> argumentos(argv, argv + argc);
    char intercalar[] = "--benchmark_enable_random_interleaving=true";
    // Placed before the user's own arguments, so the same flag given on the command line is read
    // later and wins.
    argumentos.insert(argumentos.begin() + 1, intercalar);
    argc = int(argumentos.size());
    argv = argumentos.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Recolector recolector;
    benchmark::RunSpecifiedBenchmarks(&recolector);
    benchmark::Shutdown();
    imprimir_razones(recolector.por_segundo);
    return 0;
}
