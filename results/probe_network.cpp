#include "probe_network.h"

#include "accessible_names.h"
#include "controls.h"
#include "dialogs.h"
#include "failure.h"
#include "long_work.h"
#include "memory.h"
#include "network_notice.h"
#include "network_state.h"
#include "number_text.h"
#include "pattern_file.h"
#include "pattern_number.h"
#include "print_job.h"
#include "qt_translation.h"
#include "run_texts.h"
#include "screen_names.h"
#include "screens.h"
#include "test_set.h"
#include "training_progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace results {

namespace {

using shell::ControlRow;
using shell::FontSpec;
using shell::Kind;

const QString Arial = QStringLiteral("Arial");
const QString CrLf = QStringLiteral("\r\n");
// Tab stops every eight characters, in the window and on paper, so the values of a block line
// up in the same columns in both.
constexpr int TabCharacters = 8;

shell::FormDesign Design() {
    shell::FormDesign d;
    d.name = shell::screen::ProbeNetwork;
    d.caption = QT_TRANSLATE_NOOP(
        "ProbeNetwork", "Distributed Memory Program -- Probe Network Responses To Selected Patterns");
    d.clientWidth = 10650;
    d.clientHeight = 9090;
    d.designWidth = 10770;
    d.designHeight = 9495;
    d.cornerWidth = 390;
    d.cornerHeight = 390;
    // One design row a line, as the design lists them.
    // clang-format off
    d.controls = {
        //: label of 576 x 32 pixels; it wraps at blanks: keep within it
        {QStringLiteral("Label2"), Kind::Label, QT_TRANSLATE_NOOP("ProbeNetwork", "Examine The Network's Responses To Individual Patterns"), 1002, 720, 8640, 492, FontSpec{Arial, 14.25, true}, 7, {}, Qt::AlignHCenter | Qt::AlignTop},
        //: label of 392 x 40 pixels; it wraps at blanks: keep within it
        {QStringLiteral("PatternLabel"), Kind::Label, QT_TRANSLATE_NOOP("ProbeNetwork", "Use the control to the left to choose a pattern to present to the network.  " "The results will be added to the text in the textbox below."), 840, 1440, 5892, 612, FontSpec{Arial, 9, true}, 6, {}, Qt::AlignHCenter | Qt::AlignTop},
        {QStringLiteral("PatternBox"), Kind::TextBox, QStringLiteral("1"), 7416, 1500, 756, 372, FontSpec{Arial, 10.5}, 4, {}, Qt::AlignHCenter},
        {QStringLiteral("PatternUpDown"), Kind::UpDown, QStringLiteral("PatternBox"), 8173, 1500, 156, 372, {}, 5},
        //: button of 32 x 32 pixels; it wraps at blanks: keep within it
        {QStringLiteral("PatternOK"), Kind::CommandButton, QT_TRANSLATE_NOOP("ProbeNetwork", "Ok"), 8760, 1440, 492, 492, FontSpec{Arial, 10.5, true}, 3},
        {QStringLiteral("ResultsText"), Kind::MultiLineText, {}, 255, 2265, 9852, 2175, FontSpec{QStringLiteral("Courier"), 9.75}, 2},
        //: button of 136 x 40 pixels; it wraps at blanks: keep within it
        {QStringLiteral("ClearText"), Kind::CommandButton, QT_TRANSLATE_NOOP("ProbeNetwork", "Clear The Text In The Window"), 4296, 4680, 2052, 612, FontSpec{Arial, 9.75, true}, 0},
        //: button of 136 x 40 pixels; it wraps at blanks: keep within it
        {QStringLiteral("PrintResults"), Kind::CommandButton, QT_TRANSLATE_NOOP("ProbeNetwork", "Print The Text In The Window"), 4296, 5520, 2052, 612, FontSpec{Arial, 9.75, true}, 1},
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {QStringLiteral("Command2"), Kind::CommandButton, QT_TRANSLATE_NOOP("ProbeNetwork", "Close Form"), 8415, 8070, 1695, 615, FontSpec{Arial, 12, true, true}, 8},
        // Added below the designed buttons, where nothing was: patterns of another file of the
        // same sizes, recalled with the trained weights.
        //: button of 180 x 40 pixels; it wraps at blanks: keep within it
        {QStringLiteral("TestFile"), Kind::CommandButton, QT_TRANSLATE_NOOP("ProbeNetwork", "Probe A Test File..."), 2220, 6420, 2700, 612, FontSpec{Arial, 9.75, true}, 9},
        //: button of 180 x 40 pixels; it wraps at blanks: keep within it
        {QStringLiteral("TrainingFile"), Kind::CommandButton, QT_TRANSLATE_NOOP("ProbeNetwork", "Back To The Training File"), 5700, 6420, 2700, 612, FontSpec{Arial, 9.75, true}, 10},
        {QStringLiteral("TestFileText"), Kind::Label, {}, 255, 7140, 7980, 800, FontSpec{Arial, 9, true}, -1, {}, Qt::AlignHCenter | Qt::AlignTop},
        // Added above the heading, where nothing was: shown while the memory holds no network
        // trained on the loaded problem.
        {QStringLiteral("NetworkNotice"), Kind::Label, {}, 255, 150, 10140, 540, FontSpec{Arial, 9.75, true}, -1, {}, Qt::AlignHCenter | Qt::AlignTop, false},
    };
    // clang-format on
    return d;
}

// The widget keeps paragraphs; the text the screen builds, reads and prints has CR LF lines.
QString ToCrLf(QString text) {
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), CrLf);
    return text;
}

