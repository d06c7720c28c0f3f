/*
 * Keeps the edited problem behind a QUndoStack. Each edit builds a Step holding the problem before
 * and after, or just one cell's old and new value, and pushes it; the stack calls redo at once,
 * which writes through Set. changed follows the stack's indexChanged, so listeners see the problem
 * and clean state after the step. Reset and MarkSaved emit changed themselves. Bad indices throw
 * std::out_of_range before anything is pushed.
 */
#include "problem_document.h"

#include <QSignalBlocker>

#include <cstring>
#include <stdexcept>

namespace problems {

namespace {

// This is bitwise equality, so writing -0 over 0 counts as a change and becomes a step.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void Check(bool ok, const char* what) {
    if (!ok) throw std::out_of_range(what);
}

} // namespace

// One step: the problem before and after it. A step of one cell keeps only that cell.
class Step : public QUndoCommand {
public:
    Step(ProblemDocument& document, Problem before, Problem after, const QString& what)
        : QUndoCommand(what), document_(document), before_(std::move(before)), after_(std::move(after)) {}
    Step(ProblemDocument& document, Side side, int pattern, int unit, double before, double after,
         const QString& what)
        : QUndoCommand(what), document_(document), cell_(true), side_(side), pattern_(pattern), unit_(unit),
          cellBefore_(before), cellAfter_(after) {}

    void redo() override { Apply(false); }
    void undo() override { Apply(true); }

private:
    // A cell step copies the current problem and changes one value, so it relies on that pattern
    // and unit still existing, as they do when steps are undone and redone in stack order.
    void Apply(bool back) {
        if (!cell_) {
            document_.Set(back ? before_ : after_);
            return;
        }
        Problem problem = document_.problem();
        Pattern& p = problem.patterns[static_cast<std::size_t>(pattern_)];
        (side_ == Side::Input ? p.input : p.output)[static_cast<std::size_t>(unit_)] =
            back ? cellBefore_ : cellAfter_;
        document_.Set(problem);
    }

    ProblemDocument& document_;
    Problem before_, after_;
    bool cell_ = false;
    Side side_ = Side::Input;
    int pattern_ = 0, unit_ = 0;
    double cellBefore_ = 0.0, cellAfter_ = 0.0;
};

ProblemDocument::ProblemDocument(QObject* parent) : QObject(parent) {
    // Told once the stack has moved, so that whoever follows sees Modified() and canUndo() as
    // they are after the step, not as they were while it was being applied.
    connect(&stack_, &QUndoStack::indexChanged, this, &ProblemDocument::changed);
}

ProblemDocument::~ProblemDocument() {
    // Clearing the stack on its way out announces a change of index, which would reach an
    // editor whose members are already destroyed.
    stack_.blockSignals(true);
}

void ProblemDocument::Set(const Problem& problem) {
    problem_ = problem;
}

void ProblemDocument::Reset(const Problem& problem) {
    {
        // The blocker silences the clear and setClean, so listeners hear exactly one changed,
        // after the new problem is in place.
        const QSignalBlocker quiet(stack_);
        stack_.clear();
        Set(problem);
        stack_.setClean();
    }
    emit changed();
}

void ProblemDocument::MarkSaved() {
    stack_.setClean();
    emit changed();
}

void ProblemDocument::Push(Problem after, const QString& what) {
    // An edit whose result matches the current problem bit for bit pushes nothing, so it neither
    // adds an undo entry nor marks the document modified.
    if (after.SameBits(problem_)) return;
    stack_.push(new Step(*this, problem_, std::move(after), what));
}

void ProblemDocument::SetValue(Side side, int pattern, int unit, double value) {
    Check(pattern >= 0 && pattern < problem_.PatternCount(), "SetValue: no such pattern");
    const Pattern& p = problem_.patterns[static_cast<std::size_t>(pattern)];
    const std::vector<double>& values = side == Side::Input ? p.input : p.output;
    Check(unit >= 0 && unit < static_cast<int>(values.size()), "SetValue: no such unit");
    const double before = values[static_cast<std::size_t>(unit)];
    if (SameBits(before, value)) return;
    // A cell step stores two doubles rather than two whole problems.
    stack_.push(new Step(*this, side, pattern, unit, before, value, tr("Set a value")));
}

void ProblemDocument::Cycle(Side side, int pattern, int unit) {
    Check(pattern >= 0 && pattern < problem_.PatternCount(), "Cycle: no such pattern");
    const Pattern& p = problem_.patterns[static_cast<std::size_t>(pattern)];
    const std::vector<double>& values = side == Side::Input ? p.input : p.output;
    Check(unit >= 0 && unit < static_cast<int>(values.size()), "Cycle: no such unit");
    // The new value comes from Cycled, and going through SetValue means a result equal in bits
    // adds no step.
    SetValue(side, pattern, unit, Cycled(values[static_cast<std::size_t>(unit)]));
}

void ProblemDocument::Resize(int inputs, int outputs, int patterns) {
    Push(Resized(problem_, inputs, outputs, patterns), tr("Change the sizes"));
}

void ProblemDocument::AddPattern(int at) {
    Push(WithPatternAdded(problem_, at), tr("Add a pattern"));
}

void ProblemDocument::RemovePattern(int pattern) {
    Push(WithoutPattern(problem_, pattern), tr("Remove a pattern"));
}

void ProblemDocument::DuplicatePattern(int pattern) {
    Problem after = WithPatternDuplicated(problem_, pattern);
    // A copy of a pattern changes nothing to compare, so it is always a step.
    stack_.push(new Step(*this, problem_, std::move(after), tr("Duplicate a pattern")));
}

void ProblemDocument::MovePattern(int from, int to) {
    Check(from >= 0 && from < problem_.PatternCount() && to >= 0 && to < problem_.PatternCount(),
          "MovePattern: no such pattern");
    // Moving a pattern onto itself adds no step; any other move pushes without Push's comparison.
    if (from == to) return;
    Problem after = WithPatternMoved(problem_, from, to);
    stack_.push(new Step(*this, problem_, std::move(after), tr("Move a pattern")));
}

void ProblemDocument::Replace(const Problem& problem, const QString& what) {
    // A replacement of the wrong shape throws before it reaches the stack.
    Check(problem.Consistent(), "Replace: an inconsistent problem");
    Push(problem, what);
}

} // namespace problems
