#include "examine_weights.h"

#include "accessible_names.h"
#include "chart_colours.h"
#include "controls.h"
#include "dialogs.h"
#include "failure.h"
#include "network_notice.h"
#include "network_state.h"
#include "number_text.h"
#include "pattern_number.h"
#include "print_job.h"
#include "run_follower.h"
#include "screen_names.h"
#include "screens.h"
#include "training_progress.h"
#include "weight_view.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace results {

namespace {

using shell::ControlRow;
using shell::FontSpec;
using shell::Kind;

const QString Arial = QStringLiteral("Arial");
shell::FormDesign Design() {
    shell::FormDesign d;
    d.name = shell::screen::ExamineWeights;
    d.caption =
        QT_TRANSLATE_NOOP("ExamineWeights", "Distributed Memory Program -- Examine The Connection Weights");
    d.clientWidth = 10650;
    d.clientHeight = 9090;
    d.designWidth = 10770;
    d.designHeight = 9495;
    d.cornerWidth = 390;
    d.cornerHeight = 390;
    // One design row a line.
    // clang-format off
    d.controls = {
        //: label of 576 x 32 pixels; it wraps at blanks: keep within it
        {QStringLiteral("Label2"), Kind::Label, QT_TRANSLATE_NOOP("ExamineWeights", "Examine The Connection Weights"), 1002, 120, 8640, 492, FontSpec{Arial, 14.25, true}, 7, {}, Qt::AlignHCenter | Qt::AlignTop},
        //: label of 420 x 40 pixels; it wraps at blanks: keep within it
        {QStringLiteral("PatternLabel"), Kind::Label, QT_TRANSLATE_NOOP("ExamineWeights", "Use the control to the right to choose a pattern.  Its inputs (I) are drawn left of the weights, its response (A) and desired output (D) below them."), 840, 660, 6300, 612, FontSpec{Arial, 9, true}, 6, {}, Qt::AlignHCenter | Qt::AlignTop},
        {QStringLiteral("PatternBox"), Kind::TextBox, QStringLiteral("1"), 7416, 720, 756, 372, FontSpec{Arial, 10.5}, 3, {}, Qt::AlignHCenter},
        {QStringLiteral("PatternUpDown"), Kind::UpDown, QStringLiteral("PatternBox"), 8173, 720, 156, 372, {}, 4},
        //: button of 32 x 32 pixels; it wraps at blanks: keep within it
        {QStringLiteral("PatternOK"), Kind::CommandButton, QT_TRANSLATE_NOOP("ExamineWeights", "Ok"), 8760, 660, 492, 492, FontSpec{Arial, 10.5, true}, 5},
        {QStringLiteral("WeightPicture"), Kind::Custom, {}, 255, 1380, 10140, 6180, {}, 0},
        {QStringLiteral("WeightStatus"), Kind::StatusLine, {}, 255, 7620, 10140, 330, FontSpec{Arial, 9.75}, -1},
        //: button of 136 x 41 pixels; it wraps at blanks: keep within it
        {QStringLiteral("PrintWeights"), Kind::CommandButton, QT_TRANSLATE_NOOP("ExamineWeights", "Print The Weights"), 4296, 8070, 2052, 615, FontSpec{Arial, 9.75, true}, 1},
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {QStringLiteral("Command2"), Kind::CommandButton, QT_TRANSLATE_NOOP("ExamineWeights", "Close Form"), 8415, 8070, 1695, 615, FontSpec{Arial, 12, true, true}, 2},
        // Added in the drawing's place, shown instead of it while the memory holds no network
        // trained on the loaded problem.
        {QStringLiteral("NetworkNotice"), Kind::Label, {}, 255, 1380, 10140, 6180, FontSpec{Arial, 12, true}, -1, {}, Qt::AlignCenter, false},
        // Left of the print button, where the design left room: what the squares stand for.
        //: option of 160 x 20 pixels, one line beside its mark: keep within it
        {QStringLiteral("ShowWeights"), Kind::OptionButton, QT_TRANSLATE_NOOP("ExamineWeights", "Weights"), 255, 8040, 2400, 300, FontSpec{Arial, 9.75}, 8},
        //: option of 160 x 20 pixels, one line beside its mark: keep within it
        {QStringLiteral("ShowChange"), Kind::OptionButton, QT_TRANSLATE_NOOP("ExamineWeights", "Last change"), 255, 8385, 2400, 300, FontSpec{Arial, 9.75}, 9},
        // Below them, in the room left at the bottom: the least-squares memory of the same
        // patterns, and how far the trained weights lie from it.
        //: option of 160 x 20 pixels, one line beside its mark: keep within it
        {QStringLiteral("ShowLeastSquares"), Kind::OptionButton, QT_TRANSLATE_NOOP("ExamineWeights", "Least squares"), 255, 8730, 2400, 300, FontSpec{Arial, 9.75}, 10},
        {QStringLiteral("DistanceText"), Kind::Label, {}, 2760, 8760, 7650, 300, FontSpec{Arial, 9}, -1},
    };
    // clang-format on
    d.customFactory = [](const ControlRow&, QWidget* parent) -> QWidget* {
        return new widgets::WeightView(mnemra::State(), parent);
    };
    return d;
}

// How a control follows a window larger than the design: the drawing grows, what lies above
// it moves to the middle, what lies below it keeps its distance from the bottom.
enum class Anchor { Middle, Grow, BottomLeft, BottomWide, BottomMiddle, BottomRight };

QRect Grown(QRect r, Anchor anchor, int extraWidth, int extraHeight) {
    switch (anchor) {
    case Anchor::Middle:
        return r.translated(extraWidth / 2, 0);
    case Anchor::Grow:
        return r.adjusted(0, 0, extraWidth, extraHeight);
    case Anchor::BottomLeft:
        return r.translated(0, extraHeight);
    case Anchor::BottomWide:
        return r.translated(0, extraHeight).adjusted(0, 0, extraWidth, 0);
    case Anchor::BottomMiddle:
        return r.translated(extraWidth / 2, extraHeight);
    case Anchor::BottomRight:
        return r.translated(extraWidth, extraHeight);
    }
    return r;
}

QRect DesignedRect(const shell::FormDesign& design, const char* name) {
    for (const ControlRow& row : design.controls)
        if (row.name == QLatin1String(name)) return QRect(row.left, row.top, row.width, row.height);
    return {};
}

} // namespace

