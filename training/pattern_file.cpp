/*
 * Reads a pattern file into a record of its own and returns its set or a worded error, and words a
 * mismatch between a set's sizes and the memory's.
 */
#include "pattern_file.h"

#include "load_error_text.h"
#include "loader.h"
#include "system_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <new>

namespace training {

std::variant<TrainingSet, QString> LoadPatternSet(const QString& path, mnemra::LoadRole role) {
    try {
        mnemra::PublicStuff record;
        if (auto error = mnemra::LoadTrainingFile(record, shell::NameBytes(path).toStdString())) {
            // The error is tagged with the caller's role before it is worded.
            error->role = role;
            return shell::LoadErrorText(*error);
        }
        record.TrainingFileName = shell::NameBytes(QFileInfo(path).fileName()).toStdString();
        return SetOf(record);
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("TestFile", "%1 is too large for the memory.")
            .arg(QFileInfo(path).fileName());
    }
}

std::optional<QString> OtherSizesSentence(const TrainingSet& set, int memoryInputs, int memoryOutputs) {
    // Both sizes must match; either difference gives a sentence naming both pairs of sizes.
    if (set.numInputUnits == memoryInputs && set.numOutputUnits == memoryOutputs) return std::nullopt;
    return QCoreApplication::translate("TestFile", OtherSizesSource())
        .arg(shell::NameFromBytes(QByteArray::fromStdString(set.name)))
        .arg(set.numInputUnits)
        .arg(set.numOutputUnits)
        .arg(memoryInputs)
        .arg(memoryOutputs);
}

} // namespace training
