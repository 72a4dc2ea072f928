#pragma once

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The number-to-words engine: figures with a decimal comma in, Spanish
// (long scale) or English (short scale) words out, UTF-8.
namespace numwords {

enum class Idioma : unsigned char { ES, EN };

// The language of every word looked up; Spanish at every start. The joining
// words (" unidades con " or " units with ") follow the function called.
extern std::atomic<Idioma> idioma;

// Bad figures: a character other than digits and one comma. The message names
// the text and the position of the offending character.
class ErrorCifras : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// Readies the word tables. They are constant data built into the program, so
// there is nothing left to do at start; kept so start-up reads as it works.
void cargar_tablas();

// In-out: the figures on entry, the words on return.
void numero_a_letras_es(std::string &cifras);
void numero_a_letras_en(std::string &cifras);

// Room for the longest words any figures can give (checked where the word
// tables are built).
inline constexpr std::size_t capacidad_letras = 640;

// Fast form for bulk use: writes the words into letras and returns their
// length. It writes those bytes and nothing past them, so letras needs room
// for the words only, at most capacidad_letras bytes. Allocates nothing.
// Safe to call from several threads at once while idioma does not change.
std::size_t escribir_letras_es(std::string_view cifras, char *letras);
std::size_t escribir_letras_en(std::string_view cifras, char *letras);

} // namespace numwords
