// The whole program under seeded random input, as a student who clicks anything in any order
// would give it: clicks on controls and anywhere in a window, double-clicks on list items, text
// typed into boxes (numbers out of range, "-0", "0,5", huge and empty ones), keys, windows
// closed, moved to the front and resized, during runs and between them, with every box answered
// at random. After each event the program must still keep its promises (see CheckInvariants);
// a broken promise fails the test, a crash or a sanitizer report ends it, and a watchdog ends a
// program that processes no event for a while.
//
// Every run prints its seed first. To replay or lengthen one:
//     MNEMRA_MONKEY_SEED=<seed> MNEMRA_MONKEY_EVENTS=<events> build/bin/monkey_test
// MNEMRA_MONKEY_SEED=random draws a new seed; MNEMRA_MONKEY_TRACE=1 prints every event. A run's
// slices follow the clock, so a replay gives the same input but a run may reach another epoch.
#include "dice.h"
#include "random_dialogs.h"

#include "print_target.h"
#include "screens_of_the_program.h"

#include "controls.h"
#include "explore_memory.h"
#include "file_lists.h"
#include "form.h"
#include "net_file.h"
#include "number_text.h"
#include "plot_sse_data.h"
#include "problem_editor.h"
#include "report_writer.h"
#include "screen_names.h"
#include "screens.h"
#include "sse_chart_export.h"
#include "training_progress.h"

#include "network_state.h"
#include "physical_memory.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

using monkey::Dice;
using monkey::RandomDialogs;
using shell::Form;
using shell::Member;

namespace {

// About a minute in the sanitizer build, some ten seconds in the main build.
#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultEvents = 4000;
#else
constexpr int DefaultEvents = 1000;
#endif
constexpr std::uint64_t DefaultSeed = 20231;
constexpr int DefaultHangSeconds = 10;

struct Settings {
    std::uint64_t seed = DefaultSeed;
    int events = DefaultEvents;
    int hangSeconds = DefaultHangSeconds;
    bool trace = false;
};

Settings ReadSettings() {
    Settings s;
    const QByteArray seed = qgetenv("MNEMRA_MONKEY_SEED");
    if (seed == "random")
        s.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    else if (!seed.isEmpty())
        s.seed = std::strtoull(seed.constData(), nullptr, 0);
    if (const int n = qEnvironmentVariableIntValue("MNEMRA_MONKEY_EVENTS"); n > 0) s.events = n;
    if (const int n = qEnvironmentVariableIntValue("MNEMRA_MONKEY_HANG_SECONDS"); n > 0) s.hangSeconds = n;
    s.trace = qEnvironmentVariableIntValue("MNEMRA_MONKEY_TRACE") != 0;
    return s;
}

// Counts every event the program processes.
class Heartbeat : public QObject {
public:
    std::atomic<std::uint64_t> beats{0};

protected:
    bool eventFilter(QObject*, QEvent*) override {
        beats.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
};

// Ends the process when the program has processed no event for the given time: a hang, which
// would otherwise hold up the whole suite. It prints how to replay first.
class Watchdog {
public:
    Watchdog(const Heartbeat& heartbeat, int seconds, std::string replay)
        : heartbeat_(heartbeat), seconds_(seconds), replay_(std::move(replay)), thread_([this] { Watch(); }) {
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Doing(int event, const QString& what) {
        std::lock_guard lock(mutex_);
        event_ = event;
        doing_ = what.toStdString();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        std::uint64_t last = heartbeat_.beats.load();
        auto since = std::chrono::steady_clock::now();
        while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(250));
            const std::uint64_t now = heartbeat_.beats.load();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
                continue;
            }
            if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds_)) {
                std::fprintf(stderr,
                             "monkey: no event processed for %d s at event %d (%s)\n"
                             "monkey: replay with %s MNEMRA_MONKEY_EVENTS=%d\n",
                             seconds_, event_, doing_.c_str(), replay_.c_str(), event_);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const Heartbeat& heartbeat_;
    const int seconds_;
    const std::string replay_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    int event_ = 0;
    std::string doing_;
    std::thread thread_;
};

// Texts typed into boxes: the edges of the number reading, and plain values that let runs happen.
const char* const Texts[] = {
    "1e400",    "-1e400", "-0",    "0,5",   "",           "1e308",      "-1e308",
    "4.9e-324", "1e-400", "0",     "1",     "2",          "3",          "5",
    "10",       "50",     "100",   "0.001", "0.002",      "0.05",       "0.1",
    "0.5",      "1.5",    "2",     "-1",    "-5",         "abc",        "nan",
    "inf",      "-inf",   " 7 ",   "1e9",   "2147483647", "2147483648", "-2147483649",
    "32767",    "32768",  "65536", "0x10",  "1,000",      "1.5.2",      "\xef\xbc\x91",
    "\xd9\xa3", "+",      "-",     ".",     "e5",         "1e",         "50000",
    "20001",
};

// Values a student means, so that runs do happen between the odd ones.
const char* const PlainTexts[] = {"1",   "2",   "3",   "5",    "10",   "20",   "50",
                                  "100", "0.1", "0.5", "0.05", "0.01", "0.002"};

QString RandomText(Dice& dice) {
    switch (dice.Below(10)) {
    case 2:
    case 3:
    case 4:
    case 5:
        return QString::fromUtf8(dice.Pick(PlainTexts));
    case 0:                                                       // huge
        return QString(dice.Between(310, 700), QLatin1Char('9')); // beyond the largest double
    case 1: {                                                     // random digits, maybe a sign and a point
        QString t;
        if (dice.Chance(0.3)) t += QLatin1Char('-');
        const int digits = dice.Between(1, 12);
        for (int i = 0; i < digits; ++i)
            t += QChar(QLatin1Char('0').unicode() + static_cast<char16_t>(dice.Below(10)));
        if (dice.Chance(0.5)) t.insert(dice.Between(0, static_cast<int>(t.size())), QLatin1Char('.'));
        return t;
    }
    default:
        return QString::fromUtf8(dice.Pick(Texts));
    }
}

const Qt::Key Keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Tab,    Qt::Key_Backtab,
                        Qt::Key_Space,  Qt::Key_Up,     Qt::Key_Down,      Qt::Key_PageUp, Qt::Key_PageDown,
                        Qt::Key_Home,   Qt::Key_End,    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                        Qt::Key_Right,  Qt::Key_F1,     Qt::Key_A,         Qt::Key_1};