ExamineWeights::ExamineWeights()
    : shell::Form(Design()), patternBox_(get<QLineEdit>(QStringLiteral("PatternBox"))),
      view_(get<widgets::WeightView>(QStringLiteral("WeightPicture"))) {
    shell::SetAccessibleTexts(
        *this,
        {{QStringLiteral("PatternBox"),
          QCoreApplication::translate("ExamineWeights", "Pattern whose inputs are shown")},
         {QStringLiteral("PatternUpDown"),
          QCoreApplication::translate("ExamineWeights", "Pattern whose inputs are shown")},
         {QStringLiteral("PatternOK"),
          QCoreApplication::translate("ExamineWeights", "Show the pattern's inputs")},
         {QStringLiteral("WeightPicture"),
          QCoreApplication::translate("ExamineWeights", "Connection weights"),
          QCoreApplication::translate(
              "ExamineWeights", "A Hinton diagram: a square a weight, its size the weight's magnitude; the "
                                "arrow keys move from weight to weight")},
         {QStringLiteral("WeightStatus"),
          QCoreApplication::translate("ExamineWeights", "Weight under the pointer")}});
    const int patterns = mnemra::State().NumPatterns;
    auto* upDown = get<shell::UpDown>(QStringLiteral("PatternUpDown"));
    upDown->setRange(1, std::max(1, patterns));
    upDown->setValue(1);

    auto* status = get<shell::StatusLine>(QStringLiteral("WeightStatus"));
    status->setBackColor(Qt::white);
    connect(view_, &widgets::WeightView::statusChanged, status, &shell::StatusLine::Print);

    connect(get<QPushButton>(QStringLiteral("PatternOK")), &QPushButton::clicked, this,
            &ExamineWeights::PatternOK_Click);
    connect(patternBox_, &QLineEdit::returnPressed, this, &ExamineWeights::PatternOK_Click);
    // A step of the spin control shows its pattern at once.
    connect(upDown, &shell::UpDown::changed, this, &ExamineWeights::PatternOK_Click);
    connect(get<QPushButton>(QStringLiteral("PrintWeights")), &QPushButton::clicked, this,
            &ExamineWeights::PrintWeights_Click);
    connect(get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &ExamineWeights::Command2_Click);
    get<QRadioButton>(QStringLiteral("ShowWeights"))->setChecked(true);
    connect(get<QRadioButton>(QStringLiteral("ShowChange")), &QRadioButton::toggled, this,
            &ExamineWeights::ShowChange_Click);
    connect(get<QRadioButton>(QStringLiteral("ShowLeastSquares")), &QRadioButton::toggled, this,
            &ExamineWeights::ShowChange_Click);
    shell::CloseWithEscape(get<QPushButton>(QStringLiteral("Command2")));

    // A run going on with the screen open: its printouts are drawn, a frame at the most, and
    // less often when a large matrix is dear to draw; the run's end is drawn at once.
    follower_ = new RunFollower(this, [this] {
        view_->refresh();
        ShowDistance();
        follower_->reportDrawingCost(view_->lastPaintMilliseconds());
    });

    view_->setPattern(patterns >= 1 ? 1 : 0);
    // The status line names the first connection from the start.
    view_->setCursorCell(0, 0);
    view_->setFocus();
    // It only reads the memory, so its controls answer while a run goes on.
    shell::TrainingProgress::setAnswersDuringRun(this);
    // The old network is not drawn against the new patterns; the new run is, from its first
    // printout, with the new problem's number of patterns.
    new widgets::NetworkNotice(get<QLabel>(QStringLiteral("NetworkNotice")), mnemra::State(),
                               [this, upDown, status](bool trained) {
                                   view_->setVisible(trained);
                                   if (!trained) {
                                       status->Cls();
                                       return;
                                   }
                                   upDown->setRange(1, std::max(1, mnemra::State().NumPatterns));
                                   view_->refresh();
                                   ShowDistance();
                               });
    LoadTimeStep();
}

