// Editing a problem: every edit is undone to the very bits that were there and redone to what it
// made, and the document knows when it differs from what was last saved.
#include "problem_document.h"

#include <gtest/gtest.h>

namespace problems {
namespace {

Problem Start() {
    Problem problem;
    problem.inputs = 3;
    problem.outputs = 2;
    problem.patterns = {{{1, -1, -0.0}, {0.1, 2}}, {{0, 1, 1e-300}, {-1, 0}}};
    return problem;
}

// Cycled takes a cell through -1, 0, +1 and back round: -1 gives 0, 0 and -0.0 both give 1, and 1
// gives -1. A value off that cycle, such as 0.5, also gives -1.
TEST(ProblemDocument, ClicksCycleMinusOneZeroPlusOne) {
    EXPECT_EQ(Cycled(-1), 0.0);
    EXPECT_EQ(Cycled(0), 1.0);
    EXPECT_EQ(Cycled(-0.0), 1.0);
    EXPECT_EQ(Cycled(1), -1.0);
    EXPECT_EQ(Cycled(0.5), -1.0);
}

// Every kind of edit, undone and redone one after the other: each undo gives back the bits of
// the problem before it, each redo the bits after it.
TEST(ProblemDocument, EveryEditIsUndoneToTheExactValuesAndRedone) {
    // Reset takes the start problem as the loaded one, so nothing is modified yet. states[0] holds
    // the start, and each edit appends the problem it leaves, so states[n] is the problem after
    // edit n.
    ProblemDocument document;
    document.Reset(Start());
    EXPECT_FALSE(document.Modified());
    std::vector<Problem> states = {document.problem()};
    // Each edit must change some bit of the problem, or the assertion after it fails. The two
    // Resize calls differ for that reason: 5x1 with 4 patterns, then 2x1 with 1 pattern.
    const std::vector<std::function<void()>> edits = {
        [&] { document.SetValue(Side::Input, 0, 2, 0.0); }, // -0 to 0: a change of bits
        [&] { document.SetValue(Side::Output, 1, 0, 0.30000000000000004); },
        [&] { document.Cycle(Side::Input, 1, 0); },
        [&] { document.AddPattern(1); },
        [&] { document.DuplicatePattern(0); },
        [&] { document.MovePattern(0, 3); },
        [&] { document.RemovePattern(1); },
        [&] { document.Resize(5, 1, 4); },
        [&] { document.Resize(2, 1, 1); },
        [&] {
            // Replacing the whole problem with an unrelated 1x1 problem is undone and redone like
            // any cell edit. It is one step on the same stack.
            Problem other;
            other.inputs = 1;
            other.outputs = 1;
            other.patterns = {{{7}, {8}}};
            document.Replace(other, QStringLiteral("Generate"));
        },
    };
    // Consistency is checked after every edit, so an edit that leaves pattern vectors of the wrong
    // length stops the test at once.
    for (const auto& edit : edits) {
        edit();
        ASSERT_TRUE(document.problem().Consistent());
        ASSERT_FALSE(document.problem().SameBits(states.back())) << "an edit changed nothing";
        states.push_back(document.problem());
        EXPECT_TRUE(document.Modified());
    }
    // There is one undo step per edit, ten in all, so no edit may merge with another or add extra
    // steps.
    ASSERT_EQ(document.undoStack().count(), static_cast<int>(edits.size()));
    // The loop walks back from the last edit. Undoing edit n (n = 10 down to 1) must restore
    // states[n - 1] bit for bit, so a lost -0.0 or a rounded 1e-300 shows here.
    for (std::size_t n = states.size() - 1; n > 0; --n) {
        document.undoStack().undo();
        EXPECT_TRUE(document.problem().SameBits(states[n - 1])) << "undo of edit " << n;
    }
    // After ten undos the stack stands where Reset left it, and that position counts as
    // unmodified.
    EXPECT_FALSE(document.Modified()) << "all undone is the problem as loaded";
    // Redoing in order must rebuild every intermediate problem exactly: redo n gives states[n].
    for (std::size_t n = 1; n < states.size(); ++n) {
        document.undoStack().redo();
        EXPECT_TRUE(document.problem().SameBits(states[n])) << "redo of edit " << n;
    }
}

// The start problem is 3 inputs, 2 outputs, 2 patterns, and it is resized to 4x1 with 3 patterns.
// Pattern 0 keeps {1, -1, -0.0} plus a zero, and its outputs {0.1, 2} shrink to {0.1}. The new
// third pattern is all zeros. Vector == compares doubles with ==, so the -0.0 here is not told
// from 0.
TEST(ProblemDocument, ResizingKeepsWhatFitsAndFillsWithZeros) {
    ProblemDocument document;
    document.Reset(Start());
    document.Resize(4, 1, 3);
    const Problem& p = document.problem();
    EXPECT_EQ(p.inputs, 4);
    EXPECT_EQ(p.outputs, 1);
    ASSERT_EQ(p.PatternCount(), 3);
    EXPECT_EQ(p.patterns[0].input, (std::vector<double>{1, -1, -0.0, 0}));
    EXPECT_EQ(p.patterns[0].output, (std::vector<double>{0.1}));
    EXPECT_EQ(p.patterns[2].input, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(p.patterns[2].output, (std::vector<double>{0}));
}

// Setting a cell to the value it already holds, resizing to the same sizes and moving a pattern
// onto itself push no step. MarkSaved then makes the present state the clean one, so undoing the
// real edit afterwards counts as modified.
TEST(ProblemDocument, EditsThatChangeNothingAreNoStepAndSavingMarksItClean) {
    ProblemDocument document;
    document.Reset(Start());
    document.SetValue(Side::Input, 0, 0, 1.0);
    document.Resize(3, 2, 2);
    document.MovePattern(1, 1);
    EXPECT_EQ(document.undoStack().count(), 0);
    EXPECT_FALSE(document.Modified());
    document.SetValue(Side::Input, 0, 0, 2.0);
    EXPECT_TRUE(document.Modified());
    document.MarkSaved();
    EXPECT_FALSE(document.Modified());
    document.undoStack().undo();
    EXPECT_TRUE(document.Modified()) << "undoing past the save differs from the file";
}

// A screen that follows the document reads it from the signal: by then the step is complete.
TEST(ProblemDocument, WhoFollowsTheChangesSeesThemComplete) {
    // The handler reads the document's state while the changed signal is delivered. What it
    // records is therefore what a screen would see at that moment.
    ProblemDocument document;
    document.Reset(Start());
    std::vector<std::pair<bool, bool>> seen; // Modified(), canUndo()
    QObject::connect(&document, &ProblemDocument::changed,
                     [&] { seen.emplace_back(document.Modified(), document.undoStack().canUndo()); });
    document.SetValue(Side::Input, 0, 0, 5.0);
    document.undoStack().undo();
    document.undoStack().redo();
    document.MarkSaved();
    document.Reset(Start());
    // The entries are, in order: the edit, the undo back to the loaded state, the redo, the save
    // (clean but still undoable) and Reset. Reset leaves nothing to undo.
    const std::vector<std::pair<bool, bool>> expected = {
        {true, true}, {false, false}, {true, true}, {false, true}, {false, false}};
    EXPECT_EQ(seen, expected);
}

// Start has 2 patterns of 3 inputs and 2 outputs. So pattern 2, output unit 2, pattern -1, a move
// to 2, a removal of 2 and a negative size all throw std::out_of_range. None of them may touch the
// problem.
TEST(ProblemDocument, CellsOutsideTheProblemAreAMistake) {
    ProblemDocument document;
    document.Reset(Start());
    EXPECT_THROW(document.SetValue(Side::Input, 2, 0, 1), std::out_of_range);
    EXPECT_THROW(document.SetValue(Side::Output, 0, 2, 1), std::out_of_range);
    EXPECT_THROW(document.Cycle(Side::Input, -1, 0), std::out_of_range);
    EXPECT_THROW(document.MovePattern(0, 2), std::out_of_range);
    EXPECT_THROW(document.RemovePattern(2), std::out_of_range);
    EXPECT_THROW(document.Resize(-1, 1, 1), std::out_of_range);
    EXPECT_TRUE(document.problem().SameBits(Start()));
}

} // namespace
} // namespace problems
