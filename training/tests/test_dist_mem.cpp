// The training screen before any run: its defaults, the slider and spin-control coupling, the
// settings check with its warnings and corrections, a box that holds no number, and the error
// report texts.
#include "dist_mem.h"
#include "error_report.h"
#include "fixtures.h"
#include "scripted_dialogs.h"
#include "wait_for_run.h"

#include "controls.h"
#include "dialogs.h"

#include "network_state.h"
#include "number_text.h"
#include "physical_memory.h"
#include "sanitizer.h"
#include "stand_in_screen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using training::DistMem;

namespace {

const QChar CR(13);

// The settings are free: every control answers, but for the maximum's box and spin control,
// which answer exactly while the maximum-epochs rule is ticked.
bool SettingsEnabled(const DistMem& f) {
    const char* names[] = {"Check1(0)", "Check1(1)",    "OptionHebb",     "OptionDelta",
                           "SweepsBox", "SweepsUpDown", "PrintSweepsBox", "PrintSweepsUpDown",
                           "LRateBox",  "LRateSlider",  "MinErrorBox",    "MinErrorSlider"};
    const bool maximumOn = f.get<QCheckBox>("Check1(0)")->isChecked();
    for (const char* n : names) {
        const bool maximum = QByteArray(n) == "SweepsBox" || QByteArray(n) == "SweepsUpDown";
        if (f.control(n)->isEnabled() != (!maximum || maximumOn)) return false;
    }
    return true;
}

} // namespace

class DistMemTest : public QObject {
    Q_OBJECT

    QLocale startLocale_;

private slots:
    void initTestCase() { startLocale_ = QLocale(); }
    void init() { fixtures::OrthogonalProblem(); }
    void cleanup() { QLocale::setDefault(startLocale_); }

