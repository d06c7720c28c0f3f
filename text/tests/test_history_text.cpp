// The history's texts as the engine writes them: the CSVs with exact numbers and quoted labels,
// the run labels with the caller's marks, and the sentences filled with their values.
#include "history_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

TEST(KeptRunLabel, SaysTheSettingsAndHowTheRunEnded) {
    text::NumberMarks comma;
    comma.decimalPoint = ",";
    EXPECT_EQ(text::KeptRunLabel("Delta", 0.1, 200, std::nullopt, {}), "Delta 0.1, 200 epochs");
    EXPECT_EQ(text::KeptRunLabel("Hebb", 0.25, 1, std::nullopt, comma), "Hebb 0,25, 1 epoch");
    EXPECT_EQ(text::KeptRunLabel("Delta", 2.5, 40, 7, {}), "Delta 2.5, diverged at epoch 7");
}

} // namespace
