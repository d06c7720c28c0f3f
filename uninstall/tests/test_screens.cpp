// The three screens as designed: names, captions, places, fonts, tab order. Also leaves a picture of
// each in the build directory for a look by eye.
#include "design.h"
#include "screens.h"

#include <QDir>
#include <QFontInfo>
#include <QtTest>

using namespace uninst;

namespace {

// One expected control. Place and size are in twips and are turned into pixels with the screen's
// logical DPI before comparing, points is the font size, and tabIndex is read back from the
// control's "TabIndex" property.
struct Row {
    const char* name;
    QString caption;
    int left, top, width, height;
    qreal points;
    bool bold;
    int tabIndex;
};

// Each named control must be a direct child of the screen, so one nested in another widget fails.
// The caption is always checked as the accessible name. For a label or a push button it must also
// be the shown text, while other controls are matched by accessible name alone.
void checkControls(QWidget* screen, const std::vector<Row>& rows) {
    const qreal dpiX = screen->logicalDpiX();
    const qreal dpiY = screen->logicalDpiY();
    for (const Row& row : rows) {
        auto* control = screen->findChild<QWidget*>(QString::fromLatin1(row.name));
        QVERIFY2(control, row.name);
        QCOMPARE(control->parentWidget(), screen);
        QCOMPARE(control->accessibleName(), row.caption);
        // Each value is converted on its own: left and width with the horizontal DPI, top and
        // height with the vertical DPI.
        const QRect expected(TwipsToPixels(row.left, dpiX), TwipsToPixels(row.top, dpiY),
                             TwipsToPixels(row.width, dpiX), TwipsToPixels(row.height, dpiY));
        QCOMPARE(control->geometry(), expected);
        // This is an exact comparison of floating point values, so a size such as 9.75 must come
        // out as exactly 9.75.
        QCOMPARE(control->font().pointSizeF(), row.points);
        QCOMPARE(control->font().bold(), row.bold);
        // The design's font family is drawn with its metric twin.
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
        // A control without this property gives an invalid QVariant, which converts to 0, so such
        // a control still passes any row whose tabIndex is 0.
        QCOMPARE(control->property("TabIndex").toInt(), row.tabIndex);
        if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), row.caption);
        if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), row.caption);
    }
}

// The controls that Tab visits, in the order it visits them, starting at the first.
QStringList TabChain(QWidget* first) {
    // The focus chain is circular. The do-while records the first widget before the loop condition
    // can stop on it. The loop then ends when it comes back round to the first widget, or at a
    // null link.
    QStringList names;
    QWidget* widget = first;
    do {
        // TabFocus is a single bit that StrongFocus also contains, so a widget with either policy
        // is listed. Widgets with no tab focus, such as labels by default, are passed over.
        if (widget->focusPolicy() & Qt::TabFocus) names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return names;
}

// The picture is named after the screen, for example Start.png, inside the directory given at
// build time.
void KeepPicture(QWidget* screen) {
    screen->grab().save(QDir(QStringLiteral(MNEMRA_TEST_OUTPUT_DIR)).filePath(screen->objectName() + ".png"));
}

} // namespace

class UninstallScreensTest : public QObject {
    Q_OBJECT
private slots:
    void startScreen() {
        StartScreen screen;
        QCOMPARE(screen.objectName(), QStringLiteral("Start"));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Uninstall"));
        // The window size is given in twips, just like the controls.
        QCOMPARE(screen.size(),
                 QSize(TwipsToPixels(3480, screen.logicalDpiX()), TwipsToPixels(2565, screen.logicalDpiY())));
        checkControls(&screen, {{"Label1", "Uninstall Mnemra Razu?", 300, 540, 2880, 630, 12, true, 0},
                                {"Yes", "Yes", 210, 1425, 1260, 525, 12, false, 1},
                                {"Cancel", "Cancel", 1620, 1410, 1320, 540, 12, false, 2}});
        // Label1 has tab index 0 but is not in the chain, because Tab visits only the two buttons.
        QCOMPARE(TabChain(screen.get<QPushButton>("Yes")), (QStringList{"Yes", "Cancel"}));
        // The screen is shown before its picture is taken.
        screen.show();
        KeepPicture(&screen);
    }

    void uninstallScreen() {
        UninstallScreen screen;
        QCOMPARE(screen.objectName(), QStringLiteral("Uninstall"));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Uninstalling Mnemra Razu"));
        QCOMPARE(screen.size(),
                 QSize(TwipsToPixels(4275, screen.logicalDpiX()), TwipsToPixels(3090, screen.logicalDpiY())));
        checkControls(&screen,
                      {{"Label1", "Uninstalling Mnemra Razu ....", 540, 210, 3060, 735, 9.75, false, 0},
                       {"Label2", "Locating   ST6UNST.EXE ...", 735, 1545, 2565, 945, 8, false, 1}});
        // setStatus must update Label2's accessible name, which is what the check below reads.
        screen.setStatus(QStringLiteral("File found.  Running Uninstallation..."));
        QCOMPARE(screen.get<QLabel>("Label2")->accessibleName(),
                 QStringLiteral("File found.  Running Uninstallation..."));
        screen.show();
        KeepPicture(&screen);
    }

