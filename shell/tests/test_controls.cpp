// The status line of the training screen: a line too long for its box is drawn smaller, and
// shortened in the middle only when even that does not fit, with the whole line as tooltip.
#include "controls.h"
#include "form.h"
#include "number_text.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>

#include <memory>

using shell::StatusLine;

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // The arrows beside a box are named in a whole sentence of the language: inside an English or
    // French sentence the box's name loses its capital, but a German noun keeps it.
    void upDownArrowsAreNamedInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("lost");
        QTest::newRow("English") << "en"
                                 << "Maximum number of epochs"
                                 << "maximum number of epochs"
                                 << "Maximum";
        QTest::newRow("German") << "de"
                                << "Maximale Anzahl der Epochen"
                                << "Maximale Anzahl der Epochen"
                                << "maximale";
        QTest::newRow("French") << "fr"
                                << "Nombre maximal d'\u00e9poques"
                                << "nombre maximal d'\u00e9poques"
                                << "Nombre";
    }
    void upDownArrowsAreNamedInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, kept);
        QFETCH(QString, lost);
        std::unique_ptr<QTranslator> translator;
        if (language != QLatin1String("en")) {
            translator = std::make_unique<QTranslator>();
            QVERIFY(translator->load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_%1.qm").arg(language)));
            QVERIFY(QCoreApplication::installTranslator(translator.get()));
        }
        shell::UpDown upDown;
        upDown.setAccessibleNames(name);
        if (translator) QCoreApplication::removeTranslator(translator.get());
        QCOMPARE(upDown.accessibleName(), name);
        QStringList arrows[2];
        for (const QToolButton* arrow : upDown.findChildren<QToolButton*>())
            arrows[arrow->arrowType() == Qt::UpArrow ? 0 : 1] << arrow->accessibleName();
        QCOMPARE(arrows[0].size(), 1);
        QCOMPARE(arrows[1].size(), 1);
        const QString up = arrows[0].front(), down = arrows[1].front();
        QVERIFY2(up != down, qPrintable(up));
        for (const QString& arrow : {up, down}) {
            QVERIFY2(arrow.contains(kept), qPrintable(arrow));
            QVERIFY2(!arrow.contains(lost), qPrintable(arrow));
            QVERIFY2(arrow.size() > name.size() + 2, qPrintable(arrow));
        }
        if (language == QLatin1String("en")) {
            QCOMPARE(up, QStringLiteral("Raise the maximum number of epochs"));
            QCOMPARE(down, QStringLiteral("Lower the maximum number of epochs"));
        }
    }
    void statusLineShowsTheWholeLineWhereItCan_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("whole");
        QTest::newRow("an ordinary error") << 0.5 << false << true;
        QTest::newRow("twenty digits, drawn smaller") << 48691847085478594560.0 << true << true;
        QTest::newRow("three hundred digits, shortened") << 1.5e300 << false << false;
    }
    void statusLineShowsTheWholeLineWhereItCan() {
        QFETCH(double, total);
        QFETCH(bool, smaller);
        QFETCH(bool, whole);
        // The training screen's box: 3420 x 480 twips, Arial 10.5 bold.
        StatusLine box;
        box.setFont(shell::MakeFont({QStringLiteral("Arial"), 10.5, true}, box.font()));
        box.resize(3420 / 15, 480 / 15);
        const QString line = QStringLiteral("Total SSE: ") + shell::StandardNumber(total);
        box.Print(line);
        box.show();

        const StatusLine::Shown shown = box.shown();
        QCOMPARE(shown.font.pointSizeF() < 10.5, smaller);
        if (!whole) QCOMPARE(shown.font.pointSizeF(), 10.5); // shortened anyway: at full size
        QVERIFY(shown.font.pointSizeF() >= 7.0);
        QVERIFY(shown.font.bold());
        QVERIFY2(QFontMetricsF(shown.font, &box).horizontalAdvance(shown.text) <= box.width() - 4,
                 qPrintable(shown.text));
        QCOMPARE(shown.text == line, whole);
        if (!whole) {
            // Both ends stay: the label and the decimals.
            QVERIFY(shown.text.startsWith(QStringLiteral("Total SSE: 1")));
            QVERIFY(shown.text.endsWith(QStringLiteral(".00")));
            QVERIFY(shown.text.contains(QChar(0x2026)));
        }

        // The tooltip holds the whole line exactly when the box shows it shortened.
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box, &help);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), whole ? QString() : line);
        QToolTip::hideText();
    }

    // The training screen writes its numbers fitted to the box: designed while they fit (if
    // need be drawn smaller), else in scientific form, whole, in the box's own locale's mark.
    void statusLineNumbersFitTheBox_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        const QLocale c = QLocale::c(), german(QLocale::German, QLocale::Germany);
        QTest::newRow("an ordinary error") << 0.5 << c << "Total SSE: 0.50";
        QTest::newRow("twenty digits, drawn smaller")
            << 48691847085478594560.0 << c << "Total SSE: 48,691,847,085,478,592,512.00";
        QTest::newRow("three hundred digits") << 1.5e300 << c << "Total SSE: 1.50E+300";
        QTest::newRow("three hundred digits, German") << 1.5e300 << german << "Total SSE: 1,50E+300";
        QTest::newRow("thirty-one digits, German") << 4.8638622208e30 << german << "Total SSE: 4,86E+30";
    }
    void statusLineNumbersFitTheBox() {
        QFETCH(double, total);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        StatusLine box;
        box.setFont(shell::MakeFont({QStringLiteral("Arial"), 10.5, true}, box.font()));
        box.resize(3420 / 15, 480 / 15);
        box.show();
        const QString line =
            box.FittedLine(QStringLiteral("Total SSE: "), total, shell::StandardNumber, locale);
        QCOMPARE(line, expected);
        QVERIFY(box.Fits(line));
        box.Print(line);
        QCOMPARE(box.shown().text, line);
    }
};

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
