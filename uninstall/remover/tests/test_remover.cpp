// The removal tool: what it reads from a log, and that it takes away exactly what the log names
// inside the installation folder.
#include "remover.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using remover::LogEntry;

namespace {

// One refused log per case: name becomes the test's name, text is fed to ParseLog whole, and why
// must occur somewhere in the error it writes.
struct BadLog {
    const char* name;
    const char* text;
    const char* why; // a piece of the error
};

class BadLogs : public testing::TestWithParam<BadLog> {};

// Refusal is whole: no partial log comes back even when earlier lines were good, and the error,
// streamed only on failure, must contain the case's fragment.
TEST_P(BadLogs, AreRefusedWhole) {
    std::istringstream in(GetParam().text);
    std::string error;
    EXPECT_FALSE(remover::ParseLog(in, error).has_value());
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Remover, BadLogs,
    testing::Values(BadLog{"absolute", "root ../..\nfile bin/a\nfile /etc/passwd\n", "line 3"},
                    BadLog{"climbing", "root ../..\nfile bin/../../etc/passwd\n", "not a path inside"},
                    BadLog{"dot", "root ../..\nfile ./bin/a\n", "not a path inside"},
                    BadLog{"empty_part", "root ../..\nfile bin//a\n", "not a path inside"},
                    BadLog{"trailing_slash", "root ../..\nfolder bin/\n", "not a path inside"},
                    BadLog{"empty_path", "root ../..\nfile \n", "not a path inside"},
                    BadLog{"unknown_word", "root ../..\nremove bin/a\n", "not understood"},
                    BadLog{"entry_before_root", "file bin/a\nroot ../..\n", "before the root"},
                    BadLog{"no_root", "# nothing\n", "no root"},
                    BadLog{"absolute_root", "root /\nfile bin/a\n", "root must be"},
                    BadLog{"root_going_down", "root ../other\nfile bin/a\n", "root must be"},
                    BadLog{"second_root", "root ../..\nroot ..\n", "second root"}),
    [](const testing::TestParamInfo<BadLog>& info) { return std::string(info.param.name); });

// Accepts a comment line, CRLF endings and a blank inside a path ("bin/a b"); the entries come
// back in file order, and the log itself may be one of them.
TEST(RemoverLog, KeepsTheOrderOfItsEntries) {
    std::istringstream in(
        "# a comment\r\nroot ../..\r\nfile bin/a b\nfolder share/x\nfile lib/m/ST6UNST.LOG\n");
    std::string error;
    const auto log = remover::ParseLog(in, error);
    ASSERT_TRUE(log.has_value()) << error;
    EXPECT_EQ(log->root, fs::path("../.."));
    // The comment and the root line are not entries, so five lines give three.
    ASSERT_EQ(log->entries.size(), 3u);
    EXPECT_EQ(log->entries[0].kind, LogEntry::Kind::File);
    EXPECT_EQ(log->entries[0].relative, fs::path("bin/a b"));
    EXPECT_EQ(log->entries[1].kind, LogEntry::Kind::Folder);
    EXPECT_EQ(log->entries[1].relative, fs::path("share/x"));
    EXPECT_EQ(log->entries[2].relative, fs::path("lib/m/ST6UNST.LOG"));
}

// An installation in a temporary folder, with the log where the installation writes it.
class Installation : public testing::Test {
protected:
    // The random suffix keeps separate runs apart. prefix holds the installation and outside is
    // its sibling, which removal must never touch; the log lies two folders below prefix, which is
    // why WriteLog's root is ../.. .
    void SetUp() override {
        std::random_device random;
        top = fs::temp_directory_path() / ("remover-test-" + std::to_string(random()));
        prefix = top / "prefix";
        outside = top / "outside";
        fs::create_directories(prefix / "lib/mnemra-razu");
        fs::create_directories(outside);
        log = prefix / "lib/mnemra-razu/ST6UNST.LOG";
    }
    // remove_all takes away links, not what they point to, so the links made by the tests do not
    // reach beyond top.
    void TearDown() override { fs::remove_all(top); }

