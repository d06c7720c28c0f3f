// The engine's writers of numbers and designed texts for the page's own thread: the number
// formats, the reader of a box's number, the report's date and time, the probe's blocks and the
// error report, as a small module of their own beside the engine's worker, so that the page writes
// and reads each number the moment it needs it, with the bytes the desktop writes and reads.
#include "binding_values.h"
#include "capacity_texts.h"
#include "explore_texts.h"
#include "failure.h"
#include "number_formats.h"
#include "number_reading.h"
#include "region_texts.h"
#include "run_texts.h"

#include <emscripten/bind.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using emscripten::val;
using web::js::Marks;

// The student's language for the contexts these texts are said in; none: English.
web::js::Translations& Language() {
    // A function-local static, built on first use; every text function below translates through
    // this one object, so a single setLanguage call changes the wording of all of them at once.
    static web::js::Translations translations;
    return translations;
}

// An absent or null field becomes an empty list instead of being handed to vecFromJSArray, so a
// probe answer without one of its columns still yields a block.
std::vector<double> List(const val& numbers) {
    return numbers.isUndefined() || numbers.isNull() ? std::vector<double>{}
                                                     : emscripten::vecFromJSArray<double>(numbers);
}

// A description that is missing or not a string is passed on as empty text; the number is taken as
// it stands.
mnemra::RunFailure FailureOf(const val& failure) {
    const std::string description =
        failure["description"].isString() ? failure["description"].as<std::string>() : "";
    return mnemra::RunFailure(failure["number"].as<int>(), description);
}

// Each number writer here only turns the page's marks object into the engine's marks and calls the
// text:: writer of the same name, so the page and the desktop write the same bytes.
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

// A count or a pattern number as digits; the page never has one beyond a 64-bit integer, but a
// value that is none is still written as a number, not as whatever a conversion makes of it.
std::string PlainInteger(double value) {
    // Truncation toward zero drops any fraction first: 3.7 becomes 3 and -3.7 becomes -3.
    const double whole = std::trunc(value);
    // The 9.0e18 bound keeps the cast below within long long's range (about 9.22e18); NaN,
    // infinities and larger magnitudes go through GeneralNumber with default marks instead.
    if (!std::isfinite(whole) || std::abs(whole) >= 9.0e18)
        return text::GeneralNumber(whole, text::NumberMarks{});
    return text::PlainInteger(static_cast<long long>(whole));
}

// The number a box holds, or null for none.
val ReadNumber(const std::string& boxText, const val& marks) {
    // The box's text is read with the same marks the page writes with, so a number written by
    // these functions reads back in the student's own decimal and grouping marks.
    const std::optional<double> number = text::ReadNumber(boxText, Marks(marks));
    return number ? val(*number) : val::null();
}

// The region of a page language; English for one the engine has none for.
text::Region RegionFor(const std::string& language) {
    // The English region is looked up on every call, even when the language has one of its own,
    // because value_or's argument is evaluated before the choice is made.
    return text::RegionOf(language).value_or(*text::RegionOf("en"));
}

// The date is laid out by the region's pattern, so the order of year, month and day follows the
// page language.
std::string ReportDate(const std::string& language, int year, int month, int day) {
    return text::DateText({year, month, day}, RegionFor(language).datePattern);
}

// The time is laid out by the region's time pattern, in the same way as the date above.
std::string ReportTime(const std::string& language, int hour, int minute, int second) {
    return text::TimeText({hour, minute, second}, RegionFor(language).timePattern);
}

// The list names each context that the functions in this file ask Language() to translate, so a
// context used below must also be added here.
void SetLanguage(const val& texts) {
    Language().Read(texts, {"ErrorReport", "ProbeNetwork", "Experiments", "ExploreMemory", "ExamineWeights",
                            "ProblemEditor"});
}

std::string FailureKind(int number) {
    return mnemra::RunFailureKindName(number);
}

std::string FailureText(const val& failure) {
    // The failure is worded in the ErrorReport context of whatever language was last set.
    return mnemra::WordRunFailure(FailureOf(failure), Language().Translate("ErrorReport"));
}

std::string ErrorReport(const val& failure, const std::string& lineBreak) {
    return text::ErrorReportText(FailureOf(failure), Language().Translate("ErrorReport"), lineBreak);
}

