// The options of mnemra-razu --capacity, read from the command line without anything that draws
// or trains, so that the command line is checked by a widget-free library.
#pragma once

#include "capacity.h"

#include <QString>
#include <QStringList>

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

} // namespace batch
