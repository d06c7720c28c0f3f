// A problem being edited: every change is one step of an undo stack, so undo gives back the very
// values (bits and all) that were there, and the stack's clean state says whether the problem
// differs from what was last loaded or saved.
#pragma once

#include "edits.h"
#include "problem.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

namespace problems {

class ProblemDocument : public QObject {
    Q_OBJECT
public:
    explicit ProblemDocument(QObject* parent = nullptr);
    // The undo stack says nothing as it goes: whoever listens may be half gone by then.
    ~ProblemDocument() override;

    const Problem& problem() const { return problem_; }
    QUndoStack& undoStack() { return stack_; }

    // A problem to start from (a new one, or one loaded): no undo history, not modified.
    void Reset(const Problem& problem);
    bool Modified() const { return !stack_.isClean(); }
    // The problem as it is now has been saved.
    void MarkSaved();

    // Each of these is one undoable step; a change that changes nothing adds no step. Pattern
    // and unit numbers count from 0 and must be in range (a mistake of the caller otherwise).
    void SetValue(Side side, int pattern, int unit, double value);
    void Cycle(Side side, int pattern, int unit);
    // New units and patterns are zeros; units and patterns beyond the new counts are dropped.
    void Resize(int inputs, int outputs, int patterns);
    void AddPattern(int at);
    void RemovePattern(int pattern);
    void DuplicatePattern(int pattern);
    void MovePattern(int from, int to);
    // The whole problem replaced (a generator, desired output = input), named for the undo list.
    void Replace(const Problem& problem, const QString& what);

signals:
    // The problem, Modified() or the undo stack changed; all three are already as they now are.
    void changed();

private:
    friend class Step;
    void Push(Problem after, const QString& what);
    void Set(const Problem& problem);

    Problem problem_;
    QUndoStack stack_;
};

} // namespace problems
