// The screens the training screen's tests load: itself and a stand-in for the post-training
// menu; and the tiny problems of problems.h.
#pragma once

#include "dist_mem.h"
#include "problems.h"
#include "screens.h"
#include "stand_in_screen.h"

#include <QApplication>

namespace fixtures {

inline void RegisterScreens() {
    shell::testing::StandInScreen::registerAs(QStringLiteral("TestDAM"));
    shell::Screens::instance().registerScreen(QStringLiteral("DistMem"),
                                              [] { return new training::DistMem; });
}

// Unloads every screen and lets the deferred deletions happen.
inline void UnloadEverything() {
    shell::Screens::instance().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fixtures
