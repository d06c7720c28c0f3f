// Every caption of every screen in German and French fits its designed control at the design's
// font, as the English one does: a label within its box as its words wrap, a button's caption as
// the caption wrapper breaks it, a box's or an option's beside its mark, a frame's in its top
// edge; so do the lists' items, the charts' titles and the weight view's key, which would be cut. A
// translation that does not fit is shortened in its .ts file, never the control.
#include "every_screen_support.h"
#include "screens_of_the_program.h"

#include "captions.h"
#include "file_lists.h"
#include "form.h"
#include "screens.h"
#include "scripted_dialogs.h"
#include "wait_for_run.h"
#include "weight_view.h"

#include "network_state.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <map>

using namespace shell;

namespace {

using every_screen::Settle;

// The room a button's frame takes from its caption, as the caption wrapper leaves it.
constexpr int ButtonMargins = 8;

// Why a caption does not fit its control; empty when it fits.
QString Misfit(const ControlRow& row, QWidget* w) {
    const QString text = row.caption;
    const QFontMetrics fm(w->font());
    const QString size = QStringLiteral(" (\"%1\" in %2 x %3 px)").arg(text).arg(w->width()).arg(w->height());
    switch (row.kind) {
    case Kind::Label: {
        const auto* label = static_cast<QLabel*>(w);
        const QRect r = fm.boundingRect(QRect(0, 0, w->width(), 100000),
                                        Qt::TextWordWrap | int(label->alignment()), text);
        if (r.width() > w->width()) return QStringLiteral("a word is wider than the label") + size;
        if (r.height() > w->height()) return QStringLiteral("%1 px of wrapped text").arg(r.height()) + size;
        return {};
    }
    case Kind::CommandButton: {
        const int room = w->width() - ButtonMargins;
        const QStringList lines = WrapCaption(text, fm, room).split(QLatin1Char('\n'));
        for (const QString& line : lines)
            if (fm.horizontalAdvance(line) > room)
                return QStringLiteral("\"%1\" is too wide").arg(line) + size;
        if (lines.size() * fm.lineSpacing() > w->height())
            return QStringLiteral("%1 lines do not fit").arg(lines.size()) + size;
        return {};
    }
    case Kind::CheckBox:
    case Kind::OptionButton:
        // The mark, the gap and the caption on one line.
        if (w->sizeHint().width() > w->width())
            return QStringLiteral("needs %1 px").arg(w->sizeHint().width()) + size;
        return {};
    case Kind::Frame:
        if (fm.horizontalAdvance(text) + 2 * fm.averageCharWidth() > w->width())
            return QStringLiteral("the title needs %1 px").arg(fm.horizontalAdvance(text)) + size;
        return {};
    default:
        return {};
    }
}

// Every text of a screen that has a room of its own, by where it stands, with why it does not fit
// (empty when it fits): the design's captions, the lists' items and the charts' titles.
std::map<QString, QString> Measured(const QString& name, Form* screen) {
    std::map<QString, QString> found;
    for (const ControlRow& row : screen->design().controls)
        if (!row.caption.isEmpty())
            found[name + QLatin1Char('/') + row.name] = Misfit(row, screen->control(row.name));
    for (auto* list : screen->findChildren<QListWidget*>()) {
        const QFontMetrics fm(list->font());
        // The item's own margins on either side.
        const int room = list->viewport()->width() - fm.averageCharWidth();
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            found[QStringLiteral("%1/%2[%3]").arg(name, list->objectName()).arg(i)] =
                fm.horizontalAdvance(text) > room ? QStringLiteral("\"%1\" needs %2 of %3 px")
                                                        .arg(text)
                                                        .arg(fm.horizontalAdvance(text))
                                                        .arg(room)
                                                  : QString();
        }
    }
    // The charts' titles across the chart, their axes' titles along the plot.
    auto charts = [&](const QString& where) {
        for (auto* view : screen->findChildren<QChartView*>()) {
            const QChart* chart = view->chart();
            if (!chart) continue;
            auto measure = [&](const QString& key, const QString& text, const QFont& font, qreal room) {
                const int needs = QFontMetrics(font).horizontalAdvance(text);
                found[where + QLatin1Char('/') + view->objectName() + key] =
                    needs > room
                        ? QStringLiteral("\"%1\" needs %2 of %3 px").arg(text).arg(needs).arg(int(room))
                        : QString();
            };
            if (!chart->title().isEmpty())
                measure(QStringLiteral("/title"), chart->title(), chart->titleFont(),
                        chart->size().width() - chart->margins().left() - chart->margins().right());
            for (const QAbstractAxis* axis : chart->axes())
                if (!axis->titleText().isEmpty())
                    measure(axis->orientation() == Qt::Horizontal ? QStringLiteral("/x")
                                                                  : QStringLiteral("/y"),
                            axis->titleText(), axis->titleFont(),
                            axis->orientation() == Qt::Horizontal ? chart->plotArea().width()
                                                                  : chart->plotArea().height());
        }
    };
    charts(name);
    // The exploring screen's curve of every damage, drawn as a student would (one trial a level).
    if (name == QLatin1String("ExploreMemory")) {
        for (int kind = 0; kind < 6; ++kind) {
            static_cast<QAbstractButton*>(screen->control(Member(QStringLiteral("CurveKind"), kind)))
                ->click();
            screen->get<QLineEdit>(QStringLiteral("TrialsBox"))->setText(QStringLiteral("1"));
            screen->get<QPushButton>(QStringLiteral("DrawCurve"))->click();
            charts(name + QStringLiteral("/curve%1").arg(kind));
        }
    }
    // The weight view's key lines, each on one line across the view (its margins are 6 px).
    for (auto* view : screen->findChildren<widgets::WeightView*>()) {
        const QFontMetrics fm(view->font());
        const int room = view->width() - 2 * 6;
        const QStringList lines{view->scaleKey(), view->patternKey()};
        for (int i = 0; i < lines.size(); ++i)
            found[QStringLiteral("%1/%2/key%3").arg(name, view->objectName()).arg(i)] =
                fm.horizontalAdvance(lines[i]) > room ? QStringLiteral("\"%1\" needs %2 of %3 px")
                                                            .arg(lines[i])
                                                            .arg(fm.horizontalAdvance(lines[i]))
                                                            .arg(room)
                                                      : QString();
    }
    return found;
}

class TranslatedCaptionsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString startDir_;
    // Screen and control to whether the English caption fits.
    std::map<QString, bool> englishFits_;

    // Every screen of the program, built anew in the language installed now.
    void OpenEveryScreen() { every_screen::OpenEveryScreen(QStringLiteral("cycle.net"), false); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QFile::copy(QStringLiteral(MNEMRA_CYCLE_DATA "/cycle.net"), dir_.filePath("cycle.net")));
        startDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        app::RegisterScreens();

        // The English captions first: what fits there must fit in every language.
        OpenEveryScreen();
        int measured = 0;
        for (const QString& name : Screens::instance().loadedNames())
            for (const auto& [where, why] : Measured(name, Screens::instance().find(name))) {
                englishFits_[where] = why.isEmpty();
                ++measured;
            }
        QVERIFY2(measured > 50, "the screens' captions were not measured");
    }
    void cleanupTestCase() {
        Screens::instance().unloadAll();
        Settle();
        QDir::setCurrent(startDir_);
    }

    void everyCaptionFitsItsControl_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }
    void everyCaptionFitsItsControl() {
        QFETCH(QString, language);
        testing::ScriptedDialogs boxes;
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        OpenEveryScreen();
        QStringList misfits;
        int translated = 0;
        for (const QString& name : Screens::instance().loadedNames())
            for (const auto& [where, why] : Measured(name, Screens::instance().find(name))) {
                const auto english = englishFits_.find(where);
                if (english == englishFits_.end()) continue;
                ++translated;
                if (english->second && !why.isEmpty()) misfits << where + QStringLiteral(": ") + why;
            }
        // For a person to look at: MNEMRA_SCREENSHOTS=DIR keeps a picture of every screen.
        if (const QString folder = qEnvironmentVariable("MNEMRA_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            for (const QString& name : Screens::instance().loadedNames())
                Screens::instance().find(name)->grab().save(
                    QDir(folder).filePath(language + "-" + name + ".png"));
        }
        Screens::instance().unloadAll();
        Settle();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(translated > 50);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }
};

} // namespace

QTEST_MAIN(TranslatedCaptionsTest)
#include "test_translated_captions.moc"
