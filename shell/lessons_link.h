// The lesson book for the teacher, opened from the start screen in the desktop's own viewer.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QUrl;

namespace shell {

// The lesson book's first page of an installation whose program lies in programFolder
// (<prefix>/bin/../share/doc/mnemra-razu/lessons/README.md); empty when there is none. A build
// tree has the same layout, so a program run from its build folder finds the source's pages.
QString LessonsPageBeside(const QString& programFolder);

// Opens the running program's lesson book in the desktop's viewer. Returns nothing when the
// desktop took it, else a sentence for the student saying where the pages are (or would be).
std::optional<QString> OpenLessons();

// What hands a page to the desktop: true when a viewer took it. The desktop's own opener waits a
// moment for the answer, since an opener that starts and then finds no viewer (only a terminal
// program, and no terminal) would otherwise count as one that opened the page. Tests install
// their own; an empty one restores the desktop's.
using PageOpener = std::function<bool(const QUrl& page)>;
void SetPageOpener(PageOpener opener);
bool OpenPageOnTheDesktop(const QUrl& page);

} // namespace shell
