/*
 * Helpers that drive the program as a student does. OpenEveryScreen unloads every screen and
 * double-clicks a file on the start screen through LoadFile. It then moves on with NextPage,
 * trains on the training screen and opens each remaining registered screen. Settle runs between
 * these steps so that unloaded screens are really deleted.
 */
#include "every_screen_support.h"

#include "wait_for_run.h"

#include "file_lists.h"
#include "form.h"
#include "screens.h"

#include "network_state.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QtTest>

namespace every_screen {

using shell::Form;
using shell::Screens;

void Settle() {
    QCoreApplication::processEvents();
    // processEvents does not run deferred deletions; this call deletes the objects whose
    // deleteLater is pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LoadFile(const QString& name) {
    Form* start = Screens::instance().show(QStringLiteral("Network1"));
    auto* files = start->get<shell::FileList>("File1");
    QVERIFY2(files->selectFile(name), qPrintable(name));
    const QPoint at = files->visualItemRect(files->currentItem()).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
}

void OpenEveryScreen(const QString& name, bool measureCapacity) {
    Screens& screens = Screens::instance();
    screens.unloadAll();
    Settle();
    LoadFile(name);
    // A failed QVERIFY2 inside LoadFile returns only from LoadFile, so this check stops here.
    if (QTest::currentTestFailed()) return;
    QTest::mouseClick(screens.find(QStringLiteral("Network1"))->get<QPushButton>("NextPage"), Qt::LeftButton);
    Settle();
    Form* training = screens.find(QStringLiteral("DistMem"));
    QVERIFY(training);
    // The training screen is activated before StartTraining is clicked.
    training->activate();
    QTest::mouseClick(training->get<QPushButton>("StartTraining"), Qt::LeftButton);
    shell::testing::WaitForRun();
    QVERIFY2(mnemra::State().EpochCount > 0, "the problem was not trained");
    // The screens not yet open; bringing the training screen forward again would be the
    // program's own start of a new network.
    for (const QString& screen : screens.registeredNames())
        if (!screens.isLoaded(screen)) screens.show(screen);
    if (measureCapacity)
        if (Form* editor = screens.find(QStringLiteral("ProblemEditor")))
            QTest::mouseClick(editor->get<QPushButton>("RunCapacity"), Qt::LeftButton);
    Settle();
}

} // namespace every_screen