// The offscreen platform says so whenever a window is raised or a popup grabs the keyboard; a
// window system would do both. Every other message is counted and shown.
QtMessageHandler previousHandler = nullptr;
std::atomic<int> messagesShown{0};

void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (type != QtDebugMsg && type != QtInfoMsg) ++messagesShown;
    previousHandler(type, context, text);
}

bool Finite(double v) {
    return std::isfinite(v);
}

QByteArray Hash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("unreadable");
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&f);
    return hash.result();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A report with its two clock lines taken out, for comparing two builds of the same report.
QByteArray WithoutClock(const QByteArray& report) {
    QByteArray out;
    for (const QByteArray& line : report.split('\n'))
        if (!line.startsWith("Date Of Analysis: ") && !line.startsWith("Time Of Analysis: "))
            out += line + '\n';
    return out;
}

bool Under(const QString& path, const QString& folder) {
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return clean == folder || clean.startsWith(folder + QLatin1Char('/'));
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    QTemporaryDir sandboxDir_;
    QTemporaryDir printDir_;
    QString sandbox_;
    QString startDir_;
    Settings settings_;
    std::optional<Dice> dice_;
    std::deque<QString> recent_;
    int event_ = 0;
    int runEvents_ = 0; // events since the run under way started
    int stopAfter_ = 0; // events after which the monkey stops a run
    int restarts_ = 0;  // times every screen was gone and the program started again
    int runsSeen_ = 0;
    int filesRead_ = 0;        // saved reports, CSV files and pictures read back
    int steps_ = 0;            // steps taken on the way to a screen not yet opened
    int reportsRead_ = 0;      // saved reports read back
    std::set<QString> opened_; // the screens open after some event
    std::map<QString, QByteArray> before_;

    QString Replay() const {
        return QStringLiteral("MNEMRA_MONKEY_SEED=%1 MNEMRA_MONKEY_EVENTS=%2")
            .arg(settings_.seed)
            .arg(event_);
    }
    Dice& D() { return *dice_; }

    void Note(const QString& what) {
        if (settings_.trace) std::fprintf(stderr, "monkey %d: %s\n", event_, qPrintable(what));
        recent_.push_back(QString::number(event_) + QStringLiteral(": ") + what);
        if (recent_.size() > 25) recent_.pop_front();
    }

    // The screens that are loaded and shown.
    std::vector<Form*> VisibleForms() const {
        std::vector<Form*> forms;
        for (const QString& name : shell::Screens::instance().loadedNames())
            if (Form* f = shell::Screens::instance().find(name); f && f->isVisible()) forms.push_back(f);
        return forms;
    }
    template <typename T> std::vector<T*> Visible() const {
        std::vector<T*> found;
        for (Form* f : VisibleForms())
            for (T* w : f->findChildren<T*>())
                if (w->isVisible() && w->width() > 0 && w->height() > 0) found.push_back(w);
        return found;
    }

    static QString Describe(const QWidget* w) {
        QString name;
        for (const QWidget* at = w; at && name.isEmpty(); at = at->parentWidget())
            name = at->objectName();
        return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
    }

    QPoint PointIn(const QWidget* w) {
        if (D().Chance(0.5)) return w->rect().center();
        return {D().Between(0, w->width() - 1), D().Between(0, w->height() - 1)};
    }

    void Click(QWidget* w, QPoint at) {
        const Qt::MouseButton button = D().Chance(0.9) ? Qt::LeftButton : Qt::RightButton;
        const Qt::KeyboardModifiers mods = D().Chance(0.9) ? Qt::NoModifier : Qt::ShiftModifier;
        Note(QStringLiteral("click %1 at %2,%3").arg(Describe(w)).arg(at.x()).arg(at.y()));
        QTest::mouseClick(w, button, mods, at);
    }

    // The student brings a window forward before using it, as a click on it would.
    void Bring(Form* f) {
        if (QApplication::activeWindow() == f || !D().Chance(0.5)) return;
        Note(QStringLiteral("activate %1").arg(f->designName()));
        f->raise();
        f->activateWindow();
        QCoreApplication::processEvents();
    }

    void ClickControl() {
        std::vector<QWidget*> all = Visible<QWidget>();
        if (all.empty()) return;
        std::vector<QWidget*> lively;
        for (QWidget* w : all)
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                (w->parentWidget() && qobject_cast<QListWidget*>(w->parentWidget())))
                lively.push_back(w);
        std::vector<QWidget*> buttons;
        for (QWidget* w : lively)
            if (qobject_cast<QPushButton*>(w)) buttons.push_back(w);
        QWidget* w = !buttons.empty() && D().Chance(0.3)  ? D().Pick(buttons)
                     : !lively.empty() && D().Chance(0.7) ? D().Pick(lively)
                                                          : D().Pick(all);
        // The way out is taken now and then, not at every fourth click: the student gets somewhere.
        if (w->objectName() == QStringLiteral("Command2") && !D().Chance(0.1)) w = D().Pick(all);
        if (auto* f = qobject_cast<Form*>(w->window())) Bring(f);
        Click(w, PointIn(w));
    }

    void ClickAnywhere() {
        auto forms = VisibleForms();
        if (forms.empty()) return;
        Form* f = D().Pick(forms);
        Bring(f);
        const QPoint at(D().Between(0, std::max(0, f->width() - 1)),
                        D().Between(0, std::max(0, f->height() - 1)));
        QWidget* w = f->childAt(at);
        if (!w) w = f;
        Click(w, w->mapFrom(f, at));
    }

    void DoubleClickItem() {
        auto lists = Visible<QListWidget>();
        if (lists.empty()) return;
        QListWidget* list = D().Pick(lists);
        if (auto* f = qobject_cast<Form*>(list->window())) Bring(f);
        QPoint at = PointIn(list->viewport());
        if (list->count() > 0 && D().Chance(0.9)) {
            QListWidgetItem* item =
                list->item(static_cast<int>(D().Below(static_cast<std::uint64_t>(list->count()))));
            list->scrollToItem(item);
            at = list->visualItemRect(item).center();
            Note(QStringLiteral("double-click %1 item \"%2\"").arg(Describe(list), item->text()));
        } else {
            Note(QStringLiteral("double-click %1 at %2,%3").arg(Describe(list)).arg(at.x()).arg(at.y()));
        }
        QPointer<QWidget> viewport = list->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        if (viewport) QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }

    void TypeText() {
        std::vector<QWidget*> boxes;
        for (QLineEdit* e : Visible<QLineEdit>())
            boxes.push_back(e);
        for (QPlainTextEdit* e : Visible<QPlainTextEdit>())
            boxes.push_back(e);
        if (boxes.empty()) return;
        QPointer<QWidget> box = D().Pick(boxes);
        if (auto* f = qobject_cast<Form*>(box->window())) Bring(f);
        const QString text = RandomText(D());
        Note(QStringLiteral("type \"%1\" into %2").arg(text.left(40), Describe(box)));
        QTest::mouseClick(box, Qt::LeftButton, {}, PointIn(box));
        if (box && D().Chance(0.7)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (box && text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        for (const QChar c : text) {
            if (!box) break;
            // Qt Test types Latin-1 only; other characters come as the keyboard would send them.
            if (c.unicode() > 0 && c.unicode() < 256) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(box, &press);
                if (box) QCoreApplication::sendEvent(box, &release);
            }
        }
        if (box && D().Chance(0.3)) QTest::keyClick(box, D().Chance(0.5) ? Qt::Key_Return : Qt::Key_Tab);
    }

    void PressKey(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        auto forms = VisibleForms();
        if (!target || !target->isVisible() || !qobject_cast<Form*>(target->window())) {
            if (forms.empty()) return;
            target = D().Pick(forms);
        }
        Note(QStringLiteral("key %1 to %2")
                 .arg(QKeySequence(QKeyCombination(key)).toString(), Describe(target)));
        QTest::keyClick(target, key);
    }

    void CloseWindow() {
        auto forms = VisibleForms();
        if (forms.empty()) return;
        // The last window closed ends the program: that too, but seldom.
        if (forms.size() == 1 && !D().Chance(0.2)) return;
        Form* f = D().Pick(forms);
        if (D().Chance(0.5) && f->windowHandle()) {
            Note(QStringLiteral("close %1 from the window system").arg(f->designName()));
            f->windowHandle()->close();
        } else {
            Note(QStringLiteral("close %1").arg(f->designName()));
            f->close();
        }
    }

    void ResizeWindow() {
        auto forms = VisibleForms();
        if (forms.empty()) return;
        Form* f = D().Pick(forms);
        const QSize size(D().Between(60, 1400), D().Between(60, 1100));
        Note(QStringLiteral("resize %1 to %2x%3").arg(f->designName()).arg(size.width()).arg(size.height()));
        f->resize(size);
    }

    void Wait() {
        const int ms = D().Between(1, 200);
        Note(QStringLiteral("wait %1 ms").arg(ms));
        QElapsedTimer t;
        t.start();
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while (t.elapsed() < ms);
    }

    // A run whose only stop is an error it never reaches goes on until stopped: the student
    // stops every run after a while, one way or another.
    void StopRun() {
        Form* training = shell::Screens::instance().find(QStringLiteral("DistMem"));
        if (!training) return;
        switch (D().Below(4)) {
        case 0:
        case 1:
            Note(QStringLiteral("stop the run: Stop Training"));
            QTest::mouseClick(training->control(QStringLiteral("StopTraining")), Qt::LeftButton);
            break;
        case 2:
            Note(QStringLiteral("stop the run: Escape"));
            QTest::keyClick(training, Qt::Key_Escape);
            break;
        default:
            Note(QStringLiteral("stop the run: Exit"));
            QTest::mouseClick(training->control(QStringLiteral("Command2")), Qt::LeftButton);
            break;
        }
    }

    // Now and then the student makes for a screen not yet seen, one step of the way the program
    // offers at a time (open a training file, go on to the training, train, Test Recall, an item
    // of its list), so that a fixed run of events reaches every screen whatever the seed; the
    // target and every step come from the seeded draws, so a seed still replays its run.
    bool StepTowardUnopened() {
        shell::Screens& screens = shell::Screens::instance();
        std::vector<QString> unopened;
        for (const QString& name : screens.registeredNames())
            if (!opened_.count(name)) unopened.push_back(name);
        // With every screen seen, a report saved and read back is the last thing to make for.
        if (unopened.empty() && reportsRead_ == 0) unopened.push_back(shell::screen::SaveResults);
        if (unopened.empty() || shell::TrainingProgress::instance().running()) return false;
        const QString target = D().Pick(unopened);
        auto visible = [&screens](const QString& name) -> Form* {
            Form* f = screens.find(name);
            return f && f->isVisible() ? f : nullptr;
        };
        auto press = [this](Form* f, const QString& button) {
            QWidget* w = f->control(button);
            if (!w->isVisible() || !w->isEnabled()) return false;
            Bring(f);
            Note(QStringLiteral("(toward an unopened screen) click %1 %2").arg(f->designName(), button));
            QTest::mouseClick(w, Qt::LeftButton);
            return true;
        };
        auto chooseItem = [this](Form* f, const QString& listName, int index) {
            auto* list = f->get<QListWidget>(listName);
            if (!list->isVisible() || !list->isEnabled() || index >= list->count()) return false;
            Bring(f);
            QListWidgetItem* item = list->item(index);
            list->scrollToItem(item);
            const QPoint at = list->visualItemRect(item).center();
            Note(QStringLiteral("(toward an unopened screen) double-click %1 %2 item \"%3\"")
                     .arg(f->designName(), listName, item->text()));
            QPointer<QWidget> viewport = list->viewport();
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
            if (viewport) QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
            return true;
        };
        ++steps_;
        // A name, then Save The File, in one step: nothing of the monkey's comes between them.
        // A report is refused until the network is trained on the loaded problem: train it first.
        const bool trained = shell::TrainingProgress::instance().networkTrainedFor(mnemra::State());
        if (target == shell::screen::SaveResults && !trained && !visible(shell::screen::DistMem))
            if (Form* menu = visible(shell::screen::TestDAM))
                return chooseItem(menu, QStringLiteral("ContinueList"), 0); // train from zero weights
        if (target == shell::screen::SaveResults && trained)
            if (Form* report = visible(shell::screen::SaveResults)) {
                if (!press(report, QStringLiteral("FileButton"))) return false;
                if (!shell::Screens::instance().find(shell::screen::SaveResults)) return true;
                return press(report, QStringLiteral("SaveFile"));
            }
        if (target == shell::screen::ProblemEditor) {
            if (Form* start = visible(shell::screen::Network1))
                return press(start, QStringLiteral("MakeProblem"));
            if (Form* menu = visible(shell::screen::TestDAM))
                return chooseItem(menu, QStringLiteral("ContinueList"), 2); // another problem
            return false;
        }
        // The examination screens, in the order of the post-training menu's list.
        const QString* const byItem[] = {&shell::screen::ProbeNetwork, &shell::screen::SaveResults,
                                         &shell::screen::PlotSSEdata, &shell::screen::ExamineWeights,
                                         &shell::screen::ExploreMemory};
        for (int item = 0; item < static_cast<int>(std::size(byItem)); ++item)
            if (target == *byItem[item])
                if (Form* menu = visible(shell::screen::TestDAM))
                    return chooseItem(menu, QStringLiteral("TestList"), item);
        if (Form* training = visible(shell::screen::DistMem)) {
            if ((trained || target != shell::screen::SaveResults) &&
                press(training, QStringLiteral("TestRecall")))
                return true;
            // Settings the monkey typed may be refused: half the time the student types the
            // screen's own values back first, and a maximum of epochs that ends the run.
            if (D().Chance(0.5)) {
                Note(QStringLiteral("(toward an unopened screen) type the training screen's values back"));
                Bring(training);
                for (const auto& [box, value] : {std::pair{"LRateBox", "0.1"}, std::pair{"SweepsBox", "100"},
                                                 std::pair{"PrintSweepsBox", "10"}}) {
                    auto* edit = training->get<QLineEdit>(QString::fromLatin1(box));
                    if (!edit->isEnabled()) continue;
                    edit->selectAll();
                    QTest::keyClicks(edit, QString::fromLatin1(value));
                }
                auto* maximum = training->get<QCheckBox>(Member(QStringLiteral("Check1"), 0));
                if (!maximum->isChecked() && maximum->isEnabled()) QTest::mouseClick(maximum, Qt::LeftButton);
            }
            return press(training, QStringLiteral("StartTraining"));
        }
        if (Form* start = visible(shell::screen::Network1)) {
            if (press(start, QStringLiteral("NextPage"))) return true;
            // A training file first: one of the examples that load.
            auto* files = start->get<shell::FileList>(QStringLiteral("File1"));
            static const char* const good[] = {"xor.net", "orthogonal.net", "correlated.net", "digits.net"};
            const auto found = files->findItems(QString::fromLatin1(D().Pick(good)), Qt::MatchExactly);
            if (found.isEmpty()) return false;
            return chooseItem(start, QStringLiteral("File1"), files->row(found.first()));
        }
        return false;
    }

    void OneEvent() {
        auto& progress = shell::TrainingProgress::instance();
        if (progress.running() && ++runEvents_ > stopAfter_) {
            StopRun();
            return;
        }
        if (D().Chance(0.05) && StepTowardUnopened()) return;
        const std::uint64_t roll = D().Below(1000);
        if (roll < 330)
            ClickControl();
        else if (roll < 440)
            ClickAnywhere();
        else if (roll < 600)
            DoubleClickItem();
        else if (roll < 770)
            TypeText();
        else if (roll < 880)
            PressKey(D().Pick(Keys));
        else if (roll < 895)
            CloseWindow();
        else if (roll < 920)
            ResizeWindow();
        else
            Wait();
    }

    void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        auto& progress = shell::TrainingProgress::instance();
        if (progress.running() && runEvents_ == 0) {
            runEvents_ = 1;
            stopAfter_ = D().Between(1, 40);
        }
        if (!progress.running()) runEvents_ = 0;
    }

    // The lists may wander anywhere on the disk; the monkey keeps them in its folder, so that
    // nothing it saves or creates lands outside.
    void KeepInSandbox() {
        for (Form* f : VisibleForms()) {
            if (!f->hasControl(QStringLiteral("Dir1"))) continue;
            auto* dir = f->get<shell::DirList>(QStringLiteral("Dir1"));
            if (!Under(dir->path(), sandbox_)) {
                Note(QStringLiteral("(the monkey takes %1's lists back to its folder)").arg(f->designName()));
                dir->setPath(sandbox_);
                f->get<shell::DriveList>(QStringLiteral("Drive1"))->selectDriveOf(sandbox_);
            }
        }
        auto& s = mnemra::State();
        if (!s.ReportFileName.empty() && !Under(QString::fromStdString(s.ReportFileName), sandbox_))
            s.ReportFileName.clear();
        if (!Under(QDir::currentPath(), sandbox_)) QDir::setCurrent(sandbox_);
    }

    // Every screen gone: the program ended. It starts again, with a fresh record, as a new
    // process would.
    void RestartWhenGone() {
        if (!shell::Screens::instance().loadedNames().isEmpty()) return;
        ++restarts_;
        Note(QStringLiteral("(every screen is gone: the program starts again)"));
        mnemra::State() = mnemra::PublicStuff();
        QDir::setCurrent(sandbox_);
        shell::Screens::instance().show(QStringLiteral("Network1"));
        Settle();
    }

    std::map<QString, QByteArray> Files() const {
        std::map<QString, QByteArray> files;
        QDirIterator it(sandbox_, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files[path] = Hash(path);
        }
        return files;
    }

    static bool Mentions(const std::vector<shell::MessageRequest>& messages, const QString& path) {
        for (const auto& m : messages)
            if (m.text.contains(QStringLiteral("could not be saved to ") + path)) return true;
        return false;
    }

    // What the program must hold after every event; the reason of the first that does not.
    std::optional<QString> CheckInvariants(const RandomDialogs& boxes) {
        const auto& s = mnemra::State();
        auto& progress = shell::TrainingProgress::instance();

        // The memory never holds an infinity or a NaN: a run that overflows stops before.
        if (s.Connections.Allocated())
            for (int i = 0; i <= s.Connections.Upper2(); ++i)
                for (int k = 0; k <= s.Connections.Upper1(); ++k)
                    if (!Finite(s.Connections(k, i).Weight) || !Finite(s.Connections(k, i).WeightChange))
                        return QStringLiteral("weight (%1, %2) is not finite").arg(k).arg(i);
        for (const auto* units : {&s.InputUnits, &s.OutputUnits})
            for (const auto& u : *units)
                if (!Finite(u.NetInput) || !Finite(u.Activity) || !Finite(u.Error))
                    return QStringLiteral("a unit holds a value that is not finite");
        if (!Finite(s.TotalSSE)) return QStringLiteral("the total SSE is not finite");
        if (s.SSEPointCount < 0 || s.SSEPointCount > mnemra::MaxHistoryPoints ||
            (s.SSEPointCount > 0 && s.SSEHistory.Upper1() < s.SSEPointCount))
            return QStringLiteral("the SSE history holds %1 points").arg(s.SSEPointCount);
        for (int n = 1; n <= s.SSEPointCount; ++n) {
            if (!Finite(s.SSEHistory(n, 1)) || !Finite(s.SSEHistory(n, 2)))
                return QStringLiteral("SSE history point %1 is not finite").arg(n);
            if (n > 1 && !(s.SSEHistory(n, 1) > s.SSEHistory(n - 1, 1)))
                return QStringLiteral("SSE history point %1 is at epoch %2, after epoch %3")
                    .arg(n)
                    .arg(s.SSEHistory(n, 1))
                    .arg(s.SSEHistory(n - 1, 1));
        }

        // No box is left open, and with no run under way every window takes input again.
        if (QWidget* modal = QApplication::activeModalWidget())
            return QStringLiteral("a modal window is left open: %1").arg(Describe(modal));
        Form* training = shell::Screens::instance().find(QStringLiteral("DistMem"));
        if (progress.running() && !training) return QStringLiteral("a run is under way without its screen");
        if (!progress.running()) {
            for (Form* f : VisibleForms())
                if (!f->isEnabled())
                    return QStringLiteral("%1 is disabled with no run under way").arg(f->designName());
            if (training) {
                for (const char* name :
                     {"StartTraining", "PrintSweepsBox", "LRateBox", "MinErrorBox", "OptionHebb",
                      "OptionDelta", "Check1(0)", "Check1(1)", "LRateSlider"})
                    if (!training->control(QString::fromLatin1(name))->isEnabled())
                        return QStringLiteral("%1 is disabled with no run under way")
                            .arg(QString::fromLatin1(name));
                // The maximum's box and its spin control answer exactly while its stop is ticked.
                const bool maximumOn =
                    training->get<QCheckBox>(Member(QStringLiteral("Check1"), 0))->isChecked();
                for (const char* name : {"SweepsBox", "SweepsUpDown"})
                    if (training->control(QString::fromLatin1(name))->isEnabled() != maximumOn)
                        return QStringLiteral("%1 is %2 while the maximum-epochs stop is %3")
                            .arg(QString::fromLatin1(name),
                                 maximumOn ? QStringLiteral("disabled") : QStringLiteral("enabled"),
                                 maximumOn ? QStringLiteral("on") : QStringLiteral("off"));
                if (training->control(QStringLiteral("StopTraining"))->isVisible())
                    return QStringLiteral("Stop Training is shown with no run under way");
            }
        }

        // An open chart shows the history as it stands once a run has ended.
        if (auto* chart = qobject_cast<results::PlotSSEdata*>(
                shell::Screens::instance().find(QStringLiteral("PlotSSEdata")));
            chart && !progress.running()) {
            const QBarSet* bars = chart->barSet();
            if (bars->count() != s.SSEPointCount)
                return QStringLiteral("the chart shows %1 bars for %2 history points")
                    .arg(bars->count())
                    .arg(s.SSEPointCount);
            for (int n = 1; n <= s.SSEPointCount; ++n)
                if (bars->at(n - 1) != s.SSEHistory(n, 2) ||
                    chart->RowLabels().value(n - 1) != shell::GeneralNumber(s.SSEHistory(n, 1)))
                    return QStringLiteral("the chart's bar %1 is not history point %1").arg(n);
        }

        // The start screen's summary is the loaded problem's.
        if (Form* start = shell::Screens::instance().find(QStringLiteral("Network1"));
            start && start->control(Member(QStringLiteral("OutputText"), 0))->isVisible()) {
            const QString shown[] = {start->get<QLineEdit>(Member(QStringLiteral("OutputText"), 0))->text(),
                                     start->get<QLineEdit>(Member(QStringLiteral("OutputText"), 1))->text(),
                                     start->get<QLineEdit>(Member(QStringLiteral("OutputText"), 2))->text(),
                                     start->get<QLineEdit>(Member(QStringLiteral("OutputText"), 3))->text()};
            const QString loaded[] = {
                QString::fromStdString(s.TrainingFileName), shell::PlainInteger(s.NumOutputUnits),
                shell::PlainInteger(s.NumInputUnits), shell::PlainInteger(s.NumPatterns)};
            for (int i = 0; i < 4; ++i)
                if (shown[i] != loaded[i])
                    return QStringLiteral("the start screen shows \"%1\" where the loaded problem has \"%2\"")
                        .arg(shown[i], loaded[i]);
        }

        return CheckFiles(boxes);
    }

    // Only the files the student asked for change, each reads back as what was saved, and a save
    // that failed changed nothing.
    std::optional<QString> CheckFiles(const RandomDialogs& boxes) {
        const std::map<QString, QByteArray> after = Files();
        const auto& s = mnemra::State();
        const QString report = QDir::cleanPath(QString::fromStdString(s.ReportFileName));
        std::optional<QString> problem;
        for (const auto& [path, hash] : before_)
            if (!after.count(path)) problem = QStringLiteral("%1 was removed").arg(path);
        for (const auto& [path, hash] : after) {
            const auto old = before_.find(path);
            if (problem || (old != before_.end() && old->second == hash)) continue;
            if (Mentions(boxes.messages, path)) {
                problem = QStringLiteral("%1 changed although its save failed").arg(path);
                break;
            }
            const QByteArray bytes = ReadAll(path);
            bool asked = false;
            for (const auto& save : boxes.saves) {
                if (QDir::cleanPath(save.path) != path) continue;
                asked = true;
                if (shell::TrainingProgress::instance().running()) break;
                ++filesRead_;
                if (save.request.title == QStringLiteral("Save Data")) {
                    // Every run on the chart, when the student chose so: the kept ones, then this.
                    if (bytes.startsWith("run,label,epoch,sse\n")) {
                        std::vector<charts::KeptRun> runs = charts::KeptRunStore::instance().runs();
                        const auto diverged = shell::TrainingProgress::instance().divergedAt();
                        runs.push_back(charts::RunOf(s, diverged));
                        runs.back().label =
                            charts::KeptRunLabel(s.LearningRule, s.LearningRate, s.EpochCount, diverged);
                        if (bytes != charts::LongSseCsv(runs))
                            problem = QStringLiteral("the runs saved to %1 are not the chart's").arg(path);
                    } else if (bytes != charts::SseHistoryCsv(s))
                        problem = QStringLiteral("the SSE data saved to %1 is not the history").arg(path);
                } else if (save.request.title == QStringLiteral("Save Curve Data")) {
                    const auto* explore = qobject_cast<explore::ExploreMemory*>(
                        shell::Screens::instance().find(QStringLiteral("ExploreMemory")));
                    if (!explore || bytes != QByteArray::fromStdString(experiments::SweepCsv(
                                                 explore->curveDamage(), explore->curve())))
                        problem = QStringLiteral("the curve's data saved to %1 is not the curve").arg(path);
                } else if (save.request.title == QStringLiteral("Save Capacity Data")) {
                    const auto* editor = qobject_cast<editor::ProblemEditor*>(
                        shell::Screens::instance().find(shell::screen::ProblemEditor));
                    if (!editor ||
                        bytes != QByteArray::fromStdString(experiments::CapacityCsv(editor->capacity())))
                        problem = QStringLiteral("the capacity data saved to %1 is not the curve").arg(path);
                } else if (save.request.title == QStringLiteral("Save The Problem")) {
                    problem = CheckProblemFile(path, bytes);
                } else if (save.request.title == QStringLiteral("Save The Prototypes")) {
                    // The test file of the exemplars the editor generated last, as the writer writes it.
                    const auto* editor = qobject_cast<editor::ProblemEditor*>(
                        shell::Screens::instance().find(shell::screen::ProblemEditor));
                    if (!editor || !editor->prototypes() ||
                        bytes.toStdString() != problems::NetText(*editor->prototypes()))
                        problem = QStringLiteral("the prototypes saved to %1 are not the editor's").arg(path);
                } else if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
                    if (!QSvgRenderer(bytes).isValid())
                        problem = QStringLiteral("%1 is no SVG picture").arg(path);
                } else if (QImage::fromData(bytes, "PNG").isNull()) {
                    problem = QStringLiteral("%1 is no PNG picture").arg(path);
                }
            }
            if (!asked && path == report) {
                asked = true;
                problem = CheckReport(path, bytes);
            }
            if (!asked) problem = QStringLiteral("%1 changed, but nobody asked to save it").arg(path);
        }
        before_ = after;
        return problem;
    }

    // A problem the editor saved loads, is written as the writer writes what it loads to, and is
    // the editor's problem while the editor holds it unchanged.
    std::optional<QString> CheckProblemFile(const QString& path, const QByteArray& bytes) {
        auto loaded = problems::LoadProblem(QFile::encodeName(path).toStdString());
        if (!std::holds_alternative<problems::Problem>(loaded))
            return QStringLiteral("the problem saved to %1 does not load: %2")
                .arg(path, QString::fromStdString(std::get<mnemra::LoadError>(loaded).Message()));
        const problems::Problem& problem = std::get<problems::Problem>(loaded);
        if (bytes.toStdString() != problems::NetText(problem))
            return QStringLiteral("the problem saved to %1 is not written as its values are").arg(path);
        auto* editor = static_cast<editor::ProblemEditor*>(
            shell::Screens::instance().find(shell::screen::ProblemEditor));
        if (editor && editor->path() == path && !editor->document().Modified() &&
            !editor->document().problem().SameBits(problem))
            return QStringLiteral("the problem saved to %1 is not the editor's").arg(path);
        ++filesRead_;
        return std::nullopt;
    }

    std::optional<QString> CheckReport(const QString& path, const QByteArray& bytes) {
        Form* screen = shell::Screens::instance().find(QStringLiteral("SaveResults"));
        if (!screen || shell::TrainingProgress::instance().running()) return std::nullopt;
        results::ReportSections sections{};
        for (int box = 0; box < 7; ++box) {
            const auto state = screen->get<QCheckBox>(Member(QStringLiteral("Check1"), box))->checkState();
            sections[static_cast<std::size_t>(box)] = state == Qt::Checked            ? 1
                                                      : state == Qt::PartiallyChecked ? 2
                                                                                      : 0;
        }
        QByteArray expected;
        try {
            expected = results::BuildResultsReport(mnemra::State(), sections, QDate::currentDate(),
                                                   QTime::currentTime());
        } catch (const std::exception& e) {
            return QStringLiteral("%1 was saved, but its report cannot be made again: %2")
                .arg(path, e.what());
        }
        ++filesRead_;
        ++reportsRead_;
        if (WithoutClock(bytes) != WithoutClock(expected))
            return QStringLiteral("the report saved to %1 does not read back as the report").arg(path);
        return std::nullopt;
    }

    void Fail(const QString& why) {
        std::fprintf(stderr, "monkey: the last events:\n");
        for (const QString& line : recent_)
            std::fprintf(stderr, "  %s\n", qPrintable(line));
        std::fprintf(stderr, "monkey: replay with %s\n", qPrintable(Replay()));
        QFAIL(qPrintable(QStringLiteral("event %1: %2").arg(event_).arg(why)));
    }

