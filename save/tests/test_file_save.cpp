// The save without Qt: its refusals as values that name what the name leads to, the file's
// permissions and links kept, and no temporary left after a failure.
#include "file_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using save::FileKind;
using save::SaveRefusal;
using Kind = save::SaveRefusal::Kind;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<unreadable>";
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileSave : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "file_save_XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name;
        WriteFile(Path("keep.txt"), "KEEP");
        ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
        fs::create_symlink("pipe", Path("to-pipe"));
        fs::create_symlink("keep.txt", Path("link.txt"));
        fs::create_directory(Path("sub"));
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return dir_ + '/' + name; }
    // Everything in the folder, hidden files and temporaries included.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::string dir_;
};

SaveRefusal Refusal(Kind kind, FileKind fileKind = FileKind::Special, std::string linkEnd = {},
                    std::size_t earlier = 0) {
    SaveRefusal r;
    r.kind = kind;
    r.fileKind = fileKind;
    r.linkEnd = std::move(linkEnd);
    r.earlier = earlier;
    return r;
}

SaveRefusal SystemError(int error) {
    SaveRefusal r;
    r.error = error;
    return r;
}

// Each refusal as the value a front end words: the kind, what the name is or leads to, and for
// two names of one file which of the files given came first. Nothing is created or replaced.
TEST_F(FileSave, RefusalsSayWhatTheNameIs) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::size_t failing;
        SaveRefusal reason;
    };
    const std::vector<Case> cases = {
        {"a directory", {"keep.txt", "sub"}, 1, Refusal(Kind::DirectoryExists, FileKind::Directory)},
        {"a FIFO", {"pipe"}, 0, Refusal(Kind::NotRegularFile, FileKind::Fifo)},
        {"a link to a FIFO",
         {"new.txt", "to-pipe"},
         1,
         Refusal(Kind::LeadsToNotRegularFile, FileKind::Fifo, Path("pipe"))},
        {"no such folder", {"gone/new.txt"}, 0, Refusal(Kind::NoSuchDirectory)},
        {"no name at all", {""}, 0, Refusal(Kind::NoSuchDirectory)},
        {"a file as a folder", {"keep.txt/new.txt"}, 0, SystemError(ENOTDIR)},
        {"a link and its end",
         {"new.txt", "keep.txt", "link.txt"},
         2,
         Refusal(Kind::SameFileAs, FileKind::Special, {}, 1)},
        {"one new name by two ways",
         {"sub/a.txt", "sub/../sub/a.txt"},
         1,
         Refusal(Kind::SameFileAs, FileKind::Special, {}, 0)},
    };
    const std::set<std::string> before = Entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> paths;
        for (const std::string& name : c.names)
            paths.push_back(name.empty() ? name : Path(name));
        std::vector<save::FileToSave> files;
        for (const std::string& path : paths)
            files.push_back({path, "new"});
        const auto failure = save::SaveFilesTogether(files);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->index, c.failing);
        EXPECT_EQ(failure->reason, c.reason);
        EXPECT_EQ(failure->saved, 0u);
        if (c.names.size() == 1) {
            EXPECT_EQ(save::SaveTargetRefusal(paths[0]), c.reason);
        }
        EXPECT_EQ(ReadFile(Path("keep.txt")), "KEEP");
        EXPECT_EQ(Entries(), before);
    }
}

// A replaced file keeps its permissions and its links; a new one gets what the umask leaves.
TEST_F(FileSave, PermissionsAndLinksAreKept) {
    ASSERT_EQ(::chmod(Path("keep.txt").c_str(), 0640), 0);
    EXPECT_EQ(save::SaveFile(Path("link.txt"), "through the link"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_EQ(ReadFile(Path("keep.txt")), "through the link");
    struct stat info {};
    ASSERT_EQ(::stat(Path("keep.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    const mode_t old = ::umask(027);
    const auto saved = save::SaveFile(Path("new.txt"), "");
    ::umask(old);
    EXPECT_EQ(saved, std::nullopt);
    ASSERT_EQ(::stat(Path("new.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_size, 0);
}

// A write that fails after the first temporary is complete (the file-size limit stands in for a
// full disk): the system's error number, the first file not replaced either, no temporary left.
TEST_F(FileSave, AFailedWriteLeavesEveryFileAsItWas) {
    const std::set<std::string> before = Entries();
    const std::string big(64 * 1024, 'x');
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = save::SaveFilesTogether({{Path("keep.txt"), "replaced"}, {Path("big.png"), big}});
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->index, 1u);
    EXPECT_EQ(failure->reason.kind, Kind::System);
    EXPECT_EQ(failure->reason.error, EFBIG);
    EXPECT_EQ(ReadFile(Path("keep.txt")), "KEEP");
    EXPECT_EQ(Entries(), before);
}

} // namespace
