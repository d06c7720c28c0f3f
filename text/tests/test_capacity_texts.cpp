// The capacity run's sentences are said by batch mode, the editor and the page from this one
// writer: the numbers in the reader's marks, each argument in its place, translated by context.
#include "capacity_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const text::NumberMarks English{};
const text::NumberMarks German{",", ".", "inf", "-inf", "nan"};

TEST(CapacityTexts, EnglishSentencesAsBatchModeWritesThem) {
    EXPECT_EQ(
        text::DivergenceText(true, 0.1, {1, 64, 8}, 2.0 / 64, 0.0078, English, {}),
        "The Delta rule at rate 0.1 diverged at P = 1 (64 inputs, 8 outputs): its error grew instead of "
        "shrinking. These patterns give the rate bound B = 2 / max ||x||^2 = 0.0313; a rate of B / 4 or "
        "below, such as 0.0078, is safe.");
    EXPECT_EQ(text::DivergenceText(false, 1e308, {3, 64, 8}, 0.5, 0.12, English, {}),
              "The Hebb rule at rate 1E+308 overflowed at P = 3 (64 inputs, 8 outputs): its weights or "
              "responses left the range of numbers. Try a smaller rate.");
    EXPECT_EQ(text::CirclingText(0.001, {2, 3, 1}, 2.0 / 3, English, {}),
              "The Delta rule at rate 0.001 stayed bounded, but at P = 2 (3 inputs, 1 output) its final "
              "weights give a larger error than zero weights do: pattern by pattern at this rate the weights "
              "circle without settling, away from the least SSE (which is never above that of zero weights). "
              "A smaller rate, with enough epochs, circles nearer it; these patterns give the rate bound B = "
              "2 / max ||x||^2 = 0.667.");
}

// Whole-epoch runs name their own bound; the Hebb rule's overflow is the same sentence either way.
TEST(CapacityTexts, WholeEpochRunsNameTheirBound) {
    const auto epoch = mnemra::UpdateKind::Epoch;
    EXPECT_EQ(text::DivergenceText(true, 0.009, {40, 80, 10}, 0.0049, 0.0012, English, {}, epoch),
              "The Delta rule at rate 0.009 with whole-epoch updates diverged at P = 40 (80 inputs, 10 "
              "outputs): its error grew instead of shrinking. These patterns give the rate bound 2 / the "
              "largest eigenvalue of X^T X = 0.0049; a rate of a quarter of it or below, such as 0.0012, is "
              "safe.");
    EXPECT_EQ(text::DivergenceText(false, 1e308, {3, 64, 8}, 0.5, 0.12, English, {}, epoch),
              text::DivergenceText(false, 1e308, {3, 64, 8}, 0.5, 0.12, English, {}));
    EXPECT_EQ(text::CirclingText(0.5, {2, 3, 1}, 0.4, English, {}, epoch),
              "The Delta rule at rate 0.5 with whole-epoch updates did not visibly grow, but at P = 2 (3 "
              "inputs, 1 output) its final weights give a larger error than zero weights do: the rate is "
              "above these patterns' rate bound 2 / the largest eigenvalue of X^T X = 0.4, and the weights "
              "grow slowly along the first eigenvector. Below the bound the error shrinks every epoch.");
}

// A reader's translation replaces every source text, and the arguments land where the
// translation puts them, in the reader's marks.
TEST(CapacityTexts, TranslatedWithTheArgumentsWhereTheTranslationPutsThem) {
    std::map<std::string, std::string> table;
    const mnemra::TranslateText translate = [&table](const char* source) {
        const auto found = table.find(source);
        return found == table.end() ? std::string("UNTRANSLATED") : found->second;
    };
    table["P = %1 (%2, %3)"] = "%3/%2 bei P %1";
    table["%1 inputs"] = "%1 Eingaben";
    table["%1 output"] = "%1 Ausgabe";
    table
        ["The Delta rule at rate %1 diverged at %2: its error grew instead of shrinking. These patterns give "
         "the rate bound B = 2 / max ||x||^2 = %3; a rate of B / 4 or below, such as %4, is safe."] =
            "[%4] [%3] [%2] [%1]";
    table["%1 outputs"] = "%1 Ausgaben";
    EXPECT_EQ(text::DivergenceText(true, 0.25, {12, 64, 8}, 2.0 / 64, 0.0078, German, translate),
              "[0,0078] [0,0313] [8 Ausgaben/64 Eingaben bei P 12] [0,25]");
    // One unit is one: the singular's own text.
    EXPECT_EQ(text::DivergenceText(true, 0.25, {12, 64, 1}, 2.0 / 64, 0.0078, German, translate),
              "[0,0078] [0,0313] [1 Ausgabe/64 Eingaben bei P 12] [0,25]");
    EXPECT_EQ(text::CirclingText(0.25, {12, 64, 8}, 2.0 / 64, German, translate), "UNTRANSLATED");
}

} // namespace
