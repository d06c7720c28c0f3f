// Opening, finding and unloading screens by name, and when the program's last screen goes.
#include "form.h"
#include "screens.h"
#include "stand_in_screen.h"

#include <QtTest>

using namespace shell;

using shell::testing::StandInScreen;

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        StandInScreen::registerAs("One");
        StandInScreen::registerAs("Two");
    }
    void init() {
        Screens::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StandInScreen::resetCounts();
    }

    void showLoadsOnceAndActivatesDeliberately() {
        Screens& s = Screens::instance();
        Form* first = s.show("One");
        QCOMPARE(s.show("One"), first);
        QCOMPARE(StandInScreen::activations()["One"], 2);
        QVERIFY(StandInScreen::lastDeliberate());
        // Focus coming back to it from a message box or another program is no activation.
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(first, &e);
        QCOMPARE(StandInScreen::activations()["One"], 2);
        // Focus coming from another screen is, but not the program's own.
        Form* second = s.show("Two");
        QCOMPARE(StandInScreen::activations()["Two"], 1);
        QCoreApplication::sendEvent(first, &e);
        QCOMPARE(StandInScreen::activations()["One"], 3);
        QVERIFY(!StandInScreen::lastDeliberate());
        QCoreApplication::sendEvent(first, &e);
        QCOMPARE(StandInScreen::activations()["One"], 3);
        QCoreApplication::sendEvent(second, &e);
        QCOMPARE(StandInScreen::activations()["Two"], 2);
    }

    void lastUnloadIsAnnouncedOnce() {
        Screens& s = Screens::instance();
        s.show("One");
        s.show("Two");
        QSignalSpy ended(&s, &Screens::lastUnloaded);
        s.unload("One");
        QCOMPARE(ended.count(), 0);
        s.find("Two")->close(); // the window's close box
        QCOMPARE(ended.count(), 1);
        QVERIFY(s.loadedNames().isEmpty());
    }

    // A screen put away is hidden and kept as it stands until shown again; it keeps the program
    // going only beside a screen that is not put away.
    void aScreenPutAwayIsKeptUntilNothingElseIsLeft() {
        Screens& s = Screens::instance();
        QPointer<Form> one = s.show("One");
        s.show("Two");
        QSignalSpy ended(&s, &Screens::lastUnloaded);
        s.putAway("One");
        QVERIFY(one && one->isHidden());
        QVERIFY(s.isLoaded("One") && s.isPutAway("One"));
        QCOMPARE(s.othersShown("One"), QStringList{"Two"});
        QCOMPARE(s.othersShown("Two"), QStringList{});
        QCOMPARE(s.show("One"), one.data()); // the same screen, as it stood
        QVERIFY(!s.isPutAway("One") && one->isVisible());
        s.putAway("One");
        QCOMPARE(ended.count(), 0);
        s.find("Two")->close(); // the last screen shown goes: the put-away one with it
        QCOMPARE(ended.count(), 1);
        QVERIFY(s.loadedNames().isEmpty());
        QVERIFY(!s.isPutAway("One"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!one);
        // Put away as the only screen: the program ends at once.
        s.show("One");
        s.putAway("One");
        QCOMPARE(ended.count(), 2);
        QVERIFY(s.loadedNames().isEmpty());
    }

    void aScreenDeletedBehindTheRegistrysBackIsForgotten() {
        Screens& s = Screens::instance();
        delete s.show("One");
        QVERIFY(!s.isLoaded("One"));
        s.show("Two");
        s.unloadAll(); // must not touch the deleted screen
        QVERIFY(s.loadedNames().isEmpty());
    }

    void aScreenUnloadingItselfFromItsHandlerIsDeletedLater() {
        Screens& s = Screens::instance();
        QPointer<Form> f = s.show("One");
        s.unload("One");
        QVERIFY(f); // still there while its handler runs
        QVERIFY(f->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QCOMPARE(s.show("One") == nullptr, false); // loads afresh
    }

    void aNameNobodyRegisteredIsRefusedLoudly() {
        Screens& s = Screens::instance();
        QVERIFY(s.registeredNames().contains(QStringLiteral("One")));
        try {
            s.show(QStringLiteral("Three"));
            QFAIL("no exception");
        } catch (const UnknownScreen& e) {
            QVERIFY2(QString::fromStdString(e.what()).contains(QStringLiteral("Three")), e.what());
        }
        QVERIFY(!s.isLoaded(QStringLiteral("Three")));
        QVERIFY(s.loadedNames().isEmpty());
    }
};

QTEST_MAIN(ScreensTest)
#include "test_screens.moc"
