/*
 * Runs the exploring screen. The form is built from a table of control rows, and an Exploration
 * copied from the shared network record holds the cue, the marks of its clicks and the damaged
 * copy of the weights that the picture and the recall labels show. FollowMemory brings that copy
 * up to date before each action and on each activation, and keeps it, with its cue and damage,
 * while the memory is unchanged bit for bit. A test file, once loaded, is held and applied again
 * to each new copy while its sizes still fit. The degradation curve is drawn separately, by a
 * sweep over a further copy of the trained weights run under a progress dialog; it can then be
 * saved as data or as a picture, or printed.
 */
#include "explore_memory.h"

#include "accessible_names.h"
#include "atomic_save.h"
#include "chart_colours.h"
#include "chart_print.h"
#include "controls.h"
#include "curve_chart.h"
#include "dialogs.h"
#include "experiment_texts.h"
#include "explore_texts.h"
#include "failure.h"
#include "long_work.h"
#include "network_notice.h"
#include "network_state.h"
#include "number_text.h"
#include "pattern_file.h"
#include "pattern_number.h"
#include "point_readout.h"
#include "print_job.h"
#include "qt_translation.h"
#include "screen_names.h"
#include "screens.h"
#include "sse_chart_export.h"
#include "training_progress.h"
#include "weight_view.h"
#include "worker_threads.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace explore {