QString ForWidget(QString text) {
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Whether the memory has been built for the loaded sizes, so that a presentation stays inside
// its tables.
bool NetworkBuilt(const mnemra::PublicStuff& st) {
    return st.NumInputUnits >= 0 && st.NumOutputUnits >= 0 &&
           st.InputUnits.size() > static_cast<std::size_t>(st.NumInputUnits) &&
           st.OutputUnits.size() > static_cast<std::size_t>(st.NumOutputUnits) &&
           st.Connections.Upper1() >= st.NumOutputUnits && st.Connections.Upper2() >= st.NumInputUnits &&
           st.InputPatterns.Upper1() >= st.NumInputUnits && st.InputPatterns.Upper2() >= st.NumPatterns &&
           st.DesiredOutputs.Upper1() >= st.NumOutputUnits && st.DesiredOutputs.Upper2() >= st.NumPatterns;
}

} // namespace

ProbeNetwork::ProbeNetwork()
    : shell::Form(Design()), patternBox_(get<QLineEdit>(QStringLiteral("PatternBox"))),
      resultsText_(get<QPlainTextEdit>(QStringLiteral("ResultsText"))) {
    shell::SetAccessibleTexts(
        *this,
        {{QStringLiteral("PatternBox"), QCoreApplication::translate("ProbeNetwork", "Pattern to present")},
         {QStringLiteral("PatternUpDown"), QCoreApplication::translate("ProbeNetwork", "Pattern to present")},
         {QStringLiteral("PatternOK"), QCoreApplication::translate("ProbeNetwork", "Present the pattern")},
         {QStringLiteral("ResultsText"),
          QCoreApplication::translate("ProbeNetwork", "Responses to the patterns presented"),
          QCoreApplication::translate("ProbeNetwork", "The newest pattern comes first")},
         {QStringLiteral("TestFileText"), QCoreApplication::translate("ProbeNetwork", "The file probed")}});
    auto* upDown = get<shell::UpDown>(QStringLiteral("PatternUpDown"));
    upDown->setRange(1, mnemra::State().NumPatterns);
    upDown->setValue(1);

    connect(get<QPushButton>(QStringLiteral("PatternOK")), &QPushButton::clicked, this,
            &ProbeNetwork::PatternOK_Click);
    // Enter in the pattern box presents the pattern, as the Ok button beside it does.
    connect(patternBox_, &QLineEdit::returnPressed, this, &ProbeNetwork::PatternOK_Click);
    connect(get<QPushButton>(QStringLiteral("ClearText")), &QPushButton::clicked, this,
            &ProbeNetwork::ClearText_Click);
    connect(get<QPushButton>(QStringLiteral("PrintResults")), &QPushButton::clicked, this,
            &ProbeNetwork::PrintResults_Click);
    connect(get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &ProbeNetwork::Command2_Click);
    connect(get<QPushButton>(QStringLiteral("TestFile")), &QPushButton::clicked, this,
            &ProbeNetwork::TestFile_Click);
    connect(get<QPushButton>(QStringLiteral("TrainingFile")), &QPushButton::clicked, this,
            &ProbeNetwork::TrainingFile_Click);
    shell::CloseWithEscape(get<QPushButton>(QStringLiteral("Command2")));
    get<QPushButton>(QStringLiteral("ClearText"))->setFocus();

    resultsText_->setTabStopDistance(QFontMetricsF(resultsText_->font()).horizontalAdvance(QLatin1Char('0')) *
                                     TabCharacters);
    // It only reads the memory, so its controls answer while a run goes on.
    shell::TrainingProgress::setAnswersDuringRun(this);
    // A new problem may have another number of patterns.
    new widgets::NetworkNotice(
        get<QLabel>(QStringLiteral("NetworkNotice")), mnemra::State(), [this](bool trained) {
            if (!trained) return;
            // A problem of other sizes leaves the test file nothing to be recalled with.
            const mnemra::PublicStuff& st = mnemra::State();
            if (test_ && training::OtherSizesSentence(*test_, st.NumInputUnits, st.NumOutputUnits))
                test_.reset();
            ShowSource();
        });
    ShowSource();
    growWhenEnlarged(QStringLiteral("ResultsText"));
    LoadTimeStep();
}

