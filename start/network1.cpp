#include "network1.h"

#include "accessible_names.h"
#include "dialogs.h"
#include "editor_link.h"
#include "file_lists.h"
#include "lessons_link.h"
#include "load_error_text.h"
#include "number_text.h"
#include "screen_names.h"
#include "screens.h"
#include "training_progress.h"

#include "loader.h"
#include "network_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace start {

// The start screen is built of the shell's controls, boxes and screens.
using namespace shell;

namespace {

FormDesign Network1Design() {
    const FontSpec title{QStringLiteral("Arial"), 20.25, true, true};
    const FontSpec caption{QStringLiteral("MS Sans Serif"), 12, true};
    const FontSpec head{QStringLiteral("Arial"), 10.5, true, false, true};
    const FontSpec small{QStringLiteral("Arial"), 7.5, true};
    const FontSpec box{QStringLiteral("Arial"), 8.25};
    const FontSpec exit{QStringLiteral("Arial"), 12, true, true};
    const FontSpec footer{QStringLiteral("Arial"), 8.25, false, true};
    const auto centre = Qt::AlignHCenter | Qt::AlignTop;
    const auto right = Qt::AlignRight | Qt::AlignTop;

    FormDesign d;
    d.name = screen::Network1;
    d.caption = QT_TRANSLATE_NOOP("Network1", "Orvane Neural Net Code -- Introductory Form");
    d.clientWidth = 10665;
    d.clientHeight = 9135;
    d.designWidth = 10785;
    d.designHeight = 9540;
    d.cornerWidth = 375;
    d.cornerHeight = 375;
    d.horScrollLeft = -15;
    d.defaultFont = {QStringLiteral("Arial"), 12, true};
    // One design row a line, as the design lists them.
    // clang-format off
    d.controls = {
        //: label of 465 x 89 pixels; it wraps at blanks: keep within it
        {"Label1", Kind::Label, QT_TRANSLATE_NOOP("Network1", "Orvane Distributed Associative Memory Program 2003 Edition"), 1440, 240, 6975, 1335, title, -1, {}, centre},
        //: label of 529 x 33 pixels; it wraps at blanks: keep within it
        {"FileLabel", Kind::Label, QT_TRANSLATE_NOOP("Network1", "Use \"Double Clicks\" To Choose The File To Train The Network"), 1080, 1680, 7935, 495, caption, -1, {}, centre},
        {"Drive1", Kind::DriveList, {}, 1014, 2280, 2295, 315, {}, 0},
        {"Dir1", Kind::DirList, {}, 1014, 2610, 2295, 2790, {}, 1},
        {"File1", Kind::FileList, {}, 3480, 2280, 2295, 1845, {}, 2},
        //: button of 152 x 73 pixels; it wraps at blanks: keep within it
        {"NextPage", Kind::CommandButton, QT_TRANSLATE_NOOP("Network1", "Go To Next Page To Set Training Parameters"), 3480, 4320, 2292, 1095, {}, 3, {}, centre, false},
        //: label of 161 x 17 pixels; it wraps at blanks: keep within it
        {Member("Label8", 0), Kind::Label, QT_TRANSLATE_NOOP("Network1", "Training File Information"), 6360, 2880, 2415, 255, head, -1, {}, centre, false},
        //: label of 89 x 17 pixels; it wraps at blanks: keep within it
        {Member("Label8", 1), Kind::Label, QT_TRANSLATE_NOOP("Network1", "File Name:"), 6060, 3360, 1335, 255, small, -1, {}, right, false},
        //: label of 89 x 17 pixels; it wraps at blanks: keep within it
        {Member("Label8", 2), Kind::Label, QT_TRANSLATE_NOOP("Network1", "# of Output Units:"), 6060, 3720, 1335, 255, small, -1, {}, right, false},
        //: label of 89 x 17 pixels; it wraps at blanks: keep within it
        {Member("Label8", 3), Kind::Label, QT_TRANSLATE_NOOP("Network1", "# of Input Units:"), 6060, 4080, 1335, 255, small, -1, {}, right, false},
        //: label of 89 x 17 pixels; it wraps at blanks: keep within it
        {Member("Label8", 4), Kind::Label, QT_TRANSLATE_NOOP("Network1", "# of Patterns:"), 6060, 4440, 1335, 255, small, -1, {}, right, false},
        {Member("OutputText", 0), Kind::TextBox, {}, 7500, 3360, 1332, 288, box, -1, {}, {}, false},
        {Member("OutputText", 1), Kind::TextBox, {}, 7500, 3720, 1332, 288, box, -1, {}, {}, false},
        {Member("OutputText", 2), Kind::TextBox, {}, 7500, 4080, 1332, 288, box, -1, {}, {}, false},
        {Member("OutputText", 3), Kind::TextBox, {}, 7500, 4440, 1332, 288, box, -1, {}, {}, false},
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {"Command2", Kind::CommandButton, QT_TRANSLATE_NOOP("Network1", "Exit"), 7560, 7320, 1695, 615, exit, 4},
        {"Label3", Kind::Label, FooterNotice(), 120, 7320, 3135, 735, footer},
        // Added in the free room below the lists, moving none of the designed controls.
        //: button of 153 x 33 pixels; it wraps at blanks: keep within it
        {"MakeProblem", Kind::CommandButton, QT_TRANSLATE_NOOP("Network1", "Make A Problem..."), 1014, 5640, 2295, 495, small, 5},
        //: button of 152 x 33 pixels; it wraps at blanks: keep within it
        {"EditProblem", Kind::CommandButton, QT_TRANSLATE_NOOP("Network1", "Edit This Problem..."), 3480, 5640, 2292, 495, small, 6, {}, centre, false},
        //: button of 161 x 33 pixels; it wraps at blanks: keep within it
        {"OpenLessons", Kind::CommandButton, QT_TRANSLATE_NOOP("Network1", "Lessons For The Teacher..."), 6360, 5640, 2415, 495, small, 7},
    };
    // clang-format on
    return d;
}

} // namespace

