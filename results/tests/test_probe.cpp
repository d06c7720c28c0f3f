// The pattern probe on a tiny memory of two input and two output units with three patterns,
// weights chosen so that every response and error has a known two-decimal text.
#include "probe_network.h"
#include "scripted_dialogs.h"

#include "controls.h"
#include "dialogs.h"
#include "network_notice.h"
#include "network_state.h"
#include "problem_setup.h"
#include "screens.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <limits>

using results::ProbeNetwork;

namespace {

// Resets the global state to a fresh record before building the memory. Connections(k, i) feeds
// input i into output k. Pattern 1, (1, 0), therefore gets the response (0.5, -0.25), and pattern
// 2, (0, 1), gets (1, 1234.5).
void TinyNetwork(int patterns = 3) {
    mnemra::State() = mnemra::PublicStuff();
    mnemra::PublicStuff& st = mnemra::State();
    // The tables hold all three patterns even when fewer are in use.
    mnemra::testing::SetPatterns(st, {{1, 0}, {0, 1}, {0.5, 0.5}}, {{1, -0.5}, {0.25, 2}, {3, -12.5}});
    // Set after SetPatterns so that the count in use can be smaller than the tables.
    // TinyNetwork(0) keeps all three patterns stored but makes none available.
    st.NumPatterns = patterns;
    st.RebuildNetwork();
    st.Connections(1, 1).Weight = 0.5;
    st.Connections(2, 1).Weight = -0.25;
    st.Connections(1, 2).Weight = 1;
    st.Connections(2, 2).Weight = 1234.5;
    st.TrainingFileName = "tiny.net";
}

// The response is (.5, -.25) and the desired output is (1, -.5), so the error D-A is (.5, -.25).
// Every number carries a sign and has no leading zero, e.g. +.50. Each line ends in CR LF.
const QString Block1 = QStringLiteral("Pattern: 1\t+1.00\t+.00\t\r\n"
                                      "---------------\r\n"
                                      "Response (A):\t+.50\t-.25\t\r\n"
                                      "Desired  (D):\t+1.00\t-.50\t\r\n"
                                      "Error  (D-A):\t+.50\t-.25\t\r\n"
                                      "=============================================\r\n");
// Pattern 2 as typed "%1".
const QString Block2 = QStringLiteral("Pattern: %1\t+.00\t+1.00\t\r\n"
                                      "---------------\r\n"
                                      "Response (A):\t+1.00\t+1234.50\t\r\n"
                                      "Desired  (D):\t+.25\t+2.00\t\r\n"
                                      "Error  (D-A):\t-.75\t-1232.50\t\r\n"
                                      "=============================================\r\n");

// Follows the student's path: the text goes into PatternBox and PatternOK is clicked, so the
// parsing and refusals of the screen itself are exercised.
void Present(ProbeNetwork& probe, const QString& text) {
    probe.get<QLineEdit>("PatternBox")->setText(text);
    QTest::mouseClick(probe.get<QPushButton>("PatternOK"), Qt::LeftButton);
}

} // namespace

class ProbeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { TinyNetwork(); }

    void screenAsDesigned() {
        ProbeNetwork probe;
        QCOMPARE(probe.objectName(), QStringLiteral("ProbeNetwork"));
        QCOMPARE(
            probe.windowTitle(),
            QStringLiteral("Distributed Memory Program -- Probe Network Responses To Selected Patterns"));
        // Sizes are in twips, the unit the screen was laid out in.
        QCOMPARE(probe.clientWidthTwips(), 10650);
        QCOMPARE(probe.clientHeightTwips(), 9090);
        QCOMPARE(probe.twipsRect("ResultsText"), QRect(255, 2265, 9852, 2175));
        QCOMPARE(probe.twipsRect("Corner").size(), QSize(390, 390));
        QCOMPARE(probe.get<QLineEdit>("PatternBox")->text(), QStringLiteral("1"));
        QVERIFY(probe.get<QPlainTextEdit>("ResultsText")->toPlainText().isEmpty());
        const QFont courier = probe.get<QPlainTextEdit>("ResultsText")->font();
        QCOMPARE(courier.pointSizeF(), 9.75);
        QVERIFY(QFontInfo(courier).fixedPitch());
        auto* upDown = probe.get<shell::UpDown>("PatternUpDown");
        QCOMPARE(upDown->minimum(), 1);
        QCOMPARE(upDown->maximum(), 3);
        QCOMPARE(upDown->value(), 1);
        QCOMPARE(probe.get<QPushButton>("ClearText")->accessibleName(),
                 QStringLiteral("Clear The Text In The Window"));
        // Tab order as designed: ClearText, PrintResults, ResultsText, PatternOK, PatternBox.
        // (inner widgets of a control, such as a viewport, are skipped)
        const QStringList names = probe.controlNames();
        // Walks the focus chain from ClearText and keeps the first five distinct control names.
        // Widgets not listed by controlNames, such as viewports, are passed over. The 40-step cap
        // ends the loop even if the chain never yields five names.
        QWidget* w = probe.get<QPushButton>("ClearText");
        QStringList order;
        for (int i = 0; i < 40 && order.size() < 5; ++i, w = w->nextInFocusChain())
            if (names.contains(w->objectName()) && !order.contains(w->objectName())) order << w->objectName();
        QCOMPARE(order, (QStringList{"ClearText", "PrintResults", "ResultsText", "PatternOK", "PatternBox"}));
    }

    void newestBlockOnTop() {
        ProbeNetwork probe;
        Present(probe, "1");
        QCOMPARE(probe.ResultsTextValue(), Block1);
        Present(probe, "2");
        // Each new block is put above the earlier text, so Block2 comes before Block1.
        QCOMPARE(probe.ResultsTextValue(), Block2.arg("2") + Block1);
        // The presentation leaves the units holding pattern 2.
        QCOMPARE(mnemra::State().InputUnits[2].Activity, 1.0);
        // Output 2 holds 1234.5 because input 2 is 1 and Connections(2, 2) is 1234.5.
        QCOMPARE(mnemra::State().OutputUnits[2].Activity, 1234.5);
    }

    void sameTwiceGivesTwoIdenticalBlocks() {
        ProbeNetwork probe;
        Present(probe, "1");
        Present(probe, "1");
        QCOMPARE(probe.ResultsTextValue(), Block1 + Block1);
        // Shown as lines, without stray carriage returns.
        QCOMPARE(probe.get<QPlainTextEdit>("ResultsText")->document()->blockCount(), 13);
        QVERIFY(!probe.get<QPlainTextEdit>("ResultsText")->toPlainText().contains(QLatin1Char('\r')));
    }

    void patternTextAsTyped_data() {
        QTest::addColumn<QString>("typed");
        // Every row here means pattern 2. "2.4" rounds down to 2, and "2.5" and "1.5" both round
        // to the even value 2.
        QTest::newRow("leading zero") << "02";
        QTest::newRow("blanks") << " 2 ";
        QTest::newRow("fraction rounds down") << "2.4";
        QTest::newRow("half rounds to even") << "2.5";
        QTest::newRow("half rounds up to even") << "1.5";
    }
    void patternTextAsTyped() {
        QFETCH(QString, typed);
        shell::testing::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        Present(probe, typed);
        // The header echoes the text exactly as typed, e.g. " 2 " or "2.5", while the numbers are
        // those of pattern 2.
        QCOMPARE(probe.ResultsTextValue(), Block2.arg(typed));
        QVERIFY(dialogs.messages.empty());
    }

    void notAPatternNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "two";
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        // "0.5" rounds to even 0 and "3.5" rounds to even 4, so both fall outside 1 to 3.
        QTest::newRow("half rounds to zero") << "0.5";
        QTest::newRow("negative") << "-1";
        QTest::newRow("too large") << "4";
        QTest::newRow("half rounds above the count") << "3.5";
        // 70000 does not fit in 16 bits, and 1e300 does not fit in any integer. Both must still
        // get the same warning rather than wrapping into range.
        QTest::newRow("beyond 16 bits") << "70000";
        QTest::newRow("huge") << "1e300";
    }
    void notAPatternNumber() {
        QFETCH(QString, typed);
        shell::testing::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        Present(probe, "1");
        const QString before = probe.ResultsTextValue();
        // Presenting a pattern writes the output activities, so a 77 that survives proves nothing
        // was computed for the refused text.
        mnemra::State().OutputUnits[1].Activity = 77; // any computation would overwrite it
        Present(probe, typed);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Please enter a pattern number from 1 to 3."));
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        QCOMPARE(dialogs.messages[0].buttons, shell::Buttons::Ok);
        QCOMPARE(probe.ResultsTextValue(), before);
        QCOMPARE(mnemra::State().OutputUnits[1].Activity, 77.0);
        // The box shows the pattern on display again, not the refused text.
        QCOMPARE(probe.get<QLineEdit>("PatternBox")->text(), QStringLiteral("1"));
    }

    // After a refusal the box and its spin control stand at the pattern last presented.
    void refusedNumberShowsThePatternOnDisplay() {
        shell::testing::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        Present(probe, "3");
        Present(probe, "9");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(probe.get<QLineEdit>("PatternBox")->text(), QStringLiteral("3"));
        QCOMPARE(probe.get<shell::UpDown>("PatternUpDown")->value(), 3);
        // Stepping down from 3 gives 2, which shows the spin control itself holds 3 and not the
        // refused 9.
        probe.get<shell::UpDown>("PatternUpDown")->stepDown();
        QCOMPARE(probe.get<QLineEdit>("PatternBox")->text(), QStringLiteral("2"));
    }

    void noPatternsSaysSo() {
        TinyNetwork(0);
        shell::testing::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        Present(probe, "1");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("no patterns")));
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        QVERIFY(probe.ResultsTextValue().isEmpty());
    }

    // The failure is said by its kind in the student's language, never in the engine's English.
    void overflowingResponseIsReportedNotFatal() {
        QTranslator translator;
        // Loads the German translation, so the expected message below is the translated one.
        QVERIFY(translator.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The guard removes the translator on every exit taken after installation, so later tests
        // see the untranslated texts again.
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        // The largest double times the input 4 cannot be represented, so the response of output 1
        // overflows.
        mnemra::State().Connections(1, 1).Weight = std::numeric_limits<double>::max();
        mnemra::State().InputPatterns(1, 1) = 4;
        shell::testing::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        Present(probe, "1");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Muster 1 konnte nicht angelegt werden: Überlauf"));
        // After the failure nothing is written to the results, not even a partial block.
        QVERIFY(probe.ResultsTextValue().isEmpty());
    }

    // A test file's patterns are recalled with the trained weights, named as patterns of the
    // training file; the record (patterns, units, weights) stays as it was, and the training
    // file's patterns come back with the other button.
    void testFileIsRecalledWithTheTrainedWeights() {
        QTemporaryDir folder;
        const QString path = folder.filePath("t.net");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is written with unit counts that match the memory, so it is accepted. The
            // label checked below reports two patterns.
            f.write("2,0,2,2\n1,1\n0,2\n1,1\n0,0\n");
        }
        mnemra::PublicStuff& st = mnemra::State();
        st.OutputUnits[1].Activity = 42;
        // A whole copy of the record, used afterwards to show that loading and probing the test
        // file leave the training data in place.
        const mnemra::PublicStuff before = st;
        shell::testing::ScriptedDialogs dialogs;
        dialogs.openPaths = {path};
        ProbeNetwork probe;
        // TrainingFile is disabled while the training file's own patterns are in use.
        QVERIFY(!probe.get<QPushButton>("TrainingFile")->isEnabled());
        QTest::mouseClick(probe.get<QPushButton>("TestFile"), Qt::LeftButton);
        QCOMPARE(dialogs.openRequests.size(), std::size_t(1));
        QVERIFY(dialogs.messages.empty());
        QVERIFY(probe.get<QLabel>("TestFileText")->text().contains(QStringLiteral("t.net (2 patterns)")));
        // Here the desired row shows the test pattern itself, (1, 1). The error is (-.5,
        // -1233.25), so SSE = .25 + 1233.25^2 = .25 + 1520905.5625 = 1520905.8125.
        Present(probe, "1");
        // Response to (1, 1): (0.5 + 1, -0.25 + 1234.5); nearest to pattern 2's (0.25, 2).
        QCOMPARE(
            probe.ResultsTextValue(),
            QStringLiteral("Test pattern: 1 of t.net\t+1.00\t+1.00\t\r\n"
                           "---------------\r\n"
                           "Response (A):\t+1.50\t+1234.25\t\r\n"
                           "Desired  (D):\t+1.00\t+1.00\t\r\n"
                           "Error  (D-A):\t-.50\t-1233.25\t\r\n"
                           "SSE: 1520905.8125  cosine: 0.7080  recalled as pattern 2 of the training file\r\n"
                           "=============================================\r\n"));
        // The probe of the test pattern leaves the state's output activity at its sentinel 42.
        QCOMPARE(st.OutputUnits[1].Activity, 42.0);
        QCOMPARE(st.NumPatterns, before.NumPatterns);
        QCOMPARE(st.TrainingFileName, before.TrainingFileName);
        // InputPatterns still holds the training value 1 and not the test file's.
        QCOMPARE(st.InputPatterns(1, 1), 1.0);
        QCOMPARE(st.Connections(2, 2).Weight, 1234.5);
        // The test file has two patterns: a third is refused.
        Present(probe, "3");
        // Only two test patterns exist, so "3" adds exactly one warning.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QTest::mouseClick(probe.get<QPushButton>("ClearText"), Qt::LeftButton);
        // Switching back disables the button again. Pattern 1 then reproduces Block1 from the
        // unchanged training patterns and weights.
        QTest::mouseClick(probe.get<QPushButton>("TrainingFile"), Qt::LeftButton);
        QVERIFY(!probe.get<QPushButton>("TrainingFile")->isEnabled());
        Present(probe, "1");
        QCOMPARE(probe.ResultsTextValue(), Block1);
    }

    void testFileOfOtherSizesIsRefusedWithASentence() {
        QTemporaryDir folder;
        const QString path = folder.filePath("wide.net");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("2,0,3,1\n1,1,1\n1,1\n");
        }
        shell::testing::ScriptedDialogs dialogs;
        // The second path names a file that does not exist. The second click must also end in
        // exactly one further message.
        dialogs.openPaths = {path, folder.filePath("missing.net")};
        ProbeNetwork probe;
        QTest::mouseClick(probe.get<QPushButton>("TestFile"), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY2(dialogs.messages[0].text.contains(QStringLiteral(
                     "wide.net has 3 input and 2 output units, the memory 2 input and 2 output")),
                 qPrintable(dialogs.messages[0].text));
        QTest::mouseClick(probe.get<QPushButton>("TestFile"), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        // Both refusals keep the training patterns in use, so the button stays disabled and
        // pattern 1 still gives Block1.
        QVERIFY(!probe.get<QPushButton>("TrainingFile")->isEnabled());
        Present(probe, "1");
        QCOMPARE(probe.ResultsTextValue(), Block1);
    }

    void studentTextStaysBelowNewBlock() {
        ProbeNetwork probe;
        // The note is entered with plain line feeds. ResultsTextValue reports its lines joined by
        // CR LF, and the new block goes above the note.
        probe.get<QPlainTextEdit>("ResultsText")->setPlainText("my note\nsecond line");
        Present(probe, "1");
        QCOMPARE(probe.ResultsTextValue(), Block1 + "my note\r\nsecond line");
    }

    void clearStartsANewCollection() {
        ProbeNetwork probe;
        Present(probe, "1");
        QTest::mouseClick(probe.get<QPushButton>("ClearText"), Qt::LeftButton);
        QVERIFY(probe.ResultsTextValue().isEmpty());
        Present(probe, "2");
        QCOMPARE(probe.ResultsTextValue(), Block2.arg("2"));
    }

    void enterInPatternBoxPressesOk() {
        ProbeNetwork probe;
        // The window is shown so that focus and the Return key event reach the line edit.
        probe.show();
        auto* box = probe.get<QLineEdit>("PatternBox");
        box->setText("2");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(probe.ResultsTextValue(), Block2.arg("2"));
    }

    void spinStaysWithinThePatterns() {
        ProbeNetwork probe;
        auto* upDown = probe.get<shell::UpDown>("PatternUpDown");
        auto* box = probe.get<QLineEdit>("PatternBox");
        // Five steps each way go past the range, which shows the control clamps at the maximum 3
        // and the minimum 1.
        for (int i = 0; i < 5; ++i)
            upDown->stepUp();
        QCOMPARE(box->text(), QStringLiteral("3"));
        for (int i = 0; i < 5; ++i)
            upDown->stepDown();
        QCOMPARE(box->text(), QStringLiteral("1"));
    }

    // The sentence and the question are answered for the record given, which need not be the
    // program's: a copy with another file and other sizes is answered for itself.
    void noticeAnswersForTheRecordGiven() {
        // The copy differs in file name and in input count, and the questions below must be
        // answered from it alone.
        mnemra::PublicStuff other = mnemra::State();
        other.TrainingFileName = "other.net";
        other.NumInputUnits = 3;
        QVERIFY(widgets::TrainedNetworkLoaded(mnemra::State()));
        QVERIFY(!widgets::TrainedNetworkLoaded(other));
        const QString text = widgets::NoTrainedNetworkText(other);
        QVERIFY2(text.contains(QStringLiteral("other.net")) && !text.contains(QStringLiteral("tiny.net")),
                 qPrintable(text));
        QVERIFY(widgets::NoTrainedNetworkText(mnemra::State()).contains(QStringLiteral("tiny.net")));
        // Asking about the copy leaves the program's own record as it was.
        QCOMPARE(mnemra::State().TrainingFileName, std::string("tiny.net"));
        QCOMPARE(mnemra::State().NumInputUnits, 2);
    }

    void closeFormUnloads() {
        auto& screens = shell::Screens::instance();
        // The factory creates the screen only when show() is called.
        screens.registerScreen("ProbeNetwork", [] { return new ProbeNetwork; });
        auto* probe = static_cast<ProbeNetwork*>(screens.show("ProbeNetwork"));
        // QPointer becomes null once the widget is deleted. QTRY_VERIFY waits because the deletion
        // may only happen on the event loop.
        QPointer<ProbeNetwork> alive(probe);
        QTest::mouseClick(probe->get<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(!screens.isLoaded("ProbeNetwork"));
        QTRY_VERIFY(alive.isNull());
    }
};

QTEST_MAIN(ProbeTest)
#include "test_probe.moc"