int ProbeNetwork::SourcePatterns() const {
    return test_ ? test_->numPatterns : mnemra::State().NumPatterns;
}

void ProbeNetwork::ShowSource() {
    get<shell::UpDown>(QStringLiteral("PatternUpDown"))->setRange(1, std::max(1, SourcePatterns()));
    get<QPushButton>(QStringLiteral("TrainingFile"))->setEnabled(test_.has_value());
    get<QLabel>(QStringLiteral("TestFileText"))
        ->setText(test_ ? QCoreApplication::translate(
                              "ProbeNetwork", "Patterns of the test file %1 (%2 patterns), recalled with "
                                              "the trained weights; the training file and the memory "
                                              "stay as they are.")
                              .arg(QString::fromStdString(test_->name))
                              .arg(test_->numPatterns)
                        : QCoreApplication::translate("ProbeNetwork", "Patterns of the training file."));
}

void ProbeNetwork::TestFile_Click() {
    const QString title = QCoreApplication::translate("ProbeNetwork", "Probe A Test File");
    if (widgets::RefusedWithoutTrainedNetwork(mnemra::State(), title)) return;
    const QString path =
        shell::OpenFileBox(title, shell::TrainingProgress::instance().startFolder(),
                           {QCoreApplication::translate("ProbeNetwork", "Training files (*.net)"),
                            QCoreApplication::translate("ProbeNetwork", "All files (*)")});
    if (path.isEmpty()) return;
    auto loaded = training::LoadPatternSet(path, mnemra::LoadRole::Test);
    if (const QString* problem = std::get_if<QString>(&loaded)) {
        shell::MsgBox(*problem, shell::Icon::Warning, shell::Buttons::Ok, title);
        return;
    }
    training::TrainingSet& set = std::get<training::TrainingSet>(loaded);
    const mnemra::PublicStuff& st = mnemra::State();
    if (const auto other = training::OtherSizesSentence(set, st.NumInputUnits, st.NumOutputUnits)) {
        shell::MsgBox(*other, shell::Icon::Warning, shell::Buttons::Ok, title);
        return;
    }
    test_ = std::move(set);
    patternBox_->setText(QStringLiteral("1"));
    get<shell::UpDown>(QStringLiteral("PatternUpDown"))->setValue(1);
    shown_ = 1;
    ShowSource();
}

void ProbeNetwork::TrainingFile_Click() {
    test_.reset();
    patternBox_->setText(QStringLiteral("1"));
    get<shell::UpDown>(QStringLiteral("PatternUpDown"))->setValue(1);
    shown_ = 1;
    ShowSource();
}

QString ProbeNetwork::TestTextBlock(const QString& patternText, const QString& fileName,
                                    const experiments::TestRecall& r, std::span<const double> input) {
    const std::string pattern = patternText.toStdString();
    const std::string name = fileName.toStdString();
    return QString::fromStdString(text::TestProbeBlock(
        pattern, {input, r.response, r.desired, r.error}, {name, r.sse, r.cosine, r.recalledAs},
        shell::NumberMarksOf(), shell::QtTranslation("ProbeNetwork")));
}

QString ProbeNetwork::TextBlock(const QString& patternText, int p) {
    const mnemra::PublicStuff& st = mnemra::State();
    std::vector<double> input, response, desired, error;
    for (int i = 1; i <= st.NumInputUnits; ++i)
        input.push_back(st.InputPatterns(i, p));
    for (int k = 1; k <= st.NumOutputUnits; ++k) {
        response.push_back(st.OutputUnits[static_cast<std::size_t>(k)].Activity);
        desired.push_back(st.DesiredOutputs(k, p));
        error.push_back(st.OutputUnits[static_cast<std::size_t>(k)].Error);
    }
    const std::string pattern = patternText.toStdString();
    return QString::fromStdString(text::ProbeBlock(pattern, {input, response, desired, error},
                                                   shell::NumberMarksOf(),
                                                   shell::QtTranslation("ProbeNetwork")));
}

QString ProbeNetwork::ResultsTextValue() const {
    return ToCrLf(resultsText_->toPlainText());
}

std::optional<int> ProbeNetwork::ChosenPattern() {
    const widgets::PatternChoice choice = widgets::CheckPatternNumber(patternBox_->text(), SourcePatterns());
    if (!choice.pattern) {
        shell::MsgBox(choice.message, shell::Icon::Warning, shell::Buttons::Ok,
                      widgets::PatternNumberTitle());
        // The refused text would read as the pattern on display; the one on display is shown.
        patternBox_->setText(shell::PlainInteger(shown_));
        get<shell::UpDown>(QStringLiteral("PatternUpDown"))->setValue(shown_);
    }
    return choice.pattern;
}

