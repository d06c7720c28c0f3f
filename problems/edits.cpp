/*
 * Implements the editor's edits as pure functions. Each one checks its numbers, copies the
 * problem, changes the copy and returns it, so the argument is never modified. A failed check
 * throws std::out_of_range before anything is changed.
 */
#include "edits.h"

#include <stdexcept>

// Marks the sentence for Qt's translation tables; the engine itself links no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace problems {

namespace {

void Check(bool ok, const char* what) {
    if (!ok) throw std::out_of_range(what);
}

// Returns a reference into the pattern, so writing through it changes the problem's copy in place.
std::vector<double>& Values(Pattern& pattern, Side side) {
    return side == Side::Input ? pattern.input : pattern.output;
}

} // namespace

// Any value other than -1 and 0 restarts the cycle: 1 and 0.5 both become -1. Because -0.0 == 0.0,
// a -0.0 becomes 1.
double Cycled(double value) {
    if (value == -1.0) return 0.0;
    if (value == 0.0) return 1.0;
    return -1.0;
}

const char* TooLargeToEditText() {
    // Changing MaxEditedValues without changing the sentence stops the build.
    static_assert(MaxEditedValues == 4194304, "the sentence below names the limit");
    return QT_TRANSLATE_NOOP("ProblemEditor",
                             "The editor holds problems of at most 4194304 values (patterns x "
                             "(inputs + outputs)); batch mode's --generate makes larger ones.");
}

Problem WithValue(const Problem& problem, Side side, int pattern, int unit, double value) {
    Check(pattern >= 0 && pattern < problem.PatternCount(), "WithValue: no such pattern");
    Problem after = problem;
    std::vector<double>& values = Values(after.patterns[static_cast<std::size_t>(pattern)], side);
    // The unit is checked against the chosen side's vector, so an input unit's limit is the input
    // length and an output unit's the output length.
    Check(unit >= 0 && unit < static_cast<int>(values.size()), "WithValue: no such unit");
    values[static_cast<std::size_t>(unit)] = value;
    return after;
}

Problem Resized(const Problem& problem, int inputs, int outputs, int patterns) {
    Check(inputs >= 0 && outputs >= 0 && patterns >= 0, "Resized: a negative count");
    Problem after = problem;
    after.inputs = inputs;
    after.outputs = outputs;
    // New patterns start as empty vectors; the loop below grows them, and vector::resize fills
    // with zeros.
    after.patterns.resize(static_cast<std::size_t>(patterns));
    for (Pattern& p : after.patterns) {
        p.input.resize(static_cast<std::size_t>(inputs));
        p.output.resize(static_cast<std::size_t>(outputs));
    }
    return after;
}

Problem WithPatternAdded(const Problem& problem, int at) {
    Check(at >= 0 && at <= problem.PatternCount(), "WithPatternAdded: no such place");
    Problem after = problem;
    // The zero pattern comes from after, the copy, which has the same sizes as the problem passed
    // in.
    after.patterns.insert(after.patterns.begin() + at, after.ZeroPattern());
    return after;
}

Problem WithoutPattern(const Problem& problem, int pattern) {
    Check(pattern >= 0 && pattern < problem.PatternCount(), "WithoutPattern: no such pattern");
    Problem after = problem;
    after.patterns.erase(after.patterns.begin() + pattern);
    return after;
}

Problem WithPatternDuplicated(const Problem& problem, int pattern) {
    Check(pattern >= 0 && pattern < problem.PatternCount(), "WithPatternDuplicated: no such pattern");
    Problem after = problem;
    // The copy is taken before the insert, because the insert may reallocate the vector and leave
    // a reference into it dangling.
    const Pattern copy = after.patterns[static_cast<std::size_t>(pattern)];
    after.patterns.insert(after.patterns.begin() + pattern + 1, copy);
    return after;
}

Problem WithPatternMoved(const Problem& problem, int from, int to) {
    Check(from >= 0 && from < problem.PatternCount() && to >= 0 && to < problem.PatternCount(),
          "WithPatternMoved: no such pattern");
    Problem after = problem;
    // The index to counts in the list after the removal: moving from 0 to 2 in A, B, C gives B, C,
    // then B, C, A. When from equals to, the list is unchanged.
    Pattern moved = std::move(after.patterns[static_cast<std::size_t>(from)]);
    after.patterns.erase(after.patterns.begin() + from);
    after.patterns.insert(after.patterns.begin() + to, std::move(moved));
    return after;
}

} // namespace problems
