#include "report_text.h"

#include <algorithm>

// Marks a text for Qt's lupdate, which collects the program's texts from every source file and
// this one too; the engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace text {

ReportPhrases ReportPhrasesIn(const mnemra::TranslateText& translate) {
    const auto say = [&translate](const char* source) { return mnemra::Translated(translate, source); };
    ReportPhrases p;
    p.title = say(QT_TRANSLATE_NOOP("Report", "Distributed Associative Memory Program"));
    p.trainingFile = say(QT_TRANSLATE_NOOP("Report", "Results Of Training With File: "));
    p.dateOfAnalysis = say(QT_TRANSLATE_NOOP("Report", "Date Of Analysis: "));
    p.timeOfAnalysis = say(QT_TRANSLATE_NOOP("Report", "Time Of Analysis: "));
    p.learningRule = say(QT_TRANSLATE_NOOP("Report", "Learning rule: "));
    p.learningRate = say(QT_TRANSLATE_NOOP("Report", "Learning rate: "));
    p.completedAfter = say(QT_TRANSLATE_NOOP("Report", "Training completed after "));
    p.epochs = say(QT_TRANSLATE_NOOP("Report", " epochs"));
    p.responsesHeading = say(QT_TRANSLATE_NOOP("Report", "Network Responses To Each Input Pattern:"));
    p.sseAfterTraining = say(QT_TRANSLATE_NOOP("Report", "After training, sum of squared error was: "));
    p.errorsHeading = say(QT_TRANSLATE_NOOP("Report", "Network Response Errors To Each Input Pattern:"));
    p.weightsHeading = say(
        QT_TRANSLATE_NOOP("Report", "Connection weights from input units (rows) to output units (columns):"));
    //: a column heading of the weight table: the output unit's number follows; keep it short
    p.outputColumn = say(QT_TRANSLATE_NOOP("Report", "Out "));
    //: a row heading of the weight table: the input unit's number follows; keep it short
    p.inputRow = say(QT_TRANSLATE_NOOP("Report", "INP "));
    p.inputsHeading = say(QT_TRANSLATE_NOOP("Report", "The set of input patterns was:"));
    p.outputsHeading = say(QT_TRANSLATE_NOOP("Report", "The set of desired outputs was:"));
    p.historyHeading =
        say(QT_TRANSLATE_NOOP("Report", "Network SSE as a function of sweeps of training was:"));
    p.sweepsColumn = say(QT_TRANSLATE_NOOP("Report", "Sweeps"));
    p.sseColumn = say(QT_TRANSLATE_NOOP("Report", "Network SSE"));
    //: begins a row of the report's tables; the pattern's number follows
    p.patternRow = say(QT_TRANSLATE_NOOP("Report", "Pattern "));
    return p;
}

