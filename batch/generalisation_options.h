// The options of mnemra-razu --generalisation, read from the command line without anything that
// trains, so that the command line is checked by a widget-free library.
#pragma once

#include "generalisation.h"

#include <QString>
#include <QStringList>

#include <variant>

namespace batch {

struct GeneralisationOptions {
    theory::GeneralisationSettings settings;
    QString csv;
};

// True when the arguments ask for --generalisation (then ParseGeneralisation reads all of them).
bool AsksForGeneralisation(const QStringList& arguments);

// The options, or the one sentence that says what is wrong with the command line.
std::variant<GeneralisationOptions, QString> ParseGeneralisation(const QStringList& arguments);

// A refusal of the run's settings in the student's language: the curve's own, or the exemplar
// generator's.
QString GeneralisationRefusalText(const theory::GeneralisationRefusal& refusal);

} // namespace batch
