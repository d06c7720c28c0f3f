// LoadTrainingFile reads a training file (.net) into the network state.
//
// The file is a sequence of numbers: outputs, a second header value, inputs, patterns, then
// every input value pattern by pattern, then every desired output pattern by pattern. A value
// ends at a comma, a blank or a line break; anything after the last value is ignored.
//
// A failed load changes nothing in the state: the file is parsed into a fresh record and
// swapped in only when all of it has been read. The failure comes back as a value.
#pragma once

#include "network_state.h"
#include "worded.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mnemra {

// Why a load failed. Each kind has a stable name (LoadErrorKindName) and one English source
// text in the table of load_error.cpp, which Qt's translation tables hold under the context
// "Shell"; the sentence is made from the value by WordLoadError.
enum class LoadErrorKind {
    CannotOpen,        // the file could not be opened or read; reason holds the system's words
    NotRegularFile,    // a directory aside, not a regular file (a FIFO or a device may never end)
    TooLargeForMemory, // the file, or the tables it announces, do not fit in the memory
    NotANumber,        // shown: the value as the file holds it
    NumberTooLarge,    // shown: a number beyond the range of a double
    WholeTooLarge,     // the second header value beyond a 32-bit whole number
    NegativeCount,     // a count below zero
    CountTooLarge,     // count: the count as read (rounded), above MaxCount
    FileTooShort,      // announced: the values the header announces, more than the file's characters
    HeaderEnds,        // read of announced (4) header values before the file ended
    ValuesEnd,         // read of the announced values before the file ended
};

// What was being read when the load failed.
enum class LoadPlace {
    File, // the whole file: CannotOpen, NotRegularFile, TooLargeForMemory
    OutputUnits,
    SecondHeaderValue,
    InputUnits,
    Patterns,
    InputValue,    // unit, pattern
    DesiredOutput, // unit, pattern
};

// What the file was read as, which its sentence names it by: the problem to train, a file of
// patterns to recall with the trained weights, or one trained on later with them.
enum class LoadRole { Training, Test, Later };

struct LoadError {
    LoadErrorKind kind = LoadErrorKind::CannotOpen;
    LoadRole role = LoadRole::Training; // set by the caller; the loader reads every file alike
    std::string fileName;               // without directory, as the file system has it
    LoadPlace place = LoadPlace::File;
    int unit = 0; // InputValue, DesiredOutput: 1-based
    int pattern = 0;
    // 1-based; 0 when no position applies (the whole file). A file may hold one line of more than
    // 2^31 characters, so the counters are 64-bit.
    std::int64_t line = 0;
    std::int64_t column = 0;
    std::string reason;         // CannotOpen: the system's reason, in its C library's words
    std::string shown;          // NotANumber, NumberTooLarge: the value as a message shows it (ShownText, 24)
    double count = 0;           // CountTooLarge
    std::int64_t read = 0;      // HeaderEnds, ValuesEnd
    std::int64_t announced = 0; // FileTooShort, HeaderEnds, ValuesEnd

    // One sentence for the student, naming the file, the place and the problem: in English,
    // WordLoadError(*this, {}).
    std::string Message() const;
};

// The stable name of a kind ("not-a-number", ...), the same in every front end.
const char* LoadErrorKindName(LoadErrorKind kind);

// The sentence of an error, with every text of it given by translate in the reader's language
// (English when translate is empty). The numbers are written as English writes them, and the
// file's name and a value from the file as ShownText shows them.
std::string WordLoadError(const LoadError& error, const TranslateText& translate);

// Text from a file or a file's name as a message may show it: at most limit whole characters
// (then "..."), a control character, a mark that reorders text, or a byte that is no character
// escaped (\x1B, \u202E), and so is the backslash that begins an escape.
std::string ShownText(std::string_view text, std::size_t limit = std::string_view::npos);

// Reads the file at path into state (sizes and both pattern tables). Returns the error, or
// nothing on success. The unit arrays, the connections and every other field stay untouched.
std::optional<LoadError> LoadTrainingFile(PublicStuff& state, const std::string& path);

} // namespace mnemra
