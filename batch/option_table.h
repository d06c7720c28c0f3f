// The one table of the command line's options: which command each goes with and what value it
// takes. The three commands read their arguments through it, so a value is checked the same way
// wherever an option appears, and the tests hold --help and the manual page to it.
//
// A new option is one row of OptionTable() (option_table.cpp): its name, the commands it goes
// with, the kind of its value and, for a whole number, its range. What every value of that kind
// needs (a value at all, not the next option, a number that is whole, a file name that is not
// empty, not given twice) is then checked before the command sees it; the command reads the
// value from GivenArguments and checks only what is its own (a name from a list, a pair of
// numbers). Name it in --help (command_line.cpp) and in data/mnemra-razu.1 too: a test fails
// until both do.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace batch {

// The commands, as bits of a row's commands.
enum CommandBit : unsigned {
    BatchCommand = 1u,          // --batch FILE.net... (training, sweeps, comparisons)
    GenerateCommand = 2u,       // --generate
    CapacityCommand = 4u,       // --capacity
    GeneralisationCommand = 8u, // --generalisation
    EveryCommand = 15u,
};

enum class ValueKind {
    Flag,   // no value
    Word,   // a value the command reads itself: a name from a list, a list, numbers joined by ':'
    Input,  // a file read: a name, not empty
    Output, // a file written: a name, not empty, and not "-" (the standard output is not a file)
    Number, // a finite number written as in C
    Whole,  // a whole number from least to most, written as in C (1e3 is 1000)
    Seed,   // a seed of the random draws: 0 to 2^64 - 1 in digits
};

struct OptionRow {
    const char* name;
    unsigned commands;
    ValueKind kind;
    double least = 0; // Whole only
    double most = 0;  // Whole only
    bool repeats = false;
};

std::span<const OptionRow> OptionTable();

// The row of name for command, or none.
const OptionRow* FindOption(const QString& name, unsigned command);

// Every name of the table, once each.
QStringList OptionNames();

// The arguments of one command as the table reads them: each option with its value as typed, in
// the order given, and the arguments that are no option.
struct GivenOption {
    const OptionRow* row = nullptr;
    QString value;
    double number = 0; // a Number's or a Whole's value as read (a Whole's -0 is 0)
};
struct GivenArguments {
    std::vector<GivenOption> options;
    QStringList operands;

    bool Has(const char* name) const;
    // The value of an option given once; empty when it was not given.
    QString Value(const char* name) const;
};

// Reads the arguments of command against the table. Operands are taken only after the flag
// operandsAfter (nullptr: none is taken). An option of no row for the command is refused with
// elsewhere (%1 its name). Returns the one sentence of the first refusal.
std::variant<GivenArguments, QString> ReadArguments(const QStringList& arguments, unsigned command,
                                                    const QString& elsewhere, const char* operandsAfter);

// A whole number from least to most written as in C, or nothing.
std::optional<double> WholeOf(const QString& text, double least, double most);

// The sentence for a file name "-": no command writes to the standard output.
QString StandardOutputRefusal(const QString& option);

// What stops a file from ever being written at path, found before any work starts: a folder that
// does not exist, a directory, a FIFO, a file or folder without write permission. Nothing when
// it may be written.
std::optional<QString> OutputRefusal(const QString& path);

} // namespace batch
