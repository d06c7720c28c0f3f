// Checks a lesson page against the program as it is now: runs every command block of the page
// in a fresh folder holding copies of the example problems, then compares every number the
// page quotes (marked as docs/lessons/README.md describes) with what the commands printed or
// wrote, and the CSV behind every committed picture with the one the commands wrote now.
#pragma once

#include <QString>
#include <QStringList>

namespace lessons {

struct CheckPlaces {
    QString programDir;  // where mnemra-razu is, put first on the PATH of every command
    QString examplesDir; // whose *.net files are copied into the work folder
    QString workDir;     // an empty folder the commands run in
};

// Every fault found, one sentence each naming the page's line; empty when the page holds.
QStringList CheckLessonPage(const QString& pagePath, const CheckPlaces& places);

// Whether actual rounds to the quoted text at the digits the text shows ("0.92" holds for
// 0.9201, "3.1e-5" for 3.14e-5, "20" for 20.4). Nothing when the text is not a number.
bool WithinDigitsShown(const QString& quoted, double actual, bool* isNumber = nullptr);

// A number as the program and the pages write it: "+.00", "-39.00", "5.00E+00", "0.3".
bool ParseNumber(const QString& text, double* value);

} // namespace lessons