std::string ProbeBlock(const std::string& patternText, const val& answer, const val& marks) {
    // The four columns are passed in the order input, response, desired, error; a missing one is
    // passed as an empty list.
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
    // A recalledAs that is not a number (null, for instance) means no pattern was recalled; sse
    // and cosine must be numbers.
    const std::optional<int> as =
        recalledAs.isNumber() ? std::optional<int>(recalledAs.as<int>()) : std::nullopt;
    return text::TestProbeBlock(patternText, {input, response, desired, error},
                                {fileName, recall["sse"].as<double>(), recall["cosine"].as<double>(), as},
                                Marks(marks), Language().Translate("ProbeNetwork"));
}

text::CapacitySize SizeOf(const val& at) {
    // The size is built in the order patterns, inputs, outputs, which is the order
    // text::CapacitySize takes.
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

std::optional<int> OptionalInt(const val& value) {
    // Anything but a number, such as null or undefined, gives no value rather than a 0.
    return value.isNumber() ? std::optional<int>(value.as<int>()) : std::nullopt;
}

long long Count(const val& refusal) {
    // A count that is not a number gives 0; a fractional one is truncated toward zero by the cast,
    // so 12.9 becomes 12.
    return refusal["count"].isNumber() ? static_cast<long long>(refusal["count"].as<double>()) : 0;
}

// The exploring part's readouts under its picture: {cosine, sse, recalled, wrong}.
val RecallTexts(const val& recall, const val& marks) {
    text::RecallReadout r;
    r.cosine = recall["cosine"].as<double>();
    r.sse = recall["sse"].as<double>();
    r.nearest = OptionalInt(recall["nearest"]);
    // isTrue is false for undefined as well as for false, so the page may leave out these flags
    // when they do not hold.
    r.recalledOwn = recall["recalledOwn"].isTrue();
    r.fromTestSet = recall["fromTestSet"].isTrue();
    // The readout is worded in the ExploreMemory context and sent back as four separate strings,
    // one for each line under the picture.
    const text::RecallTexts t = text::RecallText(r, Marks(marks), Language().Translate("ExploreMemory"));
    val v = val::object();
    v.set("cosine", t.cosine);
    v.set("sse", t.sse);
    v.set("recalled", t.recalled);
    v.set("wrong", t.wrong);
    return v;
}

std::string NoResponseText(const std::string& failure) {
    return text::NoResponseText(failure, Language().Translate("ExploreMemory"));
}

std::string CueSourceText(const val& testFile, int patterns, const std::string& sse) {
    // A testFile that is not a string means the cues did not come from a test file; the
    // string_view refers to file, which lives until the call returns.
    const std::optional<std::string> file =
        testFile.isString() ? std::optional<std::string>(testFile.as<std::string>()) : std::nullopt;
    return text::CueSourceText(file ? std::optional<std::string_view>(*file) : std::nullopt, patterns, sse,
                               Language().Translate("ExploreMemory"));
}

std::string CurvePointText(const val& point, const val& marks) {
    // All four of the point's fields must be numbers; the level and the recall figures are worded
    // in the ExploreMemory context.
    return text::CurvePointText(point["level"].as<double>(), point["meanCosine"].as<double>(),
                                point["sdCosine"].as<double>(), point["recalled"].as<double>(), Marks(marks),
                                Language().Translate("ExploreMemory"));
}

// Why the exploring part did not do what was asked, by the refusal's kind; a refusal the engine
// worded in the worker (the sweep's settings) keeps its sentence.
std::string ExploreRefusalText(const val& refusal) {
    // A refusal field that is not a string leaves kind empty, so no branch below matches and the
    // sentence fallback answers.
    const std::string kind = refusal["refusal"].isString() ? refusal["refusal"].as<std::string>() : "";
    // The refusals worded by the exploring part share this wording; each is given the refusal's
    // count, which is 0 when the page sends none.
    const auto explore = [&](text::ExploreRefusal r) {
        return text::ExploreRefusalText(r, Count(refusal), Language().Translate("ExploreMemory"));
    };
    if (kind == "untrained") {
        const std::string file =
            refusal["trainingFile"].isString() ? refusal["trainingFile"].as<std::string>() : "";
        return text::UntrainedRefusalText(file, Language().Translate("ProbeNetwork"));
    }
    if (kind == "pattern")
        return text::PatternNumberRefusalText(Count(refusal), Language().Translate("ExamineWeights"));
    if (kind == "amount")
        return explore(refusal["fraction"].isTrue() ? text::ExploreRefusal::FractionAmount
                                                    : text::ExploreRefusal::NoiseAmount);
    if (kind == "seed") return explore(text::ExploreRefusal::Seed);
    if (kind == "inputUnits") return explore(text::ExploreRefusal::InputUnits);
    if (kind == "levels") return explore(text::ExploreRefusal::Levels);
    if (kind == "trials") return explore(text::ExploreRefusal::Trials);
    if (kind == "noCurve") return explore(text::ExploreRefusal::NoCurve);
    // A kind not handled above keeps the sentence the worker's engine gave; with no sentence the
    // answer is empty text.
    return refusal["sentence"].isString() ? refusal["sentence"].as<std::string>() : "";
}

// Why the capacity run did not start, as the problem editor says it; the experiment's own
// refusals and a file that did not load keep the sentence the worker's engine gave.
std::string CapacityRefusalText(const val& refusal) {
    const std::string kind = refusal["refusal"].isString() ? refusal["refusal"].as<std::string>() : "";
    // The box refusals are worded in the ProblemEditor context, and each is given the refusal's
    // count.
    const auto editor = [&](text::CapacityBoxRefusal r) {
        return text::CapacityBoxRefusalText(r, Count(refusal), Language().Translate("ProblemEditor"));
    };
    if (kind == "units") return editor(text::CapacityBoxRefusal::Units);
    if (kind == "epochs") return editor(text::CapacityBoxRefusal::Epochs);
    if (kind == "tooLarge") return editor(text::CapacityBoxRefusal::TooLarge);
    if (kind == "seed")
        return text::ExploreRefusalText(text::ExploreRefusal::Seed, 0, Language().Translate("ExploreMemory"));
    return refusal["sentence"].isString() ? refusal["sentence"].as<std::string>() : "";
}

std::string PatternNumberRefusalText(double count) {
    // The page's count arrives as a double and is truncated toward zero before it is worded.
    return text::PatternNumberRefusalText(static_cast<long long>(count),
                                          Language().Translate("ExamineWeights"));
}

std::string UntrainedRefusalText(const std::string& trainingFile) {
    return text::UntrainedRefusalText(trainingFile, Language().Translate("ProbeNetwork"));
}

std::string CapacityFailureText(const std::string& reason) {
    // The reason is passed in as text and worded in the ProblemEditor context of the language last
    // set.
    return text::CapacityFailureText(reason, Language().Translate("ProblemEditor"));
}

} // namespace

