// mnemra-razu --generate: a problem made from a seed and written as a training file, with
// nothing trained.
#pragma once

#include "generators.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <variant>

namespace batch {

struct GenerateOptions {
    problems::GenerateRequest request;
    QString out;
    // Exemplars only: where the prototypes go, as a test file of the same sizes (empty: nowhere).
    QString prototypesOut;
};

// True when the arguments ask for --generate (then ParseGenerate reads all of them).
bool AsksToGenerate(const QStringList& arguments);

// The options of a --generate command line, or the one sentence that says what is wrong with it
// (a request that cannot be made included).
std::variant<GenerateOptions, QString> ParseGenerate(const QStringList& arguments);

// Writes the problem through the one save. Returns the exit status: 0 written, 1 it could not be
// saved (the reason on err), 2 an output that can never be saved there (nothing written).
int RunGenerate(const GenerateOptions& options, QTextStream& out, QTextStream& err);

} // namespace batch
