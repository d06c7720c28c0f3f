/*
 * Keeps at most one problem offered for editing in a single shared link: a new offer replaces any
 * earlier one and emits offered, and TakeOffer hands it over once.
 */
#include "editor_link.h"

namespace problems {

EditorLink& EditorLink::instance() {
    static EditorLink link;
    return link;
}

void EditorLink::OfferToEdit(Offer offer) {
    offer_ = std::move(offer);
    emit offered();
}

std::optional<Offer> EditorLink::TakeOffer() {
    std::optional<Offer> taken = std::move(offer_);
    // A moved-from optional stays engaged; without the reset, a second take would return a
    // moved-from offer instead of nothing.
    offer_.reset();
    return taken;
}

Problem NewProblem() {
    Problem problem;
    problem.inputs = 4;
    problem.outputs = 4;
    problem.patterns = {problem.ZeroPattern()};
    return problem;
}

} // namespace problems
