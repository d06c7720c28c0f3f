// Opening, finding and unloading screens by name, and when the program's last screen goes.
#include "form.h"
#include "screens.h"

#include <QtTest>

using namespace shell;

namespace {

int g_activations = 0;
bool g_lastDeliberate = false;

class Counting : public Form {
public:
    explicit Counting(const QString& name) : Form([&] {
          FormDesign d;
          d.name = name;
          d.clientWidth = d.designWidth = 2000;
          d.clientHeight = d.designHeight = 2000;
          return d;
      }()) {}

protected:
    void Form_Activate() override {
        ++g_activations;
        g_lastDeliberate = deliberateActivation();
    }
};

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* n : {"One", "Two"})
            Screens::instance().registerScreen(n, [name = QString::fromLatin1(n)] { return new Counting(name); });
    }
    void init() {
        Screens::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_activations = 0;
    }

    void showLoadsOnceAndActivatesDeliberately() {
        Screens& s = Screens::instance();
        Form* first = s.show("One");
        QCOMPARE(s.show("One"), first);
        QCOMPARE(g_activations, 2);
        QVERIFY(g_lastDeliberate);
        // The desktop's own activation is not the program's.
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(first, &e);
        QCOMPARE(g_activations, 3);
        QVERIFY(!g_lastDeliberate);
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
};

QTEST_MAIN(ScreensTest)
#include "test_screens.moc"