QString ExamineWeights::StatusText() const {
    return get<shell::StatusLine>(QStringLiteral("WeightStatus"))->text();
}

void ExamineWeights::resizeEvent(QResizeEvent* event) {
    shell::Form::resizeEvent(event);
    const int extraWidth = std::max(0, clientWidthTwips() - design().clientWidth);
    const int extraHeight = std::max(0, clientHeightTwips() - design().clientHeight);
    // Where the scroll bars left the controls, when they were in use.
    const QPoint scrolled(-LastHorScrollValue, -LastVerScrollValue);
    const auto at = [&](const char* name, Anchor anchor) {
        return Grown(DesignedRect(design(), name).translated(scrolled), anchor, extraWidth, extraHeight);
    };
    setTwipsRect(QStringLiteral("Label2"), at("Label2", Anchor::Middle));
    setTwipsRect(QStringLiteral("PatternLabel"), at("PatternLabel", Anchor::Middle));
    setTwipsRect(QStringLiteral("PatternBox"), at("PatternBox", Anchor::Middle));
    setTwipsRect(QStringLiteral("PatternUpDown"), at("PatternUpDown", Anchor::Middle));
    setTwipsRect(QStringLiteral("PatternOK"), at("PatternOK", Anchor::Middle));
    setTwipsRect(QStringLiteral("WeightPicture"), at("WeightPicture", Anchor::Grow));
    setTwipsRect(QStringLiteral("WeightStatus"), at("WeightStatus", Anchor::BottomWide));
    setTwipsRect(QStringLiteral("PrintWeights"), at("PrintWeights", Anchor::BottomMiddle));
    setTwipsRect(QStringLiteral("Command2"), at("Command2", Anchor::BottomRight));
    setTwipsRect(QStringLiteral("ShowWeights"), at("ShowWeights", Anchor::BottomLeft));
    setTwipsRect(QStringLiteral("ShowChange"), at("ShowChange", Anchor::BottomLeft));
    setTwipsRect(QStringLiteral("ShowLeastSquares"), at("ShowLeastSquares", Anchor::BottomLeft));
    setTwipsRect(QStringLiteral("DistanceText"), at("DistanceText", Anchor::BottomWide));
}

void ExamineWeights::Form_Activate() {
    // The network may have been rebuilt or trained while another screen was in front.
    view_->refresh();
    ShowDistance();
}

void ExamineWeights::PatternOK_Click() {
    if (widgets::RefusedWithoutTrainedNetwork(mnemra::State(), widgets::PatternNumberTitle())) return;
    const widgets::PatternChoice choice =
        widgets::CheckPatternNumber(patternBox_->text(), mnemra::State().NumPatterns);
    if (!choice.pattern) {
        shell::MsgBox(choice.message, shell::Icon::Warning, shell::Buttons::Ok,
                      widgets::PatternNumberTitle());
        // The refused text would read as the pattern drawn; the one drawn is shown again.
        const int shown = std::max(1, view_->pattern());
        patternBox_->setText(shell::PlainInteger(shown));
        get<shell::UpDown>(QStringLiteral("PatternUpDown"))->setValue(shown);
        return;
    }
    view_->setPattern(*choice.pattern);
}

