// The design names of the program's screens: the registry's keys, each screen's object name,
// and how one screen opens another. Naming a screen through these lets the compiler catch a
// misspelt one.
#pragma once

#include <QString>

namespace shell::screen {

inline const QString Network1 = QStringLiteral("Network1");             // the start screen
inline const QString DistMem = QStringLiteral("DistMem");               // training setup and run
inline const QString TestDAM = QStringLiteral("TestDAM");               // the post-training menu
inline const QString ProbeNetwork = QStringLiteral("ProbeNetwork");     // probing single patterns
inline const QString SaveResults = QStringLiteral("SaveResults");       // the report
inline const QString PlotSSEdata = QStringLiteral("PlotSSEdata");       // the SSE chart
inline const QString ExamineWeights = QStringLiteral("ExamineWeights"); // the weights
inline const QString ExploreMemory = QStringLiteral("ExploreMemory");   // damaged cues and weights
inline const QString ProblemEditor = QStringLiteral("ProblemEditor");   // making and editing problems

} // namespace shell::screen
