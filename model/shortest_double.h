// The shortest text that reads back to the same double, whatever the locale: 0.1, 1e-300, -0,
// 0.30000000000000004. Every CSV and training file the program writes spells its numbers so.
#pragma once

#include <charconv>
#include <string>

namespace mnemra {

// Stands in until the portable writer is merged; it gives the same bytes as std::to_chars.
inline std::string ShortestDouble(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace mnemra