    void notFoundScreen() {
        NotFoundScreen screen;
        QCOMPARE(screen.objectName(), QStringLiteral("NotFound"));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Executable Not Found"));
        QCOMPARE(screen.size(),
                 QSize(TwipsToPixels(4680, screen.logicalDpiX()), TwipsToPixels(5580, screen.logicalDpiY())));
        // Label1's wording is chosen when compiling for the platform. Its tab index 4 is checked
        // even though Tab never stops on it.
        checkControls(
            &screen,
            {{"Label1",
              "The executable file \"ST6UNST.EXE\" could not be found.  Please indicate its location.  "
#ifdef _WIN32
              "(It is normally found in the \"Windows\" directory.)",
#else
              "(It is normally found in the \"lib/mnemra-razu\" folder of the installation.)",
#endif
              120, 240, 4575, 1455, 12, true, 4},
             {"Drive1", "Drive1", 120, 1680, 2235, 315, 8, false, 0},
             {"Dir1", "Dir1", 120, 2040, 2175, 2115, 8, false, 1},
             {"File1", "File1", 2400, 2145, 2175, 2040, 8, false, 2},
             {"ExecutableText", "ExecutableText", 120, 4200, 4455, 540, 8, false, 3},
             {"Continue", "Continue", 2550, 4845, 2055, 645, 12, false, 5},
             {"Label2", "If unable to find file please press continue.", 75, 4845, 2400, 690, 12, false, 6}});
        QCOMPARE(screen.get<QLineEdit>("ExecutableText")->text(), QStringLiteral("File not found."));
        // Neither label shows up here, so the chain holds just the five controls that take Tab
        // focus.
        QCOMPARE(TabChain(screen.get<DriveList>("Drive1")),
                 (QStringList{"Drive1", "Dir1", "File1", "ExecutableText", "Continue"}));
        // The lists start at the current directory, nothing chosen in the file list.
        QCOMPARE(screen.get<DirList>("Dir1")->path(), QDir::currentPath());
        QCOMPARE(screen.get<FileList>("File1")->path(), QDir::currentPath());
        // -1 means no entry in the file list is chosen.
        QCOMPARE(screen.get<FileList>("File1")->listIndex(), -1);
        screen.show();
        KeepPicture(&screen);
    }

    // The pattern matches names in any case, so the .LOG file and other.exe are left out, and so
    // is the directory named ST6UNST.EXE.d. The expected order is code-point order, where
    // uppercase letters sort before lowercase.
    void fileListIgnoresCaseInItsPattern() {
        QTemporaryDir dir;
        for (const char* name : {"st6unst.exe", "ST6UNST.EXE", "St6Unst.Exe", "ST6UNST.LOG", "other.exe"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QDir().mkpath(dir.filePath("ST6UNST.EXE.d"));
        FileList list;
        list.setPattern(QStringLiteral("ST6UNST.EXE"));
        list.setPath(dir.path());
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.item(i)->text();
        QCOMPARE(names, (QStringList{"ST6UNST.EXE", "St6Unst.Exe", "st6unst.exe"}));
        // Until an entry is chosen, fileName is empty.
        QCOMPARE(list.fileName(), QString());
        list.setListIndex(0);
        QCOMPARE(list.fileName(), QStringLiteral("ST6UNST.EXE"));
    }

    void dirListShowsAncestorsThenSubdirectories() {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("here/b"));
        QDir().mkpath(dir.filePath("here/A"));
        DirList list;
        QVERIFY(list.setPath(dir.filePath("here")));
        const QStringList ancestors = QDir::cleanPath(dir.filePath("here")).split('/', Qt::SkipEmptyParts);
        // The list holds "/", then one entry for each path component, then the subdirectories. For
        // /tmp/x/here that is 1 + 3 + 2 = 6 entries, with the current row at 3 on "here".
        QCOMPARE(list.count(), 1 + ancestors.size() + 2);
        QCOMPARE(list.item(0)->text(), QStringLiteral("/"));
        QCOMPARE(list.currentRow(), ancestors.size()); // the path's own entry
        QCOMPARE(list.item(list.count() - 2)->text(), QStringLiteral("A"));
        QCOMPARE(list.item(list.count() - 1)->text(), QStringLiteral("b"));
        // A path that is no directory leaves the list where it was.
        QVERIFY(!list.setPath(dir.filePath("missing")));
        QCOMPARE(list.path(), dir.filePath("here"));
    }
};

// QTEST_MAIN creates the application object that the widgets need before any test slot runs.
QTEST_MAIN(UninstallScreensTest)
#include "test_screens.moc"
