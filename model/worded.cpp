/*
 * Translates an English source text through the front end's translator, or keeps it when none is
 * set, and fills the placeholders %1 to %9 from arguments in one pass.
 */
#include "worded.h"

#include <vector>

namespace mnemra {

std::string Translated(const TranslateText& translate, const char* source) {
    return translate ? translate(source) : std::string(source);
}

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> given(arguments);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // %1 picks argument 0, so "%2 of %1" with "a", "b" gives "b of a".
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < given.size()) {
                out.append(given[n]);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace mnemra
