#include "test_dam.h"

#include "accessible_names.h"
#include "dialogs.h"
#include "forgetting_line.h"
#include "network_notice.h"
#include "pattern_file.h"
#include "screen_names.h"
#include "screens.h"
#include "training_progress.h"

#include "network_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <iterator>

namespace results {

using namespace shell;

namespace {

// Looked up when said, not when the program starts: the translations are loaded after that.
QString NothingSelected() {
    return QCoreApplication::translate("TestDAM", "No method for continuing has been selected!");
}

FormDesign TestDAMDesign() {
    const FontSpec list{QStringLiteral("Arial"), 12, true};
    const FontSpec feedback{QStringLiteral("Arial"), 14.25, true};
    const FontSpec exit{QStringLiteral("Arial"), 12, true, true};
    const FontSpec footer{QStringLiteral("Arial"), 8.25, false, true};
    const auto centre = Qt::AlignHCenter | Qt::AlignTop;

    FormDesign d;
    d.name = screen::TestDAM;
    d.caption = QT_TRANSLATE_NOOP("TestDAM",
                                  "Testing The Distributed Associative Memory -- Orvane Neural Network Code");
    d.clientWidth = 10995;
    d.clientHeight = 9345;
    d.designWidth = 11115;
    d.designHeight = 9750;
    d.cornerWidth = 375;
    d.cornerHeight = 390;
    // One design row a line, as the design lists them.
    // clang-format off
    d.controls = {
        //: label of 368 x 72 pixels; it wraps at blanks: keep within it
        {"Label5", Kind::Label, QT_TRANSLATE_NOOP("TestDAM", "Choose A Method For Examining Network Performance By Double-Clicking One Of The List Items Below:"), 2742, 120, 5520, 1092, list, 6, {}, centre},
        // Deeper than designed, down to the gap above FeedBackLabel: five items show at once.
        {"TestList", Kind::ListBox, {}, 2556, 1320, 5892, 1560, list, 5},
        {"FeedBackLabel", Kind::Label, {}, 1182, 3000, 8640, 492, feedback, 2, {}, centre},
        {"ExcelProgressBar", Kind::ProgressBar, {}, 2640, 3600, 5775, 375, {}, 8, {}, {}, false},
        {"Line1", Kind::Line, {}, 105, 4080, 10545, 4080},
        //: label of 368 x 48 pixels; it wraps at blanks: keep within it
        {"Label4", Kind::Label, QT_TRANSLATE_NOOP("TestDAM", "Choose A Method For Continuing Training By Double-Clicking One Of The List Items Below:"), 2742, 4200, 5520, 732, list, 3, {}, centre},
        {"ContinueList", Kind::ListBox, {}, 2556, 5160, 5892, 1200, list, 4},
        //: label of 56 x 32 pixels; it wraps at blanks: keep within it
        {"Label1", Kind::Label, QT_TRANSLATE_NOOP("TestDAM", "Or...."), 5082, 6720, 840, 492, list, 7, {}, centre},
        //: button of 130 x 41 pixels; it wraps at blanks: keep within it
        {"Command2", Kind::CommandButton, QT_TRANSLATE_NOOP("TestDAM", "Exit Program"), 4527, 7560, 1950, 615, exit, 1},
        {"Label3", Kind::Label, FooterNotice(), -15, 8310, 3135, 735, footer, 0},
        // Beside the exit, where nothing was: the designed controls stay where they are.
        //: button of 272 x 41 pixels; it wraps at blanks: keep within it
        {"TrainOnAnotherFile", Kind::CommandButton, QT_TRANSLATE_NOOP("TestDAM", "Train On Another File, Keeping The Weights"), 6720, 7560, 4080, 615, FontSpec{QStringLiteral("Arial"), 9.75, true}, 9},
    };
    // clang-format on
    return d;
}

} // namespace

TestDAM::TestDAM() : Form(TestDAMDesign()) {
    SetAccessibleTexts(
        *this, {{"TestList", QT_TRANSLATE_NOOP("TestDAM", "Ways of examining the network"),
                 QT_TRANSLATE_NOOP("TestDAM", "Double-click an item, or press Enter on it, to open it")},
                {"ContinueList", QT_TRANSLATE_NOOP("TestDAM", "Ways of continuing training"),
                 QT_TRANSLATE_NOOP("TestDAM", "Double-click an item, or press Enter on it, to choose it")},
                {"ExcelProgressBar", QT_TRANSLATE_NOOP("TestDAM", "Progress")}});
    auto* testList = get<QListWidget>("TestList");
    testList->addItems(
        {QCoreApplication::translate("TestDAM", "Probe Network Responses To Selected Patterns"),
         QCoreApplication::translate("TestDAM", "Save Summary As A Text File"),
         QCoreApplication::translate("TestDAM", "Plot SSE By Sweeps"),
         QCoreApplication::translate("TestDAM", "Examine The Weights"),
         QCoreApplication::translate("TestDAM", "Explore The Memory")});
    auto* continueList = get<QListWidget>("ContinueList");
    continueList->addItems(
        {QCoreApplication::translate("TestDAM", "Reset Weights And Train Again"),
         QCoreApplication::translate("TestDAM", "Keep Current Weights And Continue Training"),
         QCoreApplication::translate("TestDAM", "Train A New Network On A New Problem")});
    // A double-click anywhere in a list acts, on an item or not; Enter acts like it.
    for (QListWidget* l : {testList, continueList}) {
        l->clearSelection();
        l->viewport()->installEventFilter(this);
        l->installEventFilter(this);
    }
    connect(get<QPushButton>("Command2"), &QPushButton::clicked, this, &TestDAM::Command2_Click);
    connect(get<QPushButton>("TrainOnAnotherFile"), &QPushButton::clicked, this,
            &TestDAM::TrainOnAnotherFile_Click);

    control("ExcelProgressBar")->hide();
    // The menu opens on the ways of examining the network just trained, not on starting again.
    testList->setFocus();
    centreWhenEnlarged();
    LoadTimeStep();
}

int TestDAM::ListIndex(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

bool TestDAM::eventFilter(QObject* watched, QEvent* event) {
    auto* testList = get<QListWidget>("TestList");
    auto* continueList = get<QListWidget>("ContinueList");
    QListWidget* list = nullptr;
    if (watched == testList || watched == testList->viewport()) list = testList;
    if (watched == continueList || watched == continueList->viewport()) list = continueList;
    if (!list) return Form::eventFilter(watched, event);

    bool act = event->type() == QEvent::MouseButtonDblClick;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        act = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (act) {
        if (list == testList)
            TestList_DblClick();
        else
            ContinueList_DblClick();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void TestDAM::ContinueList_DblClick() {
    const int index = ListIndex(get<QListWidget>("ContinueList"));
    if (index == -1) {
        MsgBox(NothingSelected());
        return;
    }
    Screens& screens = Screens::instance();
    mnemra::PublicStuff& state = mnemra::State();
    switch (index) {
    case 0:
    case 1: {
        state.NewNetwork = index == 0 ? 1 : 0;
        // Brought forward, the training screen activates and acts on the flag.
        screens.show(screen::DistMem);
        screens.unload(designName());
        break;
    }
    case 2:
        screens.show(screen::Network1);
        screens.unload(designName());
        screens.unload(screen::DistMem);
        break;
    default:
        break;
    }
}

void TestDAM::TestList_DblClick() {
    const int index = ListIndex(get<QListWidget>("TestList"));
    if (index == -1) {
        MsgBox(NothingSelected());
        return;
    }
    const QString* const screensByItem[] = {&screen::ProbeNetwork, &screen::SaveResults, &screen::PlotSSEdata,
                                            &screen::ExamineWeights, &screen::ExploreMemory};
    if (index >= 0 && index < static_cast<int>(std::size(screensByItem)))
        Screens::instance().show(*screensByItem[index]);
}

void TestDAM::TrainOnAnotherFile_Click() {
    const QString title =
        QCoreApplication::translate("TestDAM", "Train On Another File, Keeping The Weights");
    mnemra::PublicStuff& state = mnemra::State();
    if (widgets::RefusedWithoutTrainedNetwork(state, title)) return;
    const QString path = OpenFileBox(title, shell::TrainingProgress::instance().startFolder(),
                                     {QCoreApplication::translate("TestDAM", "Training files (*.net)"),
                                      QCoreApplication::translate("TestDAM", "All files (*)")});
    if (path.isEmpty()) return;
    auto loaded = training::LoadPatternSet(path);
    if (const QString* problem = std::get_if<QString>(&loaded)) {
        MsgBox(*problem, Icon::Warning, Buttons::Ok, title);
        return;
    }
    const training::TrainingSet& later = std::get<training::TrainingSet>(loaded);
    if (const auto other = training::OtherSizesSentence(later, state.NumInputUnits, state.NumOutputUnits)) {
        MsgBox(*other, Icon::Warning, Buttons::Ok, title);
        return;
    }
    training::TrainingSet earlier = training::SetOf(state);
    const QString earlierName = QString::fromStdString(earlier.name);
    // The later file's patterns in place of the earlier's, the weights kept (NewNetwork 0).
    training::TakePatterns(state, later);
    bool drawn = false;
    try {
        drawn = training::ForgettingLine::instance().Start(std::move(earlier), state);
    } catch (const mnemra::RunFailure&) {
        drawn = false; // weights whose SSE leaves the range of numbers: the run will say so
    }
    if (!drawn)
        MsgBox(QCoreApplication::translate(
                   "TestDAM", "The chart keeps at most %1 runs: the SSE of the final weights on %2 "
                              "is not drawn while it is forgotten. Remove a kept run on the chart "
                              "screen to make room.")
                   .arg(charts::KeptRunStore::MaxRuns)
                   .arg(earlierName),
               Icon::Information, Buttons::Ok, title);
    // As "Keep Current Weights And Continue Training": the training screen continues from here.
    Screens& screens = Screens::instance();
    screens.show(screen::DistMem);
    screens.unload(designName());
}

void TestDAM::Command2_Click() {
    Screens& screens = Screens::instance();
    screens.unload(designName());
    screens.unload(screen::DistMem);
}

} // namespace results
