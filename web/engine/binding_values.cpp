/*
 * Builds the JavaScript shapes the bound classes answer with ({value}, {failure: {number, kind,
 * description}}, a Float64Array of numbers) and reads request strings, number marks and
 * translation tables back from page objects. Translations keeps one TextTable per context, and
 * Translate hands out a function that points into that map. Such a function must not be used after
 * the next Read, which clears the map.
 */
#include "binding_values.h"

#include <emscripten/bind.h>

#include <utility>

namespace web::js {

val Answer(val value) {
    val v = val::object();
    v.set("value", value);
    return v;
}

val FailureValue(const mnemra::RunFailure& failure) {
    val v = val::object();
    v.set("number", failure.number);
    v.set("kind", std::string(mnemra::RunFailureKindName(failure.number)));
    v.set("description", failure.description);
    return v;
}

val Failed(const mnemra::RunFailure& failure) {
    val v = val::object();
    v.set("failure", FailureValue(failure));
    return v;
}

val Numbers(const std::vector<double>& numbers) {
    // The memory view only looks at the vector's storage; constructing a Float64Array from it
    // copies the elements, so the array stays valid after the vector goes.
    return val::global("Float64Array").new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

std::optional<double> MaybeNumber(const val& number) {
    // Null, undefined, strings and booleans all give none; NaN is a JavaScript number and passes
    // through as NaN.
    if (!number.isNumber()) return std::nullopt;
    return number.as<double>();
}

std::string Text(const val& object, const char* name) {
    const val text = object[name];
    if (!text.isString())
        throw mnemra::RunFailure(mnemra::RunFailure::InvalidCall, std::string("Missing ") + name);
    return text.as<std::string>();
}

text::NumberMarks Marks(const val& marks) {
    text::NumberMarks m;
    m.decimalPoint = Text(marks, "decimal");
    m.groupSeparator = Text(marks, "group");
    // A word the page leaves out, or gives as something other than a string, keeps the default
    // that NumberMarks holds.
    if (marks["infinity"].isString()) m.infinity = marks["infinity"].as<std::string>();
    if (marks["negativeInfinity"].isString())
        m.negativeInfinity = marks["negativeInfinity"].as<std::string>();
    if (marks["notANumber"].isString()) m.notANumber = marks["notANumber"].as<std::string>();
    return m;
}

TextTable ReadTextTable(const val& table) {
    TextTable texts;
    if (table.isUndefined() || table.isNull()) return texts;
    // Object.entries gives [key, value] pairs; a value that is not a string, such as a list of
    // forms, is skipped, so that source keeps its English text.
    const val entries = val::global("Object").call<val>("entries", table);
    const int count = entries["length"].as<int>();
    for (int n = 0; n < count; ++n) {
        const val entry = entries[n];
        if (entry[1].isString()) texts[entry[0].as<std::string>()] = entry[1].as<std::string>();
    }
    return texts;
}

mnemra::TranslateText TranslateWith(const TextTable* texts) {
    return [texts](const char* source) {
        // A source the table lacks, or maps to "", comes back unchanged; texts must not be null.
        const auto found = texts->find(source);
        return found != texts->end() && !found->second.empty() ? found->second : std::string(source);
    };
}

void Translations::Read(const val& contexts, std::initializer_list<const char*> names) {
    tables_.clear();
    for (const char* context : names) {
        TextTable texts = ReadTextTable(contexts[context]);
        // A context without a text to translate stays without a table, as English.
        if (!texts.empty()) tables_[context] = std::move(texts);
    }
}

mnemra::TranslateText Translations::Translate(const std::string& context) const {
    const auto table = tables_.find(context);
    if (table == tables_.end()) return {};
    return TranslateWith(&table->second);
}

} // namespace web::js