Network1::Network1(const QString& examplesFolder) : Form(Network1Design()) {
    SetAccessibleTexts(
        *this, {{"Drive1", QT_TRANSLATE_NOOP("Network1", "Drive of the training files")},
                {"Dir1", QT_TRANSLATE_NOOP("Network1", "Folder of the training files")},
                {"File1", QT_TRANSLATE_NOOP("Network1", "Training files"),
                 QT_TRANSLATE_NOOP("Network1", "Double-click a file, or press Enter on it, to load it")},
                {Member("OutputText", 0), QT_TRANSLATE_NOOP("Network1", "Training file name")},
                {Member("OutputText", 1), QT_TRANSLATE_NOOP("Network1", "Number of output units")},
                {Member("OutputText", 2), QT_TRANSLATE_NOOP("Network1", "Number of input units")},
                {Member("OutputText", 3), QT_TRANSLATE_NOOP("Network1", "Number of patterns")}});
    auto* next = get<QPushButton>("NextPage");

    auto* drive = get<DriveList>("Drive1");
    auto* dir = get<DirList>("Dir1");
    auto* file = get<FileList>("File1");
    file->setPattern(QStringLiteral("*.net"));
    file->setPath(dir->path());
    connect(drive, &DriveList::driveChanged, this, &Network1::Drive1_Change);
    connect(dir, &DirList::pathChanged, this, &Network1::Dir1_Change);
    connect(dir, &DirList::pathFailed, this, &Network1::ShowUnreadable);
    connect(file, &FileList::pathFailed, this, &Network1::ShowUnreadable);
    connect(file, &FileList::fileDoubleClicked, this, &Network1::File1_DblClick);
    connect(next, &QPushButton::clicked, this, &Network1::NextPage_Click);
    // Once a problem is loaded, going on to train it is what the screen is for.
    setDefaultButton(next);
    connect(get<QPushButton>("Command2"), &QPushButton::clicked, this, &Network1::Command2_Click);
    connect(get<QPushButton>("MakeProblem"), &QPushButton::clicked, this, &Network1::MakeProblem_Click);
    connect(get<QPushButton>("EditProblem"), &QPushButton::clicked, this, &Network1::EditProblem_Click);
    connect(get<QPushButton>("OpenLessons"), &QPushButton::clicked, this, &Network1::OpenLessons_Click);
    // The editor's "Train This Problem": its saved file, loaded as a double-click loads it.
    connect(&editor::EditorLink::instance(), &editor::EditorLink::loadRequested, this, &Network1::LoadFile);

    // Only the lists move: the process's current folder stays where it is.
    const QString start = StartFolder(dir->path(), examplesFolder);
    if (start != dir->path() && dir->setPath(start)) drive->selectDriveOf(start);

    centreWhenEnlarged();
    LoadTimeStep();
}

void Network1::Drive1_Change() {
    auto* drive = get<DriveList>("Drive1");
    // A drive that cannot be read keeps the lists where they were; say so and show the
    // drive they are on.
    if (!get<DirList>("Dir1")->setPath(drive->drive())) drive->selectDriveOf(get<DirList>("Dir1")->path());
}

void Network1::Dir1_Change() {
    get<FileList>("File1")->setPath(get<DirList>("Dir1")->path());
}

void Network1::File1_DblClick() {
    auto* file = get<FileList>("File1");
    const QString name = file->fileName();
    if (name.isEmpty()) return;
    LoadFile(JoinPath(file->path(), name));
}

