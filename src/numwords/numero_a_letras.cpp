#include "numwords/numero_a_letras.h"

namespace numwords {

std::atomic<Idioma> idioma{Idioma::ES};

void cargar_tablas() {}
void numero_a_letras_es(std::string &) {}
void numero_a_letras_en(std::string &) {}

} // namespace numwords
