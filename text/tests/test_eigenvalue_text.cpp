// The eigenvalues' sentence is said by the desktop editor and the page's from this one writer:
// each figure in its place, in three significant digits and the reader's marks, translated.
#include "eigenvalue_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const text::NumberMarks English{};
const text::NumberMarks German{",", ".", "inf", "-inf", "nan"};

// large.net's figures in round numbers: lambda_max 408, lambda_min 0.25.
const text::SpectrumFigures Large{true, 408.163, 0.25, 408.163 / 0.25, 2.0 / 64, 2.0 / 408.163};

TEST(SpectrumText, EveryFigureInItsPlaceWithThreeDigits) {
    EXPECT_EQ(text::SpectrumText(Large, English, {}),
              "Eigenvalues of X^T X: the largest is 408, the smallest non-zero 0.25, their ratio (the "
              "condition number) 1630. The Delta rule overshoots pattern by pattern above B = 0.0313, with "
              "whole-epoch updates above 2 / lambda_max = 0.0049.");
    EXPECT_EQ(text::SpectrumText(text::SpectrumFigures{}, English, {}),
              "Every input is zero: X^T X has no non-zero eigenvalue, and no rate overshoots.");
    EXPECT_EQ(text::SpectrumTooLargeText({}), "The problem is too large to work out its eigenvalues here.");
}

TEST(SpectrumText, TranslatedWithTheArgumentsWhereTheTranslationPutsThem) {
    std::map<std::string, std::string> table;
    const mnemra::TranslateText translate = [&table](const char* source) {
        const auto found = table.find(source);
        return found == table.end() ? std::string("UNTRANSLATED") : found->second;
    };
    table["Eigenvalues of X^T X: the largest is %1, the smallest non-zero %2, their ratio (the condition "
          "number) %3. The Delta rule overshoots pattern by pattern above B = %4, with whole-epoch updates "
          "above 2 / lambda_max = %5."] = "%5|%4|%3|%2|%1";
    EXPECT_EQ(text::SpectrumText(Large, German, translate), "0,0049|0,0313|1630|0,25|408");
    EXPECT_EQ(text::SpectrumText(text::SpectrumFigures{}, German, translate), "UNTRANSLATED");
}

} // namespace