// Each function is exposed under a camelCase name; these are the names the page's own thread
// calls, apart from the worker's engine.
EMSCRIPTEN_BINDINGS(mnemra_texts) {
    emscripten::function("generalNumber", &GeneralNumber);
    emscripten::function("standardNumber", &StandardNumber);
    emscripten::function("scientificNumber", &ScientificNumber);
    emscripten::function("scientificDigits", &ScientificDigits);
    emscripten::function("signedTwoDecimal", &SignedTwoDecimal);
    emscripten::function("sixDigits", &SixDigits);
    emscripten::function("fixedNumber", &FixedNumber);
    emscripten::function("readableNumber", &ReadableNumber);
    emscripten::function("plainInteger", &PlainInteger);
    emscripten::function("readNumber", &ReadNumber);
    emscripten::function("reportDate", &ReportDate);
    emscripten::function("reportTime", &ReportTime);
    emscripten::function("divergenceText", &DivergenceText);
    emscripten::function("circlingText", &CirclingText);
    emscripten::function("recallTexts", &RecallTexts);
    emscripten::function("noResponseText", &NoResponseText);
    emscripten::function("cueSourceText", &CueSourceText);
    emscripten::function("curvePointText", &CurvePointText);
    emscripten::function("exploreRefusalText", &ExploreRefusalText);
    emscripten::function("capacityRefusalText", &CapacityRefusalText);
    emscripten::function("capacityFailureText", &CapacityFailureText);
    emscripten::function("patternNumberRefusalText", &PatternNumberRefusalText);
    emscripten::function("untrainedRefusalText", &UntrainedRefusalText);
    emscripten::function("setLanguage", &SetLanguage);
    emscripten::function("failureKind", &FailureKind);
    emscripten::function("failureText", &FailureText);
    emscripten::function("errorReport", &ErrorReport);
    emscripten::function("probeBlock", &ProbeBlock);
    emscripten::function("testProbeBlock", &TestProbeBlock);
}