void ProbeNetwork::PatternOK_Click() {
    if (widgets::RefusedWithoutTrainedNetwork(mnemra::State(),
                                              QCoreApplication::translate("ProbeNetwork", "Pattern Number")))
        return;
    const std::optional<int> p = ChosenPattern();
    if (!p) return;
    mnemra::PublicStuff& st = mnemra::State();
    if (!NetworkBuilt(st)) {
        shell::MsgBox(
            QCoreApplication::translate(
                "ProbeNetwork", "The memory has not been built yet. Train the network, then probe it."),
            shell::Icon::Warning, shell::Buttons::Ok,
            QCoreApplication::translate("ProbeNetwork", "Pattern Number"));
        return;
    }
    if (test_) {
        PresentTestPattern(*p);
        return;
    }
    try {
        mnemra::ComputeResponse(mnemra::ProblemOf(st), st.Connections, st.InputUnits, st.OutputUnits,
                                mnemra::Count16(*p), mnemra::Count16(st.NumInputUnits),
                                mnemra::Count16(st.NumOutputUnits));
    } catch (const mnemra::RunFailure& failure) {
        // A response beyond the range of numbers would otherwise end the program.
        shell::MsgBox(QCoreApplication::translate("ProbeNetwork", "Pattern %1 could not be presented: %2")
                          .arg(*p)
                          .arg(shell::WordedFailure(failure)),
                      shell::Icon::Warning, shell::Buttons::Ok,
                      QCoreApplication::translate("ProbeNetwork", "Pattern Number"));
        return;
    }
    // The newest block goes on top; inserting it keeps the older text, and whatever the
    // student typed, below it untouched.
    QTextCursor cursor(resultsText_->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(ForWidget(TextBlock(patternBox_->text(), *p)));
    shown_ = *p;
    resultsText_->moveCursor(QTextCursor::Start);
}

void ProbeNetwork::PresentTestPattern(int p) {
    std::optional<experiments::TestRecall> recall;
    try {
        recall = experiments::RecallTestPattern(experiments::MemoryOf(mnemra::State()), test_->View(), p);
    } catch (const mnemra::RunFailure& failure) {
        shell::MsgBox(QCoreApplication::translate("ProbeNetwork", "Pattern %1 could not be presented: %2")
                          .arg(p)
                          .arg(shell::WordedFailure(failure)),
                      shell::Icon::Warning, shell::Buttons::Ok,
                      QCoreApplication::translate("ProbeNetwork", "Pattern Number"));
        return;
    }
    const double* input = test_->inputPatterns.Column(p) + 1;
    QTextCursor cursor(resultsText_->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(
        ForWidget(TestTextBlock(patternBox_->text(), QString::fromStdString(test_->name), *recall,
                                {input, static_cast<std::size_t>(test_->numInputUnits)})));
    shown_ = p;
    resultsText_->moveCursor(QTextCursor::Start);
}

void ProbeNetwork::ClearText_Click() {
    resultsText_->setPlainText(QString());
}

void ProbeNetwork::PrintResults_Click() {
    // The heading would name the new problem above responses of the old one.
    if (widgets::RefusedWithoutTrainedNetwork(
            mnemra::State(), QCoreApplication::translate("ProbeNetwork", "Print The Text In The Window")))
        return;
    const QString heading =
        QCoreApplication::translate("ProbeNetwork", "Results Of Testing Distributed Memory On ") +
        QString::fromStdString(mnemra::State().TrainingFileName);
    // Split as the job splits a text into lines, so that it can tell its progress a line at a time.
    const QStringList lines = ResultsTextValue().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    std::optional<QString> problem;
    // Blocks of a large network lay out for seconds: on a thread of their own, with a progress
    // dialog whose Cancel abandons the job before anything is printed.
    const bool printed = shell::RunWithProgress(
        this, QCoreApplication::translate("ProbeNetwork", "Print The Text In The Window"),
        QCoreApplication::translate("ProbeNetwork", "Printing the text in the window..."),
        [&](shell::WorkProgress& progress) {
            progress.setTotal(lines.size());
            shell::PrintJob job;
            job.Print();
            job.SetFontName(QStringLiteral("Courier"));
            job.SetFontSize(10);
            job.SetFontBold(true);
            job.Print(heading);
            job.SetFontBold(false);
            job.SetTabStop(TabCharacters);
            job.Print();
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (progress.cancelled()) return; // the job is abandoned unended
                job.Print(lines[i]);
                progress.setDone(i + 1);
            }
            problem = job.EndDoc();
        });
    if (printed && problem) shell::MsgBox(*problem, shell::Icon::Warning);
}

void ProbeNetwork::Command2_Click() {
    shell::Screens::instance().unload(designName());
}

} // namespace results
