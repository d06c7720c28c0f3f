#pragma once

#include "worded.h"

#include <stdexcept>
#include <string>

namespace mnemra {

// The one failure type that crosses the model's edge. The two guarded procedures of the
// training screen catch it and show it in the error report, worded by its number
// (WordRunFailure). Numbers follow the classic run-time error codes, so a teacher who has seen
// them before recognises them.
struct RunFailure : std::runtime_error {
    enum Number : int {
        InvalidCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
    };

    RunFailure(int number, const std::string& description, std::string helpFile = {})
        : std::runtime_error(description), number(number), description(description),
          helpFile(std::move(helpFile)) {}

    int number;
    // English, for a developer's log: the kind's source text, or what exactly was wrong (a missing
    // argument, a refusal the caller should have met first). Never shown to the student as it is
    // and never a translation key: WordRunFailure words the failure.
    std::string description;
    std::string helpFile;
};

// The stable name of a failure's kind ("overflow", ...), the same in every front end; "failure"
// for a number the program never gives.
const char* RunFailureKindName(int number);

// What went wrong, in the reader's language: the English source text of the failure's kind (in
// the table of failure.cpp, which Qt's translation tables hold under the context "ErrorReport")
// given by translate. A number the table does not hold is said by its description.
std::string WordRunFailure(const RunFailure& failure, const TranslateText& translate);

} // namespace mnemra
