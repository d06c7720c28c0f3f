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

std::optional<Offer> EditorLink::TakeOffer() {
    std::optional<Offer> taken = std::move(offer_);
    offer_.reset();
    return taken;
}

static_assert(MaxEditedValues == 4194304, "the sentence below names the limit");

std::optional<std::string> TooLargeToEdit(double inputs, double outputs, double patterns) {
    if (patterns * (inputs + outputs) <= MaxEditedValues) return std::nullopt;
    return QCoreApplication::translate(
               "ProblemEditor", "The editor holds problems of at most 4194304 values (patterns x (inputs + "
                                "outputs)); batch mode's --generate makes larger ones.")
        .toStdString();
}

problems::Problem NewProblem() {
    problems::Problem problem;
    problem.inputs = 4;
    problem.outputs = 4;
    problem.patterns = {problem.ZeroPattern()};
    return problem;
}

} // namespace editor
