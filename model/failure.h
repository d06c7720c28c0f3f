#pragma once

#include <stdexcept>
#include <string>

namespace mnemra {

// The one failure type that crosses the model's edge. The two guarded procedures of the
// training screen catch it and show its number and description in the error report.
// Numbers follow the classic run-time error codes, so a teacher who has seen them before
// recognises them.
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
    std::string description;
    std::string helpFile;
};

} // namespace mnemra
