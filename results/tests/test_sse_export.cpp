// The SSE history taken out of the program: CSV that reads back to the same doubles, PNG and
// SVG pictures that read back as pictures of the chart, and saves that leave an older file
// whole when they fail.
#include "sse_chart_export.h"
#include "sse_history_fixture.h"

#include "network_state.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sys/mount.h>
#include <unistd.h>

using charts::PictureFormat;

namespace {

// Returns a marker instead of empty bytes when the file can't be opened, so a comparison against
// expected content fails and shows why rather than matching an empty file.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// NaN compares unequal to itself, so any two NaNs count as the same; every other value must match
// bit for bit, which tells 0.0 from -0.0 where == would not.
bool SameBits(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// std::from_chars ignores the locale, and the field counts as read only if every character was
// used, so "1,5" or "2.0x" fail. It also accepts the "inf" and "nan" spellings the diverging run
// needs.
double Parse(const QByteArray& text, bool* ok) {
    double value = 0;
    const auto r = std::from_chars(text.constData(), text.constData() + text.size(), value);
    *ok = r.ec == std::errc() && r.ptr == text.constData() + text.size();
    return value;
}

} // namespace

class SseExportTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts and ends in the C locale, so the German setting made in one test can't
    // leak into the next.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void csvReadsBackBitForBit_data() {
        QTest::addColumn<QList<double>>("sse");
        // The last value is the rounded sum 0.1 squared, not 0.01, so a writer that rounds to a
        // few digits would fail the bit check.
        QTest::newRow("ordinary falling error") << QList<double>{12.5, 3.25, 0.1, 0.010000000000000002};
        QTest::newRow("values without a short decimal")
            << QList<double>{1.0 / 3.0, 2.0 / 3.0, std::nextafter(1.0, 2.0), 123456789.12345678};
        QTest::newRow("the ends of the range")
            << QList<double>{std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(), 0.0};
        QTest::newRow("a diverging run") << QList<double>{1.0, 1e200, std::numeric_limits<double>::infinity(),
                                                          std::numeric_limits<double>::quiet_NaN()};
    }
    void csvReadsBackBitForBit() {
        QFETCH(QList<double>, sse);
        HistoryOf(sse);
        // Regional settings that write a decimal comma do not reach the file.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The CSV is built from the program's one global state, which the history fixture has just
        // filled.
        const QByteArray csv = charts::SseHistoryCsv(mnemra::State());
        QVERIFY(csv.endsWith('\n'));
        // Dropping the final newline first keeps split from giving an empty last element, so the
        // line count is the header plus one line per value.
        const QList<QByteArray> lines = csv.chopped(1).split('\n');
        QCOMPARE(lines.size(), sse.size() + 1);
        QCOMPARE(lines[0], QByteArray("epoch,sse"));
        for (int n = 1; n < lines.size(); ++n) {
            const QList<QByteArray> fields = lines[n].split(',');
            QCOMPARE(fields.size(), 2);
            bool ok = false;
            const double epoch = Parse(fields[0], &ok);
            QVERIFY2(ok, fields[0].constData());
            // With the fixture's default spacing, row n holds epoch (n - 1) * 10: 0, 10, 20, and
            // so on.
            QCOMPARE(epoch, (n - 1) * 10.0);
            QCOMPARE(fields[0], QByteArray::number((n - 1) * 10)); // whole epochs read as whole numbers
            const double value = Parse(fields[1], &ok);
            QVERIFY2(ok, fields[1].constData());
            // The value must read back as exactly the double that went in; the row's text is shown
            // on failure.
            QVERIFY2(SameBits(value, sse[n - 1]), lines[n].constData());
        }
    }

    void csvRows_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("no history yet") << 0 << 0;
        QTest::newRow("a full history") << 2000 << 2000;
        QTest::newRow("a count beyond the table") << 2500 << 2000;
        QTest::newRow("a negative count") << -3 << 0;
    }
    void csvRows() {
        QFETCH(int, count);
        QFETCH(int, rows);
        QList<double> sse;
        // Never more than 2000 values are stored, and a negative count stores none, while the
        // point count below is set to the raw number.
        for (int n = 0; n < std::min(count, 2000); ++n)
            sse << 1.0 / (n + 1);
        HistoryOf(sse, 1);
        // The narrowing is safe for every row here: 2500 and -3 both fit in 16 bits, so the export
        // itself has to limit the rows to the table's 2000 and to zero.
        mnemra::State().SSEPointCount = static_cast<std::int16_t>(count);
        const QByteArray csv = charts::SseHistoryCsv(mnemra::State());
        // The header line adds one newline to the row count.
        QCOMPARE(csv.count('\n'), rows + 1);
        // The shortest text may be the exponent form: 1/2000 is written 5e-04.
        if (rows > 0) QVERIFY(csv.endsWith(QByteArray::number(rows - 1) + ",5e-04\n"));
    }

    void csvSaved() {
        QTemporaryDir dir;
        HistoryOf({4.0, 2.0, 1.0});
        const QString path = dir.filePath(QStringLiteral("sse.csv"));
        QVERIFY(WriteFile(path, "an older, longer file that is replaced whole\n"));
        // An empty optional means the save worked; otherwise it holds the reason.
        QCOMPARE(charts::SaveSseHistoryCsv(path, mnemra::State()), std::nullopt);
        // The new content is shorter than the old, so an exact match shows that none of the older
        // file's tail was left behind. Whole values are written without a decimal point: 4, 2, 1.
        QCOMPARE(ReadFile(path), QByteArray("epoch,sse\n0,4\n10,2\n20,1\n"));
    }

    void pictureFormatByExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("png") << "/tmp/chart.png" << int(PictureFormat::Png);
        QTest::newRow("PNG in capitals") << "/tmp/chart.PNG" << int(PictureFormat::Png);
        QTest::newRow("svg") << "chart.svg" << int(PictureFormat::Svg);
        // Only the extension of the last path component counts, and case is ignored, so ".png" in
        // a directory name decides nothing.
        QTest::newRow("dotted directory, svg") << "/tmp/a.png/chart.Svg" << int(PictureFormat::Svg);
        QTest::newRow("jpeg") << "chart.jpg" << -1;
        QTest::newRow("no extension") << "chart" << -1;
        QTest::newRow("png only in the directory") << "/tmp/a.png/chart" << -1;
    }
    void pictureFormatByExtension() {
        QFETCH(QString, path);
        QFETCH(int, format);
        const auto got = charts::PictureFormatOf(path);
        QCOMPARE(got ? int(*got) : -1, format);
    }

    // The picture of the chart screen's chart: a PNG that QImage reads, at twice the designed
    // size of the chart and mostly white with grey bars; an SVG that QSvgRenderer reads, at the
    // designed size, with the chart's title among its texts.
    void picturesReadBack() {
        QTemporaryDir dir;
        QList<double> sse;
        for (int n = 0; n < 40; ++n)
            sse << 50.0 / (n + 1);
        HistoryOf(sse);

        const QString png = dir.filePath(QStringLiteral("chart.png"));
        QCOMPARE(charts::SaveSseChartPicture(png, mnemra::State()), std::nullopt);
        QImage image;
        QVERIFY(image.load(png, "PNG"));
        QVERIFY(image.width() > 1000 && image.height() > 700);
        int grey = 0;
        // Every third pixel in each direction is sampled, and only the exact bar grey 200,200,200
        // is counted.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                grey += image.pixel(x, y) == qRgb(200, 200, 200);
        QVERIFY2(grey > 500, qPrintable(QString::number(grey)));

        const QString svg = dir.filePath(QStringLiteral("chart.svg"));
        QCOMPARE(charts::SaveSseChartPicture(svg, mnemra::State()), std::nullopt);
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        // The SVG's view box must be exactly half the PNG's size, which ties both formats to one
        // designed size.
        QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), image.size() / 2));
        const QByteArray text = ReadFile(svg);
        QVERIFY(text.contains("Total Sum Of Squared Error As A Function Of Training Sweeps"));
        QVERIFY(text.contains("Network SSE"));
    }

    void unknownPictureFormatWritesNothing() {
        QTemporaryDir dir;
        HistoryOf({1.0});
        const QString path = dir.filePath(QStringLiteral("chart.gif"));
        // An unknown extension yields this specific reason, and the file must not even be created.
        QCOMPARE(charts::SaveSseChartPicture(path, mnemra::State()), charts::UnknownPictureFormatReason());
        QVERIFY(!QFile::exists(path));
    }

    void saveIntoMissingDirectoryFails() {
        QTemporaryDir dir;
        HistoryOf({1.0});
        const auto reason =
            charts::SaveSseHistoryCsv(dir.filePath(QStringLiteral("gone/sse.csv")), mnemra::State());
        QVERIFY(reason.has_value());
        // The reason text has to name the missing directory, and no file is written.
        QVERIFY2(reason->contains(QStringLiteral("No such directory")), qPrintable(*reason));
    }

    // A full disk: both saves fail with the system's reason and the older files stay whole.
    void fullDiskKeepsOlderFiles() {
        // Mounting needs root, so the test is skipped for other users rather than failing.
        if (::geteuid() != 0) QSKIP("mounting a small file system needs root");
        QTemporaryDir dir;
        const QString mountPoint = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkdir(mountPoint));
        // A 64 KiB tmpfs fills quickly and leaves the machine's real disks alone.
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a tmpfs here");
        // The guard is declared after dir, so it is destroyed first: the tmpfs is unmounted before
        // the temporary directory is removed, even when a QVERIFY returns early.
        const auto unmount =
            qScopeGuard([&mountPoint] { ::umount(QFile::encodeName(mountPoint).constData()); });
        const QByteArray old = "epoch,sse\n0,1\n";
        const QString csv = mountPoint + QStringLiteral("/sse.csv");
        const QString png = mountPoint + QStringLiteral("/chart.png");
        QVERIFY(WriteFile(csv, old));
        // The PNG slot holds CSV text too; only its bytes matter, because the check is that they
        // survive unchanged.
        QVERIFY(WriteFile(png, old));
        {
            QFile filler(mountPoint + QStringLiteral("/filler"));
            // Unbuffered, so each write reaches the file system and the first short write marks
            // the disk as full.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(1024, 'x');
            // The loop stops at the first write that can't be completed in full. Closing the block
            // then closes the filler before the saves are tried.
            while (filler.write(block) == block.size()) {
            }
        }
        QList<double> sse;
        // 2000 rows make a CSV far larger than any space left on the full tmpfs.
        for (int n = 0; n < 2000; ++n)
            sse << 1.0 / (n + 3);
        HistoryOf(sse);
        const auto csvReason = charts::SaveSseHistoryCsv(csv, mnemra::State());
        QVERIFY(csvReason.has_value());
        QVERIFY2(csvReason->contains(QStringLiteral("No space left on device")), qPrintable(*csvReason));
        const auto pngReason = charts::SaveSseChartPicture(png, mnemra::State());
        QVERIFY(pngReason.has_value());
        // Both failed saves must leave the older files exactly as they were.
        QCOMPARE(ReadFile(csv), old);
        QCOMPARE(ReadFile(png), old);
    }
};

QTEST_MAIN(SseExportTest)
#include "test_sse_export.moc"
