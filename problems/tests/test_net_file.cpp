// A problem's training file: the loader reads it back to the same bits, and save, load and save
// again gives the same bytes.
#include "generators.h"
#include "net_file.h"
#include "problem_save.h"
#include "shortest_double.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace problems {
namespace {

// Each value's shortest text must read back exactly. Negative zero keeps its sign as "-0", 5e-324
// is the smallest subnormal, and large exponents are written as e+NN.
TEST(NetFile, ShortestTextReadsBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{0.1, "0.1"}, Case{1e-300, "1e-300"}, Case{-0.0, "-0"}, Case{0.0, "0"},
                          Case{-1.0, "-1"}, Case{0.1 + 0.2, "0.30000000000000004"}, Case{5e-324, "5e-324"},
                          Case{1.7976931348623157e308, "1.7976931348623157e+308"}, Case{1e21, "1e+21"}})
        EXPECT_EQ(mnemra::ShortestDouble(c.value), c.text);
}

// Values chosen for round trips: a subnormal, the largest finite double, negative zero, one third,
// and 0.1 + 0.2.
Problem Tricky() {
    Problem problem;
    problem.inputs = 3;
    problem.outputs = 2;
    problem.secondHeaderValue = -7;
    problem.patterns = {
        {{0.1, 1e-300, -0.0}, {5e-324, -1.7976931348623157e308}},
        {{1.0 / 3.0, -2.5, 0.0}, {1e21, 0.1 + 0.2}},
    };
    return problem;
}

TEST(NetFile, TheLayoutIsTheHeaderThenInputsThenOutputsOneLineAPattern) {
    EXPECT_EQ(NetText(Tricky()), "2,-7,3,2\n"
                                 "0.1,1e-300,-0\n"
                                 "0.3333333333333333,-2.5,0\n"
                                 "5e-324,-1.7976931348623157e+308\n"
                                 "1e+21,0.30000000000000004\n");
}

QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Each test gets a fresh temporary directory, which QTemporaryDir removes when the fixture is
// destroyed.
class SavedProblem : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Saves, loads with the program's loader, saves the loaded problem again: both files have the
    // same bytes and the loaded problem the same bits.
    void ExpectStable(const Problem& problem) {
        // SaveProblem returns an empty optional on success, so a reason is a failure.
        ASSERT_FALSE(SaveProblem(Path("first.net"), problem));
        auto loaded = LoadProblem(Path("first.net").toStdString());
        ASSERT_TRUE(std::holds_alternative<Problem>(loaded)) << std::get<mnemra::LoadError>(loaded).Message();
        EXPECT_TRUE(std::get<Problem>(loaded).SameBits(problem));
        ASSERT_FALSE(SaveProblem(Path("second.net"), std::get<Problem>(loaded)));
        const QByteArray first = Read(Path("first.net"));
        EXPECT_EQ(first.toStdString(), NetText(problem));
        EXPECT_EQ(Read(Path("second.net")), first);
    }
};

TEST_F(SavedProblem, SaveLoadSaveIsByteStableForAwkwardValues) {
    ExpectStable(Tricky());
}

TEST_F(SavedProblem, SaveLoadSaveIsByteStableForEveryGenerator) {
    for (Generator kind : {Generator::OneHot, Generator::Hadamard, Generator::Random, Generator::Overlap}) {
        auto made = Generate({kind, 16, 8, 8, 99, 0.3});
        ASSERT_TRUE(std::holds_alternative<Problem>(made));
        ExpectStable(std::get<Problem>(made));
    }
}

// Covers two edge cases: a problem with unit counts but no patterns, and three empty patterns with
// default unit counts.
TEST_F(SavedProblem, ProblemsWithoutPatternsOrUnitsAreStable) {
    Problem empty;
    empty.inputs = 4;
    empty.outputs = 2;
    ExpectStable(empty);
    Problem noUnits;
    noUnits.patterns.resize(3);
    ExpectStable(noUnits);
}

// "missing-folder" is never created inside the temporary directory, so the save is refused before
// any file is written.
TEST_F(SavedProblem, AFailedSaveSaysWhyAndMakesNoFile) {
    const QString path = Path("missing-folder/x.net");
    const auto reason = SaveProblem(path, Tricky());
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(reason->kind, save::SaveRefusal::Kind::NoSuchDirectory);
    EXPECT_FALSE(QFile::exists(path));
}

// The tables the experiments take hold the very bits of the problem, where the record would.
TEST(NetFile, ThePatternTablesHoldTheProblemsBits) {
    const Problem problem = Tricky();
    PatternTables tables = TablesOf(problem);
    mnemra::PublicStuff s;
    s.NumInputUnits = problem.inputs;
    s.NumOutputUnits = problem.outputs;
    s.NumPatterns = problem.PatternCount();
    s.SecondHeaderValue = problem.secondHeaderValue;
    // Upper1 holds the input count and Upper2 the pattern count; these asserts pin that
    // orientation before the tables are moved into the record.
    ASSERT_EQ(tables.inputs.Upper1(), problem.inputs);
    ASSERT_EQ(tables.desired.Upper2(), problem.PatternCount());
    s.InputPatterns = std::move(tables.inputs);
    s.DesiredOutputs = std::move(tables.desired);
    EXPECT_TRUE(ProblemOf(s).SameBits(problem));
}

// Pattern 1 is left with 2 inputs where the header says 3, so NetText throws instead of writing a
// file.
TEST(NetFile, AnInconsistentProblemIsAMistakeNotAFile) {
    Problem problem = Tricky();
    problem.patterns[1].input.pop_back();
    EXPECT_THROW(NetText(problem), std::logic_error);
}

} // namespace
} // namespace problems
