// A second training file read beside the loaded one: a test file recalled with the trained
// weights, or the next file trained on from them. It is read into a record of its own, so the
// loaded problem and the memory stay as they are whatever the file holds.
#pragma once

#include "staged_training.h"

#include "loader.h"

#include <QString>

#include <variant>

namespace training {

// The file's patterns (its name without the folder), or the loader's message saying what is
// wrong with it, in the student's words.
std::variant<TrainingSet, QString> LoadPatternSet(const QString& path,
                                                  mnemra::LoadRole role = mnemra::LoadRole::Training);

// The sentence for a file whose sizes are not the memory's: nothing when they are.
std::optional<QString> OtherSizesSentence(const TrainingSet& set, int memoryInputs, int memoryOutputs);

} // namespace training