namespace {

// A refusal of the screen's boxes, in the engine's words.
QString Said(text::ExploreRefusal refusal, long long count = 0) {
    // The count fills in the refusal's number where it has one, such as the number of input units
    // or the most trials allowed; the other refusals pass 0.
    return QString::fromStdString(
        text::ExploreRefusalText(refusal, count, shell::QtTranslation("ExploreMemory")));
}

using experiments::Damage;
using shell::ControlRow;
using shell::FontSpec;
using shell::Kind;
using shell::Member;

const QString Arial = QStringLiteral("Arial");

// In the order of the CueKind option buttons 0..2, which CueDamage looks up by position;
// CurveKinds follows the CurveKind buttons 0..5 the same way, so reordering the buttons means
// reordering the arrays too.
constexpr Damage CueKinds[] = {Damage::Flip, Damage::Zero, Damage::Noise};
constexpr Damage CurveKinds[] = {Damage::Flip,   Damage::Zero,           Damage::Noise,
                                 Damage::Lesion, Damage::LesionSmallest, Damage::WeightNoise};

// Each row gives a control's name, kind, caption, left, top, width, height, font and a number, and
// then, where it has them, the frame that holds it and its alignment. The code looks controls up
// by these names through get<>, so renaming a row means renaming every get<> of it.
shell::FormDesign Design(mnemra::PublicStuff& network) {
    const FontSpec frame{Arial, 9.75, true};
    const FontSpec option{Arial, 9};
    const FontSpec box{Arial, 10.5};
    const FontSpec button{Arial, 9.75, true};
    const FontSpec readout{Arial, 9, true};
    const auto centre = Qt::AlignHCenter | Qt::AlignTop;
    shell::FormDesign d;
    d.name = shell::screen::ExploreMemory;
    d.caption = QT_TRANSLATE_NOOP("ExploreMemory", "Distributed Memory Program -- Explore The Memory");
    d.clientWidth = 15300;
    d.clientHeight = 10800;
    d.designWidth = 15420;
    d.designHeight = 11205;
    d.cornerWidth = 390;
    d.cornerHeight = 390;
    // One design row a line.
    // clang-format off
    d.controls = {
        //: label of 1004 x 28 pixels; it wraps at blanks: keep within it
        {"Label2", Kind::Label, QT_TRANSLATE_NOOP("ExploreMemory", "Explore The Memory: Recall From Damaged Cues And Damaged Weights"), 120, 90, 15060, 420, FontSpec{Arial, 14.25, true}, -1, {}, centre},
        //: frame title of 488 x 104 pixels, one line: keep within it
        {"CueFrame", Kind::Frame, QT_TRANSLATE_NOOP("ExploreMemory", "A Damaged Cue"), 120, 600, 7320, 1560, frame, -1},
        //: label of 56 x 20 pixels; it wraps at blanks: keep within it
        {"PatternLabel", Kind::Label, QT_TRANSLATE_NOOP("ExploreMemory", "Pattern:"), 120, 345, 840, 300, option, -1, "CueFrame"},
        {"PatternBox", Kind::TextBox, "1", 960, 300, 660, 372, box, 0, "CueFrame", Qt::AlignHCenter},
        {"PatternUpDown", Kind::UpDown, "PatternBox", 1621, 300, 156, 372, {}, 1, "CueFrame"},
        //: a damage of the cue: negate values (option of 60 x 22 pixels, one line beside its mark)
        {Member("CueKind", 0), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "flip"), 2040, 315, 900, 330, option, 2, "CueFrame"},
        //: a damage of the cue: set values to 0 (option of 60 x 22 pixels, one line beside its mark)
        {Member("CueKind", 1), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "zero"), 2940, 315, 900, 330, option, 3, "CueFrame"},
        //: a damage of the cue: add random noise (option of 60 x 22 pixels, one line beside its mark)
        {Member("CueKind", 2), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "noise"), 3840, 315, 900, 330, option, 4, "CueFrame"},
        //: label of 52 x 20 pixels; it wraps at blanks: keep within it
        {"CueAmountLabel", Kind::Label, QT_TRANSLATE_NOOP("ExploreMemory", "Amount:"), 4800, 345, 780, 300, option, -1, "CueFrame"},
        {"CueAmountBox", Kind::TextBox, "0", 5580, 300, 900, 372, box, 5, "CueFrame", Qt::AlignHCenter},
        //: button of 36 x 32 pixels; it wraps at blanks: keep within it
        {"PatternOK", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Ok"), 6600, 240, 540, 492, button, 6, "CueFrame"},
        //: label of 56 x 20 pixels; it wraps at blanks: keep within it
        {"SeedLabel", Kind::Label, QT_TRANSLATE_NOOP("ExploreMemory", "Seed:"), 120, 825, 840, 300, option, -1, "CueFrame"},
        {"SeedBox", Kind::TextBox, "1", 960, 780, 1980, 372, box, 7, "CueFrame", Qt::AlignHCenter},
        //: button of 88 x 28 pixels; it wraps at blanks: keep within it
        {"NewDraw", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "New Draw"), 3060, 750, 1320, 432, button, 8, "CueFrame"},
        //: label of 472 x 18 pixels; it wraps at blanks: keep within it
        {"CueHint", Kind::Label, QT_TRANSLATE_NOOP("ExploreMemory", "Click a value of the cue (I) to negate it; again to set it to 0; again for the value drawn."), 120, 1230, 7080, 270, FontSpec{Arial, 8.25}, -1, "CueFrame"},
        //: frame title of 488 x 92 pixels, one line: keep within it
        {"WeightFrame", Kind::Frame, QT_TRANSLATE_NOOP("ExploreMemory", "A Damaged Copy Of The Weights"), 120, 2220, 7320, 1380, frame, -1},
        //: option of 132 x 22 pixels, one line beside its mark: keep within it
        {Member("WeightKind", 0), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "remove at random"), 120, 315, 1980, 330, option, 9, "WeightFrame"},
        //: option of 156 x 22 pixels, one line beside its mark: keep within it
        {Member("WeightKind", 1), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "smallest |weight| first"), 2100, 315, 2340, 330, option, 10, "WeightFrame"},
        //: option of 96 x 22 pixels, one line beside its mark: keep within it
        {Member("WeightKind", 2), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "weight noise"), 4440, 315, 1440, 330, option, 11, "WeightFrame"},
        //: option of 96 x 22 pixels, one line beside its mark: keep within it
        {Member("WeightKind", 3), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "input units:"), 120, 795, 1440, 330, option, 12, "WeightFrame"},
        {"InputUnitsBox", Kind::TextBox, "1", 1560, 750, 1740, 372, box, 13, "WeightFrame"},
        //: label of 52 x 20 pixels; it wraps at blanks: keep within it
        {"WeightAmountLabel", Kind::Label, QT_TRANSLATE_NOOP("ExploreMemory", "Amount:"), 3480, 795, 780, 300, option, -1, "WeightFrame"},
        {"WeightAmountBox", Kind::TextBox, "0.1", 4260, 750, 900, 372, box, 14, "WeightFrame", Qt::AlignHCenter},
        //: a verb: damages the weights (button of 84 x 28 pixels; it wraps at blanks)
        {"DamageWeights", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Damage"), 5940, 240, 1260, 432, button, 15, "WeightFrame"},
        //: button of 84 x 28 pixels; it wraps at blanks: keep within it
        {"RestoreWeights", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Restore"), 5940, 750, 1260, 432, button, 16, "WeightFrame"},
        {"CosineText", Kind::Label, {}, 120, 3690, 2280, 300, readout, -1},
        {"SseText", Kind::Label, {}, 2460, 3690, 2400, 300, readout, -1},
        {"RecalledText", Kind::Label, {}, 4920, 3690, 2520, 300, readout, -1},
        {"MemoryPicture", Kind::Custom, {}, 120, 4050, 7320, 5760, {}, 17},
        {"MemoryStatus", Kind::StatusLine, {}, 120, 9870, 7320, 330, FontSpec{Arial, 9}, -1},
        //: button of 216 x 28 pixels; it wraps at blanks: keep within it
        {"PrintCue", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Print The Cue And Weights"), 2160, 10260, 3240, 432, button, 18},
        //: frame title of 504 x 104 pixels, one line: keep within it
        {"CurveFrame", Kind::Frame, QT_TRANSLATE_NOOP("ExploreMemory", "The Degradation Curve"), 7620, 600, 7560, 1560, frame, -1},
        //: option of 72 x 22 pixels, one line beside its mark: keep within it
        {Member("CurveKind", 0), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "flip"), 120, 315, 1080, 330, option, 19, "CurveFrame"},
        //: option of 72 x 22 pixels, one line beside its mark: keep within it
        {Member("CurveKind", 1), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "zero"), 1200, 315, 1080, 330, option, 20, "CurveFrame"},
        //: option of 72 x 22 pixels, one line beside its mark: keep within it
        {Member("CurveKind", 2), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "noise"), 2280, 315, 1080, 330, option, 21, "CurveFrame"},
        //: option of 72 x 22 pixels, one line beside its mark: keep within it
        {Member("CurveKind", 3), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "lesion"), 120, 660, 1080, 330, option, 22, "CurveFrame"},
        //: option of 120 x 22 pixels, one line beside its mark: keep within it
        {Member("CurveKind", 4), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "lesion-smallest"), 1200, 660, 1800, 330, option, 23, "CurveFrame"},
        //: option of 104 x 22 pixels, one line beside its mark: keep within it
        {Member("CurveKind", 5), Kind::OptionButton, QT_TRANSLATE_NOOP("ExploreMemory", "weight-noise"), 3000, 660, 1560, 330, option, 24, "CurveFrame"},
        //: label of 148 x 20 pixels; it wraps at blanks: keep within it
        {"LevelsLabel", Kind::Label, QT_TRANSLATE_NOOP("ExploreMemory", "Levels (first:last:step):"), 120, 1110, 2220, 300, option, -1, "CurveFrame"},
        {"LevelsBox", Kind::TextBox, "0:1:0.1", 2340, 1065, 1500, 372, box, 25, "CurveFrame", Qt::AlignHCenter},
        //: label of 48 x 20 pixels; it wraps at blanks: keep within it
        {"TrialsLabel", Kind::Label, QT_TRANSLATE_NOOP("ExploreMemory", "Trials:"), 4020, 1110, 720, 300, option, -1, "CurveFrame"},
        {"TrialsBox", Kind::TextBox, "20", 4740, 1065, 780, 372, box, 26, "CurveFrame", Qt::AlignHCenter},
        //: button of 112 x 40 pixels; it wraps at blanks: keep within it
        {"DrawCurve", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Draw The Curve"), 5700, 300, 1680, 612, button, 27, "CurveFrame"},
        {"CurveChart", Kind::Custom, {}, 7620, 2280, 7560, 6300, {}, 28},
        //: label of 472 x 60 pixels; it wraps at blanks: keep within it
        {"CurveNote", Kind::Label, QT_TRANSLATE_NOOP("ExploreMemory", "Choose a damage, levels and trials, then Draw The Curve: every stored pattern is presented in every trial, to the trained memory as it stands."), 7860, 4800, 7080, 900, FontSpec{Arial, 9.75, true}, -1, {}, centre},
        //: button of 112 x 40 pixels; it wraps at blanks: keep within it
        {"SaveCurveData", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Save Data..."), 7620, 8760, 1680, 612, button, 29},
        //: button of 112 x 40 pixels; it wraps at blanks: keep within it
        {"SaveCurvePicture", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Save Picture..."), 9420, 8760, 1680, 612, button, 30},
        //: button of 124 x 40 pixels; it wraps at blanks: keep within it
        {"PrintCurve", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Print The Curve"), 11220, 8760, 1860, 612, button, 31},
        // Below the curve's buttons, where nothing was: cues from a test file of the memory's sizes.
        //: button of 132 x 36 pixels; it wraps at blanks: keep within it
        {"TestFile", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Use A Test File..."), 7620, 9480, 1980, 540, button, 33},
        //: button of 132 x 36 pixels; it wraps at blanks: keep within it
        {"TrainingFile", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Use The Training File"), 9720, 9480, 1980, 540, button, 34},
        {"FinalSseText", Kind::Label, {}, 7620, 10080, 5760, 660, readout, -1},
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {"Command2", Kind::CommandButton, QT_TRANSLATE_NOOP("ExploreMemory", "Close Form"), 13485, 9960, 1695, 615, FontSpec{Arial, 12, true, true}, 32},
        // Shown instead of the drawing while the memory holds no network trained on the loaded
        // problem.
        {"NetworkNotice", Kind::Label, {}, 120, 4050, 7320, 5760, FontSpec{Arial, 12, true}, -1, {}, Qt::AlignCenter, false},
    };
    // clang-format on
    d.customFactory = [&network](const ControlRow& row, QWidget* parent) -> QWidget* {
        // The design has two Custom rows. CurveChart gets a borderless, antialiased chart view;
        // the other, MemoryPicture, gets a WeightView over the network record, which the lambda
        // holds by reference.
        if (row.name == QLatin1String("CurveChart")) {
            auto* view = new QChartView(parent);
            view->setFrameShape(QFrame::NoFrame);
            view->setRenderHint(QPainter::Antialiasing);
            return view;
        }
        return new widgets::WeightView(network, parent);
    };
    return d;
}

// Whether the record's tables hold the loaded sizes, so that a copy of them can be taken.
bool NetworkBuilt(const mnemra::PublicStuff& st) {
    // The tables are indexed from 1, so a table covers a count when its upper bound is at least
    // that count. With 3 inputs, 2 outputs and 4 patterns, Connections must reach (2, 3),
    // InputPatterns (3, 4) and DesiredOutputs (2, 4). Counts of zero pass; a negative count does
    // not.
    return st.NumInputUnits >= 0 && st.NumOutputUnits >= 0 && st.NumPatterns >= 0 &&
           st.Connections.Upper1() >= st.NumOutputUnits && st.Connections.Upper2() >= st.NumInputUnits &&
           st.InputPatterns.Upper1() >= st.NumInputUnits && st.InputPatterns.Upper2() >= st.NumPatterns &&
           st.DesiredOutputs.Upper1() >= st.NumOutputUnits && st.DesiredOutputs.Upper2() >= st.NumPatterns;
}

// Every warning on this screen is a box with a single Ok button, titled with the action that was
// refused.
void Warn(const QString& text, const QString& title) {
    shell::MsgBox(text, shell::Icon::Warning, shell::Buttons::Ok, title);
}

} // namespace

// The members are fetched from the form that the base class builds from Design, so the base must
// be constructed first. The readout's three callbacks all read curve_, so it describes whichever
// curve is shown, and finds nothing once ForgetCurve has emptied it.
ExploreMemory::ExploreMemory(mnemra::PublicStuff& network)
    : shell::Form(Design(network)), network_(network),
      patternBox_(get<QLineEdit>(QStringLiteral("PatternBox"))),
      view_(get<widgets::WeightView>(QStringLiteral("MemoryPicture"))),
      chartView_(get<QChartView>(QStringLiteral("CurveChart"))),
      readout_(new shell::PointReadout(chartView_, {[this] { return static_cast<int>(curve_.size()); },
                                                    [this](QPoint at) { return CurvePointAt(at); },
                                                    [this](int index) { return CurvePointText(index); }})) {
    // Names for screen readers, translated in the screen's context. The up-down shares its box's
    // name because both choose the pattern.
    shell::SetAccessibleTexts(
        *this,
        {{QStringLiteral("PatternBox"),
          QCoreApplication::translate("ExploreMemory", "Pattern whose input is the cue")},
         {QStringLiteral("PatternUpDown"),
          QCoreApplication::translate("ExploreMemory", "Pattern whose input is the cue")},
         {QStringLiteral("PatternOK"),
          QCoreApplication::translate("ExploreMemory", "Present the damaged cue")},
         {QStringLiteral("CueAmountBox"),
          QCoreApplication::translate("ExploreMemory", "Amount of damage to the cue")},
         {Member("CueKind", 0),
          QCoreApplication::translate("ExploreMemory", "Damage the cue by flipping values")},
         {Member("CueKind", 1),
          QCoreApplication::translate("ExploreMemory", "Damage the cue by setting values to 0")},
         {Member("CueKind", 2),
          QCoreApplication::translate("ExploreMemory", "Damage the cue by adding noise")},
         {Member("CurveKind", 0),
          QCoreApplication::translate("ExploreMemory", "Curve of flipped cue values")},
         {Member("CurveKind", 1),
          QCoreApplication::translate("ExploreMemory", "Curve of cue values set to 0")},
         {Member("CurveKind", 2),
          QCoreApplication::translate("ExploreMemory", "Curve of noise added to the cue")},
         {Member("CurveKind", 3),
          QCoreApplication::translate("ExploreMemory", "Curve of connections removed at random")},
         {Member("CurveKind", 4),
          QCoreApplication::translate("ExploreMemory", "Curve of the smallest connections removed first")},
         {Member("CurveKind", 5),
          QCoreApplication::translate("ExploreMemory", "Curve of noise added to the weights")},
         {QStringLiteral("SeedBox"),
          QCoreApplication::translate("ExploreMemory", "Seed of the random draws")},
         {QStringLiteral("InputUnitsBox"),
          QCoreApplication::translate("ExploreMemory", "Input units whose connections are removed")},
         {QStringLiteral("WeightAmountBox"),
          QCoreApplication::translate("ExploreMemory", "Amount of damage to the weights")},
         {QStringLiteral("MemoryPicture"),
          QCoreApplication::translate("ExploreMemory",
                                      "The cue, the response, the desired output and the weights")},
         {QStringLiteral("MemoryStatus"),
          QCoreApplication::translate("ExploreMemory", "Value under the cursor")},
         {QStringLiteral("LevelsBox"),
          QCoreApplication::translate("ExploreMemory", "Damage levels, first:last:step")},
         {QStringLiteral("TrialsBox"), QCoreApplication::translate("ExploreMemory", "Trials a level")},
         {QStringLiteral("FinalSseText"),
          QCoreApplication::translate("ExploreMemory",
                                      "Where the cues come from, and the SSE of the final weights")},
         {QStringLiteral("CurveChart"),
          QCoreApplication::translate(
              "ExploreMemory", "Degradation curve: mean cosine and fraction recalled against the level")}});
    auto* upDown = get<shell::UpDown>(QStringLiteral("PatternUpDown"));
    // The range is kept at least 1..1, even with no patterns.
    upDown->setRange(1, std::max(1, network_.NumPatterns));
    upDown->setValue(1);
    get<QRadioButton>(Member("CueKind", 0))->setChecked(true);
    get<QRadioButton>(Member("WeightKind", 0))->setChecked(true);
    get<QRadioButton>(Member("CurveKind", 0))->setChecked(true);

    auto* status = get<shell::StatusLine>(QStringLiteral("MemoryStatus"));
    status->setBackColor(Qt::white);
    // The status line prints whatever the view reports about the value under the cursor.
    connect(view_, &widgets::WeightView::statusChanged, status, &shell::StatusLine::Print);
    // Only clicks on the input strip change the cue. A row of the strip may stand for several
    // input units, and all of them cycle together to the next mark of the first.
    connect(view_, &widgets::WeightView::stripClicked, this, [this](const widgets::HintonHit& hit) {
        if (hit.part != widgets::HintonHit::Input || !exploration_) return;
        const auto [first, last] = view_->layout().inputsOf(hit.row);
        CueClicked(first, last);
    });
    // The view asks for this picture each time it draws. Each array gets a leading 0 so that unit
    // k sits at index k, as in the memory's tables counted from 1. The cue is drawn with the
    // clicks applied, and the weights are those of the copy, damaged or not.
    view_->setPicture([this] {
        widgets::WeightPicture picture;
        if (!exploration_) return picture;
        picture.connections = &exploration_->Connections();
        picture.inputs = exploration_->Inputs();
        picture.outputs = exploration_->Outputs();
        picture.scale = exploration_->TrainedLargestWeight();
        if (exploration_->Pattern() >= 1) {
            picture.cue.assign(1, 0.0);
            picture.cue.insert(picture.cue.end(), exploration_->Cue().begin(), exploration_->Cue().end());
            picture.desired.assign(1, 0.0);
            picture.response.assign(1, 0.0);
            if (recall_) {
                picture.desired.insert(picture.desired.end(), recall_->desired.begin(),
                                       recall_->desired.end());
                picture.response.insert(picture.response.end(), recall_->response.begin(),
                                        recall_->response.end());
            } else if (exploration_->OnTestSet()) {
                // No response to draw; the test pattern's desired output is not among the stored.
                picture.desired.resize(static_cast<std::size_t>(exploration_->Outputs()) + 1, std::nan(""));
                picture.response.resize(picture.desired.size(), std::nan(""));
                picture.responseProblem = recallProblem_;
            } else {
                // With no recall on the stored set, the stored desired output is still drawn, with
                // a response of NaN, and the problem that stopped the recall goes with it for the
                // view to show.
                const experiments::MemoryView m = exploration_->Trained();
                for (int k = 1; k <= m.numOutputUnits; ++k)
                    picture.desired.push_back(m.desiredOutputs(k, exploration_->Pattern()));
                picture.response.resize(picture.desired.size(), std::nan(""));
                picture.responseProblem = recallProblem_;
            }
        }
        return picture;
    });

    connect(get<QPushButton>(QStringLiteral("PatternOK")), &QPushButton::clicked, this,
            &ExploreMemory::PatternOK_Click);
    connect(get<QPushButton>(QStringLiteral("NewDraw")), &QPushButton::clicked, this,
            &ExploreMemory::NewDraw_Click);
    connect(get<QPushButton>(QStringLiteral("DamageWeights")), &QPushButton::clicked, this,
            &ExploreMemory::DamageWeights_Click);
    connect(get<QPushButton>(QStringLiteral("RestoreWeights")), &QPushButton::clicked, this,
            &ExploreMemory::RestoreWeights_Click);
    connect(get<QPushButton>(QStringLiteral("DrawCurve")), &QPushButton::clicked, this,
            &ExploreMemory::DrawCurve_Click);
    connect(get<QPushButton>(QStringLiteral("SaveCurveData")), &QPushButton::clicked, this,
            &ExploreMemory::SaveCurveData_Click);
    connect(get<QPushButton>(QStringLiteral("SaveCurvePicture")), &QPushButton::clicked, this,
            &ExploreMemory::SaveCurvePicture_Click);
    connect(get<QPushButton>(QStringLiteral("PrintCurve")), &QPushButton::clicked, this,
            &ExploreMemory::PrintCurve_Click);
    connect(get<QPushButton>(QStringLiteral("PrintCue")), &QPushButton::clicked, this,
            &ExploreMemory::PrintCue_Click);
    connect(get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &ExploreMemory::Command2_Click);
    connect(get<QPushButton>(QStringLiteral("TestFile")), &QPushButton::clicked, this,
            &ExploreMemory::TestFile_Click);
    connect(get<QPushButton>(QStringLiteral("TrainingFile")), &QPushButton::clicked, this,
            &ExploreMemory::TrainingFile_Click);
    // Escape presses Close Form.
    shell::CloseWithEscape(get<QPushButton>(QStringLiteral("Command2")));
    // Enter in a box acts as the button of its part of the screen does.
    for (QLineEdit* box :
         {get<QLineEdit>(QStringLiteral("PatternBox")), get<QLineEdit>(QStringLiteral("CueAmountBox")),
          get<QLineEdit>(QStringLiteral("SeedBox"))})
        connect(box, &QLineEdit::returnPressed, this, &ExploreMemory::PatternOK_Click);
    // Stepping the pattern or choosing another cue damage presents the cue at once, as Ok does.
    connect(upDown, &shell::UpDown::changed, this, &ExploreMemory::PatternOK_Click);
    for (int i = 0; i < 3; ++i)
        connect(get<QRadioButton>(Member("CueKind", i)), &QRadioButton::clicked, this,
                &ExploreMemory::PatternOK_Click);
    for (QLineEdit* box :
         {get<QLineEdit>(QStringLiteral("WeightAmountBox")), get<QLineEdit>(QStringLiteral("InputUnitsBox"))})
        connect(box, &QLineEdit::returnPressed, this, &ExploreMemory::DamageWeights_Click);
    for (QLineEdit* box :
         {get<QLineEdit>(QStringLiteral("LevelsBox")), get<QLineEdit>(QStringLiteral("TrialsBox"))})
        connect(box, &QLineEdit::returnPressed, this, &ExploreMemory::DrawCurve_Click);
    // Removing input units takes no amount: the box is greyed while it would be ignored.
    connect(get<QRadioButton>(Member("WeightKind", 3)), &QRadioButton::toggled,
            get<QLineEdit>(QStringLiteral("WeightAmountBox")), &QWidget::setDisabled);

    // The design writes these defaults with a point; the boxes show the student's decimal mark,
    // in which they are read back.
    get<QLineEdit>(QStringLiteral("WeightAmountBox"))->setText(shell::GeneralNumber(0.1));
    // Joined with ':' so that the separator never clashes with a decimal comma: where 0.1 is
    // written 0,1 the box reads 0:1:0,1, which DrawCurve_Click splits at the colons before reading
    // each number.
    get<QLineEdit>(QStringLiteral("LevelsBox"))
        ->setText(
            QStringList{shell::GeneralNumber(0), shell::GeneralNumber(1), shell::GeneralNumber(0.1)}.join(
                QLatin1Char(':')));
    // Hidden until a curve is drawn; the CurveNote saying how to draw one shows meanwhile.
    chartView_->setVisible(false);

    // Takes the first copy of the memory and presents its first cue before the screen is seen.
    FollowMemory();
    view_->setCursorCell(0, 0);
    // It only reads the memory, and works on copies, so its controls answer while a run goes on.
    shell::TrainingProgress::setAnswersDuringRun(this);
    // The callback is given whether a network trained on the loaded problem is held. Without one,
    // it hides the picture, clears the status line and drops the curve; with one, it brings the
    // copy up to date.
    new widgets::NetworkNotice(get<QLabel>(QStringLiteral("NetworkNotice")), network_,
                               [this, upDown, status](bool trained) {
                                   view_->setVisible(trained);
                                   if (!trained) {
                                       status->Cls();
                                       // The curve is the old problem's network's: neither shown
                                       // nor saved as if it were the new one's.
                                       ForgetCurve();
                                       return;
                                   }
                                   FollowMemory();
                               });
    growWhenEnlarged(QStringLiteral("MemoryPicture"));
    LoadTimeStep();
}

ExploreMemory::~ExploreMemory() = default;

// Each activation brings in any training done meanwhile.
void ExploreMemory::Form_Activate() {
    FollowMemory();
}

// Every action calls this first, so each acts on the memory as it stands now.
void ExploreMemory::FollowMemory() {
    const mnemra::PublicStuff& st = network_;
    // When the tables no longer hold their counts, no copy can be taken and the old one is
    // dropped. When they do but no trained network is held, the exploration is left as it was.
    if (!NetworkBuilt(st) || !widgets::TrainedNetworkLoaded(st)) {
        if (!NetworkBuilt(st)) {
            exploration_.reset();
            recall_.reset();
            view_->refresh();
        }
        return;
    }
    const experiments::MemoryView memory = experiments::MemoryOf(st);
    // An unchanged memory keeps its Exploration, and with it the cue, its clicks and every weight
    // damage. Any change to a weight or a pattern gives a fresh copy, and all of those are lost.
    if (exploration_ && SameMemory(exploration_->Trained(), memory)) return;
    try {
        exploration_ = std::make_unique<Exploration>(memory);
    } catch (const mnemra::RunFailure&) {
        exploration_.reset();
    } catch (const std::bad_alloc&) {
        exploration_.reset();
    }
    recall_.reset();
    // The test file goes on with the new memory while it has the memory's sizes.
    if (exploration_ && testSet_) {
        try {
            // A test file whose sizes differ from the new memory's is dropped, and the cues then
            // come from the stored patterns.
            exploration_->UseTestSet(testSet_->View());
        } catch (const mnemra::RunFailure&) {
            testSet_.reset();
        }
    }
    get<shell::UpDown>(QStringLiteral("PatternUpDown"))
        ->setRange(1, std::max(1, exploration_ ? exploration_->CuePatterns() : network_.NumPatterns));
    if (exploration_ && exploration_->CuePatterns() >= 1) {
        // The up-down's pattern is kept where the source still has it and clamped otherwise:
        // pattern 7 on a source of 5 patterns becomes pattern 5.
        const int p = std::clamp(get<shell::UpDown>(QStringLiteral("PatternUpDown"))->value(), 1,
                                 exploration_->CuePatterns());
        // Drawn undamaged first, so that a cue exists even when the boxes hold nothing usable. A
        // valid amount and seed then redraw it with their damage, silently, since no button was
        // pressed.
        exploration_->DrawCue(p, Damage::Flip, 0.0, 1);
        // The boxes' damage when they hold one; the stored pattern as it is otherwise.
        const auto amount = shell::TextToNumber(get<QLineEdit>(QStringLiteral("CueAmountBox"))->text());
        const auto seed = shell::TextToNumber(get<QLineEdit>(QStringLiteral("SeedBox"))->text());
        // The seed must be a whole number from 0 to 9007199254740992, a range in which every whole
        // number is held exactly as a double, so the cast to a 64-bit seed loses nothing.
        if (amount && seed && !AmountRefusal(CueDamage(), *amount) && *seed >= 0 &&
            *seed <= 9.007199254740992e15 && *seed == std::floor(*seed))
            exploration_->DrawCue(p, CueDamage(), *amount, static_cast<std::uint64_t>(*seed));
    }
    ShowRecall();
}

// Returns the first checked cue option by its position in CueKinds, and Flip when none is checked;
// CurveDamage does the same over CurveKinds.
Damage ExploreMemory::CueDamage() const {
    for (int i = 0; i < 3; ++i)
        if (get<QRadioButton>(Member("CueKind", i))->isChecked()) return CueKinds[i];
    return Damage::Flip;
}

Damage ExploreMemory::CurveDamage() const {
    for (int i = 0; i < 6; ++i)
        if (get<QRadioButton>(Member("CurveKind", i))->isChecked()) return CurveKinds[i];
    return Damage::Flip;
}

// A text that is no number gets an empty refusal, so it takes the same warning as an amount out of
// range. The warning is chosen by whether the damage's level is a fraction, not by AmountRefusal's
// own sentence, and the caller gets nothing to act on.
std::optional<double> ExploreMemory::Amount(const QString& text, Damage damage, const QString& title) {
    const std::optional<double> amount = shell::TextToNumber(text);
    const std::optional<std::string> refusal =
        amount ? AmountRefusal(damage, *amount) : std::optional<std::string>(std::string());
    if (!refusal) return amount;
    Warn(Said(experiments::LevelIsFraction(damage) ? text::ExploreRefusal::FractionAmount
                                                   : text::ExploreRefusal::NoiseAmount),
         title);
    return std::nullopt;
}

std::optional<std::uint64_t> ExploreMemory::SeedInBox() const {
    bool ok = false;
    // Accepts trimmed decimal text from 0 to the largest unsigned 64-bit value. A sign, a decimal
    // point or any other character fails, and no warning is given here.
    const qulonglong seed = get<QLineEdit>(QStringLiteral("SeedBox"))->text().trimmed().toULongLong(&ok);
    if (ok) return seed;
    return std::nullopt;
}

// Returns the box's seed, or gives a warning and returns nothing; DrawCurve_Click calls it only to
// give that warning.
std::optional<std::uint64_t> ExploreMemory::Seed(const QString& title) {
    if (const auto seed = SeedInBox()) return seed;
    Warn(Said(text::ExploreRefusal::Seed), title);
    return std::nullopt;
}

// Each step can stop the click: no trained network, no copy of the memory, a bad pattern number, a
// refused amount or a bad seed. FollowMemory runs first, so the number is checked against the
// source the cues now come from.
void ExploreMemory::PatternOK_Click() {
    const QString title = widgets::PatternNumberTitle();
    if (widgets::RefusedWithoutTrainedNetwork(network_, title)) return;
    FollowMemory();
    if (!exploration_) return;
    const widgets::PatternChoice choice =
        widgets::CheckPatternNumber(patternBox_->text(), exploration_->CuePatterns());
    if (!choice.pattern) {
        Warn(choice.message, title);
        // Puts the current pattern back in both the box and the up-down, or pattern 1 when no cue
        // is drawn.
        const int shown = std::max(1, exploration_->Pattern());
        patternBox_->setText(shell::PlainInteger(shown));
        get<shell::UpDown>(QStringLiteral("PatternUpDown"))->setValue(shown);
        return;
    }
    const Damage damage = CueDamage();
    const std::optional<double> amount =
        Amount(get<QLineEdit>(QStringLiteral("CueAmountBox"))->text(), damage,
               //: the title of the message about a wrong amount of damage
               QCoreApplication::translate("ExploreMemory", "Amount"));
    if (!amount) return;
    //: the title of the message about a wrong seed of the random draws
    const std::optional<std::uint64_t> seed = Seed(QCoreApplication::translate("ExploreMemory", "Seed"));
    if (!seed) return;
    // Drawing clears the marks of earlier clicks.
    exploration_->DrawCue(*choice.pattern, damage, *amount, *seed);
    ShowRecall();
}

void ExploreMemory::NewDraw_Click() {
    auto* box = get<QLineEdit>(QStringLiteral("SeedBox"));
    bool ok = false;
    // Read as SeedInBox reads it; at the largest unsigned 64-bit value the increment wraps round
    // to 0.
    const qulonglong seed = box->text().trimmed().toULongLong(&ok);
    // The next seed; one that names none starts again from 1.
    box->setText(QString::number(ok ? seed + 1 : 1));
    // Presents with the new seed exactly as Ok does, warnings included.
    PatternOK_Click();
}

void ExploreMemory::CueClicked(int first, int last) {
    // Called only from the strip's click handler, which has already checked that an exploration
    // exists.
    exploration_->CycleCueUnits(first, last);
    ShowRecall();
}

void ExploreMemory::ShowRecall() {
    // Cleared first, so a recall that fails leaves no earlier result on screen, only the text of
    // its problem.
    recall_.reset();
    recallProblem_.clear();
    auto* cosine = get<QLabel>(QStringLiteral("CosineText"));
    auto* sse = get<QLabel>(QStringLiteral("SseText"));
    auto* recalled = get<QLabel>(QStringLiteral("RecalledText"));
    if (exploration_ && exploration_->Pattern() >= 1) {
        try {
            recall_ = exploration_->Present();
        } catch (const mnemra::RunFailure& failure) {
            recallProblem_ = shell::WordedFailure(failure);
        }
    }
    // The recalled label is set back to black each time, and turned dark red only when the texts
    // mark this recall as wrong.
    QPalette palette = recalled->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    if (recall_) {
        const text::RecallTexts said = text::RecallText(
            {recall_->cosine, recall_->sse, recall_->nearest, recall_->recalledOwn(), recall_->fromTestSet},
            shell::NumberMarksOf(), shell::QtTranslation("ExploreMemory"));
        cosine->setText(QString::fromStdString(said.cosine));
        sse->setText(QString::fromStdString(said.sse));
        recalled->setText(QString::fromStdString(said.recalled));
        if (said.wrong) palette.setColor(QPalette::WindowText, QColor(170, 0, 0));
    } else {
        cosine->setText(recallProblem_.isEmpty()
                            ? QString()
                            : QString::fromStdString(text::NoResponseText(
                                  recallProblem_.toStdString(), shell::QtTranslation("ExploreMemory"))));
        sse->clear();
        recalled->clear();
    }
    recalled->setPalette(palette);
    // Pattern 0 tells the view that no cue is drawn.
    view_->setPattern(exploration_ ? exploration_->Pattern() : 0);
    ShowSource();
}

void ExploreMemory::ShowSource() {
    auto* text = get<QLabel>(QStringLiteral("FinalSseText"));
    // The button for the training file is enabled only while a test file is held.
    get<QPushButton>(QStringLiteral("TrainingFile"))->setEnabled(testSet_.has_value());
    if (!exploration_) {
        text->clear();
        return;
    }
    QString sse;
    try {
        // The SSE of the undamaged weights over the source of the cues; a failure is shown in
        // words in its place.
        sse = shell::SixDigits(exploration_->FinalSse());
    } catch (const mnemra::RunFailure& failure) {
        sse = shell::WordedFailure(failure);
    }
    const std::optional<std::string_view> testFile =
        exploration_->OnTestSet() ? std::optional<std::string_view>(testSet_->name) : std::nullopt;
    text->setText(QString::fromStdString(text::CueSourceText(
        testFile, exploration_->CuePatterns(), sse.toStdString(), shell::QtTranslation("ExploreMemory"))));
}

// Nothing changes until the file has loaded, matched the memory's sizes and been copied into the
// exploration: a failure at any step warns under the title and leaves the earlier source in use.
void ExploreMemory::TestFile_Click() {
    const QString title = QCoreApplication::translate("ExploreMemory", "Use A Test File");
    if (widgets::RefusedWithoutTrainedNetwork(network_, title)) return;
    FollowMemory();
    if (!exploration_) return;
    const QString path =
        shell::OpenFileBox(title, StartDirectory(),
                           {QCoreApplication::translate("ExploreMemory", "Training files (*.net)"),
                            QCoreApplication::translate("ExploreMemory", "All files (*)")});
    if (path.isEmpty()) return;
    // The result holds either the pattern set or a sentence saying why it could not be read.
    auto loaded = training::LoadPatternSet(path, mnemra::LoadRole::Test);
    if (const QString* problem = std::get_if<QString>(&loaded)) {
        Warn(*problem, title);
        return;
    }
    training::TrainingSet& set = std::get<training::TrainingSet>(loaded);
    if (const auto other =
            training::OtherSizesSentence(set, exploration_->Inputs(), exploration_->Outputs())) {
        Warn(*other, title);
        return;
    }
    try {
        exploration_->UseTestSet(set.View());
    } catch (const std::bad_alloc&) {
        Warn(QCoreApplication::translate("TestFile", "%1 is too large for the memory.")
                 .arg(QString::fromStdString(set.name)),
             title);
        return;
    }
    // Kept after the exploration has copied it, so that FollowMemory can apply it again to a new
    // copy of the memory.
    testSet_ = std::move(set);
    lastDirectory_ = QFileInfo(path).absolutePath();
    patternBox_->setText(QStringLiteral("1"));
    auto* upDown = get<shell::UpDown>(QStringLiteral("PatternUpDown"));
    // The range must follow the test file's count before PatternOK_Click checks the box, which now
    // names pattern 1.
    upDown->setRange(1, std::max(1, exploration_->CuePatterns()));
    PatternOK_Click();
}

void ExploreMemory::TrainingFile_Click() {
    // The held test file is dropped even when there is no exploration, and the final ShowSource
    // then disables the button.
    testSet_.reset();
    if (exploration_) exploration_->UseTrainingSet();
    patternBox_->setText(QStringLiteral("1"));
    auto* upDown = get<shell::UpDown>(QStringLiteral("PatternUpDown"));
    upDown->setRange(1, std::max(1, exploration_ ? exploration_->CuePatterns() : network_.NumPatterns));
    if (exploration_) PatternOK_Click();
    ShowSource();
}

// The three recall labels on one line, as the cue's printout shows them.
QString ExploreMemory::RecallText() const {
    return QStringList{get<QLabel>(QStringLiteral("CosineText"))->text(),
                       get<QLabel>(QStringLiteral("SseText"))->text(),
                       get<QLabel>(QStringLiteral("RecalledText"))->text()}
        .join(QStringLiteral("   "));
}

namespace {

// A damage as the chart's title names it, in the student's language.
QString DamageShown(Damage damage) {
    // The engine's name for a damage doubles as the translation key; Qt returns the key itself
    // when it finds no translation.
    const std::string name(experiments::DamageName(damage));
    return QCoreApplication::translate("ExploreMemory", name.c_str());
}

QString FileNameOf(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName();
}

} // namespace

// Builds the printout's line saying how the picture was made. A cue drawn for pattern 2 at amount
// 0.1 with seed 1 and clicked on since, followed by a removal of input units 2 and 4, reads
// "Pattern 2, cue: ... 0.1, seed 1, then changed by clicks; weights: input units 2, 4 removed",
// with the damage shown by its translated name. With no weight steps, the line ends with "weights
// as trained".
QString ExploreMemory::CueHeading() const {
    if (!exploration_) return {};
    const Exploration::Drawing& cue = exploration_->CueDrawing();
    //: a printout's line: %1 the pattern, %2 the cue's damage (flip, zero or noise), %3 its
    //: amount, %4 the seed of its draws
    QString line = QCoreApplication::translate("ExploreMemory", "Pattern %1, cue: %2 %3, seed %4")
                       .arg(exploration_->Pattern())
                       .arg(DamageShown(cue.kind), shell::SixDigits(cue.amount), QString::number(cue.seed));
    if (exploration_->CueChangedByClicks())
        //: follows "Pattern 1, cue: flip 0.1, seed 1" on a printout
        line += QCoreApplication::translate("ExploreMemory", ", then changed by clicks");
    QStringList steps;
    for (const Exploration::WeightStep& step : exploration_->WeightSteps()) {
        // A removal of input units is told apart by its non-empty list of units; it has no amount
        // or seed of its own.
        if (!step.removedInputUnits.empty()) {
            QStringList units;
            for (const int u : step.removedInputUnits)
                units << QString::number(u);
            //: a damage of the weights on a printout; %1 lists input units such as 2, 4, 5
            steps << QCoreApplication::translate("ExploreMemory", "input units %1 removed")
                         .arg(units.join(QStringLiteral(", ")));
        } else {
            //: a damage of the weights on a printout: %1 its name, %2 its amount, %3 the seed
            steps << QCoreApplication::translate("ExploreMemory", "%1 %2 (seed %3)")
                         .arg(DamageShown(step.damage.kind), shell::SixDigits(step.damage.amount),
                              QString::number(step.damage.seed));
        }
    }
    line += QStringLiteral("; ");
    line += steps.isEmpty()
                //: on a printout, after the cue's damage
                ? QCoreApplication::translate("ExploreMemory", "weights as trained")
                //: on a printout, after the cue's damage: %1 the damages of the weights in order
                : QCoreApplication::translate("ExploreMemory", "weights: %1")
                      .arg(steps.join(QCoreApplication::translate("ExploreMemory", ", then ")));
    return line;
}

// The fourth weight option removes the listed input units and needs neither an amount nor a seed;
// the other options damage the copy by the amount, with the box's seed. Damage adds to any earlier
// damage, and ShowRecall presents the same cue to the newly damaged copy.
void ExploreMemory::DamageWeights_Click() {
    const QString title = QCoreApplication::translate("ExploreMemory", "Damage");
    if (widgets::RefusedWithoutTrainedNetwork(network_, title)) return;
    FollowMemory();
    if (!exploration_) return;
    if (get<QRadioButton>(Member("WeightKind", 3))->isChecked()) {
        const auto units = InputUnitsOf(get<QLineEdit>(QStringLiteral("InputUnitsBox"))->text().toStdString(),
                                        exploration_->Inputs());
        if (!units) {
            // The refusal names the number of input units, which is the highest unit allowed.
            Warn(Said(text::ExploreRefusal::InputUnits, exploration_->Inputs()), title);
            return;
        }
        exploration_->RemoveInputUnits(*units);
    } else {
        const Damage damage = get<QRadioButton>(Member("WeightKind", 0))->isChecked() ? Damage::Lesion
                              : get<QRadioButton>(Member("WeightKind", 1))->isChecked()
                                  ? Damage::LesionSmallest
                                  : Damage::WeightNoise;
        const std::optional<double> amount =
            Amount(get<QLineEdit>(QStringLiteral("WeightAmountBox"))->text(), damage, title);
        if (!amount) return;
        const std::optional<std::uint64_t> seed = Seed(title);
        if (!seed) return;
        exploration_->DamageWeights(damage, *amount, *seed);
    }
    ShowRecall();
}

void ExploreMemory::RestoreWeights_Click() {
    // Restoring would show the old problem's network's recall again.
    if (widgets::RefusedWithoutTrainedNetwork(network_,
                                              QCoreApplication::translate("ExploreMemory", "Restore")))
        return;
    if (!exploration_) return;
    exploration_->RestoreWeights();
    // A copy of the memory as it stands now, should it have been trained on meanwhile.
    FollowMemory();
    // Needed when FollowMemory finds the memory unchanged, since it then returns without
    // presenting the cue again.
    ShowRecall();
}

// The curve is drawn from the trained memory as it stands, not from the damaged copy or the cue on
// screen.
void ExploreMemory::DrawCurve_Click() {
    const QString title = QCoreApplication::translate("ExploreMemory", "Draw The Curve");
    if (widgets::RefusedWithoutTrainedNetwork(network_, title)) return;
    FollowMemory();
    if (!exploration_) return;
    experiments::SweepRequest request;
    request.damage = CurveDamage();
    const QStringList levels = get<QLineEdit>(QStringLiteral("LevelsBox"))->text().split(QLatin1Char(':'));
    // Any other number of colon-separated parts leaves the levels unset, for SweepSettingsOf to
    // refuse.
    if (levels.size() == 3) {
        request.first = shell::TextToNumber(levels[0]);
        request.last = shell::TextToNumber(levels[1]);
        request.step = shell::TextToNumber(levels[2]);
    }
    request.trials = shell::TextToNumber(get<QLineEdit>(QStringLiteral("TrialsBox"))->text());
    // Read without a warning here; a refused seed is worded by Seed below.
    request.seed = SeedInBox();
    const auto checked = experiments::SweepSettingsOf(request);
    if (const auto* refused = std::get_if<experiments::SweepRequestRefused>(&checked)) {
        using Kind = experiments::SweepRequestRefused::Kind;
        switch (refused->kind) {
        case Kind::Levels:
            Warn(Said(text::ExploreRefusal::Levels), title);
            break;
        case Kind::Trials:
            Warn(Said(text::ExploreRefusal::Trials, experiments::MaxSweepTrials), title);
            break;
        case Kind::Seed:
            // Seed reads the same box again and gives its warning.
            Seed(title);
            break;
        case Kind::Settings:
            Warn(shell::SweepRefusalText(*refused->settings), title);
            break;
        }
        return;
    }
    const experiments::SweepSettings settings = std::get<experiments::SweepSettings>(checked);
    // The trained memory as copied here: the sweep's thread reads nothing the program may change.
    const auto memory =
        std::make_shared<const experiments::MemoryCopy>(experiments::CopyOf(exploration_->Trained()));
    experiments::SweepOutcome outcome;
    std::optional<QString> failure;
    // The sweep may run on this many threads.
    const int threads = mnemra::WorkerThreads();
    const bool done = shell::RunWithProgress(
        this, title,
        QCoreApplication::translate("ExploreMemory", "Presenting every pattern at every level..."),
        [&](shell::WorkProgress& progress) {
            try {
                outcome = experiments::RunSweep(
                    memory->View(), settings,
                    [&](long long count, long long total) {
                        progress.setTotal(total);
                        progress.setDone(count);
                        return !progress.cancelled();
                    },
                    threads);
            } catch (const mnemra::RunFailure& f) {
                failure = shell::WordedFailure(f);
            }
        });
    if (failure) {
        Warn(QCoreApplication::translate("ExploreMemory", "The curve could not be drawn: %1").arg(*failure),
             title);
        return;
    }
    if (!done || outcome.cancelled) return; // cancelled: the curve before stays
    //: the curve's printout's first line: %1 the training file, %2 the damage, %3 the levels as
    //: first:last:step, %4 the trials a level, %5 the seed
    curveHeading_ =
        QCoreApplication::translate("ExploreMemory", "%1: %2, levels %3, %4 trials a level, seed %5")
            .arg(FileNameOf(network_.TrainingFileName), DamageShown(settings.damage),
                 QStringLiteral("%1:%2:%3")
                     .arg(shell::SixDigits(settings.first), shell::SixDigits(settings.last),
                          shell::SixDigits(settings.step)),
                 QString::number(settings.trials), QString::number(settings.seed));
    // The heading above is built only for a finished sweep, from the settings as checked rather
    // than the boxes' text: levels 0:1:0.1, 20 trials and seed 1 give "levels 0:1:0.1, 20 trials a
    // level, seed 1" after the file and damage names. A cancelled or failed sweep keeps both the
    // earlier heading and the earlier curve.
    ShowCurve(settings.damage, std::move(outcome.points));
}

// Keeps the damage along with the points, since it names the files the curve is saved to.
void ExploreMemory::ShowCurve(Damage damage, std::vector<experiments::SweepPoint> points) {
    curve_ = std::move(points);
    curveDamage_ = damage;
    // QChartView::setChart releases the old chart without deleting it, so it is deleted here,
    // unless the builder returned the very chart already shown.
    QChart* const replaced = chartView_->chart();
    chart_ = charts::BuildSweepChart(damage, curve_, font());
    chartView_->setChart(chart_.chart);
    if (replaced != chart_.chart) delete replaced;
    widgets::FollowPalette(chartView_);
    chartView_->setVisible(true);
    get<QLabel>(QStringLiteral("CurveNote"))->setVisible(false);
    // The readout has to take in the new points.
    readout_->refresh();
}

// CurvePointAt and RefusedWithoutCurve test for an empty curve_, so the readout finds no point and
// saving and printing are refused; the chart itself stays built but hidden.
void ExploreMemory::ForgetCurve() {
    curve_.clear();
    chartView_->setVisible(false);
    get<QLabel>(QStringLiteral("CurveNote"))->setVisible(true);
    readout_->refresh();
}

// Maps the viewport point through the scene to the chart, then picks the level nearest
// horizontally, ignoring height. With levels placed at x 50, 100 and 150 and the cursor at 120,
// the distances are 70, 20 and 30, giving index 1. A tie keeps the earlier level; outside the plot
// area, or with no curve or no cosine series, the answer is -1.
int ExploreMemory::CurvePointAt(QPoint viewportPoint) const {
    if (curve_.empty() || !chart_.chart || !chart_.cosine) return -1;
    const QPointF at = chart_.chart->mapFromScene(chartView_->mapToScene(viewportPoint));
    if (!chart_.chart->plotArea().contains(at)) return -1;
    // The level whose place on the axis is nearest.
    int nearest = -1;
    double distance = 0;
    for (int i = 0; i < static_cast<int>(curve_.size()); ++i) {
        const experiments::SweepPoint& p = curve_[static_cast<std::size_t>(i)];
        const double d =
            std::abs(chart_.chart->mapToPosition(QPointF(p.level, p.meanCosine), chart_.cosine).x() - at.x());
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

QString ExploreMemory::CurvePointText(int index) const {
    // An index outside the curve, such as the -1 for no point, gives an empty text.
    if (index < 0 || index >= static_cast<int>(curve_.size())) return {};
    const experiments::SweepPoint& p = curve_[static_cast<std::size_t>(index)];
    return QString::fromStdString(text::CurvePointText(p.level, p.meanCosine, p.sdCosine, p.recalled,
                                                       shell::NumberMarksOf(),
                                                       shell::QtTranslation("ExploreMemory")));
}

// The trained-network check comes first, so its warning is the one shown when both apply.
bool ExploreMemory::RefusedWithoutCurve(const QString& title) {
    if (widgets::RefusedWithoutTrainedNetwork(network_, title)) return true;
    if (!curve_.empty()) return false;
    Warn(Said(text::ExploreRefusal::NoCurve), title);
    return true;
}

// The folder of the last file opened or saved on this screen; before any, the start folder of the
// training progress.
QString ExploreMemory::StartDirectory() const {
    return lastDirectory_.isEmpty() ? shell::TrainingProgress::instance().startFolder() : lastDirectory_;
}

// Suggests a file name built from the damage's engine name, in the start directory. The directory
// is remembered once a path is chosen, even if the save then fails. A refusal of the path is
// checked before anything is written, and either reason is shown in the same warning.
void ExploreMemory::SaveCurveData_Click() {
    const QString title = QCoreApplication::translate("ExploreMemory", "Save Curve Data");
    if (RefusedWithoutCurve(title)) return;
    const QString name =
        QStringLiteral("%1-curve.csv").arg(QString::fromLatin1(experiments::DamageName(curveDamage_)));
    const QString path =
        shell::SaveFileBox(title, QDir(StartDirectory()).filePath(name),
                           {QCoreApplication::translate("ExploreMemory", "Comma-separated values (*.csv)")});
    if (path.isEmpty()) return;
    lastDirectory_ = QFileInfo(path).absolutePath();
    auto reason = shell::TrainingProgress::instance().refusalOverTrainingFile(path);
    if (!reason)
        reason =
            shell::SaveFile(path, QByteArray::fromStdString(experiments::SweepCsv(curveDamage_, curve_)));
    if (reason)
        Warn(QCoreApplication::translate("ExploreMemory", "The curve's data could not be saved to %1: %2.")
                 .arg(path, *reason),
             title);
}

void ExploreMemory::SaveCurvePicture_Click() {
    const QString title = QCoreApplication::translate("ExploreMemory", "Save Curve Picture");
    if (RefusedWithoutCurve(title)) return;
    const QString name =
        QStringLiteral("%1-curve.png").arg(QString::fromLatin1(experiments::DamageName(curveDamage_)));
    const QString path =
        shell::SaveFileBox(title, QDir(StartDirectory()).filePath(name),
                           {QCoreApplication::translate("ExploreMemory", "PNG picture (*.png)"),
                            QCoreApplication::translate("ExploreMemory", "SVG picture (*.svg)")});
    if (path.isEmpty()) return;
    lastDirectory_ = QFileInfo(path).absolutePath();
    // Held for the rest of the method, so the chart view is saved while a DesignedColours is held
    // on it.
    const widgets::DesignedColours onPaper(chartView_);
    auto reason = shell::TrainingProgress::instance().refusalOverTrainingFile(path);
    if (!reason) reason = charts::SaveChartPicture(path, chartView_);
    if (reason)
        Warn(QCoreApplication::translate("ExploreMemory", "The picture could not be saved to %1: %2.")
                 .arg(path, *reason),
             title);
}

void ExploreMemory::PrintCurve_Click() {
    if (RefusedWithoutCurve(QCoreApplication::translate("ExploreMemory", "Print The Curve"))) return;
    // Prints with the heading of the sweep that drew the curve.
    widgets::PrintChartView(chartView_, curveHeading_);
}

void ExploreMemory::PrintCue_Click() {
    if (widgets::RefusedWithoutTrainedNetwork(
            network_, QCoreApplication::translate("ExploreMemory", "Print The Cue And Weights")))
        return;
    QImage picture;
    {
        // The inner block limits the DesignedColours to the grab, so it lasts only while the image
        // is taken.
        const widgets::DesignedColours onPaper(view_);
        picture = view_->grab().toImage();
    }
    // An inch is 0.0254 metres, so 96 dots an inch become 3780 a metre; the image records the
    // screen's resolution in the unit it uses.
    picture.setDotsPerMeterX(static_cast<int>(std::lround(view_->logicalDpiX() / 0.0254)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(view_->logicalDpiY() / 0.0254)));
    shell::PrintJob job;
    job.Print();
    job.SetFontName(QStringLiteral("Courier"));
    job.SetFontSize(10);
    job.SetFontBold(true);
    job.Print(
        QCoreApplication::translate("ExploreMemory", "A Damaged Cue Presented To Distributed Memory On ") +
        QString::fromStdString(network_.TrainingFileName));
    job.SetFontBold(false);
    job.Print(CueHeading());
    job.Print(RecallText());
    // Below the lines of the heading.
    job.PaintPicture(picture, 0, std::max(1200.0, job.CurrentY() + 240));
    // EndDoc gives a sentence when the printing failed.
    if (const auto problem = job.EndDoc()) shell::MsgBox(*problem, shell::Icon::Warning);
}

void ExploreMemory::Command2_Click() {
    // Closing unloads the screen by its design name.
    shell::Screens::instance().unload(designName());
}

} // namespace explore
