/*
 * A single process-wide link holds at most one pending offer, which OfferToEdit replaces and
 * announces with offered() and TakeOffer empties; beside it sit the editor's size check and the
 * problem it starts from.
 */
#include "editor_link.h"

#include <QCoreApplication>

namespace editor {

EditorLink& EditorLink::instance() {
    static EditorLink link;
    return link;
}

void EditorLink::OfferToEdit(Offer offer) {
    offer_ = std::move(offer);
    emit offered();
}

// A moved-from optional still holds a value, so the reset is what makes a second TakeOffer return
// nothing.
std::optional<Offer> EditorLink::TakeOffer() {
    std::optional<Offer> taken = std::move(offer_);
    offer_.reset();
    return taken;
}

std::optional<std::string> TooLargeToEdit(double inputs, double outputs, double patterns) {
    if (patterns * (inputs + outputs) <= MaxEditedValues) return std::nullopt;
    return QCoreApplication::translate("ProblemEditor", problems::TooLargeToEditText()).toStdString();
}

problems::Problem NewProblem() {
    problems::Problem problem;
    problem.inputs = 4;
    problem.outputs = 4;
    problem.patterns = {problem.ZeroPattern()};
    return problem;
}

} // namespace editor
