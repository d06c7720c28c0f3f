// The history's texts as the engine writes them: the CSVs with exact numbers and quoted labels,
// the run labels with the caller's marks, and the sentences filled with their values.
#include "history_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(WithValues, FillsEachPlaceholderOnceInTheSentencesOrder) {
    EXPECT_EQ(text::WithValues("%1 of %2", {"a", "b"}), "a of b");
    // A translation may turn the order round.
    EXPECT_EQ(text::WithValues("nach %2: %1", {"a", "b"}), "nach b: a");
    // A value is never read again for placeholders, and one without a value stays.
    EXPECT_EQ(text::WithValues("%1 %2 %3 100%", {"%2", "x"}), "%2 x %3 100%");
}

TEST(HistoryLimitNote, NamesTheCapacityAndTheLastEpochOnlyWhenTheHistoryStopped) {
    const char* sentence = "first %1; after %2";
    EXPECT_EQ(text::HistoryLimitNote(true, 1999.0, sentence), "first 2000; after 1999");
    EXPECT_EQ(text::HistoryLimitNote(false, 1999.0, sentence), "");
}

// Numbers that a fixed number of digits would spoil.
const std::vector<mnemra::SsePoint> Points = {
    {0, 0.30000000000000004}, {1, 1e-300}, {2, -0.0}, {10, std::numeric_limits<double>::max()}};

TEST(SseHistoryCsv, WritesEveryPointSoThatItReadsBackExactly) {
    EXPECT_EQ(text::SseHistoryCsv(Points),
              "epoch,sse\n0,0.30000000000000004\n1,1e-300\n2,-0\n10,1.7976931348623157e+308\n");
    EXPECT_EQ(text::SseHistoryCsv({}), "epoch,sse\n");
}

TEST(LongSseCsv, NumbersTheRunsAndQuotesTheirLabels) {
    const std::vector<mnemra::SsePoint> second = {{5, 0.125}};
    const std::vector<text::CsvRun> runs = {{"Delta 0.1, 200 epochs", std::span(Points).first(2)},
                                            {"say \"hi\", twice", second},
                                            {"no points", {}}};
    EXPECT_EQ(text::LongSseCsv(runs), "run,label,epoch,sse\n"
                                      "1,\"Delta 0.1, 200 epochs\",0,0.30000000000000004\n"
                                      "1,\"Delta 0.1, 200 epochs\",1,1e-300\n"
                                      "2,\"say \"\"hi\"\", twice\",5,0.125\n");
}

// The words a front end hands in for English, German and French.
const text::KeptRunWords English = {"%1, 1 epoch", "%1, %2 epochs", "%1, diverged at epoch %2"};
const text::KeptRunWords German = {"%1, 1 Epoche", "%1, %2 Epochen", "%1, divergiert in Epoche %2"};
const text::KeptRunWords French = {"%1, 1 époque", "%1, %2 époques", "%1, a divergé à l'époque %2"};
// A wording that puts the count first, as a translation may.
const text::KeptRunWords CountFirst = {"1 epoch: %1", "%2 epochs: %1", "diverged at %2: %1"};

TEST(KeptRunLabel, SaysTheSettingsAndHowTheRunEndedInTheCallersWordsAndMarks) {
    text::NumberMarks comma;
    comma.decimalPoint = ",";
    struct Case {
        const char* rule;
        double rate;
        std::int32_t epochs;
        std::optional<std::int32_t> divergedAt;
        const text::NumberMarks& marks;
        const text::KeptRunWords& words;
        std::string expected;
    };
    const text::NumberMarks point;
    const Case cases[] = {
        {"Delta", 0.1, 200, std::nullopt, point, English, "Delta 0.1, 200 epochs"},
        {"Hebb", 0.25, 1, std::nullopt, comma, English, "Hebb 0,25, 1 epoch"},
        {"Delta", 2.5, 40, 7, point, English, "Delta 2.5, diverged at epoch 7"},
        {"Delta", 0.1, 200, std::nullopt, comma, German, "Delta 0,1, 200 Epochen"},
        {"Hebb", 0.25, 1, std::nullopt, comma, German, "Hebb 0,25, 1 Epoche"},
        {"Delta", 2.5, 40, 7, comma, German, "Delta 2,5, divergiert in Epoche 7"},
        // A run that overflowed in its first epoch says where, not how many.
        {"Delta", 1000, 1, 1, comma, German, "Delta 1000, divergiert in Epoche 1"},
        {"Delta", 0.1, 200, std::nullopt, comma, French, "Delta 0,1, 200 époques"},
        {"Hebb", 0.25, 1, std::nullopt, comma, French, "Hebb 0,25, 1 époque"},
        {"Delta", 2.5, 40, 7, comma, French, "Delta 2,5, a divergé à l'époque 7"},
        // Before any training the count is none, and many is the form for it.
        {"Delta", 0.1, 0, std::nullopt, point, English, "Delta 0.1, 0 epochs"},
        {"Delta", 0.1, 12, std::nullopt, point, CountFirst, "12 epochs: Delta 0.1"},
        {"Delta", 0.1, 12, 3, point, CountFirst, "diverged at 3: Delta 0.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::KeptRunLabel(c.rule, c.rate, c.epochs, c.divergedAt, c.marks, c.words), c.expected)
            << c.rule << ' ' << c.rate << ' ' << c.epochs;
}

} // namespace
