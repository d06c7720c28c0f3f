// mnemra-razu --capacity: the capacity curve of a training file's patterns or of random +-1
// pools, written as CSV and drawn as a chart, with nothing else trained or written.
#pragma once

#include "capacity.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <variant>

namespace batch {

struct CapacityOptions {
    experiments::CapacitySettings settings;
    QString file; // the pool: a training file's patterns; empty: random pools of inputs x outputs
    int inputs = 0;
    int outputs = 0;
    QString csv;
    QString chart; // PNG or SVG by the extension; empty: none
};

// True when the arguments ask for --capacity (then ParseCapacity reads all of them).
bool AsksForCapacity(const QStringList& arguments);

// The options, or the one sentence that says what is wrong with the command line.
std::variant<CapacityOptions, QString> ParseCapacity(const QStringList& arguments);

// Runs the curve and saves its CSV, and its chart when asked for, together through the one save
// (both or neither). Returns the exit status: 0 written; 1 the file did not load, the run failed or
// the outputs could not be saved; 2 settings the pool cannot take or an output that can never be
// saved (nothing run). The chart needs a QApplication.
int RunCapacityCommand(const CapacityOptions& options, QTextStream& out, QTextStream& err);

} // namespace batch