void ExamineWeights::PrintWeights_Click() {
    if (widgets::RefusedWithoutTrainedNetwork(
            mnemra::State(), QCoreApplication::translate("ExamineWeights", "Print The Weights")))
        return;
    QImage picture;
    {
        const widgets::DesignedColours onPaper(view_);
        picture = view_->grab().toImage();
    }
    // A view enlarged with its window prints no larger than at its design size, which fits the
    // page: its pixels then stand closer together on paper.
    const QRect designed = DesignedRect(design(), "WeightPicture");
    const double shrink = std::max({1.0, view_->width() / double(toPixelsX(designed.width())),
                                    view_->height() / double(toPixelsY(designed.height()))});
    picture.setDotsPerMeterX(static_cast<int>(std::lround(view_->logicalDpiX() * shrink / 0.0254)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(view_->logicalDpiY() * shrink / 0.0254)));

    shell::PrintJob job;
    job.Print();
    job.SetFontName(QStringLiteral("Courier"));
    job.SetFontSize(10);
    job.SetFontBold(true);
    job.Print(QCoreApplication::translate("ExamineWeights", "Connection Weights Of Distributed Memory On ") +
              QString::fromStdString(mnemra::State().TrainingFileName));
    job.SetFontBold(false);
    job.Print();
    // Below the three lines of the heading.
    job.PaintPicture(picture, 0, 900);
    if (const auto problem = job.EndDoc()) shell::MsgBox(*problem, shell::Icon::Warning);
}

void ExamineWeights::ShowChange_Click() {
    view_->setShowChange(get<QRadioButton>(QStringLiteral("ShowChange"))->isChecked());
    if (get<QRadioButton>(QStringLiteral("ShowLeastSquares"))->isChecked())
        view_->setPicture([this] { return LeastSquaresPicture(); });
    else
        view_->setPicture({});
    ShowDistance();
}

const theory::LeastSquaresMemory* ExamineWeights::LeastSquares() {
    const mnemra::PublicStuff& st = mnemra::State();
    if (!widgets::TrainedNetworkLoaded(st)) return nullptr;
    try {
        problems::Problem problem = problems::ProblemOf(st);
        // Worked out again only for other patterns: a run changes the weights, never this memory.
        if (!best_ || !problem.SameBits(bestOf_)) {
            best_.reset();
            bestWeights_.Release();
            theory::LeastSquaresMemory best = theory::LeastSquares(problem);
            bestWeights_.Allocate(problem.outputs, problem.inputs);
            theory::CopyWeights(best, bestWeights_);
            best_ = std::move(best);
            bestOf_ = std::move(problem);
        }
    } catch (const mnemra::RunFailure&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return &*best_;
}

widgets::WeightPicture ExamineWeights::LeastSquaresPicture() {
    widgets::WeightPicture picture;
    const theory::LeastSquaresMemory* best = LeastSquares();
    if (!best) return picture;
    picture.connections = &bestWeights_;
    picture.inputs = best->inputs;
    picture.outputs = best->outputs;
    const int p = view_->pattern();
    if (p < 1 || p > bestOf_.PatternCount()) return picture;
    const problems::Pattern& pattern = bestOf_.patterns[static_cast<std::size_t>(p - 1)];
    picture.cue.assign(1, 0.0);
    picture.cue.insert(picture.cue.end(), pattern.input.begin(), pattern.input.end());
    picture.desired.assign(1, 0.0);
    picture.desired.insert(picture.desired.end(), pattern.output.begin(), pattern.output.end());
    picture.response.assign(1, 0.0);
    const auto first = best->responses.begin() + static_cast<std::ptrdiff_t>(p - 1) * best->outputs;
    picture.response.insert(picture.response.end(), first, first + best->outputs);
    return picture;
}

void ExamineWeights::ShowDistance() {
    auto* text = get<QLabel>(QStringLiteral("DistanceText"));
    // Worked out only once the student asks for the least-squares memory: until then the screen
    // costs a run nothing more.
    const theory::LeastSquaresMemory* best =
        get<QRadioButton>(QStringLiteral("ShowLeastSquares"))->isChecked() || best_ ? LeastSquares()
                                                                                    : nullptr;
    if (!best) {
        text->clear();
        return;
    }
    text->setText(QCoreApplication::translate("ExamineWeights",
                                              "Distance of the trained weights to the least squares: %1")
                      .arg(shell::SixDigits(theory::WeightDistance(*best, mnemra::State().Connections))));
}

void ExamineWeights::Command2_Click() {
    shell::Screens::instance().unload(designName());
}

} // namespace results