void Network1::LoadFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A report may be being written from the memory and the patterns; they stay as they are.
    if (TrainingProgress::instance().memoryHeld()) {
        SelectLoadedFile();
        return;
    }

    // The file name is taken only once the file has loaded, so a bad file leaves the
    // previous problem, its summary and its name as they were.
    mnemra::PublicStuff& state = mnemra::State();
    if (const auto error = mnemra::LoadTrainingFile(state, QFile::encodeName(path).toStdString())) {
        MsgBox(LoadErrorText(*error), Icon::Warning, Buttons::Ok,
               QCoreApplication::translate("Network1", "Training File Not Loaded"));
        // The bad file must not look chosen beside the summary of the one still loaded.
        SelectLoadedFile();
        return;
    }
    state.TrainingFileName = name.toStdString();
    loadedPath_ = path;
    // A file saved since the list was read (by the editor's Train This Problem) is listed and
    // shown chosen, as a double-click leaves it.
    RefreshFileList();
    SelectLoadedFile();
    ShowSummary();
    // The screens left open on the last problem's network must stop showing it as this one's.
    TrainingProgress::instance().announceProblemLoaded(path);
}

void Network1::Form_Activate() {
    RefreshFileList();
}

void Network1::RefreshFileList() {
    auto* file = get<FileList>("File1");
    QStringList listed;
    for (int row = 0; row < file->count(); ++row)
        listed << file->item(row)->text();
    QDir dir(file->path());
    dir.setNameFilters(file->pattern().split(QLatin1Char(';'), Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    if (dir.entryList() == listed) return;
    const QString selected = file->fileName();
    file->refresh();
    if (!selected.isEmpty()) file->selectFile(selected);
}

void Network1::SelectLoadedFile() {
    auto* file = get<FileList>("File1");
    const QFileInfo loaded(loadedPath_);
    if (!loadedPath_.isEmpty() && QDir(file->path()) == loaded.dir() && file->selectFile(loaded.fileName()))
        return;
    file->clearSelection();
    file->setCurrentItem(nullptr);
}

void Network1::ShowSummary() {
    const mnemra::PublicStuff& state = mnemra::State();
    get<QLineEdit>(Member("OutputText", 0))->setText(QString::fromStdString(state.TrainingFileName));
    get<QLineEdit>(Member("OutputText", 3))->setText(PlainInteger(state.NumPatterns));
    get<QLineEdit>(Member("OutputText", 2))->setText(PlainInteger(state.NumInputUnits));
    get<QLineEdit>(Member("OutputText", 1))->setText(PlainInteger(state.NumOutputUnits));
    for (int i = 0; i <= 4; ++i)
        control(Member("Label8", i))->show();
    for (int i = 0; i <= 3; ++i) {
        auto* box = get<QLineEdit>(Member("OutputText", i));
        box->show();
        box->setEnabled(false);
        // Disabled so that it cannot be edited, but as easy to read as ever.
        QPalette palette = box->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
        palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
        box->setPalette(palette);
    }
    control("NextPage")->show();
    control("EditProblem")->show();
}

void Network1::MakeProblem_Click() {
    editor::EditorLink::instance().OfferToEdit({editor::NewProblem(), QString()});
    Screens::instance().show(screen::ProblemEditor);
}

void Network1::EditProblem_Click() {
    const mnemra::PublicStuff& state = mnemra::State();
    if (const auto refusal =
            editor::TooLargeToEdit(state.NumInputUnits, state.NumOutputUnits, state.NumPatterns)) {
        MsgBox(QString::fromStdString(*refusal), Icon::Warning);
        return;
    }
    editor::EditorLink::instance().OfferToEdit({problems::ProblemOf(state), loadedPath_});
    Screens::instance().show(screen::ProblemEditor);
}

void Network1::OpenLessons_Click() {
    if (const auto whereTheyAre = OpenLessons())
        MsgBox(*whereTheyAre, Icon::Information, Buttons::Ok,
               QCoreApplication::translate("Network1", "Lessons For The Teacher"));
}

void Network1::NextPage_Click() {
    mnemra::State().NewNetwork = 1;
    // A training screen put away behind the menu holds the problem before's settings: each
    // problem starts on a freshly loaded one, with the designed defaults.
    if (Screens::instance().isPutAway(screen::DistMem)) Screens::instance().unload(screen::DistMem);
    Screens::instance().show(screen::DistMem);
    Screens::instance().unload(designName());
}

void Network1::Command2_Click() {
    // Every screen closes at once: the editor's unsaved edits are asked about first.
    if (!editor::EditorLink::instance().MayDiscardEdits()) return;
    Screens::instance().unloadAll();
}

void Network1::ShowUnreadable(const QString& path, const QString& reason) {
    MsgBox(QCoreApplication::translate("Network1", "The folder %1 cannot be read: %2.").arg(path, reason),
           Icon::Warning, Buttons::Ok, QCoreApplication::translate("Network1", "Folder Not Readable"));
}

} // namespace start
