// The lesson book for the teacher, opened from the start screen in the desktop's own viewer.
#pragma once

#include <QString>

#include <optional>

namespace shell {

// The lesson book's first page of an installation whose program lies in programFolder
// (<prefix>/bin/../share/doc/mnemra-razu/lessons/README.md); empty when there is none. A build
// tree has the same layout, so a program run from its build folder finds the source's pages.
QString LessonsPageBeside(const QString& programFolder);

// Opens the running program's lesson book in the desktop's viewer. Returns nothing when the
// desktop took it, else a sentence for the student saying where the pages are (or would be).
std::optional<QString> OpenLessons();

} // namespace shell
