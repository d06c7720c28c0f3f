// The texts only the web page shows (web/src/), marked here so that lupdate keeps them in the
// translation tables, which the page's build reads. No program includes this file.
#pragma once

#include <QtGlobal>

namespace web {

[[maybe_unused]] inline const char* const PageTexts[] = {
    //: the label of the page's choice of language
    QT_TRANSLATE_NOOP("WebPage", "Language"),
    //: the button that opens a training file from the student's disk
    QT_TRANSLATE_NOOP("WebPage", "Open A Training File..."),
    //: beside the button: a file dragged from the desktop onto the training file's part of the page
    QT_TRANSLATE_NOOP("WebPage", "Or drop a training file (.net) onto this box."),
};

} // namespace web