    // Creates missing parent folders first; the temporary stream is flushed and closed at the end
    // of the statement.
    static void Write(const fs::path& path, const std::string& text = "x\n") {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Every fixture log leads back up to prefix and names itself last, so the log goes only after
    // the other files.
    void WriteLog(const std::string& entries) const {
        Write(log, "root ../..\n" + entries + "file lib/mnemra-razu/ST6UNST.LOG\n");
    }

    fs::path top, prefix, outside, log;
};

// Traced: uninstall, xor.net, bin/mnemra-razu and the log go (4); gone-already.net is missing,
// which is neither counted nor a problem. lib/mnemra-razu, lib and bin are then empty (3);
// examples still holds mine.net, share/mnemra-razu holds examples, and share holds other, so those
// three are kept.
TEST_F(Installation, RemovesWhatTheLogNamesAndNothingElse) {
    Write(prefix / "bin/mnemra-razu");
    Write(prefix / "share/mnemra-razu/examples/xor.net");
    Write(prefix / "share/mnemra-razu/examples/mine.net"); // placed there by hand
    Write(prefix / "share/other/file");                    // another program's
    Write(prefix / "lib/mnemra-razu/uninstall");
    WriteLog("file lib/mnemra-razu/uninstall\n"
             "file share/mnemra-razu/examples/xor.net\n"
             "file share/mnemra-razu/examples/gone-already.net\n"
             "file bin/mnemra-razu\n"
             "folder share/mnemra-razu/examples\nfolder share/mnemra-razu\nfolder share\n"
             "folder lib/mnemra-razu\nfolder lib\nfolder bin\n");

    const remover::Outcome outcome = remover::RemoveInstallation(log);

    // The streamed front() is evaluated only when the expectation fails, that is when problems is
    // not empty.
    EXPECT_TRUE(outcome.ok()) << outcome.problems.front();
    EXPECT_EQ(outcome.filesRemoved, 4);   // three and the log
    EXPECT_EQ(outcome.foldersRemoved, 3); // lib/mnemra-razu, lib, bin
    // bin is gone, so folders are handled after the files inside them.
    EXPECT_FALSE(fs::exists(prefix / "bin"));
    EXPECT_FALSE(fs::exists(prefix / "lib"));
    EXPECT_FALSE(fs::exists(prefix / "share/mnemra-razu/examples/xor.net"));
    EXPECT_TRUE(fs::exists(prefix / "share/mnemra-razu/examples/mine.net"));
    EXPECT_TRUE(fs::exists(prefix / "share/other/file"));
    EXPECT_EQ(outcome.kept.size(), 3u); // examples, share/mnemra-razu, share: not empty
}

// share/linked is a link to a folder outside and share/link-to-file a link to a file outside.
// victim lies beyond a link and stays; the file link is itself the named entry, so the link goes
// and its target stays; the folder link is kept.
TEST_F(Installation, FollowsNoLinkOutOfTheInstallation) {
    Write(outside / "victim");
    Write(outside / "target");
    fs::create_directories(prefix / "share");
    fs::create_directory_symlink(outside, prefix / "share/linked");
    fs::create_symlink(outside / "target", prefix / "share/link-to-file");
    WriteLog("file share/linked/victim\nfile share/link-to-file\nfolder share/linked\nfolder share\n");

    const remover::Outcome outcome = remover::RemoveInstallation(log);

    EXPECT_TRUE(outcome.ok());
    EXPECT_TRUE(fs::exists(outside / "victim"));
    EXPECT_TRUE(fs::exists(outside / "target"));
    // symlink_status looks at the link itself; exists on the path would follow it to target, which
    // still exists.
    EXPECT_FALSE(fs::exists(fs::symlink_status(prefix / "share/link-to-file"))); // the link itself goes
    EXPECT_TRUE(fs::is_symlink(prefix / "share/linked"));
    ASSERT_FALSE(outcome.kept.empty());
    EXPECT_NE(outcome.kept.front().find("link"), std::string::npos) << outcome.kept.front();
}

// The folder bin/mnemra-razu stays with what it holds; the count covers the log alone.
TEST_F(Installation, KeepsAFolderNamedAsAFile) {
    Write(prefix / "bin/mnemra-razu/inside");
    WriteLog("file bin/mnemra-razu\n");
    const remover::Outcome outcome = remover::RemoveInstallation(log);
    EXPECT_TRUE(fs::exists(prefix / "bin/mnemra-razu/inside"));
    EXPECT_EQ(outcome.filesRemoved, 1); // only the log
}

// From outside/a/b the root ../.. reaches outside, which holds a bin/mnemra-razu too; neither that
// file nor the real one may go, and the outcome must report a problem.
TEST_F(Installation, ALogAwayFromItsInstallationRemovesNothing) {
    Write(prefix / "bin/mnemra-razu");
    WriteLog("file bin/mnemra-razu\n");
    // The same log copied two folders down elsewhere: its root now leads to another folder.
    const fs::path copy = outside / "a/b/ST6UNST.LOG";
    fs::create_directories(copy.parent_path());
    fs::copy_file(log, copy);
    Write(outside / "bin/mnemra-razu");

    const remover::Outcome outcome = remover::RemoveInstallation(copy);

    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(fs::exists(outside / "bin/mnemra-razu"));
    EXPECT_TRUE(fs::exists(prefix / "bin/mnemra-razu"));
    EXPECT_EQ(outcome.filesRemoved, 0);
}

// The second entry climbs out, so ParseLog refuses the whole log: the valid first entry stays and
// so does the log, ready for another try.
TEST_F(Installation, ADamagedLogRemovesNothing) {
    Write(prefix / "bin/mnemra-razu");
    WriteLog("file bin/mnemra-razu\nfile ../outside/victim\n");
    const remover::Outcome outcome = remover::RemoveInstallation(log);
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(fs::exists(prefix / "bin/mnemra-razu"));
    EXPECT_TRUE(fs::exists(log));
}

// No log at all gives a problem and removes nothing.
TEST_F(Installation, AMissingLogIsAProblem) {
    const remover::Outcome outcome = remover::RemoveInstallation(prefix / "nowhere.log");
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.filesRemoved, 0);
}

} // namespace
