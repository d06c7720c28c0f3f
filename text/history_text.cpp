#include "history_text.h"

#include "network_state.h"
#include "shortest_double.h"

#include <cmath>

// Marks a text for Qt's lupdate, which collects the program's texts from every source file and
// this one too; the engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace text {

KeptRunWords KeptRunWordsIn(const mnemra::TranslateText& translate) {
    return {
        //: a kept run's label on the SSE chart and in the saved CSV: %1 the rule and rate ("Delta 0.1"),
        //: after a run of one epoch
        mnemra::Translated(translate, QT_TRANSLATE_NOOP("PlotSSEdata", "%1, 1 epoch")),
        //: a kept run's label on the SSE chart and in the saved CSV: %1 the rule and rate ("Delta 0.1"),
        //: %2 the number of epochs trained (never 1)
        mnemra::Translated(translate, QT_TRANSLATE_NOOP("PlotSSEdata", "%1, %2 epochs")),
        //: a kept run's label on the SSE chart and in the saved CSV: %1 the rule and rate ("Delta 0.1"),
        //: %2 the epoch in which its numbers overflowed
        mnemra::Translated(translate, QT_TRANSLATE_NOOP("PlotSSEdata", "%1, diverged at epoch %2")),
    };
}

std::string WithValues(std::string_view sentence, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(sentence.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        if (sentence[i] == '%' && i + 1 < sentence.size() && sentence[i + 1] >= '1' &&
            sentence[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(sentence[i + 1] - '1');
            if (n < values.size()) {
                out += values.begin()[n];
                ++i;
                continue;
            }
        }
        out += sentence[i];
    }
    return out;
}

std::string SseHistoryCsv(std::span<const mnemra::SsePoint> points) {
    std::string csv = "epoch,sse\n";
    csv.reserve(csv.size() + points.size() * 32);
    for (const mnemra::SsePoint point : points) {
        csv += mnemra::ShortestDouble(point.epoch);
        csv += ',';
        csv += mnemra::ShortestDouble(point.sse);
        csv += '\n';
    }
    return csv;
}

std::string HistoryLimitNote(bool truncated, double lastEpoch, std::string_view sentence) {
    if (!truncated) return {};
    // Epochs are whole counts; the table keeps them as doubles.
    return WithValues(sentence,
                      {PlainInteger(mnemra::MaxHistoryPoints), PlainInteger(std::llround(lastEpoch))});
}

std::string RunSettingsText(std::string_view rule, double rate, const NumberMarks& marks) {
    return std::string(rule) + ' ' + GeneralNumber(rate, marks);
}

std::string KeptRunLabel(std::string_view rule, double rate, std::int32_t epochs,
                         std::optional<std::int32_t> divergedAt, const NumberMarks& marks,
                         const KeptRunWords& words) {
    const std::string settings = RunSettingsText(rule, rate, marks);
    if (divergedAt) return WithValues(words.divergedAt, {settings, PlainInteger(*divergedAt)});
    return WithValues(epochs == 1 ? words.oneEpoch : words.epochs, {settings, PlainInteger(epochs)});
}

namespace {

// A text field: quoted, with its quotes doubled, so that the commas of "Delta 0.1, 200 epochs"
// stay inside it.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string LongSseCsv(std::span<const CsvRun> runs) {
    std::string csv = "run,label,epoch,sse\n";
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string prefix = mnemra::ShortestDouble(static_cast<double>(r + 1));
        prefix += ',';
        AppendQuoted(prefix, runs[r].label);
        prefix += ',';
        for (const mnemra::SsePoint point : runs[r].points) {
            csv += prefix;
            csv += mnemra::ShortestDouble(point.epoch);
            csv += ',';
            csv += mnemra::ShortestDouble(point.sse);
            csv += '\n';
        }
    }
    return csv;
}

} // namespace text
