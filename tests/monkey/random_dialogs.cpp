#include "random_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

namespace monkey {

namespace {

// Names a student might type for a report (the screen adds ".txt" when it is missing) or a new
// folder: ordinary ones, ones already taken, odd characters, a folder that does not exist, a
// path of its own, one too long for the file system. None leads out of the monkey's folder.
const char* const FileNames[] = {
    "report",  "report.txt", "r2", "sub/inner", "nodir/report", "xor.net", "a b", "\xc3\xbcnicode",
    ".hidden", "sub",        "",   " ",         "report.TXT"};
const char* const FolderNames[] = {"sub", "new", "new2", "..", ".", "a/b", "xor.net", "", "sp ace"};
const char* const CsvNames[] = {
    "sse.csv", "data.csv", "sub/sse.csv", "nodir/sse.csv", "sub", "report.txt", "xor.net", "noextension", ""};
const char* const ProblemNames[] = {"made.net", "sub/made.net", "nodir/made.net", "sub", "xor.net", "made",
                                    ""};
const char* const PictureNames[] = {"chart.png",       "chart.svg", "CHART.PNG", "chart.gif", "sub/chart.svg",
                                    "nodir/chart.png", "sub",       "chart",     ""};

QString Long(int n) {
    return QString(n, QLatin1Char('x'));
}

} // namespace

RandomDialogs::RandomDialogs(Dice& dice, const QString& folder) : dice_(dice), folder_(folder) {
    shell::SetDialogs(this);
}

RandomDialogs::~RandomDialogs() {
    shell::SetDialogs(nullptr);
}

void RandomDialogs::Forget() {
    messages.clear();
    saves.clear();
}

void RandomDialogs::StayOpen() {
    // A box opened from inside a box's loop stays no time: the loops would nest without end.
    if (depth_ > 0 || !dice_.Chance(0.3)) return;
    ++depth_;
    QElapsedTimer open;
    open.start();
    const int milliseconds = dice_.Between(0, 40);
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (open.elapsed() < milliseconds);
    --depth_;
}

shell::Answer RandomDialogs::message(const shell::MessageRequest& request) {
    messages.push_back(request);
    StayOpen();
    switch (request.buttons) {
    case shell::Buttons::Ok:
        return shell::Answer::Ok;
    case shell::Buttons::YesNo:
        break;
    case shell::Buttons::YesNoCancel:
        if (dice_.Chance(0.2)) return shell::Answer::Cancel;
        break;
    case shell::Buttons::SaveDiscardCancel:
        if (dice_.Chance(0.2)) return shell::Answer::Cancel;
        return dice_.Chance(0.6) ? shell::Answer::Save : shell::Answer::Discard;
    }
    return dice_.Chance(0.6) ? shell::Answer::Yes : shell::Answer::No;
}

QString RandomDialogs::input(const shell::InputRequest& request) {
    StayOpen();
    if (dice_.Chance(0.05)) return Long(dice_.Between(200, 300));
    if (request.title == QStringLiteral("Create Directory"))
        return QString::fromUtf8(dice_.Pick(FolderNames));
    return QString::fromUtf8(dice_.Pick(FileNames));
}

QString RandomDialogs::saveFileName(const shell::SaveFileRequest& request) {
    StayOpen();
    const bool csv = request.filters.join(QLatin1Char(' ')).contains(QStringLiteral("*.csv"));
    const bool problem = request.filters.join(QLatin1Char(' ')).contains(QStringLiteral("*.net"));
    const QString name = QString::fromUtf8(csv       ? dice_.Pick(CsvNames)
                                           : problem ? dice_.Pick(ProblemNames)
                                                     : dice_.Pick(PictureNames));
    const QString path = name.isEmpty() ? QString() : QDir(folder_).filePath(name);
    saves.push_back({request, path});
    return path;
}

} // namespace monkey
