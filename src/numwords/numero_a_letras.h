#pragma once

#include <atomic>
#include <stdexcept>
#include <string>

// The number-to-words engine: figures with a decimal comma in, Spanish
// (long scale) or English (short scale) words out, UTF-8.
namespace numwords {

enum class Idioma : unsigned char { ES, EN };

// The interface language; Spanish at every start.
extern std::atomic<Idioma> idioma;

// Bad figures: a character other than digits and one comma.
class ErrorCifras : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

void cargar_tablas();

// In-out: the figures on entry, the words on return.
void numero_a_letras_es(std::string &cifras);
void numero_a_letras_en(std::string &cifras);

} // namespace numwords
