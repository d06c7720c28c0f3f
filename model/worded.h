// A sentence made from a value: the engine keeps the English source texts of its refusals and
// failures, and each front end hands in how it translates one (Qt's tables on the desktop, the
// same tables converted for a page). English is the source text itself.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace mnemra {

// The text in the reader's language for an English source text; nothing set is English.
using TranslateText = std::function<std::string(const char* source)>;

// source translated, or source itself when translate is empty.
std::string Translated(const TranslateText& translate, const char* source);

// text with %1, %2, ... %9 replaced by the arguments in one pass, so that an argument holding
// "%1" stays as it is (as QString::arg with several arguments does). A placeholder without an
// argument is left in the text.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace mnemra
