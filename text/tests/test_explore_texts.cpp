// The exploring screen's and the capacity boxes' sentences, as both front ends show them: which
// recall is marked wrong, the numbers in the region's marks, the reader's translation, and
// arguments that hold a placeholder of their own.
#include "explore_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const text::NumberMarks english;
const text::NumberMarks german{",", ".", "inf", "-inf", "nan"};

// A translation table of a few source texts; any other text stays English.
mnemra::TranslateText Table(std::map<std::string, std::string> table) {
    return [table](const char* source) {
        const auto found = table.find(source);
        return found == table.end() ? std::string(source) : found->second;
    };
}

} // namespace

TEST(RecallText, MarksARecallWrongOnlyWhenAStoredCueCameBackAsAnotherPatternOrNone) {
    struct Case {
        text::RecallReadout recall;
        const char* recalled;
        bool wrong;
    };
    const Case cases[] = {
        {{0.5, 0.25, 3, true, false}, "recalled as pattern 3", false},
        {{0.5, 0.25, 2, false, false}, "recalled as pattern 2 (!)", true},
        // a test pattern has no stored pattern of its own: whichever it is recalled as is the answer
        {{0.5, 0.25, 2, false, true}, "recalled as pattern 2", false},
        {{0.5, 0.25, std::nullopt, false, false}, "recalled as no pattern", true},
        {{0.5, 0.25, std::nullopt, false, true}, "recalled as no pattern", true},
    };
    for (const Case& c : cases) {
        const text::RecallTexts t = text::RecallText(c.recall, english, {});
        EXPECT_EQ(t.recalled, c.recalled);
        EXPECT_EQ(t.wrong, c.wrong) << c.recalled;
        EXPECT_EQ(t.cosine, "cosine(A, D): 0.5");
        EXPECT_EQ(t.sse, "pattern SSE: 0.25");
    }
    const text::RecallTexts de = text::RecallText({1234.5, 0.000123, 1, true, false}, german,
                                                  Table({{"pattern SSE: %1", "Muster-SSE: %1"}}));
    EXPECT_EQ(de.cosine, "cosine(A, D): 1.234,5");
    EXPECT_EQ(de.sse, "Muster-SSE: 0,000123");
}

TEST(CueSourceText, NamesTheTestFileAsItIsEvenWhenItsNameHoldsAPlaceholder) {
    EXPECT_EQ(text::CueSourceText(std::nullopt, 4, "0.125", {}),
              "Cues from the training file. SSE of the final weights over its 4 patterns: 0.125");
    EXPECT_EQ(
        text::CueSourceText(std::string_view("odd %2 %1.net"), 12, "Overflow", {}),
        "Cues from the test file odd %2 %1.net. SSE of the final weights over its 12 patterns: Overflow");
}

TEST(RefusalTexts, NameTheirLimitsInTheReadersLanguage) {
    EXPECT_EQ(text::ExploreRefusalText(text::ExploreRefusal::Trials, 10000, {}),
              "Please enter a number of trials from 1 to 10000.");
    EXPECT_EQ(text::ExploreRefusalText(text::ExploreRefusal::InputUnits, 8, {}),
              "Please list input units from 1 to 8, such as 1, 4-6.");
    EXPECT_EQ(text::PatternNumberRefusalText(4, {}), "Please enter a pattern number from 1 to 4.");
    EXPECT_EQ(text::UntrainedRefusalText("xor.net", {}),
              "There is no trained network for xor.net: train the network on it first.");
    EXPECT_EQ(text::CapacityBoxRefusalText(text::CapacityBoxRefusal::Epochs, 32767, {}),
              "The most epochs of the Delta rule must be a whole number from 1 to 32767.");
    // The reason is translated inside the sentence, and both in the reader's language.
    const auto de =
        Table({{"The capacity could not be measured: %1.", "Die Kapazität ließ sich nicht messen: %1."},
               {"it is too large for the memory", "sie ist zu groß für den Speicher"}});
    EXPECT_EQ(text::CapacityBoxRefusalText(text::CapacityBoxRefusal::TooLarge, 0, de),
              "Die Kapazität ließ sich nicht messen: sie ist zu groß für den Speicher.");
    EXPECT_EQ(text::CurvePointText(0.1, 0.93, 0.05, 1, german, {}),
              "Level 0,1: mean cosine 0,93, standard deviation 0,05, recalled 1");
}
