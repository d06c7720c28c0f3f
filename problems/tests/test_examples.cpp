// The example problems made with the problems library: the files in examples/ are exactly what the
// writer makes of them (MNEMRA_WRITE_EXAMPLES=1 writes them anew), and they teach what their lines
// in examples/README.md say.
#include "analysis.h"
#include "generators.h"
#include "loader.h"
#include "memory.h"
#include "net_file.h"
#include "problem_save.h"

#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace problems {
namespace {

// The digits 0 to 6 on a grid of 6 rows of 5 pixels, row by row: '#' is +1, '.' is -1.
constexpr std::array<const char*, 7> Digits = {
    ".###."
    "#...#"
    "#...#"
    "#...#"
    "#...#"
    ".###.",
    "..#.."
    ".##.."
    "..#.."
    "..#.."
    "..#.."
    ".###.",
    ".###."
    "#...#"
    "...#."
    "..#.."
    ".#..."
    "#####",
    "####."
    "....#"
    ".###."
    "....#"
    "....#"
    "####.",
    "...#."
    "..##."
    ".#.#."
    "#####"
    "...#."
    "...#.",
    "#####"
    "#...."
    "####."
    "....#"
    "#...#"
    ".###.",
    ".###."
    "#...."
    "####."
    "#...#"
    "#...#"
    ".###.",
};

Problem DigitsProblem() {
    Problem problem;
    problem.inputs = 30;
    for (const char* pixels : Digits) {
        Pattern pattern;
        for (int i = 0; i < 30; ++i)
            pattern.input.push_back(pixels[i] == '#' ? 1.0 : -1.0);
        problem.patterns.push_back(pattern);
    }
    MakeAutoAssociative(problem);
    return problem;
}

// More random +-1 patterns than input units: some input is a combination of the others.
Problem DependentProblem() {
    return std::get<Problem>(Generate({Generator::Random, 4, 2, 6, 3}));
}

std::string ExamplePath(const char* name) {
    return std::string(MNEMRA_EXAMPLES_DIR) + "/" + name;
}

void ExpectShipped(const char* name, const Problem& problem) {
    const QString path = QString::fromStdString(ExamplePath(name));
    if (std::getenv("MNEMRA_WRITE_EXAMPLES")) {
        ASSERT_FALSE(SaveProblem(path, problem));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(file.readAll().toStdString(), NetText(problem)) << name << " is not what the writer makes";
}

// The lowest total SSE of a run of the memory's own epochs on the shipped file.
double LowestSse(const char* name, const char* rule, double rate, int epochs) {
    mnemra::PublicStuff s;
    const auto error = mnemra::LoadTrainingFile(s, ExamplePath(name));
    EXPECT_FALSE(error.has_value()) << (error ? error->Message() : "");
    s.LearningRule = rule;
    s.LearningRate = rate;
    s.RebuildNetwork();
    double lowest = 1e300;
    for (int e = 0; e < epochs; ++e)
        lowest = std::min(lowest, mnemra::TrainEpoch(s));
    return lowest;
}

TEST(Examples, TheDigitsAreIndependentSoDeltaRecallsThemAndHebbLeavesCrosstalk) {
    const Problem digits = DigitsProblem();
    ExpectShipped("digits.net", digits);
    const Verdict verdict = Judge(digits);
    EXPECT_EQ(verdict.kind, Learnability::Independent);
    EXPECT_EQ(verdict.rank, 7);
    EXPECT_LT(LowestSse("digits.net", "Delta", 0.01, 300), 1e-6);
    EXPECT_GT(LowestSse("digits.net", "Hebb", 1.0 / 30, 1), 10.0);
}

TEST(Examples, TheDependentSetShowsTheSseFloor) {
    const Problem dependent = DependentProblem();
    ExpectShipped("random-dependent.net", dependent);
    EXPECT_EQ(Judge(dependent).kind, Learnability::Dependent);
    const double early = LowestSse("random-dependent.net", "Delta", 0.05, 200);
    const double late = LowestSse("random-dependent.net", "Delta", 0.05, 2000);
    EXPECT_GT(late, 1.0) << "no linear memory recalls every pattern";
    EXPECT_NEAR(late, early, 1e-6 * early) << "the SSE has stopped at its floor";
}

} // namespace
} // namespace problems