namespace {

const std::string DoubleRule = "=============================================";
const std::string SingleRule = "---------------";
// The report appends a CR to a line and the line writer ends it with CR LF.
const std::string LineEnd = "\r\r\n";
// Only the rows of the SSE history end with the line writer's CR LF alone.
const std::string HistoryRowEnd = "\r\n";
constexpr char Tab = '\t';

class ReportText {
public:
    void Line(const std::string& text) {
        text_ += text;
        text_ += LineEnd;
    }
    // One value piece of a table row: the value and its own trailing TAB.
    void Piece(const std::string& text) {
        text_ += text;
        text_ += Tab;
    }
    void EndRow() { text_ += LineEnd; }
    void Raw(const std::string& text) { text_ += text; }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

// Steps count numbers written; a presented pattern's row adds its sums, at about this many
// multiply-adds for the cost of writing one number.
constexpr std::int64_t SumsPerNumber = 1000;

std::int64_t PresentedRowSteps(std::int64_t inputs, std::int64_t outputs) {
    return outputs + inputs * outputs / SumsPerNumber;
}

} // namespace

ReportSections DefaultReportSections() {
    return {0, 1, 1, 1, 1, 0, 0};
}

const std::array<const char*, 7>& ReportSectionNames() {
    static const std::array<const char*, 7> names = {"inputs",  "general", "responses", "errors",
                                                     "weights", "outputs", "history"};
    return names;
}

std::int64_t ReportSteps(const ReportNetwork& n, const ReportSections& sections) {
    auto ticked = [&sections](int box) { return sections[static_cast<std::size_t>(box)] == 1 ? 1 : 0; };
    const std::int64_t patterns = std::max(0, n.numPatterns);
    const std::int64_t inputs = std::max(0, n.numInputUnits);
    const std::int64_t outputs = std::max(0, n.numOutputUnits);
    const auto points = static_cast<std::int64_t>(n.history.size());
    return (ticked(2) + ticked(3)) * patterns * PresentedRowSteps(inputs, outputs) +
           ticked(4) * inputs * outputs + ticked(0) * patterns * inputs + ticked(5) * patterns * outputs +
           ticked(6) * points;
}

std::optional<std::string> BuildReport(const ReportNetwork& n, mnemra::UnitArray& inputUnits,
                                       mnemra::UnitArray& outputUnits, const ReportSections& sections,
                                       const ReportWording& wording, const ReportProgress& progress) {
    using mnemra::Count16;
    auto ticked = [&sections](int box) { return sections[static_cast<std::size_t>(box)] == 1; };
    const ReportPhrases& say = wording.phrases;
    const NumberMarks& marks = wording.marks;
    const std::int16_t patterns = Count16(n.numPatterns);
    const std::int16_t inputs = Count16(n.numInputUnits);
    const std::int16_t outputs = Count16(n.numOutputUnits);
    // Presenting a pattern reads the connections and writes only the units.
    auto& connections = const_cast<mnemra::ConnectionTable&>(n.connections);
    const mnemra::Problem problem{n.inputPatterns, n.desiredOutputs, n.learningRate};
    // Pattern numbers run in an int: an int16_t counter could never pass the largest count.
    auto present = [&, inputs, outputs](int p) {
        mnemra::ComputeResponse(problem, connections, inputUnits, outputUnits, Count16(p), inputs, outputs);
    };
    auto outputUnit = [&outputUnits](int k) -> const mnemra::UnitRecord& {
        return outputUnits[static_cast<std::size_t>(k)];
    };
    auto patternRow = [&say](ReportText& r, int p) { r.Piece(say.patternRow + PlainInteger(p)); };
    // Told once a row, in the steps ReportSteps counts; false asks to stop.
    std::int64_t done = 0;
    auto step = [&progress, &done](std::int64_t steps) {
        done += steps;
        return !progress || progress(done);
    };
    const std::int64_t presentSteps = PresentedRowSteps(std::max<int>(inputs, 0), std::max<int>(outputs, 0));

    ReportText r;
    r.Line(say.title);
    r.Line(DoubleRule);
    r.Line(std::string());
    r.Line(say.trainingFile + n.trainingFileName);
    r.Line(say.dateOfAnalysis + wording.date);
    r.Line(say.timeOfAnalysis + wording.time);
    r.Line(DoubleRule);

    if (ticked(1)) {
        r.Line(say.learningRule + n.learningRule);
        r.Line(say.learningRate + GeneralNumber(n.learningRate, marks));
        r.Line(say.completedAfter + PlainInteger(n.epochCount) + say.epochs);
        r.Line(DoubleRule);
    }
    if (ticked(2)) {
        r.Line(say.responsesHeading);
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            present(p);
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(outputUnit(k).Activity, marks));
            r.EndRow();
            if (!step(presentSteps)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(3)) {
        r.Line(say.sseAfterTraining + GeneralNumber(n.totalSse, marks));
        r.Line(say.errorsHeading);
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            present(p);
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(outputUnit(k).Error, marks));
            r.EndRow();
            if (!step(presentSteps)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(4)) {
        r.Line(say.weightsHeading);
        r.Line(SingleRule);
        r.Raw(std::string(1, Tab));
        for (int k = 1; k <= outputs; ++k)
            r.Piece(say.outputColumn + PlainInteger(k));
        r.EndRow();
        for (int i = 1; i <= inputs; ++i) {
            r.Piece(say.inputRow + PlainInteger(i));
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(n.connections(k, i).Weight, marks));
            r.EndRow();
            if (!step(outputs)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(0)) {
        r.Line(say.inputsHeading);
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            for (int i = 1; i <= inputs; ++i)
                r.Piece(SignedTwoDecimal(n.inputPatterns(i, p), marks));
            r.EndRow();
            if (!step(inputs)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(5)) {
        r.Line(say.outputsHeading);
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(n.desiredOutputs(k, p), marks));
            r.EndRow();
            if (!step(outputs)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(6)) {
        r.Line(say.historyHeading);
        r.Line(SingleRule);
        r.Line(say.sweepsColumn + Tab + say.sseColumn);
        for (const mnemra::SsePoint point : n.history) {
            r.Raw(StandardNumber(point.epoch, marks) + Tab + ScientificNumber(point.sse, marks) +
                  HistoryRowEnd);
            if (!step(1)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    return r.Take();
}

} // namespace text
