#include "problem_editor.h"

#include "accessible_names.h"

#include "analysis.h"
#include "atomic_save.h"
#include "capacity_chart.h"
#include "capacity_run.h"
#include "chart_colours.h"
#include "chart_print.h"
#include "cosine_map.h"
#include "curve_chart.h"
#include "dialogs.h"
#include "editor_link.h"
#include "eigenvalue_text.h"
#include "eigenvalues.h"
#include "experiment_texts.h"
#include "explore_texts.h"
#include "failure.h"
#include "generators.h"
#include "long_work.h"
#include "net_file.h"
#include "number_text.h"
#include "pattern_grid.h"
#include "problem_save.h"
#include "random_draws.h"
#include "screen_names.h"
#include "screens.h"
#include "sse_chart_export.h"
#include "training_progress.h"
#include "training_settings.h"
#include "worker_threads.h"

#include "network_state.h"
#include "qt_translation.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <variant>

namespace editor {

namespace {

using shell::ControlRow;
using shell::FontSpec;
using shell::Kind;

const QString Arial = QStringLiteral("Arial");

constexpr double MaxRankWork = problems::MaxAnalysisWork;
constexpr int UndoSteps = 50;

std::optional<QString> TooLarge(double inputs, double outputs, double patterns) {
    if (const auto refusal = editor::TooLargeToEdit(inputs, outputs, patterns))
        return QString::fromStdString(*refusal);
    return std::nullopt;
}

shell::FormDesign Design() {
    const FontSpec title{Arial, 14.25, true};
    const FontSpec label{Arial, 9, true};
    const FontSpec box{Arial, 9};
    const FontSpec button{Arial, 9, true};
    const FontSpec sentence{Arial, 9.75, true};
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    shell::FormDesign d;
    d.name = shell::screen::ProblemEditor;
    d.caption = QT_TRANSLATE_NOOP("ProblemEditor", "Distributed Memory Program -- Make A Problem");
    d.clientWidth = 16560;
    d.clientHeight = 17520;
    d.designWidth = 16680;
    d.designHeight = 17925;
    d.defaultFont = {Arial, 9};
    // One design row a line.
    // clang-format off
    d.controls = {
        //: label of 784 x 28 pixels; it wraps at blanks: keep within it
        {"Label1", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Make A Problem"), 240, 120, 11760, 420, title, -1, {}, Qt::AlignHCenter | Qt::AlignTop},
        //: label of 76 x 21 pixels; it wraps at blanks: keep within it
        {"InputsLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Input Units:"), 240, 660, 1140, 315, label, -1, {}, right},
        {"InputsBox", Kind::TextBox, {}, 1440, 660, 780, 315, box, 0},
        //: label of 84 x 21 pixels; it wraps at blanks: keep within it
        {"OutputsLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Output Units:"), 2280, 660, 1260, 315, label, -1, {}, right},
        {"OutputsBox", Kind::TextBox, {}, 3600, 660, 780, 315, box, 1},
        //: label of 64 x 21 pixels; it wraps at blanks: keep within it
        {"PatternsLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Patterns:"), 4440, 660, 960, 315, label, -1, {}, right},
        {"PatternsBox", Kind::TextBox, {}, 5460, 660, 780, 315, box, 2},
        //: button of 88 x 25 pixels; it wraps at blanks: keep within it
        {"ApplySizes", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Apply Sizes"), 6360, 630, 1320, 375, button, 3},
        //: label of 84 x 21 pixels; it wraps at blanks: keep within it
        {"ColumnsLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Grid Columns:"), 7860, 660, 1260, 315, label, -1, {}, right},
        {"ColumnsBox", Kind::TextBox, "8", 9180, 660, 600, 315, box, 4},
        {"PatternList", Kind::ListBox, {}, 240, 1140, 1800, 3420, box, 5},
        //: button of 58 x 25 pixels; it wraps at blanks: keep within it
        {"AddPattern", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Add"), 240, 4620, 870, 375, button, 6},
        //: button of 58 x 25 pixels; it wraps at blanks: keep within it
        {"DuplicatePattern", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Duplicate"), 1170, 4620, 870, 375, button, 7},
        //: button of 58 x 25 pixels; it wraps at blanks: keep within it
        {"RemovePattern", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Remove"), 240, 5040, 870, 375, button, 8},
        //: button of 58 x 25 pixels; it wraps at blanks: keep within it
        {"MoveUp", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Move Up"), 240, 5460, 870, 375, button, 9},
        //: button of 58 x 25 pixels; it wraps at blanks: keep within it
        {"MoveDown", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Move Down"), 1170, 5460, 870, 375, button, 10},
        {"PatternGrid", Kind::Custom, {}, 2220, 1140, 5400, 4695, {}, 11},
        //: frame title of 280 x 196 pixels, one line: keep within it
        {"Generators", Kind::Frame, QT_TRANSLATE_NOOP("ProblemEditor", "Generators"), 7800, 1080, 4200, 2940, label, -1},
        //: option of 264 x 19 pixels, one line beside its mark: keep within it
        {"OneHotOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "One-Hot (Orthogonal)"), 120, 300, 3960, 285, box, 12, "Generators"},
        //: option of 264 x 19 pixels, one line beside its mark: keep within it
        {"HadamardOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "Hadamard Rows (Orthogonal +-1)"), 120, 600, 3960, 285, box, 13, "Generators"},
        //: option of 264 x 19 pixels, one line beside its mark: keep within it
        {"RandomOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "Random +-1"), 120, 900, 3960, 285, box, 14, "Generators"},
        //: option of 192 x 19 pixels, one line beside its mark: keep within it
        {"OverlapOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "Random +-1 With Mean Overlap:"), 120, 1200, 2880, 285, box, 15, "Generators"},
        {"OverlapBox", Kind::TextBox, "0.5", 3060, 1185, 780, 315, box, 16, "Generators"},
        //: label of 52 x 21 pixels; it wraps at blanks: keep within it
        {"SeedLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Seed:"), 120, 1590, 780, 315, label, -1, "Generators", right},
        {"SeedBox", Kind::TextBox, "1", 960, 1575, 1680, 315, box, 17, "Generators"},
        //: check box of 264 x 19 pixels, one line beside its mark: keep within it
        {"AutoCheck", Kind::CheckBox, QT_TRANSLATE_NOOP("ProblemEditor", "Desired Output = Input"), 120, 1980, 3960, 285, box, 18, "Generators"},
        //: button of 124 x 27 pixels; it wraps at blanks: keep within it
        {"Generate", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Generate"), 120, 2400, 1860, 405, button, 19, "Generators"},
        //: button of 124 x 27 pixels; it wraps at blanks: keep within it
        {"AutoAssociate", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Output = Input"), 2100, 2400, 1860, 405, button, 20, "Generators"},
        //: label of 280 x 17 pixels; it wraps at blanks: keep within it
        {"CosineLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Cosines Of The Inputs"), 7800, 4140, 4200, 255, label, -1, {}, Qt::AlignHCenter | Qt::AlignTop},
        {"CosineMap", Kind::Custom, {}, 8820, 4440, 2160, 2160, {}, -1},
        {"VerdictLabel", Kind::Label, {}, 240, 5940, 8400, 660, sentence, -1},
        {"RankLabel", Kind::Label, {}, 240, 6600, 8400, 285, label, -1},
        // Three lines: the bound's two sentences take them in German and French.
        {"RateLabel", Kind::Label, {}, 240, 6885, 11760, 660, label, -1},
        //: button of 72 x 33 pixels; it wraps at blanks: keep within it
        {"Undo", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Undo"), 240, 7560, 1080, 495, button, 29},
        //: button of 72 x 33 pixels; it wraps at blanks: keep within it
        {"Redo", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Redo"), 1440, 7560, 1080, 495, button, 30},
        //: button of 136 x 33 pixels; it wraps at blanks: keep within it
        {"SaveProblem", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Save Problem..."), 3600, 7560, 2040, 495, button, 31},
        //: button of 160 x 33 pixels; it wraps at blanks: keep within it
        {"TrainProblem", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Train This Problem"), 5760, 7560, 2400, 495, button, 32},
        //: button of 113 x 33 pixels; it wraps at blanks: keep within it
        {"Command2", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Close Form"), 10080, 7560, 1695, 495, FontSpec{Arial, 12, true, true}, 33},
        //: frame title of 784 x 84 pixels, one line: keep within it
        {"CapacityFrame", Kind::Frame, QT_TRANSLATE_NOOP("ProblemEditor", "How Many Patterns It Holds"), 240, 8220, 11760, 1260, label, -1},
        //: option of 180 x 19 pixels, one line beside its mark: keep within it
        {"CapacityPoolOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "This Problem's Patterns"), 120, 330, 2700, 285, box, 34, "CapacityFrame"},
        //: option of 168 x 19 pixels, one line beside its mark: keep within it
        {"CapacityRandomOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "Generated Pools, Trials:"), 2880, 330, 2520, 285, box, 35, "CapacityFrame"},
        {"CapacityTrialsBox", Kind::TextBox, "20", 5460, 315, 720, 315, box, 36, "CapacityFrame"},
        //: label of 68 x 19 pixels; it wraps at blanks: keep within it
        {"CapacityMaxLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Largest P:"), 6240, 330, 1020, 285, label, -1, "CapacityFrame", right},
        {"CapacityMaxBox", Kind::TextBox, {}, 7320, 315, 720, 315, box, 37, "CapacityFrame"},
        //: label of 44 x 19 pixels; it wraps at blanks: keep within it
        {"CapacityRateLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Rate:"), 8100, 330, 660, 285, label, -1, "CapacityFrame", right},
        {"CapacityRateBox", Kind::TextBox, {}, 8820, 315, 720, 315, box, 38, "CapacityFrame"},
        //: label of 60 x 19 pixels; it wraps at blanks: keep within it
        {"CapacityEpochsLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Epochs:"), 9600, 330, 900, 285, label, -1, "CapacityFrame", right},
        {"CapacityEpochsBox", Kind::TextBox, {}, 10560, 315, 780, 315, box, 39, "CapacityFrame"},
        //: label of 612 x 30 pixels in small print; it wraps at blanks: keep within it
        {"CapacityHint", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "For P = 1 to the largest, a fresh memory stores the first P patterns: once by one Hebb epoch, once by the Delta rule at the rate for at most the epochs given. Generated pools are the chosen generator's, of the problem's sizes."), 120, 720, 9180, 450, FontSpec{Arial, 8.25}, -1, "CapacityFrame"},
        //: button of 148 x 29 pixels; it wraps at blanks: keep within it
        {"RunCapacity", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Measure"), 9420, 690, 2220, 435, button, 40, "CapacityFrame"},
        // Shown once there is a curve; the note stands there until then.
        {"CapacityChart", Kind::Custom, {}, 240, 9600, 10800, 7200, {}, 41, {}, Qt::AlignLeft | Qt::AlignTop, false},
        //: label of 592 x 60 pixels; it wraps at blanks: keep within it
        {"CapacityNote", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Measure draws here the mean cosine and the fraction recalled against the number of patterns stored, for both rules."), 1200, 12600, 8880, 900, sentence, -1, {}, Qt::AlignHCenter | Qt::AlignTop},
        //: button of 136 x 33 pixels; it wraps at blanks: keep within it
        {"SaveCapacityData", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Save Data..."), 240, 16920, 2040, 495, button, 42},
        //: button of 136 x 33 pixels; it wraps at blanks: keep within it
        {"SaveCapacityPicture", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Save Picture..."), 2400, 16920, 2040, 495, button, 43},
        //: button of 136 x 33 pixels; it wraps at blanks: keep within it; also the title of its messages
        {"PrintCapacity", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Print The Chart"), 4560, 16920, 2040, 495, button, 44},
        // Beside the generators, where the screen was widened for them: the designed controls
        // stay where they are, and last in the table, so that they keep their keys. Exemplars are a
        // fifth generator, chosen with the four others.
        //: frame title of 280 x 160 pixels, one line: keep within it
        {"ExemplarsFrame", Kind::Frame, QT_TRANSLATE_NOOP("ProblemEditor", "Prototypes And Exemplars"), 12120, 1080, 4200, 2400, label, -1},
        //: option of 264 x 19 pixels, one line beside its mark: keep within it
        {"ExemplarsOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "Noisy Exemplars Of Prototypes"), 120, 300, 3960, 285, box, 21, "ExemplarsFrame"},
        //: label of 140 x 21 pixels; it wraps at blanks: keep within it
        {"PrototypesLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Prototypes:"), 120, 690, 2100, 315, label, -1, "ExemplarsFrame", right},
        {"PrototypesBox", Kind::TextBox, "4", 2280, 675, 780, 315, box, 22, "ExemplarsFrame"},
        //: label of 140 x 21 pixels; it wraps at blanks: keep within it
        {"PerPrototypeLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Exemplars Of Each:"), 120, 1080, 2100, 315, label, -1, "ExemplarsFrame", right},
        {"PerPrototypeBox", Kind::TextBox, "8", 2280, 1065, 780, 315, box, 23, "ExemplarsFrame"},
        //: label of 140 x 21 pixels; it wraps at blanks: keep within it
        {"NoiseLabel", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Noise:"), 120, 1470, 2100, 315, label, -1, "ExemplarsFrame", right},
        {"NoiseBox", Kind::TextBox, "0.3", 2280, 1455, 780, 315, box, 24, "ExemplarsFrame"},
        //: button of 200 x 27 pixels; it wraps at blanks: keep within it
        {"SavePrototypes", Kind::CommandButton, QT_TRANSLATE_NOOP("ProblemEditor", "Save Prototypes..."), 120, 1875, 3000, 405, button, 25, "ExemplarsFrame"},
        // How every generator's values are written: as it makes them, in 0/1 or in +-1.
        //: frame title of 280 x 52 pixels, one line: keep within it
        {"CodingFrame", Kind::Frame, QT_TRANSLATE_NOOP("ProblemEditor", "Coding Of The Values"), 12120, 3600, 4200, 780, label, -1},
        //: option of 120 x 19 pixels, one line beside its mark: keep within it
        {"CodingAsMadeOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "As Generated"), 120, 330, 1800, 285, box, 26, "CodingFrame"},
        //: option of 64 x 19 pixels, one line beside its mark: keep within it
        {"CodingZeroOneOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "0/1"), 1980, 330, 960, 285, box, 27, "CodingFrame"},
        //: option of 64 x 19 pixels, one line beside its mark: keep within it
        {"CodingPlusMinusOption", Kind::OptionButton, QT_TRANSLATE_NOOP("ProblemEditor", "+-1"), 3000, 330, 960, 285, box, 28, "CodingFrame"},
        // Under the coding, in the room the widened screen left: the eigenvalues of X^T X and the
        // rate bounds they set, beside B as the rate label states it.
        //: label of 280 x 17 pixels; it wraps at blanks: keep within it
        {"SpectrumTitle", Kind::Label, QT_TRANSLATE_NOOP("ProblemEditor", "Eigenvalues And Rates"), 12120, 4500, 4200, 255, label, -1, {}, Qt::AlignHCenter | Qt::AlignTop},
        {"SpectrumLabel", Kind::Label, {}, 12120, 4800, 4200, 2700, box, -1},
    };
    // clang-format on
    d.customFactory = [](const ControlRow& row, QWidget* parent) -> QWidget* {
        if (row.name == QLatin1String("CosineMap")) return new CosineMap(parent);
        if (row.name == QLatin1String("CapacityChart")) {
            auto* view = new QChartView(parent);
            view->setFrameShape(QFrame::NoFrame);
            view->setRenderHint(QPainter::Antialiasing);
            return view;
        }
        return new PatternGrid(parent);
    };
    return d;
}

std::optional<int> Count(const QString& text, int least) {
    const auto n = shell::TextToNumber(text);
    if (!n) return std::nullopt;
    const auto whole = shell::ToInt32(*n);
    if (!whole || *whole != *n || *whole < least || *whole > mnemra::MaxCount) return std::nullopt;
    return *whole;
}

} // namespace

ProblemEditor::ProblemEditor()
    : shell::Form(Design()), grid_(get<PatternGrid>(QStringLiteral("PatternGrid"))),
      map_(get<CosineMap>(QStringLiteral("CosineMap"))) {
    shell::SetAccessibleTexts(
        *this,
        {{QStringLiteral("InputsBox"), QCoreApplication::translate("ProblemEditor", "Number of input units")},
         {QStringLiteral("OutputsBox"),
          QCoreApplication::translate("ProblemEditor", "Number of output units")},
         {QStringLiteral("PatternsBox"), QCoreApplication::translate("ProblemEditor", "Number of patterns")},
         {QStringLiteral("ColumnsBox"),
          QCoreApplication::translate("ProblemEditor", "Columns of the pattern grid")},
         {QStringLiteral("PatternList"), QCoreApplication::translate("ProblemEditor", "Patterns")},
         {QStringLiteral("PatternGrid"),
          QCoreApplication::translate("ProblemEditor", "Values of the chosen pattern")},
         {QStringLiteral("OverlapBox"),
          QCoreApplication::translate("ProblemEditor", "Mean overlap between patterns")},
         {QStringLiteral("SeedBox"),
          QCoreApplication::translate("ProblemEditor", "Seed of the random draws")},
         {QStringLiteral("ExemplarsOption"),
          QCoreApplication::translate("ProblemEditor", "Generate noisy exemplars of random prototypes")},
         {QStringLiteral("PrototypesBox"),
          QCoreApplication::translate("ProblemEditor", "Number of prototypes")},
         {QStringLiteral("PerPrototypeBox"),
          QCoreApplication::translate("ProblemEditor", "Number of exemplars of each prototype")},
         {QStringLiteral("NoiseBox"),
          QCoreApplication::translate("ProblemEditor",
                                      "Chance that an exemplar's value differs from its prototype's")},
         {QStringLiteral("SavePrototypes"),
          QCoreApplication::translate("ProblemEditor",
                                      "Save the prototypes of the exemplars as a test file")},
         {QStringLiteral("CodingAsMadeOption"),
          QCoreApplication::translate("ProblemEditor", "Values as the generator makes them")},
         {QStringLiteral("CodingZeroOneOption"),
          QCoreApplication::translate("ProblemEditor", "Values coded as 0 and 1")},
         {QStringLiteral("CodingPlusMinusOption"),
          QCoreApplication::translate("ProblemEditor", "Values coded as -1 and +1")},
         {QStringLiteral("CosineMap"),
          QCoreApplication::translate("ProblemEditor", "Cosines of the input patterns")},
         {QStringLiteral("CapacityPoolOption"),
          QCoreApplication::translate("ProblemEditor", "Measure the capacity with this problem's patterns")},
         {QStringLiteral("CapacityRandomOption"),
          QCoreApplication::translate("ProblemEditor", "Measure the capacity with pools from the generator")},
         {QStringLiteral("CapacityTrialsBox"),
          QCoreApplication::translate("ProblemEditor", "Number of generated pools")},
         {QStringLiteral("CapacityMaxBox"),
          QCoreApplication::translate("ProblemEditor", "Largest number of patterns stored")},
         {QStringLiteral("CapacityRateBox"),
          QCoreApplication::translate("ProblemEditor", "Learning rate of both rules")},
         {QStringLiteral("CapacityEpochsBox"),
          QCoreApplication::translate("ProblemEditor", "Most epochs of the Delta rule")},
         {QStringLiteral("RunCapacity"),
          QCoreApplication::translate("ProblemEditor", "Measure how many patterns the memory holds")},
         {QStringLiteral("CapacityChart"),
          QCoreApplication::translate(
              "ProblemEditor",
              "Capacity curve: mean cosine and fraction recalled against the patterns stored")},
         {QStringLiteral("SaveCapacityData"),
          QCoreApplication::translate("ProblemEditor", "Save the capacity curve's data")},
         {QStringLiteral("SaveCapacityPicture"),
          QCoreApplication::translate("ProblemEditor", "Save the capacity chart's picture")},
         {QStringLiteral("PrintCapacity"),
          QCoreApplication::translate("ProblemEditor", "Print the capacity chart")}});
    chartView_ = get<QChartView>(QStringLiteral("CapacityChart"));
    get<QRadioButton>(QStringLiteral("CapacityPoolOption"))->setChecked(true);
    {
        // The training screen's maximum; the rate is the problem's own (ShowAnalysis).
        const training::TrainingSettings screen;
        get<QLineEdit>(QStringLiteral("CapacityEpochsBox"))->setText(shell::GeneralNumber(screen.maxEpochs));
    }
    // The design writes these defaults with a point; the boxes show the student's decimal mark,
    // in which they are read back.
    get<QLineEdit>(QStringLiteral("OverlapBox"))->setText(shell::GeneralNumber(0.5));
    get<QLineEdit>(QStringLiteral("NoiseBox"))->setText(shell::GeneralNumber(0.3));
    get<QLabel>(QStringLiteral("CapacityHint"))->setWordWrap(true);
    get<QLabel>(QStringLiteral("CapacityNote"))->setWordWrap(true);
    grid_->setDocument(&document_);
    document_.undoStack().setUndoLimit(UndoSteps);
    {
        // The exemplars stand in a frame of their own, yet are chosen with the four generators.
        auto* generators = new QButtonGroup(this);
        generators->addButton(get<QRadioButton>(QStringLiteral("OneHotOption")));
        generators->addButton(get<QRadioButton>(QStringLiteral("HadamardOption")));
        generators->addButton(get<QRadioButton>(QStringLiteral("RandomOption")));
        generators->addButton(get<QRadioButton>(QStringLiteral("OverlapOption")));
        generators->addButton(get<QRadioButton>(QStringLiteral("ExemplarsOption")));
    }
    get<QRadioButton>(QStringLiteral("RandomOption"))->setChecked(true);
    get<QRadioButton>(QStringLiteral("CodingAsMadeOption"))->setChecked(true);
    connect(get<QPushButton>(QStringLiteral("ApplySizes")), &QPushButton::clicked, this,
            &ProblemEditor::ApplySizes_Click);
    connect(get<QPushButton>(QStringLiteral("AddPattern")), &QPushButton::clicked, this,
            &ProblemEditor::AddPattern_Click);
    connect(get<QPushButton>(QStringLiteral("DuplicatePattern")), &QPushButton::clicked, this,
            &ProblemEditor::DuplicatePattern_Click);
    connect(get<QPushButton>(QStringLiteral("RemovePattern")), &QPushButton::clicked, this,
            &ProblemEditor::RemovePattern_Click);
    connect(get<QPushButton>(QStringLiteral("MoveUp")), &QPushButton::clicked, this,
            &ProblemEditor::MoveUp_Click);
    connect(get<QPushButton>(QStringLiteral("MoveDown")), &QPushButton::clicked, this,
            &ProblemEditor::MoveDown_Click);
    connect(get<QPushButton>(QStringLiteral("Generate")), &QPushButton::clicked, this,
            &ProblemEditor::Generate_Click);
    connect(get<QPushButton>(QStringLiteral("AutoAssociate")), &QPushButton::clicked, this,
            &ProblemEditor::AutoAssociate_Click);
    connect(get<QPushButton>(QStringLiteral("SavePrototypes")), &QPushButton::clicked, this,
            &ProblemEditor::SavePrototypes_Click);
    connect(get<QPushButton>(QStringLiteral("Undo")), &QPushButton::clicked, this,
            &ProblemEditor::Undo_Click);
    connect(get<QPushButton>(QStringLiteral("Redo")), &QPushButton::clicked, this,
            &ProblemEditor::Redo_Click);
    connect(get<QPushButton>(QStringLiteral("SaveProblem")), &QPushButton::clicked, this,
            &ProblemEditor::SaveProblem_Click);
    connect(get<QPushButton>(QStringLiteral("TrainProblem")), &QPushButton::clicked, this,
            &ProblemEditor::TrainProblem_Click);
    connect(get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &ProblemEditor::Command2_Click);
    connect(get<QPushButton>(QStringLiteral("RunCapacity")), &QPushButton::clicked, this,
            &ProblemEditor::RunCapacity_Click);
    connect(get<QPushButton>(QStringLiteral("SaveCapacityData")), &QPushButton::clicked, this,
            &ProblemEditor::SaveCapacityData_Click);
    connect(get<QPushButton>(QStringLiteral("SaveCapacityPicture")), &QPushButton::clicked, this,
            &ProblemEditor::SaveCapacityPicture_Click);
    connect(get<QPushButton>(QStringLiteral("PrintCapacity")), &QPushButton::clicked, this,
            &ProblemEditor::PrintCapacity_Click);
    connect(get<QListWidget>(QStringLiteral("PatternList")), &QListWidget::currentRowChanged, this,
            &ProblemEditor::PatternList_Click);
    connect(get<QLineEdit>(QStringLiteral("ColumnsBox")), &QLineEdit::editingFinished, this, [this] {
        if (const auto columns = Count(get<QLineEdit>(QStringLiteral("ColumnsBox"))->text(), 1))
            grid_->setColumns(*columns);
    });
    connect(grid_, &PatternGrid::notANumber, this, [](const QString& text) {
        shell::MsgBox(QCoreApplication::translate("ProblemEditor", "\"%1\" is not a number.").arg(text),
                      shell::Icon::Warning);
    });
    auto* undo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Z")), this);
    connect(undo, &QShortcut::activated, this, &ProblemEditor::Undo_Click);
    auto* redo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")), this);
    connect(redo, &QShortcut::activated, this, &ProblemEditor::Redo_Click);
    connect(&document_, &problems::ProblemDocument::changed, this, &ProblemEditor::Refresh);

    auto& link = editor::EditorLink::instance();
    connect(&link, &editor::EditorLink::offered, this, &ProblemEditor::TakeOffer);
    link.SetDiscardGuard(this, [this] {
        //: stands for %1 in "Save them before %1?"
        return MayDiscardEdits(QCoreApplication::translate("ProblemEditor", "ending the program"));
    });
    document_.Reset(editor::NewProblem());
    ShowNaturalColumns();
    TakeOffer();
    growWhenEnlarged(QStringLiteral("PatternGrid"));
    LoadTimeStep();
}

ProblemEditor::~ProblemEditor() {
    // The document outlives some of the members Refresh reads; it must not call back now.
    disconnect(&document_, nullptr, this, nullptr);
    editor::EditorLink::instance().ClearDiscardGuard(this);
}

void ProblemEditor::TakeOffer() {
    auto& link = editor::EditorLink::instance();
    if (document_.Modified() &&
        //: stands for %1 in "Save them before %1?"
        !MayDiscardEdits(QCoreApplication::translate("ProblemEditor", "opening another problem"))) {
        link.TakeOffer(); // declined: the edits stay
        return;
    }
    auto offer = link.TakeOffer();
    if (!offer) return;
    path_ = offer->path;
    // The problem the program loaded may no longer be what its file holds (saved over since, by
    // this editor or anything else): then it is the problem as loaded, with no file of its own,
    // rather than an unchanged copy of a file it is not. The file is read as the loader reads
    // it: blanks, line ends and the way a number is written (1e-9, 0.50) change no value.
    if (!path_.isEmpty()) {
        const auto loaded = problems::LoadProblem(QFile::encodeName(path_).toStdString());
        const auto* same = std::get_if<problems::Problem>(&loaded);
        if (!same || !same->SameBits(offer->problem)) path_.clear();
    }
    // Another problem: Largest P takes its number of patterns whatever the box held.
    followedPatterns_ = get<QLineEdit>(QStringLiteral("CapacityMaxBox"))->text();
    // And its own safe rate, whatever rate was typed for the one before.
    proposedRate_ = get<QLineEdit>(QStringLiteral("CapacityRateBox"))->text();
    document_.Reset(offer->problem);
    ShowNaturalColumns();
    SelectPattern(0);
}

void ProblemEditor::ShowNaturalColumns() {
    // A problem opens drawn in the columns its patterns suggest (a 6 x 5 digit in 5); the box
    // still changes them.
    const int columns = NaturalColumns(document_.problem().inputs);
    grid_->setColumns(columns);
    get<QLineEdit>(QStringLiteral("ColumnsBox"))->setText(shell::PlainInteger(columns));
}

bool ProblemEditor::MayDiscardEdits(const QString& before) {
    if (!document_.Modified()) return true;
    const auto answer =
        shell::MsgBox(QCoreApplication::translate(
                          "ProblemEditor", "The problem has changes that are not saved. Save them before %1?")
                          .arg(before),
                      shell::Icon::Question, shell::Buttons::SaveDiscardCancel,
                      QCoreApplication::translate("ProblemEditor", "Unsaved Changes"), shell::Answer::Save);
    // Only Discard gives the edits up; Cancel (and Escape) keeps them and the editor open.
    if (answer == shell::Answer::Discard) return true;
    if (answer != shell::Answer::Save) return false;
    return SaveProblem_Click();
}

int ProblemEditor::CurrentPattern() const {
    return grid_->pattern();
}

void ProblemEditor::SelectPattern(int pattern) {
    const int count = document_.problem().PatternCount();
    pattern = std::clamp(pattern, 0, std::max(0, count - 1));
    grid_->setPattern(pattern);
    auto* list = get<QListWidget>(QStringLiteral("PatternList"));
    const QSignalBlocker quiet(list);
    list->setCurrentRow(count > 0 ? pattern : -1);
}

void ProblemEditor::Refresh() {
    const problems::Problem& problem = document_.problem();
    get<QLineEdit>(QStringLiteral("InputsBox"))->setText(shell::PlainInteger(problem.inputs));
    get<QLineEdit>(QStringLiteral("OutputsBox"))->setText(shell::PlainInteger(problem.outputs));
    get<QLineEdit>(QStringLiteral("PatternsBox"))->setText(shell::PlainInteger(problem.PatternCount()));
    auto* list = get<QListWidget>(QStringLiteral("PatternList"));
    {
        const QSignalBlocker quiet(list);
        if (list->count() != problem.PatternCount()) {
            list->clear();
            for (int p = 1; p <= problem.PatternCount(); ++p)
                list->addItem(
                    QCoreApplication::translate("ProblemEditor", "Pattern %1").arg(shell::PlainInteger(p)));
        }
    }
    SelectPattern(grid_->pattern());
    // Largest P follows the number of patterns (Apply Sizes, Generate, a pattern added or
    // removed, another problem) unless the student has put another number in the box.
    auto* most = get<QLineEdit>(QStringLiteral("CapacityMaxBox"));
    const QString count = shell::PlainInteger(std::max(1, problem.PatternCount()));
    if (most->text() == followedPatterns_) most->setText(count);
    followedPatterns_ = count;
    get<QPushButton>(QStringLiteral("Undo"))->setEnabled(document_.undoStack().canUndo());
    get<QPushButton>(QStringLiteral("Redo"))->setEnabled(document_.undoStack().canRedo());
    const QString name = path_.isEmpty() ? QCoreApplication::translate("ProblemEditor", "a new problem")
                                         : QFileInfo(path_).fileName();
    get<QLabel>(QStringLiteral("Label1"))
        ->setText(QCoreApplication::translate("ProblemEditor", "Make A Problem: %1%2")
                      .arg(name, document_.Modified() ? QStringLiteral(" *") : QString()));
    ShowAnalysis();
}

void ProblemEditor::ShowAnalysis() {
    const problems::Problem& problem = document_.problem();
    auto* verdict = get<QLabel>(QStringLiteral("VerdictLabel"));
    auto* rank = get<QLabel>(QStringLiteral("RankLabel"));
    auto* rate = get<QLabel>(QStringLiteral("RateLabel"));
    verdict->setWordWrap(true);
    rate->setWordWrap(true);
    const double n = problem.inputs, p = problem.PatternCount();
    if (n * p * std::min(n, p) > MaxRankWork) {
        verdict->setText(QCoreApplication::translate("ProblemEditor",
                                                     "The problem is too large to work out its rank here."));
        rank->clear();
        map_->setCosines({});
    } else {
        const problems::Verdict v = problems::Judge(problem);
        verdict->setText(
            QCoreApplication::translate("ProblemEditor", problems::VerdictSentence(v.kind).c_str()));
        rank->setText(QCoreApplication::translate("ProblemEditor", "Rank R = %1 of P = %2 patterns.")
                          .arg(shell::PlainInteger(v.rank), shell::PlainInteger(v.patterns)));
        map_->setCosines(p * p * n <= MaxRankWork ? problems::InputCosines(problem)
                                                  : std::vector<std::vector<double>>{});
    }
    ShowSpectrum();
    const double bound = problems::DeltaRateBound(problem);
    rate->setText(
        QCoreApplication::translate("ProblemEditor", problems::RateBoundSentence().c_str()) +
        (std::isfinite(bound)
             ? QCoreApplication::translate("ProblemEditor", " Here B = %1.")
                   .arg(shell::ReadableNumber(bound, QLocale()))
             : QCoreApplication::translate("ProblemEditor", " Every input is zero, so no rate overshoots.")) +
        QLatin1Char(' ') +
        QCoreApplication::translate("ProblemEditor", problems::RateBoundEpochSentence().c_str()));
    // The capacity run's Delta rate follows the problem, safely below its bound, until the student
    // types a rate of their own.
    auto* rateBox = get<QLineEdit>(QStringLiteral("CapacityRateBox"));
    const QString proposed = shell::GeneralNumber(experiments::SafeDeltaRate(bound));
    if (rateBox->text() == proposedRate_) rateBox->setText(proposed);
    proposedRate_ = proposed;
    ClearCapacityOfOtherSizes();
}

void ProblemEditor::ShowSpectrum() {
    const problems::Problem& problem = document_.problem();
    auto* label = get<QLabel>(QStringLiteral("SpectrumLabel"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const double n = problem.inputs, p = problem.PatternCount();
    // The decomposition costs what the rank's does: the same limit.
    if (n * p * std::min(n, p) > MaxRankWork) {
        label->setText(
            QString::fromStdString(text::SpectrumTooLargeText(shell::QtTranslation("ProblemEditor"))));
        return;
    }
    const theory::Spectrum spectrum = theory::GramSpectrum(problem);
    label->setText(shell::SpectrumText({spectrum.rank > 0, spectrum.largest, spectrum.smallestNonZero,
                                        spectrum.condition, spectrum.patternBound, spectrum.epochBound},
                                       QLocale()));
}

std::optional<ProblemEditor::Sizes> ProblemEditor::SizesFromBoxes() {
    const auto inputs = Count(get<QLineEdit>(QStringLiteral("InputsBox"))->text(), 1);
    const auto outputs = Count(get<QLineEdit>(QStringLiteral("OutputsBox"))->text(), 1);
    const auto patterns = Count(get<QLineEdit>(QStringLiteral("PatternsBox"))->text(), 1);
    if (inputs && outputs && patterns) return Sizes{*inputs, *outputs, *patterns};
    shell::MsgBox(
        QString::fromStdString(text::CapacityBoxRefusalText(text::CapacityBoxRefusal::Units, mnemra::MaxCount,
                                                            shell::QtTranslation("ProblemEditor"))),
        shell::Icon::Warning);
    return std::nullopt;
}

void ProblemEditor::ApplySizes_Click() {
    const auto sizes = SizesFromBoxes();
    if (!sizes) {
        Refresh();
        return;
    }
    const auto [inputs, outputs, patterns] = *sizes;
    if (const auto refusal = TooLarge(inputs, outputs, patterns)) {
        shell::MsgBox(*refusal, shell::Icon::Warning);
        Refresh();
        return;
    }
    try {
        document_.Resize(inputs, outputs, patterns);
    } catch (const std::bad_alloc&) {
        shell::MsgBox(
            QCoreApplication::translate("ProblemEditor", "The problem is too large for the memory."),
            shell::Icon::Warning);
    }
    Refresh();
}

void ProblemEditor::PatternList_Click() {
    const int row = get<QListWidget>(QStringLiteral("PatternList"))->currentRow();
    if (row >= 0) grid_->setPattern(row);
}

void ProblemEditor::AddPattern_Click() {
    const problems::Problem& problem = document_.problem();
    if (problem.PatternCount() >= mnemra::MaxCount) return;
    if (const auto refusal = TooLarge(problem.inputs, problem.outputs, problem.PatternCount() + 1.0)) {
        shell::MsgBox(*refusal, shell::Icon::Warning);
        return;
    }
    const int at = document_.problem().PatternCount() == 0 ? 0 : CurrentPattern() + 1;
    document_.AddPattern(at);
    SelectPattern(at);
}

void ProblemEditor::RemovePattern_Click() {
    if (document_.problem().PatternCount() == 0) return;
    document_.RemovePattern(CurrentPattern());
}

void ProblemEditor::DuplicatePattern_Click() {
    const problems::Problem& problem = document_.problem();
    const int count = problem.PatternCount();
    if (count == 0 || count >= mnemra::MaxCount) return;
    if (const auto refusal = TooLarge(problem.inputs, problem.outputs, count + 1.0)) {
        shell::MsgBox(*refusal, shell::Icon::Warning);
        return;
    }
    document_.DuplicatePattern(CurrentPattern());
    SelectPattern(CurrentPattern() + 1);
}

void ProblemEditor::MoveUp_Click() {
    const int p = CurrentPattern();
    if (p <= 0 || p >= document_.problem().PatternCount()) return;
    document_.MovePattern(p, p - 1);
    SelectPattern(p - 1);
}

void ProblemEditor::MoveDown_Click() {
    const int p = CurrentPattern();
    if (p + 1 >= document_.problem().PatternCount()) return;
    document_.MovePattern(p, p + 1);
    SelectPattern(p + 1);
}

void ProblemEditor::Generate_Click() {
    const auto sizes = SizesFromBoxes();
    if (!sizes) return;
    const auto [inputs, outputs, patterns] = *sizes;
    const auto chosen = ChosenGenerator(QString());
    if (!chosen) return;
    problems::GenerateRequest r = *chosen;
    r.inputs = inputs;
    r.outputs = r.autoAssociative ? inputs : outputs;
    r.patterns = patterns;
    if (const auto refusal = problems::GenerateRefusal(r)) {
        shell::MsgBox(problems::GenerateRefusalText(*refusal), shell::Icon::Warning);
        return;
    }
    // Exemplars are as many as their prototypes times the exemplars of each, whatever the
    // patterns box says.
    const bool exemplars = r.kind == problems::Generator::Exemplars;
    if (const auto refusal = TooLarge(r.inputs, r.outputs,
                                      exemplars ? static_cast<double>(r.prototypes) * r.perPrototype
                                                : static_cast<double>(patterns))) {
        shell::MsgBox(*refusal, shell::Icon::Warning);
        return;
    }
    auto made = problems::Generate(r);
    if (const auto* refusal = std::get_if<problems::GenerateRefused>(&made)) {
        shell::MsgBox(problems::GenerateRefusalText(*refusal), shell::Icon::Warning);
        return;
    }
    // The prototypes belong to the exemplars just made; any other generator's problem has none.
    std::optional<problems::Problem> prototypes;
    if (exemplars) {
        auto drawn = problems::GeneratePrototypes(r);
        if (const auto* refusal = std::get_if<problems::GenerateRefused>(&drawn)) {
            shell::MsgBox(problems::GenerateRefusalText(*refusal), shell::Icon::Warning);
            return;
        }
        prototypes = std::move(std::get<problems::Problem>(drawn));
    }
    prototypes_ = std::move(prototypes);
    // A problem made anew is offered its own safe rate, whatever rate was typed for the one before.
    proposedRate_ = get<QLineEdit>(QStringLiteral("CapacityRateBox"))->text();
    document_.Replace(std::get<problems::Problem>(made),
                      QCoreApplication::translate("ProblemEditor", "Generate"));
    SelectPattern(0);
}

void ProblemEditor::SavePrototypes_Click() {
    const QString title = QCoreApplication::translate("ProblemEditor", "Save The Prototypes");
    if (!prototypes_) {
        shell::MsgBox(QCoreApplication::translate("ProblemEditor",
                                                  "There are no prototypes yet: choose Noisy Exemplars Of "
                                                  "Prototypes and click Generate first."),
                      shell::Icon::Warning, shell::Buttons::Ok, title);
        return;
    }
    const QString chosen =
        shell::SaveFileBox(title, SuggestedPath(QStringLiteral("prototypes.net")),
                           {QCoreApplication::translate("ProblemEditor", "Training files (*.net)")});
    if (chosen.isEmpty()) return;
    // The problem's own file keeps the problem: the test file must lie beside it, not over it.
    std::optional<QString> reason;
    if (!path_.isEmpty() && shell::FileKey(chosen) == shell::FileKey(path_))
        reason = QCoreApplication::translate(
            "ProblemEditor", "it is the problem's own file; give the prototypes another name");
    if (!reason) reason = shell::TrainingProgress::instance().refusalOverTrainingFile(chosen);
    if (!reason)
        if (const auto refused = problems::SaveProblem(chosen, *prototypes_))
            reason = shell::SaveRefusalText(*refused);
    if (reason)
        shell::MsgBox(
            QCoreApplication::translate("ProblemEditor", "The prototypes could not be saved as %1: %2.")
                .arg(chosen, *reason),
            shell::Icon::Warning, shell::Buttons::Ok, title);
}

std::optional<problems::GenerateRequest> ProblemEditor::ChosenGenerator(const QString& title) {
    problems::GenerateRequest r;
    r.autoAssociative = get<QCheckBox>(QStringLiteral("AutoCheck"))->isChecked();
    if (get<QRadioButton>(QStringLiteral("OneHotOption"))->isChecked())
        r.kind = problems::Generator::OneHot;
    else if (get<QRadioButton>(QStringLiteral("HadamardOption"))->isChecked())
        r.kind = problems::Generator::Hadamard;
    else if (get<QRadioButton>(QStringLiteral("OverlapOption"))->isChecked())
        r.kind = problems::Generator::Overlap;
    else if (get<QRadioButton>(QStringLiteral("ExemplarsOption"))->isChecked())
        r.kind = problems::Generator::Exemplars;
    else
        r.kind = problems::Generator::Random;
    bool seedOk = false;
    const QString seedText = get<QLineEdit>(QStringLiteral("SeedBox"))->text().trimmed();
    r.seed = seedText.toULongLong(&seedOk, 10);
    if (!seedOk || seedText.startsWith(QLatin1Char('+'))) {
        shell::MsgBox(QCoreApplication::translate(
                          "ProblemEditor", "The seed must be a whole number from 0 to 18446744073709551615."),
                      shell::Icon::Warning, shell::Buttons::Ok, title);
        return std::nullopt;
    }
    if (r.kind == problems::Generator::Overlap) {
        const auto overlap = shell::TextToNumber(get<QLineEdit>(QStringLiteral("OverlapBox"))->text());
        r.overlap = overlap.value_or(std::nan(""));
    }
    // A box that holds no whole number (or no number) is refused by the generator's own sentence.
    if (r.kind == problems::Generator::Exemplars) {
        r.prototypes = Count(get<QLineEdit>(QStringLiteral("PrototypesBox"))->text(), 1).value_or(0);
        r.perPrototype = Count(get<QLineEdit>(QStringLiteral("PerPrototypeBox"))->text(), 1).value_or(0);
        r.noise =
            shell::TextToNumber(get<QLineEdit>(QStringLiteral("NoiseBox"))->text()).value_or(std::nan(""));
    }
    if (get<QRadioButton>(QStringLiteral("CodingZeroOneOption"))->isChecked())
        r.coding = problems::Coding::ZeroOne;
    else if (get<QRadioButton>(QStringLiteral("CodingPlusMinusOption"))->isChecked())
        r.coding = problems::Coding::PlusMinusOne;
    return r;
}

void ProblemEditor::AutoAssociate_Click() {
    problems::Problem problem = document_.problem();
    problems::MakeAutoAssociative(problem);
    document_.Replace(problem, QCoreApplication::translate("ProblemEditor", "Desired output = input"));
}

void ProblemEditor::Undo_Click() {
    document_.undoStack().undo();
}

void ProblemEditor::Redo_Click() {
    document_.undoStack().redo();
}

bool ProblemEditor::SaveProblem_Click() {
    const QString suggested = path_.isEmpty() ? QStringLiteral("problem.net") : path_;
    const QString chosen =
        shell::SaveFileBox(QCoreApplication::translate("ProblemEditor", "Save The Problem"), suggested,
                           {QCoreApplication::translate("ProblemEditor", "Training files (*.net)")});
    if (chosen.isEmpty()) return false;
    if (const auto reason = problems::SaveProblem(chosen, document_.problem())) {
        shell::MsgBox(
            QCoreApplication::translate("ProblemEditor", "The problem could not be saved as %1: %2.")
                .arg(chosen, shell::SaveRefusalText(*reason)),
            shell::Icon::Warning, shell::Buttons::Ok,
            QCoreApplication::translate("ProblemEditor", "Problem Not Saved"));
        return false;
    }
    path_ = chosen;
    document_.MarkSaved();
    Refresh();
    return true;
}

void ProblemEditor::TrainProblem_Click() {
    // Trained from its file, so the program holds exactly what loading that file gives.
    if (document_.Modified() || path_.isEmpty()) {
        if (!SaveProblem_Click()) return;
    }
    // Loaded first, then brought forward: the start screen comes in front of the editor with the
    // problem's summary and its file listed and chosen.
    shell::Screens::instance().load(shell::screen::Network1);
    editor::EditorLink::instance().RequestLoad(path_);
    shell::Screens::instance().show(shell::screen::Network1);
}

void ProblemEditor::RunCapacity_Click() {
    const QString title = QCoreApplication::translate("ProblemEditor", "Measure Capacity");
    const auto warn = [&title](const QString& text) {
        shell::MsgBox(text, shell::Icon::Warning, shell::Buttons::Ok, title);
    };
    // A copy of the problem as it stands: the run's thread reads nothing the editor may change.
    const auto problem = std::make_shared<const problems::Problem>(document_.problem());
    const bool random = get<QRadioButton>(QStringLiteral("CapacityRandomOption"))->isChecked();
    experiments::CapacitySettings settings;
    const auto most = Count(get<QLineEdit>(QStringLiteral("CapacityMaxBox"))->text(), 1);
    if (!most) {
        warn(QCoreApplication::translate(
                 "ProblemEditor", "The largest number of patterns must be a whole number from 1 to %1.")
                 .arg(shell::PlainInteger(mnemra::MaxCount)));
        return;
    }
    settings.maxPatterns = *most;
    problems::GenerateRequest generator;
    if (random) {
        const auto trials = shell::TextToNumber(get<QLineEdit>(QStringLiteral("CapacityTrialsBox"))->text());
        if (!trials || *trials != std::floor(*trials) || *trials < 1 ||
            *trials > experiments::MaxCapacityTrials) {
            warn(QCoreApplication::translate("ProblemEditor",
                                             "The number of trials must be a whole number from 1 to %1.")
                     .arg(shell::PlainInteger(experiments::MaxCapacityTrials)));
            return;
        }
        settings.trials = static_cast<int>(*trials);
        const auto chosen = ChosenGenerator(title);
        if (!chosen) return;
        generator = *chosen;
        settings.seed = generator.seed;
    }
    const auto rate = shell::TextToNumber(get<QLineEdit>(QStringLiteral("CapacityRateBox"))->text());
    if (!rate || !std::isfinite(*rate) || *rate < 0) {
        warn(QCoreApplication::translate("ProblemEditor",
                                         "The learning rate must be a number of at least 0."));
        return;
    }
    settings.rate = *rate;
    const auto epochs = Count(get<QLineEdit>(QStringLiteral("CapacityEpochsBox"))->text(), 1);
    if (!epochs) {
        warn(QString::fromStdString(text::CapacityBoxRefusalText(
            text::CapacityBoxRefusal::Epochs, mnemra::MaxCount, shell::QtTranslation("ProblemEditor"))));
        return;
    }
    settings.maxEpochs = *epochs;
    if (problem->inputs < 1 || problem->outputs < 1) {
        warn(QCoreApplication::translate("ProblemEditor",
                                         "The problem needs at least one input and one output unit."));
        return;
    }
    // Pools from the generator have the problem's sizes (desired output = input: its inputs'), and
    // trial t's pool the seed TrialSeed(seed, 0, t): for random +-1 values the very pools of batch
    // mode's --capacity. A request the generator refuses is said before anything runs.
    const problems::PatternTables tables = random ? problems::PatternTables{} : problems::TablesOf(*problem);
    const problems::CapacityRun run =
        random ? problems::CapacityRunOfGenerator(generator, problem->inputs, problem->outputs, settings)
               : problems::CapacityRunOfPatterns(tables.inputs, tables.desired, problem->inputs,
                                                 problem->outputs, problem->PatternCount(), settings);
    if (const auto refusal = problems::CapacityRunRefusal(run)) {
        if (const auto* generating = std::get_if<problems::GenerateRefused>(&*refusal))
            warn(problems::GenerateRefusalText(*generating));
        else
            warn(shell::CapacityRefusalText(std::get<experiments::CapacityRefused>(*refusal)));
        return;
    }
    experiments::CapacityOutcome outcome;
    std::optional<QString> failure;
    bool tooLarge = false;
    const int threads = mnemra::WorkerThreads();
    const bool done = shell::RunWithProgress(
        this, title,
        QCoreApplication::translate("ProblemEditor", "Storing and presenting P = 1 to %1 patterns...")
            .arg(settings.maxPatterns),
        [&](shell::WorkProgress& progress) {
            const experiments::CapacityProgress told = [&](long long count, long long total) {
                progress.setTotal(total);
                progress.setDone(count);
                return !progress.cancelled();
            };
            try {
                outcome = problems::RunCapacity(run, told, threads);
            } catch (const mnemra::RunFailure& f) {
                // The memory's failures are named in English; the error report's texts translate them.
                failure = shell::WordedFailure(f);
            } catch (const std::bad_alloc&) {
                tooLarge = true;
            }
        });
    if (tooLarge || failure) {
        const mnemra::TranslateText translate = shell::QtTranslation("ProblemEditor");
        warn(QString::fromStdString(
            tooLarge ? text::CapacityBoxRefusalText(text::CapacityBoxRefusal::TooLarge, 0, translate)
                     : text::CapacityFailureText(failure->toStdString(), translate)));
        return;
    }
    if (!done || outcome.cancelled) return; // cancelled: the chart before stays as it was
    ShowCapacity(std::move(outcome.points), problem->inputs, problem->outputs, random);
    // A rule that diverged is marked on the chart; the sentence says at which rate and what the
    // bound is. So does one for a bounded Delta rule that ended worse than zero weights.
    QStringList diverged;
    for (const auto rule : {experiments::CapacityRule::Hebb, experiments::CapacityRule::Delta})
        if (const auto at = experiments::FirstDivergence(capacity_, rule))
            diverged << shell::DivergenceText(rule == experiments::CapacityRule::Delta, settings.rate,
                                              at->patterns, run.inputs, run.outputs, at->bound,
                                              experiments::SafeDeltaRate(at->bound), QLocale());
    if (const auto at = experiments::FirstWorseThanZeroWeights(capacity_))
        diverged << shell::CirclingText(settings.rate, at->patterns, run.inputs, run.outputs, at->bound,
                                        QLocale());
    if (!diverged.isEmpty()) warn(diverged.join(QChar(13)));
}

void ProblemEditor::ShowCapacity(std::vector<experiments::CapacityPoint> points, int inputs, int outputs,
                                 bool random) {
    capacity_ = std::move(points);
    capacitySizes_ = {inputs, outputs};
    QChart* const replaced = chartView_->chart();
    chartView_->setChart(charts::BuildCapacityChart(capacity_, inputs, random, font()).chart);
    delete replaced;
    widgets::FollowPalette(chartView_);
    chartView_->setVisible(true);
    get<QLabel>(QStringLiteral("CapacityNote"))->setVisible(false);
}

void ProblemEditor::ClearCapacityOfOtherSizes() {
    const problems::Problem& problem = document_.problem();
    if (capacity_.empty() || capacitySizes_ == std::pair{problem.inputs, problem.outputs}) return;
    capacity_.clear();
    chartView_->setVisible(false);
    get<QLabel>(QStringLiteral("CapacityNote"))->setVisible(true);
}

bool ProblemEditor::RefusedWithoutCapacity(const QString& title) {
    if (!capacity_.empty()) return false;
    shell::MsgBox(
        QCoreApplication::translate("ProblemEditor", "There is no capacity curve yet: click Measure first."),
        shell::Icon::Warning, shell::Buttons::Ok, title);
    return true;
}

QString ProblemEditor::SuggestedPath(const QString& name) const {
    const QString folder = path_.isEmpty() ? QDir::currentPath() : QFileInfo(path_).absolutePath();
    return QDir(folder).filePath(name);
}

void ProblemEditor::SaveCapacityData_Click() {
    const QString title = QCoreApplication::translate("ProblemEditor", "Save Capacity Data");
    if (RefusedWithoutCapacity(title)) return;
    const QString path =
        shell::SaveFileBox(title, SuggestedPath(QStringLiteral("capacity.csv")),
                           {QCoreApplication::translate("ProblemEditor", "Comma-separated values (*.csv)")});
    if (path.isEmpty()) return;
    auto reason = shell::TrainingProgress::instance().refusalOverTrainingFile(path);
    if (!reason)
        reason = shell::SaveFile(path, QByteArray::fromStdString(experiments::CapacityCsv(capacity_)));
    if (reason)
        shell::MsgBox(
            QCoreApplication::translate("ProblemEditor", "The curve's data could not be saved to %1: %2.")
                .arg(path, *reason),
            shell::Icon::Warning, shell::Buttons::Ok, title);
}

void ProblemEditor::SaveCapacityPicture_Click() {
    const QString title = QCoreApplication::translate("ProblemEditor", "Save Capacity Picture");
    if (RefusedWithoutCapacity(title)) return;
    const QString path =
        shell::SaveFileBox(title, SuggestedPath(QStringLiteral("capacity.png")),
                           {QCoreApplication::translate("ProblemEditor", "PNG picture (*.png)"),
                            QCoreApplication::translate("ProblemEditor", "SVG picture (*.svg)")});
    if (path.isEmpty()) return;
    const widgets::DesignedColours onPaper(chartView_);
    auto reason = shell::TrainingProgress::instance().refusalOverTrainingFile(path);
    if (!reason) reason = charts::SaveChartPicture(path, chartView_);
    if (reason)
        shell::MsgBox(
            QCoreApplication::translate("ProblemEditor", "The picture could not be saved to %1: %2.")
                .arg(path, *reason),
            shell::Icon::Warning, shell::Buttons::Ok, title);
}

void ProblemEditor::PrintCapacity_Click() {
    if (RefusedWithoutCapacity(QCoreApplication::translate("ProblemEditor", "Print The Chart"))) return;
    widgets::PrintChartView(chartView_);
}

void ProblemEditor::Command2_Click() {
    close();
}

void ProblemEditor::closeEvent(QCloseEvent* event) {
    //: stands for %1 in "Save them before %1?": closing the editor
    if (!MayDiscardEdits(QCoreApplication::translate("ProblemEditor", "closing"))) {
        event->ignore();
        return;
    }
    // Asked once: the edits are saved or given up, and the next offer is for the next editor.
    document_.MarkSaved();
    auto& link = editor::EditorLink::instance();
    disconnect(&link, nullptr, this, nullptr);
    link.ClearDiscardGuard(this);
    shell::Form::closeEvent(event);
}

} // namespace editor