public slots:
    void LessonsOpened(const QUrl& url) {
        Note(QStringLiteral("(the lessons open: %1)").arg(url.fileName()));
    }

private slots:
    void initTestCase() {
        QVERIFY(sandboxDir_.isValid() && printDir_.isValid());
        sandbox_ = QDir::cleanPath(QFileInfo(sandboxDir_.path()).canonicalFilePath());
        const QDir examples(QStringLiteral(MNEMRA_EXAMPLES_DIR));
        for (const QString& name : examples.entryList({QStringLiteral("*.net")}, QDir::Files))
            QVERIFY(QFile::copy(examples.filePath(name), QDir(sandbox_).filePath(name)));
        QVERIFY(QDir(sandbox_).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::copy(examples.filePath(QStringLiteral("xor.net")),
                            sandbox_ + QStringLiteral("/sub/xor.net")));
        // Files that do not load: words instead of numbers, nothing at all, a header promising more.
        for (const auto& [name, text] :
             {std::pair{"broken.net", "2 0 2 x\n1 2 3\n"}, std::pair{"empty.net", ""},
              std::pair{"short.net", "3 0 3 2\n1 0 0 1 0 0\n"}}) {
            QFile f(QDir(sandbox_).filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        startDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(sandbox_));
        // Print jobs go to a file outside the watched folder, never to a printer.
        shell::testing::SetPrintTarget([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QDir(printDir_.path()).filePath(QStringLiteral("printout.pdf")));
        });
        // The student may make a problem of the largest legal sizes in the editor, whose network
        // takes 17 GB: the monkey plays a machine of 1 GiB, where such a network is refused with
        // the out-of-memory report, instead of spending its time and the CI machine's memory
        // writing zeros.
        mnemra::testing::PretendPhysicalMemory(std::uint64_t{1} << 30);
        // The lesson book is handed to a viewer that only counts, never to a real program.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "LessonsOpened");
        app::RegisterScreens();
        previousHandler = qInstallMessageHandler(FilterMessages);
    }
    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        mnemra::testing::PretendPhysicalMemory(0);
        // Qt's pool threads (image conversions of the charts' pictures) are ended here rather than
        // while the leak check at the process's exit stops every thread.
        QThreadPool::globalInstance()->setExpiryTimeout(0);
        QThreadPool::globalInstance()->waitForDone();
        qInstallMessageHandler(previousHandler);
        shell::testing::SetPrintTarget({});
        QDir::setCurrent(startDir_);
    }

    void randomInput() {
        settings_ = ReadSettings();
        dice_.emplace(settings_.seed);
        std::fprintf(stderr,
                     "monkey: seed %" PRIu64 ", %d events (MNEMRA_MONKEY_SEED=%" PRIu64
                     " MNEMRA_MONKEY_EVENTS=%d)\n",
                     settings_.seed, settings_.events, settings_.seed, settings_.events);
        Heartbeat heartbeat;
        qApp->installEventFilter(&heartbeat);
        const std::string replay = QStringLiteral("MNEMRA_MONKEY_SEED=%1").arg(settings_.seed).toStdString();
        Watchdog watchdog(heartbeat, settings_.hangSeconds, replay);
        RandomDialogs boxes(D(), sandbox_);

        QElapsedTimer clock;
        clock.start();
        shell::Screens::instance().show(QStringLiteral("Network1"));
        Settle();
        before_ = Files();
        int messages = 0;
        int saves = 0;
        const auto counting = connect(&shell::TrainingProgress::instance(), &shell::TrainingProgress::started,
                                      this, [this] { ++runsSeen_; });
        std::map<QString, int> shown; // events after which each screen was open
        qint64 longest = 0;           // the longest event and its settling, in milliseconds
        QString longestWhat;
        for (event_ = 1; event_ <= settings_.events; ++event_) {
            boxes.Forget();
            watchdog.Doing(event_, QStringLiteral("choosing"));
            QElapsedTimer took;
            took.start();
            OneEvent();
            watchdog.Doing(event_, recent_.empty() ? QString() : recent_.back());
            Settle();
            if (took.elapsed() > longest) {
                longest = took.elapsed();
                longestWhat = recent_.empty() ? QString() : recent_.back();
            }
            if (settings_.trace)
                for (const shell::MessageRequest& m : boxes.messages)
                    std::fprintf(stderr, "monkey %d: (box) %s\n", event_, qPrintable(m.text.left(120)));
            messages += static_cast<int>(boxes.messages.size());
            saves += static_cast<int>(boxes.saves.size());
            if (const auto broken = CheckInvariants(boxes)) {
                Fail(*broken);
                qApp->removeEventFilter(&heartbeat);
                return;
            }
            for (Form* f : VisibleForms()) {
                ++shown[f->designName()];
                opened_.insert(f->designName());
            }
            KeepInSandbox();
            RestartWhenGone();
            before_ = Files();
        }
        --event_;

        // The end: any run stopped, every screen closed.
        watchdog.Doing(event_, QStringLiteral("closing"));
        QElapsedTimer ending;
        ending.start();
        while (shell::TrainingProgress::instance().running() && ending.elapsed() < 30000) {
            if (Form* training = shell::Screens::instance().find(QStringLiteral("DistMem")))
                QTest::mouseClick(training->control(QStringLiteral("StopTraining")), Qt::LeftButton);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QVERIFY(!shell::TrainingProgress::instance().running());
        shell::Screens::instance().unloadAll();
        Settle();
        qApp->removeEventFilter(&heartbeat);
        disconnect(counting);
        QString screens;
        for (const auto& [name, events] : shown)
            screens += QStringLiteral(" %1 %2").arg(name).arg(events);
        std::fprintf(stderr, "monkey: events after which each screen was open:%s\n", qPrintable(screens));
        std::fprintf(stderr, "monkey: the longest event took %lld ms: %s\n", static_cast<long long>(longest),
                     qPrintable(longestWhat));
        std::fprintf(
            stderr,
            "monkey: %d events in %.1f s, %d runs, %d boxes answered, %d file dialogs, %d saved files "
            "read back (%d reports), %d restarts, %d warnings, %d steps toward unopened screens\n",
            event_, clock.elapsed() / 1000.0, runsSeen_, messages, saves, filesRead_, reportsRead_, restarts_,
            messagesShown.load(), steps_);
        // A run that never opened a screen never tried its promises there (a saved report reads
        // back): a run of the default length or longer must open every one. A shorter one (a
        // replay up to a failing event) need not.
        if (settings_.events < DefaultEvents) return;
        QStringList never;
        for (const QString& name : shell::Screens::instance().registeredNames())
            if (!opened_.count(name)) never << name;
        if (reportsRead_ == 0) never << QStringLiteral("a saved report");
        if (!never.isEmpty())
            Fail(QStringLiteral("the run never reached %1; take more events or another seed")
                     .arg(never.join(", ")));
    }
};

int main(int argc, char** argv) {
    // A long run outlasts the five minutes Qt Test gives a test function; hangs are the monkey's
    // own watchdog's to find.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    QApplication application(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_monkey.moc"
