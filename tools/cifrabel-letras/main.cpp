// cifrabel-letras: writes numbers given in figures out in Spanish or English
// words, one line per number, exactly as the program shows them.

#include "numwords/numero_a_letras.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

constexpr std::string_view nombre = "cifrabel-letras";

constexpr std::string_view ayuda
    = "Usage: cifrabel-letras [--lang es|en] [FIGURES...]\n"
      "\n"
      "Writes each number given in figures (digits, with a comma as the decimal\n"
      "sign: 45,0123) out in words, one line per number, exactly as Cifrabel shows\n"
      "it: Spanish on the long scale (the default) or English on the short scale.\n"
      "With no FIGURES it reads one number per line from standard input (LF or\n"
      "CR LF line ends) and writes as it goes.\n"
      "\n"
      "  --lang es|en  the language of the words (default: es)\n"
      "  --help        shows this help\n"
      "  --version     shows the version\n"
      "\n"
      "A line that is not a number in figures gets an empty output line and a\n"
      "message \"cifrabel-letras: line N: reason\" on standard error.\n"
      "Exit status: 0 when every number was converted, 2 when some line was bad,\n"
      "1 for a wrong option or a read or write failure.\n";

// Longest input line accepted; a longer one is reported as bad and skipped
// without holding it in memory.
constexpr std::size_t max_linea = std::size_t(1) << 20;
constexpr std::size_t tam_salida = std::size_t(1) << 20;

void escribir_todo(int fd, const char *datos, std::size_t n)
{
    while (n > 0) {
        const ssize_t hecho = ::write(fd, datos, n);
        if (hecho < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("write error: ") + std::strerror(errno));
        }
        datos += hecho;
        n -= std::size_t(hecho);
    }
}

void avisar(std::string_view texto)
{
    const std::string linea = std::string(nombre) + ": " + std::string(texto) + '\n';
    try {
        escribir_todo(STDERR_FILENO, linea.data(), linea.size());
    } catch (const std::runtime_error &) { }
}

// Words gathered in one large buffer and written to standard output in bulk.
class Salida
{
public:
    Salida()
        : datos_(new char[tam_salida + numwords::capacidad_letras + 1])
    { }

    // Room for one more line of words; writes out what is held when short of it.
    char *hueco()
    {
        if (usado_ >= tam_salida)
            vaciar();
        return datos_.get() + usado_;
    }
    void avanzar(std::size_t n) { usado_ += n; }
    void fin_de_linea() { datos_[usado_++] = '\n'; }
    void vaciar()
    {
        escribir_todo(STDOUT_FILENO, datos_.get(), usado_);
        usado_ = 0;
    }

private:
    std::unique_ptr<char[]> datos_;
    std::size_t usado_ = 0;
};

using Conversion = std::size_t (*)(std::string_view, char *);

// Converts one number into its output line; returns false for bad figures,
// which get an empty line and a message naming the line.
bool convertir(Conversion conversion, std::string_view cifras, Salida &salida, std::string_view que,
               unsigned long numero)
{
    bool bien = true;
    try {
        salida.avanzar(conversion(cifras, salida.hueco()));
    } catch (const numwords::ErrorCifras &e) {
        avisar(std::string(que) + ' ' + std::to_string(numero) + ": " + e.what());
        bien = false;
    }
    salida.fin_de_linea();
    return bien;
}

// Reads standard input in large blocks and converts each complete line as it
// comes; only the unfinished last line is carried to the next block.
bool convertir_entrada(Conversion conversion, Salida &salida)
{
    const std::unique_ptr<char[]> entrada(new char[max_linea]);
    std::size_t guardado = 0;
    unsigned long linea = 0;
    bool todo_bien = true;
    bool saltando = false; // inside a line that was too long
    const auto una_linea = [&](const char *inicio, std::size_t largo) {
        ++linea;
        if (largo > 0 && inicio[largo - 1] == '\r')
            --largo;
        todo_bien &= convertir(conversion, std::string_view(inicio, largo), salida, "line", linea);
    };
    for (;;) {
        salida.vaciar(); // before a read can wait, so that answers flow at once
        const ssize_t leido = ::read(STDIN_FILENO, entrada.get() + guardado, max_linea - guardado);
        if (leido < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("read error: ") + std::strerror(errno));
        }
        if (leido == 0)
            break;
        const char *p = entrada.get();
        const char *const fin = p + guardado + std::size_t(leido);
        while (const char *salto
               = static_cast<const char *>(std::memchr(p, '\n', std::size_t(fin - p)))) {
            if (saltando)
                saltando = false;
            else
                una_linea(p, std::size_t(salto - p));
            p = salto + 1;
        }
        guardado = std::size_t(fin - p);
        if (saltando) {
            guardado = 0;
        } else if (guardado == max_linea) {
            ++linea;
            avisar("line " + std::to_string(linea) + ": longer than " + std::to_string(max_linea)
                   + " bytes");
            salida.hueco();
            salida.fin_de_linea();
            todo_bien = false;
            saltando = true;
            guardado = 0;
        } else {
            std::memmove(entrada.get(), p, guardado);
        }
    }
    if (guardado > 0)
        una_linea(entrada.get(), guardado);
    return todo_bien;
}

int uso_incorrecto(std::string_view mensaje)
{
    avisar(std::string(mensaje) + " (try --help)");
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    numwords::Idioma idioma = numwords::Idioma::ES;
    int primera_cifra = argc;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            primera_cifra = i + 1;
            break;
        }
        if (arg == "--help" || arg == "-h") {
            std::fwrite(ayuda.data(), 1, ayuda.size(), stdout);
            return 0;
        }
        if (arg == "--version") {
            const std::string version = std::string(nombre) + ' ' + CIFRABEL_VERSION + '\n';
            std::fwrite(version.data(), 1, version.size(), stdout);
            return 0;
        }
        if (arg == "--lang" || arg.starts_with("--lang=")) {
            std::string_view valor;
            if (arg == "--lang") {
                if (++i == argc)
                    return uso_incorrecto("--lang needs es or en");
                valor = argv[i];
            } else {
                valor = arg.substr(7);
            }
            if (valor == "es")
                idioma = numwords::Idioma::ES;
            else if (valor == "en")
                idioma = numwords::Idioma::EN;
            else
                return uso_incorrecto("unknown language '" + std::string(valor) + "' (es or en)");
            continue;
        }
        // "-5" or "-,5" is a signed number, which is bad figures, not an option.
        const bool numero_con_signo = arg.size() > 1 && (std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == ',');
        if (arg.size() > 1 && arg[0] == '-' && !numero_con_signo)
            return uso_incorrecto("unknown option '" + std::string(arg) + "'");
        primera_cifra = i;
        break;
    }

    numwords::cargar_tablas();
    numwords::idioma = idioma;
    const Conversion conversion = idioma == numwords::Idioma::EN ? numwords::escribir_letras_en
                                                                 : numwords::escribir_letras_es;
    try {
        Salida salida;
        bool todo_bien = true;
        if (primera_cifra < argc) {
            for (int i = primera_cifra; i < argc; ++i)
                todo_bien &= convertir(conversion, argv[i], salida, "argument",
                                       static_cast<unsigned long>(i - primera_cifra + 1));
        } else {
            todo_bien = convertir_entrada(conversion, salida);
        }
        salida.vaciar();
        return todo_bien ? 0 : 2;
    } catch (const std::runtime_error &e) {
        avisar(e.what());
        return 1;
    }
}
