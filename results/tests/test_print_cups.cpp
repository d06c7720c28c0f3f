// The probe printed on the system's default printer through a real CUPS queue: a private
// cupsd (started by the CTest fixture in cups.cmake) with a cups-pdf queue as its default
// printer. The job counts as printed when cups-pdf drops its PDF in its output directory.
#include "print_target.h"
#include "probe_network.h"
#include "scripted_dialogs.h"

#include "dialogs.h"
#include "network_state.h"
#include "print_job.h"
#include "problem_setup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using results::ProbeNetwork;

namespace {

// cups-pdf's "Out" directory for jobs of the current user.
QString CupsPdfOutput() {
    // Falls back to ${HOME}/PDF when the conf file cannot be opened or has no Out line, and the
    // placeholders below are expanded in either case.
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The pattern takes the first non-blank token after a leading Out keyword. Every matching
        // line overwrites out, so the last Out line in the file wins. Lines starting with # do not
        // match, because only whitespace may come before Out.
        static const QRegularExpression line(QStringLiteral(R"(^\s*Out\s+(\S+))"));
        for (const QString& l : QString::fromUtf8(conf.readAll()).split('\n')) {
            const auto m = line.match(l);
            if (m.hasMatch()) out = m.captured(1);
        }
    }
    // getpwuid can return null, in which case the home and name of root are used.
    const passwd* pw = getpwuid(getuid());
    out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(pw ? pw->pw_dir : "/root"));
    out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(pw ? pw->pw_name : "root"));
    return out;
}

// Returns bare file names of regular files ending in .pdf. A directory that does not exist gives
// an empty list.
QStringList Pdfs(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

} // namespace

class CupsPrintTest : public QObject {
    Q_OBJECT

private slots:
    void probeReachesTheDefaultPrinter() {
        if (getuid() != 0) QSKIP("needs root to run its own cupsd with the cups-pdf backend");
        const QString dir = qEnvironmentVariable("MNEMRA_CUPS_DIR");
        if (dir.isEmpty() || !QFile::exists(dir + QStringLiteral("/ready")))
            QSKIP("no private cupsd: cupsd or cups-pdf is not installed (see the cups fixture's output)");
        // This is a hard failure rather than a skip, because SetPrintTarget({}) below prints on
        // whatever the default printer is.
        QCOMPARE(QPrinterInfo::defaultPrinterName(), QStringLiteral("PDF"));

        mnemra::State() = mnemra::PublicStuff();
        mnemra::PublicStuff& st = mnemra::State();
        mnemra::testing::SetPatterns(st, {{1}}, {{0.5}});
        st.RebuildNetwork();
        st.TrainingFileName = "cups.net";

        const QString out = CupsPdfOutput();
        // Files already present are subtracted later, so older PDFs in the same output directory
        // are not taken for this job.
        const QStringList before = Pdfs(out);
        shell::testing::SetPrintTarget({}); // the real default printer
        shell::testing::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        probe.PatternOK_Click();
        probe.PrintResults_Click();
        QVERIFY2(dialogs.messages.empty(),
                 dialogs.messages.empty() ? "" : qPrintable(dialogs.messages[0].text));

        QStringList added;
        QElapsedTimer waited;
        waited.start();
        // Polls every 250 ms for up to 60 s. It stops early only when a new file exists and has a
        // nonzero size, since the file can appear before its contents are written.
        while (waited.elapsed() < 60000) {
            added = Pdfs(out);
            for (const QString& f : before)
                added.removeAll(f);
            if (!added.isEmpty() && QFileInfo(out + '/' + added[0]).size() > 0) break;
            QTest::qWait(250);
        }
        QVERIFY2(!added.isEmpty(), qPrintable("no PDF arrived in " + out + " within 60 s"));
        QVERIFY(QFileInfo(out + '/' + added[0]).size() > 0);
        // Removes every PDF this job added, so a later run starts from the same directory
        // contents.
        for (const QString& f : added)
            QFile::remove(out + '/' + f);
    }
};

QTEST_MAIN(CupsPrintTest)
#include "test_print_cups.moc"
