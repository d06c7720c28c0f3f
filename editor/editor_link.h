// How the start screen and the problem editor hand each other problems without either
// including the other's folder: the start screen offers the loaded problem to the editor, and
// the editor asks the start screen to load a saved file, which it then does exactly as a
// double-click on that file would.
#pragma once

#include "edits.h"
#include "problem.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace editor {

struct Offer {
    problems::Problem problem;
    QString path; // the file it came from, empty for a new problem
};

class EditorLink : public QObject {
    Q_OBJECT
public:
    static EditorLink& instance();

    // The problem the editor is to open next; taking it leaves none.
    void OfferToEdit(Offer offer);
    std::optional<Offer> TakeOffer();

    void RequestLoad(const QString& path) { emit loadRequested(path); }

    // The editor's question before its unsaved edits could be lost: true when they may go (saved,
    // or the student said so). Asked by whatever ends every screen at once; none set is true.
    void SetDiscardGuard(const QObject* owner, std::function<bool()> guard) {
        guardOwner_ = owner;
        guard_ = std::move(guard);
    }
    // Only the guard that owner set: an editor closing after the next one opened leaves its guard.
    void ClearDiscardGuard(const QObject* owner) {
        if (guardOwner_ == owner) guard_ = {}, guardOwner_ = nullptr;
    }
    bool MayDiscardEdits() const { return !guard_ || guard_(); }

signals:
    // An offer is waiting (the editor may be open already).
    void offered();
    void loadRequested(const QString& path);

private:
    std::optional<Offer> offer_;
    std::function<bool()> guard_;
    const QObject* guardOwner_ = nullptr;
};

// The editor holds problems of at most this many values (the problems engine's limit for every
// editor).
constexpr double MaxEditedValues = problems::MaxEditedValues;
// Why a problem of these sizes is not for the editor, in one sentence, or nothing.
std::optional<std::string> TooLargeToEdit(double inputs, double outputs, double patterns);

// A new problem to start from: 4 inputs, 4 outputs, one pattern of zeros.
problems::Problem NewProblem();

} // namespace editor
