#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Figures drawn as the quiz draws them, the fourteen orders of magnitude
// equally often, from a fixed seed so that every run measures the same work.
namespace bench {

inline constexpr std::uint64_t semilla_fija = 20240607;

std::vector<std::string> sortear_cifras(std::size_t cuantas, std::uint64_t semilla = semilla_fija);

} // namespace bench