    void errorReportTexts_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("out of memory: two lines, each ended by CR, the first with a trailing blank")
            << 7 << "Out of memory"
            << ""
            << QString("Out of memory error: ") + CR + "Please try closing some applications and retrying." +
                   CR;
        const QString head = QString("This version of the code has encountered an error.") + CR +
                             "It would be helpful if you could report this error to mnemra-razu@example.org" +
                             CR + "Please include the following error message as well as" + CR +
                             "where the error occured and what version of windows you are using:" + CR;
        QTest::newRow("type mismatch, no help file") << 13 << "Type mismatch"
                                                     << "" << head + "Type mismatch ";
        QTest::newRow("overflow with a help file") << 6 << "Overflow"
                                                   << "help.hlp" << head + "Overflow help.hlp";
    }
    void errorReportTexts() {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, helpFile);
        QFETCH(QString, expected);
        shell::testing::ScriptedDialogs dialogs;
        training::ShowErrorReport(number, description, helpFile);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        const auto& m = dialogs.messages[0];
        QCOMPARE(m.text, expected);
        QVERIFY(!m.text.contains(QChar(10)));
        QCOMPARE(m.icon, shell::Icon::None);
        QCOMPARE(m.buttons, shell::Buttons::Ok);
        QCOMPARE(m.title, QString("Mnemra Razu"));
    }

    // Shown for real, every button of a question answers Alt and a letter of its own, Save,
    // Discard and Cancel as well as Yes and No.
    void everyButtonOfARealQuestionHasItsLetter_data() {
        QTest::addColumn<int>("buttons");
        QTest::newRow("Save, Discard, Cancel") << int(shell::Buttons::SaveDiscardCancel);
        QTest::newRow("Yes, No, Cancel") << int(shell::Buttons::YesNoCancel);
        QTest::newRow("Yes, No") << int(shell::Buttons::YesNo);
    }
    void everyButtonOfARealQuestionHasItsLetter() {
        QFETCH(int, buttons);
        QStringList texts;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons())
                texts << b->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        poll.start();
        shell::MsgBox("Keep them?", shell::Icon::Question, shell::Buttons(buttons));
        poll.stop();
        QCOMPARE(texts.size(), shell::Buttons(buttons) == shell::Buttons::YesNo ? 2 : 3);
        QSet<QChar> keys;
        for (const QString& text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            QVERIFY2(!key.isEmpty(), qPrintable(text));
            keys.insert(QChar(key[0].key()));
        }
        QCOMPARE(keys.size(), texts.size());
    }

    // Shown for real, the report's box is wide enough for its longest line, so the contact
    // address is never broken at its hyphen.
    void theErrorReportKeepsEveryLineWhole() {
        int labelWidth = 0;
        QFont labelFont;
        QString shownText;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                labelWidth = label->contentsRect().width();
                labelFont = label->font();
                shownText = label->text();
            }
            box->accept();
        });
        poll.start();
        training::ShowErrorReport(13, "Type mismatch", "");
        poll.stop();
        const QString text = training::ErrorReportText(13, "Type mismatch", "");
        QCOMPARE(shownText, text);
        QVERIFY(text.contains("mnemra-razu@example.org"));
        for (const QString& line : text.split(CR))
            QVERIFY2(QFontMetrics(labelFont).horizontalAdvance(line) <= labelWidth,
                     qPrintable(QString("%1 wider than %2").arg(line).arg(labelWidth)));
    }

    // A problem whose network does not fit in the memory: the out-of-memory report, the old
    // network kept, and a start that reports the mismatch instead of training. Run in a child
    // process whose address space is capped, so the machine's memory is never touched.
    void aNetworkTooLargeForTheMemoryIsReportedNotFatal() {
#if MNEMRA_ADDRESS_SANITIZER
        QSKIP("AddressSanitizer reserves terabytes of address space for its shadow memory, so a capped "
              "address space (RLIMIT_AS) fails before the screen runs");
#endif
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // A fault ends the child at once; a child that hangs is ended by the alarm.
            signal(SIGSEGV, SIG_DFL);
            alarm(60);
            rlimit cap{std::size_t(2) << 30, std::size_t(2) << 30};
            setrlimit(RLIMIT_AS, &cap);
            // Whatever escapes must end the child here, never return into the test runner.
            try {
                auto& s = mnemra::State();
                s.RebuildNetwork(); // the small problem's network
                s.NumInputUnits = 20000;
                s.NumOutputUnits = 20000; // 400 million connections: 6.4 GB
                s.NewNetwork = 1;
                shell::testing::ScriptedDialogs dialogs;
                DistMem f;
                f.activate();
                const bool reported = dialogs.messages.size() == 2 &&
                                      dialogs.messages[0].text.startsWith("Out of memory error: \r");
                const bool kept = s.Connections.Upper1() == 1 && s.InputUnits.size() == 3;
                QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
                shell::testing::WaitForRun();
                const bool noRun = s.EpochCount == 0 && dialogs.messages.size() == 3;
                _exit(reported && kept && noRun ? 0 : 1);
            } catch (...) {
                _exit(4);
            }
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), "the screen crashed");
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // A network larger than the machine's physical memory is refused before anything is asked
    // of the system, which may overcommit and grant it: the out-of-memory report, the old
    // network kept, no run. The machine is made small here; the network asks for 1.5 MB.
    void aNetworkLargerThanThePhysicalMemoryIsRefusedBeforeItIsBuilt() {
        auto& s = mnemra::State();
        s.RebuildNetwork(); // the small problem's network
        s.NumInputUnits = 300;
        s.NumOutputUnits = 300;
        s.NewNetwork = 1;
        mnemra::testing::PretendPhysicalMemory(std::uint64_t(1) << 20);
        const auto restore = qScopeGuard([] { mnemra::testing::PretendPhysicalMemory(0); });
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY2(dialogs.messages[0].text.startsWith("Out of memory error: \r"),
                 qPrintable(dialogs.messages[0].text));
        QCOMPARE(s.Connections.Upper1(), 1);
        QCOMPARE(s.InputUnits.size(), std::size_t(3));
        QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
        QCOMPARE(s.EpochCount, 0);
        QCOMPARE(dialogs.messages.size(), std::size_t(2));

        // The same problem on a machine that holds it is built as usual.
        mnemra::testing::PretendPhysicalMemory(std::uint64_t(1) << 30);
        s.NewNetwork = 1;
        DistMem g;
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        QCOMPARE(s.Connections.Upper1(), 300);
        QCOMPARE(s.Connections.Upper2(), 300);
    }

    void loadsWithTheDesignedDefaults() {
        auto& s = mnemra::State();
        s.LearningRule = "Delta";
        DistMem f;
        QCOMPARE(f.windowTitle(), QString("Distributed Memory Setup Page -- Orvane Neural Network Code"));
        QCOMPARE(QString::fromStdString(s.LearningRule), QString("Hebb"));
        QVERIFY(f.get<QRadioButton>("OptionHebb")->isChecked());
        QVERIFY(f.get<QCheckBox>("Check1(0)")->isChecked());
        QVERIFY(!f.get<QCheckBox>("Check1(1)")->isChecked());
        QCOMPARE(f.get<QSlider>("LRateSlider")->value(), 10);
        QCOMPARE(f.get<QSlider>("MinErrorSlider")->value(), 5);
        struct SliderRange {
            const char* name;
            int maximum;
        };
        for (const SliderRange& r : {SliderRange{"LRateSlider", 200}, SliderRange{"MinErrorSlider", 100}}) {
            const auto* slider = f.get<QSlider>(r.name);
            QCOMPARE(slider->minimum(), 0);
            QCOMPARE(slider->maximum(), r.maximum);
            QCOMPARE(slider->singleStep(), 1);
            QCOMPARE(slider->pageStep(), 5);
        }
        QCOMPARE(f.get<QLineEdit>("SweepsBox")->text(), QString("100"));
        QCOMPARE(f.get<QLineEdit>("PrintSweepsBox")->text(), QString("10"));
        // Moving the sliders from the boxes must not rewrite the boxes.
        QCOMPARE(f.get<QLineEdit>("LRateBox")->text(), QString("0.10"));
        QCOMPARE(f.get<QLineEdit>("MinErrorBox")->text(), QString("0.05"));
        QVERIFY(f.get<QProgressBar>("EpochProgress")->isHidden());
        QVERIFY(f.get<QPushButton>("Continue")->isHidden());
        QVERIFY(f.get<QPushButton>("TestRecall")->isHidden());
        QVERIFY(f.get<QPushButton>("StopTraining")->isHidden());
        // The arrays are built for the loaded problem.
        QCOMPARE(int(s.InputUnits.size()), 3);
        QCOMPARE(int(s.OutputUnits.size()), 2);
        QCOMPARE(s.Connections.Upper1(), 1);
        QCOMPARE(s.Connections.Upper2(), 2);
        // The choice of rule reaches the state.
        f.get<QRadioButton>("OptionDelta")->click();
        QCOMPARE(QString::fromStdString(s.LearningRule), QString("Delta"));
        f.get<QRadioButton>("OptionHebb")->click();
        QCOMPARE(QString::fromStdString(s.LearningRule), QString("Hebb"));
    }

    void carriesTheScrollableLayout() {
        DistMem f;
        f.show();
        f.resizeClientTwips(10740, 9495);
        QApplication::processEvents();
        QVERIFY(!f.horFormScroll()->isVisible());
        QVERIFY(!f.verFormScroll()->isVisible());
        f.resizeClientTwips(9000, 7000);
        QApplication::processEvents();
        QVERIFY(f.horFormScroll()->isVisible());
        QVERIFY(f.verFormScroll()->isVisible());
        QVERIFY(f.corner()->isVisible());
        QCOMPARE(f.horFormScroll()->maximum(), 10860 - 9000);
        QCOMPARE(f.verFormScroll()->maximum(), 9900 - 7000);
        QCOMPARE(f.twipsRect("Corner").size(), QSize(360, 405));
        f.verFormScroll()->setValue(500);
        QCOMPARE(f.twipsRect("StartTraining").top(), 5880 - 500);
    }

    void slidersWriteTheirBoxesAndBoxesMoveSlidersOnActivation() {
        DistMem f;
        auto* rate = f.get<QSlider>("LRateSlider");
        auto* rateBox = f.get<QLineEdit>("LRateBox");
        auto* minSlider = f.get<QSlider>("MinErrorSlider");
        auto* minBox = f.get<QLineEdit>("MinErrorBox");
        rate->setValue(25);
        QCOMPARE(rateBox->text(), QString("0.25"));
        rate->setValue(200);
        QCOMPARE(rateBox->text(), QString("2"));
        rate->setValue(0);
        QCOMPARE(rateBox->text(), QString("0"));
        minSlider->setValue(10);
        QCOMPARE(minBox->text(), QString("0.1"));
        rate->setValue(25);
        rateBox->setText("0.3");
        QCOMPARE(rate->value(), 25);
        f.activate();
        QCOMPARE(rate->value(), 30);
        QCOMPARE(rateBox->text(), QString("0.3"));

        struct Case {
            const char* text;
            int position;
        };
        // Letters leave the slider where it is; a number beyond the range puts it at that end.
        for (const Case& c :
             {Case{"abc", 30}, Case{"5", 200}, Case{"-1", 0}, Case{"1e300", 200}, Case{"0.125", 12}}) {
            rateBox->setText(c.text);
            f.activate();
            QCOMPARE(rate->value(), c.position);
            QCOMPARE(rateBox->text(), QString(c.text));
        }
    }

    void spinControlsStepWithinTheirLimits_data() {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("epochs up") << "SweepsUpDown"
                                   << "SweepsBox"
                                   << "100" << true << "101";
        QTest::newRow("epochs lower limit") << "SweepsUpDown"
                                            << "SweepsBox"
                                            << "1" << false << "1";
        QTest::newRow("epochs upper limit") << "SweepsUpDown"
                                            << "SweepsBox"
                                            << "50000" << true << "50000";
        QTest::newRow("printouts down") << "PrintSweepsUpDown"
                                        << "PrintSweepsBox"
                                        << "10" << false << "9";
        QTest::newRow("printouts lower limit") << "PrintSweepsUpDown"
                                               << "PrintSweepsBox"
                                               << "1" << false << "1";
        QTest::newRow("printouts upper limit") << "PrintSweepsUpDown"
                                               << "PrintSweepsBox"
                                               << "10000" << true << "10000";
    }
    void spinControlsStepWithinTheirLimits() {
        QFETCH(QString, spin);
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(QString, after);
        DistMem f;
        auto* updown = f.get<shell::UpDown>(spin);
        QCOMPARE(updown->buddy(), f.get<QLineEdit>(box));
        f.get<QLineEdit>(box)->setText(before);
        up ? updown->stepUp() : updown->stepDown();
        QCOMPARE(f.get<QLineEdit>(box)->text(), after);
    }

    void activationWithANewNetworkDueRebuildsAndHidesTheStatusBoxes() {
        auto& s = mnemra::State();
        DistMem f;
        f.show();
        s.Connections(1, 1).Weight = 3;
        s.NewNetwork = 0;
        f.control("Picture1(2)")->show();
        f.activate();
        QCOMPARE(s.Connections(1, 1).Weight, 3.0);
        QVERIFY(f.control("Picture1(2)")->isVisible());
        s.NewNetwork = 1;
        f.activate();
        QCOMPARE(s.Connections(1, 1).Weight, 0.0);
        QVERIFY(f.control("Picture1(2)")->isHidden());
    }

    // The window system activating the screen (the student clicking back to it after a run)
    // runs the handler but keeps the trained network and its lines, although NewNetwork is
    // still 1 after Start Training; only the program bringing the screen forward rebuilds.
    // Neither kind of activation touches the rule, the check boxes, the boxes, Continue,
    // TestRecall or the progress bar.
    void activationByTheWindowSystemKeepsTheTrainedNetwork() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        f.get<QRadioButton>("OptionDelta")->click();
        f.get<QLineEdit>("SweepsBox")->setText("20");
        QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
        shell::testing::WaitForRun();
        QCOMPARE(s.EpochCount, 20);
        QCOMPARE(s.NewNetwork, std::int16_t(1));
        const double weight = s.Connections(1, 1).Weight;
        QVERIFY(weight != 0.0);

        // Lock the settings by hand, as a run under way leaves them, and type a rate.
        f.get<QCheckBox>("Check1(1)")->setChecked(true);
        f.get<QLineEdit>("LRateBox")->setText("0.4");
        f.get<QLineEdit>("MinErrorBox")->setText("letters");
        for (const char* n : {"Check1(0)", "OptionHebb", "LRateBox", "MinErrorSlider"})
            f.control(n)->setEnabled(false);

        auto checkUntouched = [&] {
            QVERIFY(f.get<QRadioButton>("OptionDelta")->isChecked());
            QCOMPARE(QString::fromStdString(s.LearningRule), QString("Delta"));
            QVERIFY(f.get<QCheckBox>("Check1(0)")->isChecked());
            QVERIFY(f.get<QCheckBox>("Check1(1)")->isChecked());
            QCOMPARE(f.get<QLineEdit>("SweepsBox")->text(), QString("20"));
            QCOMPARE(f.get<QLineEdit>("LRateBox")->text(), QString("0.4"));
            QCOMPARE(f.get<QLineEdit>("MinErrorBox")->text(), QString("letters"));
            QVERIFY(f.get<QPushButton>("Continue")->isVisible());
            QVERIFY(f.get<QPushButton>("TestRecall")->isVisible());
            QVERIFY(f.get<QProgressBar>("EpochProgress")->isHidden());
        };

        // Focus coming back from a message box (or another program) is no activation at all:
        // locked settings stay locked.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &activate);
        QVERIFY(!f.control("LRateBox")->isEnabled());
        QCOMPARE(f.get<QSlider>("LRateSlider")->value(), 10);

        // The student clicking from another screen of the program back to this one.
        shell::testing::StandInScreen menu(QStringLiteral("TestDAM"));
        QApplication::sendEvent(&menu, &activate);
        QApplication::sendEvent(&f, &activate);
        QCOMPARE(s.Connections(1, 1).Weight, weight);
        for (int i = 0; i < 4; ++i)
            QVERIFY(f.control(shell::Member("Picture1", i))->isVisible());
        QCOMPARE(f.get<QSlider>("LRateSlider")->value(), 40);
        QVERIFY(SettingsEnabled(f));
        checkUntouched();

        f.activate();
        QCOMPARE(s.Connections(1, 1).Weight, 0.0);
        for (int i = 0; i < 4; ++i)
            QVERIFY(f.control(shell::Member("Picture1", i))->isHidden());
        checkUntouched();
        QVERIFY(dialogs.messages.empty());
    }

    // Each refusal: its warning, its correction written back, nothing locked, no run; pressing
    // Start again with the correction in place is accepted.
    void warningsAndTheirCorrections_data() {
        QTest::addColumn<QString>("sweeps");
        QTest::addColumn<bool>("maxTicked");
        QTest::addColumn<bool>("minTicked");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString maxText = "Maximum number of training epochs must be greater than zero.";
        QTest::newRow("no epochs") << "0" << true << false << "0.10"
                                   << "Maximum Epochs" << maxText;
        QTest::newRow("negative epochs") << "-5" << true << false << "0.10"
                                         << "Maximum Epochs" << maxText;
        QTest::newRow("epochs that round to none") << "0.3" << true << true << "0.10"
                                                   << "Maximum Epochs" << maxText;
        QTest::newRow("a half rounds to even: none") << "0.5" << true << false << "0.10"
                                                     << "Maximum Epochs" << maxText;
        QTest::newRow("no stopping method")
            << "100" << false << false << "0.10"
            << "No stopping method set"
            << "At least one box for method of ending training must be checked.";
        QTest::newRow("negative rate") << "100" << true << false << "-0.5"
                                       << "Learning Rate"
                                       << "Learning rate cannot be negative";
    }
    void warningsAndTheirCorrections() {
        QFETCH(QString, sweeps);
        QFETCH(bool, maxTicked);
        QFETCH(bool, minTicked);
        QFETCH(QString, rate);
        QFETCH(QString, title);
        QFETCH(QString, text);
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        f.get<QLineEdit>("SweepsBox")->setText(sweeps);
        f.get<QCheckBox>("Check1(0)")->setChecked(maxTicked);
        f.get<QCheckBox>("Check1(1)")->setChecked(minTicked);
        f.get<QLineEdit>("LRateBox")->setText(rate);
        f.get<QLineEdit>("MinErrorBox")->setText("0");
        s.Connections(1, 1).Weight = 7;
        s.LearningRate = 5;

        QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
        shell::testing::WaitForRun();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].title, title);
        QCOMPARE(dialogs.messages[0].text, text);
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        QCOMPARE(dialogs.messages[0].buttons, shell::Buttons::Ok);
        QCOMPARE(s.EpochCount, 0);
        QCOMPARE(s.SSEPointCount, std::int16_t(0));
        QCOMPARE(s.Connections(1, 1).Weight, 0.0); // reset before the check
        QVERIFY(SettingsEnabled(f));
        QCOMPARE(s.UseMaxEpochs, std::int16_t(maxTicked));
        QCOMPARE(s.UseMinSSE, std::int16_t(minTicked));

        if (title == "Maximum Epochs") QCOMPARE(f.get<QLineEdit>("SweepsBox")->text(), QString("1"));
        if (title == "No stopping method set") {
            QVERIFY(f.get<QCheckBox>("Check1(0)")->isChecked());
            QVERIFY(f.get<QCheckBox>("Check1(1)")->isChecked());
            QCOMPARE(s.LearningRate, 5.0); // nothing else taken
        }
        if (title == "Learning Rate") {
            QCOMPARE(f.get<QLineEdit>("LRateBox")->text(), QString("0.10"));
            QCOMPARE(s.LearningRate, 0.1);
        }

        // With the correction in place the next press trains.
        QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
        shell::testing::WaitForRun();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(s.EpochCount >= 1);
        QVERIFY(f.get<QPushButton>("TestRecall")->isVisible());
    }

    void acceptedEdgeSettings() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        // Zero epochs with only the minimum-error rule, a rate of 0 and an empty minimum box are
        // all accepted; the empty box keeps the earlier MinSSE and MaxEpochs is left alone.
        s.MaxEpochs = 42;
        s.MinSSE = 2.0;
        f.get<QLineEdit>("SweepsBox")->setText("0");
        f.get<QCheckBox>("Check1(0)")->setChecked(false);
        f.get<QCheckBox>("Check1(1)")->setChecked(true);
        f.get<QLineEdit>("LRateBox")->setText("0");
        f.get<QLineEdit>("MinErrorBox")->setText("");
        f.get<QLineEdit>("PrintSweepsBox")->setText("2.5"); // halves round to even
        QCOMPARE(f.CheckSettings(), std::int16_t(1));
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(s.MaxEpochs, 42);
        QCOMPARE(s.MinSSE, 2.0);
        QCOMPARE(s.LearningRate, 0.0);
        QCOMPARE(s.PrintInterval, 2);
        QVERIFY(!SettingsEnabled(f));
        QVERIFY(f.get<QPushButton>("Continue")->isHidden());
    }

    // A box that is not a number: the error report with the type mismatch, no run, nothing locked.
    void lettersInABoxReportATypeMismatch_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("maxTicked");
        QTest::newRow("epochs, maximum rule ticked") << "SweepsBox" << true;
        QTest::newRow("epochs, maximum rule clear: converted anyway") << "SweepsBox" << false;
        QTest::newRow("rate") << "LRateBox" << true;
        QTest::newRow("printouts") << "PrintSweepsBox" << true;
        QTest::newRow("minimum error") << "MinErrorBox" << true;
    }
    void lettersInABoxReportATypeMismatch() {
        QFETCH(QString, box);
        QFETCH(bool, maxTicked);
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        f.get<QCheckBox>("Check1(0)")->setChecked(maxTicked);
        f.get<QCheckBox>("Check1(1)")->setChecked(true);
        f.get<QLineEdit>(box)->setText("ten");
        QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
        shell::testing::WaitForRun();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, training::ErrorReportText(13, "Type mismatch", ""));
        QVERIFY(dialogs.messages[0].text.endsWith(QString(CR) + "Type mismatch "));
        QCOMPARE(s.EpochCount, 0);
        QCOMPARE(s.SSEPointCount, std::int16_t(0));
        QVERIFY(SettingsEnabled(f));
        QVERIFY(!f.runUnderWay());
        QVERIFY(f.get<QProgressBar>("EpochProgress")->isHidden());
    }

    // A number too large for a double is an overflow, not text that is no number.
    void aNumberBeyondTheRangeOfADoubleIsAnOverflow_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("rate") << "LRateBox"
                              << "1e400";
        QTest::newRow("epochs") << "SweepsBox"
                                << "1e400";
        QTest::newRow("minimum error, negative") << "MinErrorBox"
                                                 << "-1e400";
    }
    void aNumberBeyondTheRangeOfADoubleIsAnOverflow() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        f.get<QLineEdit>(box)->setText(text);
        QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, training::ErrorReportText(6, "Overflow", ""));
        QCOMPARE(s.EpochCount, 0);
        QVERIFY(SettingsEnabled(f));
    }

    // Under a locale whose decimal point is a comma the numbers the screen writes itself (its
    // defaults, the safe values written back after a warning, the sliders' values) must read
    // back as the same numbers; a plain number with a point, as exercise sheets print it, is
    // read as well.
    void everyLocaleTrainsWithTheNumbersTheScreenWrites_data() {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"C", "en_US", "de_DE", "fr_FR"})
            QTest::newRow(name) << QString(name);
    }
    void everyLocaleTrainsWithTheNumbersTheScreenWrites() {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        auto* rateBox = f.get<QLineEdit>("LRateBox");
        auto* minBox = f.get<QLineEdit>("MinErrorBox");
        auto* sweepsBox = f.get<QLineEdit>("SweepsBox");
        auto press = [&] {
            QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
            shell::testing::WaitForRun();
        };

        // The defaults, untouched, train for 100 epochs at 0.1.
        QCOMPARE(f.get<QSlider>("LRateSlider")->value(), 10);
        QCOMPARE(f.get<QSlider>("MinErrorSlider")->value(), 5);
        press();
        QVERIFY2(dialogs.messages.empty(),
                 qPrintable(dialogs.messages.empty() ? "" : dialogs.messages[0].text));
        QCOMPARE(s.EpochCount, 100);
        QCOMPARE(s.LearningRate, 0.1);
        QCOMPARE(s.MinSSE, 0.05);

        // The rate written back after the negative-rate warning trains.
        rateBox->setText(QLocale().toString(-0.5));
        press();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].title, QString("Learning Rate"));
        press();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(s.LearningRate, 0.1);
        QCOMPARE(s.EpochCount, 100);

        // The epochs written back after the no-epochs warning train.
        sweepsBox->setText("0");
        press();
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        QCOMPARE(dialogs.messages[1].title, QString("Maximum Epochs"));
        press();
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        QCOMPARE(s.EpochCount, 1);

        // Every slider position writes a box that reads back as that position.
        auto* rateSlider = f.get<QSlider>("LRateSlider");
        auto* minSlider = f.get<QSlider>("MinErrorSlider");
        for (int position = 0; position <= 200; ++position) {
            rateSlider->setValue(position);
            QCOMPARE(shell::TextToNumber(rateBox->text()), std::optional<double>(position / 100.0));
            if (position <= 100) {
                minSlider->setValue(position);
                QCOMPARE(shell::TextToNumber(minBox->text()), std::optional<double>(position / 100.0));
            }
            // Moved away without touching the box, the slider comes back from the box.
            for (QSlider* slider : {rateSlider, minSlider}) {
                const QSignalBlocker quiet(slider);
                slider->setValue(position == 0 ? 1 : 0);
            }
            f.activate();
            QCOMPARE(rateSlider->value(), position);
            QCOMPARE(minSlider->value(), std::min(position, 100));
        }
        rateSlider->setValue(25);
        minSlider->setValue(2);
        sweepsBox->setText("3");
        press();
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        QCOMPARE(s.LearningRate, 0.25);
        QCOMPARE(s.MinSSE, 0.02);
        QCOMPARE(s.EpochCount, 3);

        // Typed by the student: the locale's own form, and a plain number with a point.
        struct Typed {
            QString text;
            double rate;
        };
        for (const Typed& typed : {Typed{QLocale().toString(0.3), 0.3}, Typed{"0.3", 0.3},
                                   Typed{"0.002", 0.002}, Typed{"0.125", 0.125}}) {
            rateBox->setText(typed.text);
            press();
            QCOMPARE(dialogs.messages.size(), std::size_t(2));
            QCOMPARE(s.LearningRate, typed.rate);
        }
    }

    // The maximum's box and spin control are shown unusable while their rule is off, and keep
    // their number; the minimum-error box and slider stay usable with theirs off, since the
    // number is taken in any case (it colours the final SSE line).
    void theMaximumsBoxAnswersOnlyWhileItsRuleIsOn() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        auto* maximum = f.get<QCheckBox>("Check1(0)");
        auto* minimum = f.get<QCheckBox>("Check1(1)");
        auto* box = f.get<QLineEdit>("SweepsBox");
        auto* spin = f.control("SweepsUpDown");
        QVERIFY(box->isEnabled() && spin->isEnabled());
        QVERIFY(SettingsEnabled(f));

        maximum->setChecked(false);
        QVERIFY(!box->isEnabled());
        QVERIFY(!spin->isEnabled());
        QCOMPARE(box->text(), QString("100"));
        QVERIFY(f.control("MinErrorBox")->isEnabled());
        QVERIFY(f.control("MinErrorSlider")->isEnabled());
        QVERIFY(SettingsEnabled(f));
        // A click on the spin control while it is greyed changes nothing.
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 2));
        QCOMPARE(box->text(), QString("100"));

        maximum->setChecked(true);
        QVERIFY(box->isEnabled() && spin->isEnabled());

        // Locked for a run, all of them; free again afterwards, the box following its rule.
        maximum->setChecked(false);
        minimum->setChecked(true);
        f.get<QLineEdit>("MinErrorBox")->setText("0.5");
        QCOMPARE(f.CheckSettings(), std::int16_t(1));
        QVERIFY(!box->isEnabled() && !f.control("MinErrorBox")->isEnabled());
        f.TrainNetwork();
        shell::testing::WaitForRun();
        QVERIFY(dialogs.messages.empty());
        QVERIFY(s.EpochCount >= 1);
        QVERIFY(SettingsEnabled(f));
        QVERIFY(!box->isEnabled());
        f.activate();
        QVERIFY(SettingsEnabled(f));
        QVERIFY(!box->isEnabled());
        maximum->setChecked(true);
        QVERIFY(box->isEnabled());
    }

    // Continuing adds the box to the epochs made; a sum beyond 32 bits is an overflow in the
    // error report, and nothing of the refused settings is taken.
    void aContinuedMaximumBeyond32BitsIsAnOverflow() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        f.get<QLineEdit>("SweepsBox")->setText("3");
        f.StartTraining_Click();
        shell::testing::WaitForRun();
        QCOMPARE(s.EpochCount, 3);
        QCOMPARE(s.MaxEpochs, 3);
        f.get<QLineEdit>("SweepsBox")->setText("2147483646");
        f.get<QLineEdit>("LRateBox")->setText("0.5");
        f.Continue_Click();
        shell::testing::WaitForRun();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, training::ErrorReportText(6, "Overflow", ""));
        QCOMPARE(s.EpochCount, 3);
        QCOMPARE(s.MaxEpochs, 3);
        QCOMPARE(s.LearningRate, 0.1);
        QVERIFY(SettingsEnabled(f));
        // One below the largest count, plus the 3 made: still beyond. For a new network it fits.
        f.get<QLineEdit>("SweepsBox")->setText("2147483645");
        QCOMPARE(f.CheckSettings(), std::int16_t(0));
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        s.NewNetwork = 1;
        QCOMPARE(f.CheckSettings(), std::int16_t(1));
        QCOMPARE(s.MaxEpochs, 2147483645);
        QCOMPARE(s.LearningRate, 0.5);
    }

    void enterInABoxStartsNothing() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        for (const char* name : {"SweepsBox", "PrintSweepsBox", "LRateBox", "MinErrorBox"}) {
            QTest::keyClick(f.get<QLineEdit>(name), Qt::Key_Return);
            QTest::keyClick(f.get<QLineEdit>(name), Qt::Key_Enter);
        }
        QTest::keyClick(&f, Qt::Key_Escape);
        QCOMPARE(s.EpochCount, 0);
        QVERIFY(dialogs.messages.empty());
        QVERIFY(f.isVisible());
    }

    void tooManyUnitsIsReportedNotTrained() {
        fixtures::SetProblem({}, {});
        auto& s = mnemra::State();
        s.NumInputUnits = 40000;
        s.NumOutputUnits = 1;
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
        shell::testing::WaitForRun();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(dialogs.messages[0].text.startsWith("This version of the code has encountered an error."));
        QCOMPARE(s.SSEPointCount, std::int16_t(0));
        QVERIFY(SettingsEnabled(f));
    }
};

QTEST_MAIN(DistMemTest)
#include "test_dist_mem.moc"
