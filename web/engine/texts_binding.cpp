// The engine's writers of numbers and designed texts for the page's own thread: the number
// formats, the probe's blocks and the error report, as a small module of their own beside the
// engine's worker, so that the page writes each number the moment it draws it, with the bytes the
// desktop writes.
#include "binding_values.h"
#include "capacity_texts.h"
#include "failure.h"
#include "number_formats.h"
#include "run_texts.h"

#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using emscripten::val;
using web::js::Marks;

// The student's language for the contexts these texts are said in; none: English.
web::js::Translations& Language() {
    static web::js::Translations translations;
    return translations;
}

std::vector<double> List(const val& numbers) {
    return numbers.isUndefined() || numbers.isNull() ? std::vector<double>{}
                                                     : emscripten::vecFromJSArray<double>(numbers);
}

mnemra::RunFailure FailureOf(const val& failure) {
    const std::string description =
        failure["description"].isString() ? failure["description"].as<std::string>() : "";
    return mnemra::RunFailure(failure["number"].as<int>(), description);
}

std::string GeneralNumber(double value, const val& marks) {
    return text::GeneralNumber(value, Marks(marks));
}
std::string StandardNumber(double value, const val& marks) {
    return text::StandardNumber(value, Marks(marks));
}
std::string ScientificNumber(double value, const val& marks) {
    return text::ScientificNumber(value, Marks(marks));
}
std::string ScientificDigits(double value, int significant, const val& marks) {
    return text::ScientificDigits(value, significant, Marks(marks));
}
std::string SignedTwoDecimal(double value, const val& marks) {
    return text::SignedTwoDecimal(value, Marks(marks));
}
std::string SixDigits(double value, const val& marks) {
    return text::SixDigits(value, Marks(marks));
}
std::string FixedNumber(double value, int decimals, const val& marks) {
    return text::FixedNumber(value, decimals, Marks(marks));
}
std::string ReadableNumber(double value, const val& marks) {
    return text::ReadableNumber(value, Marks(marks));
}

void SetLanguage(const val& texts) {
    Language().Read(texts, {"ErrorReport", "ProbeNetwork", "Experiments"});
}

std::string FailureKind(int number) {
    return mnemra::RunFailureKindName(number);
}

std::string FailureText(const val& failure) {
    return mnemra::WordRunFailure(FailureOf(failure), Language().Translate("ErrorReport"));
}

std::string ErrorReport(const val& failure, const std::string& lineBreak) {
    return text::ErrorReportText(FailureOf(failure), Language().Translate("ErrorReport"), lineBreak);
}

std::string ProbeBlock(const std::string& patternText, const val& answer, const val& marks) {
    const std::vector<double> input = List(answer["input"]), response = List(answer["response"]),
                              desired = List(answer["desired"]), error = List(answer["error"]);
    return text::ProbeBlock(patternText, {input, response, desired, error}, Marks(marks),
                            Language().Translate("ProbeNetwork"));
}

std::string TestProbeBlock(const std::string& patternText, const std::string& fileName, const val& recall,
                           const val& marks) {
    const std::vector<double> input = List(recall["input"]), response = List(recall["response"]),
                              desired = List(recall["desired"]), error = List(recall["error"]);
    const val recalledAs = recall["recalledAs"];
    const std::optional<int> as =
        recalledAs.isNumber() ? std::optional<int>(recalledAs.as<int>()) : std::nullopt;
    return text::TestProbeBlock(patternText, {input, response, desired, error},
                                {fileName, recall["sse"].as<double>(), recall["cosine"].as<double>(), as},
                                Marks(marks), Language().Translate("ProbeNetwork"));
}

text::CapacitySize SizeOf(const val& at) {
    return {at["patterns"].as<int>(), at["inputs"].as<int>(), at["outputs"].as<int>()};
}

std::string DivergenceText(bool delta, double rate, const val& at, double bound, double safeRate,
                           const val& marks) {
    return text::DivergenceText(delta, rate, SizeOf(at), bound, safeRate, Marks(marks),
                                Language().Translate("Experiments"));
}

std::string CirclingText(double rate, const val& at, double bound, const val& marks) {
    return text::CirclingText(rate, SizeOf(at), bound, Marks(marks), Language().Translate("Experiments"));
}

} // namespace

EMSCRIPTEN_BINDINGS(mnemra_texts) {
    emscripten::function("generalNumber", &GeneralNumber);
    emscripten::function("standardNumber", &StandardNumber);
    emscripten::function("scientificNumber", &ScientificNumber);
    emscripten::function("scientificDigits", &ScientificDigits);
    emscripten::function("signedTwoDecimal", &SignedTwoDecimal);
    emscripten::function("sixDigits", &SixDigits);
    emscripten::function("fixedNumber", &FixedNumber);
    emscripten::function("readableNumber", &ReadableNumber);
    emscripten::function("divergenceText", &DivergenceText);
    emscripten::function("circlingText", &CirclingText);
    emscripten::function("setLanguage", &SetLanguage);
    emscripten::function("failureKind", &FailureKind);
    emscripten::function("failureText", &FailureText);
    emscripten::function("errorReport", &ErrorReport);
    emscripten::function("probeBlock", &ProbeBlock);
    emscripten::function("testProbeBlock", &TestProbeBlock);
}
