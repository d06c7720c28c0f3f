#pragma once

// The conversions every class of the page's module shares between the engine's values and
// JavaScript's (embind): the {value} / {failure} answer, numbers as a Float64Array, a box's number
// or none, the number marks, and the student's language as the engine's translate function.
// One copy here, so that the training, the problem editor and the capacity run answer alike.
#include "failure.h"
#include "number_formats.h"
#include "worded.h"

#include <emscripten/val.h>

#include <initializer_list>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace web::js {

using emscripten::val;

// {value}
val Answer(val value);
// {number, kind, description}
val FailureValue(const mnemra::RunFailure& failure);
// {failure: {number, description}}
val Failed(const mnemra::RunFailure& failure);

// Runs one request, turning the engine's failures into values, so that a failure deep in the
// engine reaches the page as a value and never as a bare exception pointer.
template <typename Request> val Guarded(Request&& request) {
    try {
        return Answer(request());
    } catch (const mnemra::RunFailure& failure) {
        return Failed(failure);
    } catch (const std::bad_alloc&) {
        return Failed(mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory"));
    }
}

// A copy of the numbers as a Float64Array: one copy, not one JavaScript number at a time.
val Numbers(const std::vector<double>& numbers);

// A box's number, or none: the page's null (no number in the box).
std::optional<double> MaybeNumber(const val& number);

// The string the request must carry under that name; a request without it is an invalid call.
std::string Text(const val& object, const char* name);

// The region's marks {decimal, group}, with its words for the infinities and not-a-number where
// the page gives them.
text::NumberMarks Marks(const val& marks);

// One context's texts in the student's language: source -> translation.
using TextTable = std::map<std::string, std::string>;

// The page's table of one context ({source: translation}); undefined or null: none (English).
// A text counted with %n has its forms in a list; no sentence the engine words is one.
TextTable ReadTextTable(const val& table);

// The texts of the table in the student's language; a text the table lacks, or leaves empty,
// stays as it is. The table must outlive the function.
mnemra::TranslateText TranslateWith(const TextTable* texts);

// The student's language for the contexts the engine words sentences in.
class Translations {
public:
    // The page's tables by context ({"Shell": {...}, "Experiments": {...}}; empty for English),
    // for the contexts named; every table read before is dropped.
    void Read(const val& contexts, std::initializer_list<const char*> names);

    // The source texts of one context in the student's language; none (English) without a table.
    mnemra::TranslateText Translate(const std::string& context) const;

private:
    std::map<std::string, TextTable> tables_;
};

} // namespace web::js
