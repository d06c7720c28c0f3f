// The one save: several files together or none of them, temporaries never left behind, and
// which names reach one file.
#include "atomic_save.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class AtomicSave : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Everything in the folder, hidden files and temporaries included.
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    QTemporaryDir dir_;
};

TEST_F(AtomicSave, OneFileIsCreatedThenReplaced) {
    const QString path = Path("r.txt");
    EXPECT_EQ(shell::SaveFile(path, "first"), std::nullopt);
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_EQ(shell::SaveFile(path, "second"), std::nullopt);
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(Entries(), QStringList{"r.txt"});
}

TEST_F(AtomicSave, SeveralFilesAreAllWritten) {
    WriteFile(Path("old.txt"), "old");
    const auto failure = shell::SaveFilesTogether(
        {{Path("old.txt"), "report"}, {Path("sse.csv"), "epoch,sse\n"}, {Path("c.png"), "picture"}});
    EXPECT_FALSE(failure.has_value());
    EXPECT_EQ(ReadFile(Path("old.txt")), "report");
    EXPECT_EQ(ReadFile(Path("sse.csv")), "epoch,sse\n");
    EXPECT_EQ(ReadFile(Path("c.png")), "picture");
    EXPECT_EQ(Entries(), (QStringList{"c.png", "old.txt", "sse.csv"}));
}

// A failure anywhere before the renames: every target as it was, nothing created, no
// temporary left, and the failure names the file that failed.
struct TogetherCase {
    const char* what;
    QStringList names; // saved in this order; "keep.txt" holds "KEEP" before
    int failing;       // index of the name the failure names
    QString reasonHas; // part of the reason
};

class SaveTogetherFails : public AtomicSave, public ::testing::WithParamInterface<TogetherCase> {};

TEST_P(SaveTogetherFails, NothingIsReplacedOrCreated) {
    const TogetherCase& c = GetParam();
    WriteFile(Path("keep.txt"), "KEEP");
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("keep.txt", Path("link.txt")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
    const QStringList before = Entries();
    std::vector<shell::FileToSave> files;
    for (const QString& name : c.names)
        files.push_back({Path(name), "new " + name.toUtf8()});
    const auto failure = shell::SaveFilesTogether(files);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, Path(c.names[c.failing]));
    EXPECT_TRUE(failure->reason.contains(c.reasonHas)) << failure->reason.toStdString();
    EXPECT_EQ(failure->saved, 0u);
    EXPECT_EQ(ReadFile(Path("keep.txt")), "KEEP");
    EXPECT_EQ(Entries(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTogetherFails,
    ::testing::Values(
        TogetherCase{"missing_folder_last", {"keep.txt", "new.csv", "gone/c.png"}, 2, "No such directory"},
        TogetherCase{"fifo_in_the_middle", {"keep.txt", "pipe", "new.csv"}, 1, "FIFO"},
        TogetherCase{"directory_first", {".", "keep.txt"}, 0, "A directory of that name exists"},
        TogetherCase{"one_name_twice", {"new.txt", "new.txt"}, 1, "It is the same file as"},
        TogetherCase{
            "another_name_of_one_folder", {"keep.txt", "sub/../keep.txt"}, 1, "It is the same file as"},
        TogetherCase{"a_link_and_its_end", {"keep.txt", "link.txt"}, 1, "It is the same file as"}),
    [](const ::testing::TestParamInfo<TogetherCase>& info) { return std::string(info.param.what); });

// A write that fails after the first temporary is complete (the file-size limit stands in for
// a full disk): the first file is not replaced either, and both temporaries are gone.
TEST_F(AtomicSave, WriteFailureLeavesEveryFileAsItWas) {
    WriteFile(Path("keep.txt"), "KEEP");
    const QStringList before = Entries();
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = shell::SaveFilesTogether(
        {{Path("keep.txt"), "small report"}, {Path("big.png"), QByteArray(8192, 'x')}});
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, Path("big.png"));
    EXPECT_EQ(failure->reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(ReadFile(Path("keep.txt")), "KEEP");
    EXPECT_EQ(Entries(), before);
}

// Which names reach one file.
TEST_F(AtomicSave, FileKeysKnowAFileByWhatItIs) {
    WriteFile(Path("a.net"), "2, 0, 1, 1\n");
    WriteFile(Path("b.net"), "2, 0, 1, 1\n");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
    ASSERT_TRUE(QFile::link(Path("a.net"), Path("link.net")));
    ASSERT_TRUE(QFile::link(Path("sub"), Path("sublink")));
    const QString a = shell::FileKey(Path("a.net"));
    EXPECT_EQ(shell::FileKey(Path("./a.net")), a);
    EXPECT_EQ(shell::FileKey(Path("sub/../a.net")), a);
    EXPECT_EQ(shell::FileKey(Path("link.net")), a) << "a link is the file it leads to";
    EXPECT_NE(shell::FileKey(Path("b.net")), a);
    // Files not there yet: by their folder, whatever name the folder goes by.
    EXPECT_EQ(shell::FileKey(Path("sub/new.txt")), shell::FileKey(Path("sublink/new.txt")));
    EXPECT_NE(shell::FileKey(Path("sub/new.txt")), shell::FileKey(Path("sub/other.txt")));
    // A dangling link: the file it would create.
    ASSERT_TRUE(QFile::link(Path("sub/later.txt"), Path("dangling.txt")));
    EXPECT_EQ(shell::FileKey(Path("dangling.txt")), shell::FileKey(Path("sublink/later.txt")));
    // No such folder: by the normalised path.
    EXPECT_EQ(shell::FileKey(Path("gone/x/../r.txt")), shell::FileKey(Path("gone/r.txt")));
    EXPECT_NE(shell::FileKey(Path("gone/r.txt")), shell::FileKey(Path("gone/s.txt")));
}

} // namespace
