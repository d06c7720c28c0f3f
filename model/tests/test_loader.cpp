// The training-file loader: layouts, the worked example, and bad files that must leave the
// state untouched and say clearly what is wrong.
#include "loader.h"
#include "physical_memory.h"
#include "sanitizer.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using namespace mnemra;
namespace fs = std::filesystem;

namespace {

class Loader : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("mnemra_loader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
};

// The worked example: 2 outputs, 3 inputs, 2 patterns.
void ExpectWorkedExample(const PublicStuff& s) {
    EXPECT_EQ(s.NumOutputUnits, 2);
    EXPECT_EQ(s.NumInputUnits, 3);
    EXPECT_EQ(s.NumPatterns, 2);
    EXPECT_EQ(s.InputPatterns(1, 1), 1);
    EXPECT_EQ(s.InputPatterns(2, 1), 0);
    EXPECT_EQ(s.InputPatterns(3, 1), 1);
    EXPECT_EQ(s.InputPatterns(1, 2), 0);
    EXPECT_EQ(s.InputPatterns(3, 2), 1);
    EXPECT_EQ(s.DesiredOutputs(1, 1), 1);
    EXPECT_EQ(s.DesiredOutputs(2, 1), 0);
    EXPECT_EQ(s.DesiredOutputs(1, 2), 0);
    EXPECT_EQ(s.DesiredOutputs(2, 2), 1);
    EXPECT_EQ(s.InputPatterns.Upper1(), 3);
    EXPECT_EQ(s.InputPatterns.Upper2(), 2);
    EXPECT_EQ(s.DesiredOutputs.Upper1(), 2);
    for (int p = 0; p <= 2; ++p)
        EXPECT_EQ(s.InputPatterns(0, p), 0);
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(s.InputPatterns(i, 0), 0);
}

TEST_F(Loader, EveryLayoutGivesTheSameTables) {
    const char* layouts[] = {
        "2\n0\n3\n2\n1\n0\n1\n0\n1\n1\n1\n0\n0\n1\n",            // one per line
        "2,0,3,2,1,0,1,0,1,1,1,0,0,1",                           // all on one line
        "2 0 3 2\n1 0 1\n0 1 1\n1 0\n0 1\n",                     // a row per pattern
        "  2, 0 ,3,   2\r\n\r\n1\t0\t1\r\n0,1,1 \r\n1 0\r\n0 1", // CR LF, tabs, blanks around commas
        "2,7,3,2\n1,0,1,0,1,1\n1,0,0,1\nanything after the last value is never read, 1e999 x",
        "2.0,-5,3e0,+2\n1.,0.0,10e-1,0,1E+0,1\n1,0,0,1", // number forms
        "2,0,3,2,1,,1,,1,1,1,,,1",                       // empty fields read as 0
        "2\r0\r3\r2\r1 0 1\r0 1 1\r1 0\r0 1",            // CR alone ends a line too
        ("\xEF\xBB\xBF"
         "2 0 3 2\r\n1 0 1\r\n0 1 1\r\n1 0\r\n0 1\r\n"), // saved with a byte-order mark
    };
    for (const char* text : layouts) {
        PublicStuff s;
        const auto error = LoadTrainingFile(s, Write("example.net", text));
        ASSERT_FALSE(error.has_value()) << error->Message() << "\nfile: " << text;
        ExpectWorkedExample(s);
    }
}

TEST_F(Loader, ExtremeValuesAreReadExactly) {
    PublicStuff s;
    const auto error = LoadTrainingFile(
        s, Write("extreme.net", "1,0,1,6\n1e-310\n-0\n1e-400\n4.9e-324\n1.7976931348623157e308\n-2.5E-3\n"
                                "1,2,3,4,5,6"));
    ASSERT_FALSE(error.has_value()) << error->Message();
    const double expected[] = {
        1e-310, -0.0, 0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
        -2.5e-3};
    for (int p = 1; p <= 6; ++p) {
        const double got = s.InputPatterns(1, p);
        EXPECT_EQ(std::memcmp(&got, &expected[p - 1], sizeof got), 0) << "pattern " << p << ": " << got;
    }
}

TEST_F(Loader, ZeroPatternsReadsOnlyTheHeader) {
    PublicStuff s;
    ASSERT_FALSE(LoadTrainingFile(s, Write("empty.net", "4,9,6,0\nnot read")).has_value());
    EXPECT_EQ(s.NumOutputUnits, 4);
    EXPECT_EQ(s.SecondHeaderValue, 9);
    EXPECT_EQ(s.NumInputUnits, 6);
    EXPECT_EQ(s.NumPatterns, 0);
    EXPECT_EQ(s.InputPatterns.Upper1(), 6);
    EXPECT_EQ(s.InputPatterns.Upper2(), 0);
    EXPECT_EQ(s.DesiredOutputs.Upper1(), 4);
}

TEST_F(Loader, HeaderFractionsRoundHalfToEven) {
    PublicStuff s;
    // 1.5 -> 2 outputs, -0.4 -> 0, 2.5 -> 2 inputs, 0.5 -> 0 patterns
    ASSERT_FALSE(LoadTrainingFile(s, Write("round.net", "1.5 -0.4 2.5 0.5")).has_value());
    EXPECT_EQ(s.NumOutputUnits, 2);
    EXPECT_EQ(s.SecondHeaderValue, 0);
    EXPECT_EQ(s.NumInputUnits, 2);
    EXPECT_EQ(s.NumPatterns, 0);
    ASSERT_FALSE(LoadTrainingFile(s, Write("round2.net", "3.5 0 1 1  7  1 2 3 4")).has_value());
    EXPECT_EQ(s.NumOutputUnits, 4);
    EXPECT_EQ(s.DesiredOutputs(4, 1), 4);
}

TEST_F(Loader, SecondLoadReplacesTablesButNotTheNetwork) {
    PublicStuff s;
    ASSERT_FALSE(LoadTrainingFile(s, Write("a.net", "2,0,3,2,1,0,1,0,1,1,1,0,0,1")).has_value());
    s.RebuildNetwork();
    s.Connections(1, 1).Weight = 0.5;
    s.TrainingFileName = "a.net";
    ASSERT_FALSE(LoadTrainingFile(s, Write("b.net", "1 0 1 3  5 6 7  -1 -2 -3")).has_value());
    EXPECT_EQ(s.NumOutputUnits, 1);
    EXPECT_EQ(s.NumInputUnits, 1);
    EXPECT_EQ(s.NumPatterns, 3);
    EXPECT_EQ(s.InputPatterns(1, 3), 7);
    EXPECT_EQ(s.DesiredOutputs(1, 2), -2);
    EXPECT_EQ(s.InputPatterns.Upper1(), 1);
    EXPECT_EQ(s.Connections.Upper1(), 2) << "the connections keep their size until the network is rebuilt";
    EXPECT_EQ(s.Connections(1, 1).Weight, 0.5);
    EXPECT_EQ(s.InputUnits.size(), 4u);
    EXPECT_EQ(s.TrainingFileName, "a.net");
}

struct BadFile {
    std::string content;
    std::string kind;    // the kind's name, as every front end knows it
    std::string message; // the sentence after 'The training file "NAME" '
};

// The table of refused files is shared with the web page's browser tests, which expect the page
// to word each one as the desktop does: data/bad_training_files.txt, one file a line.
std::vector<BadFile> BadFiles() {
    std::vector<BadFile> cases;
    std::ifstream in(MNEMRA_BAD_FILES, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) {
            ADD_FAILURE() << "no tab in the line: " << line;
            continue;
        }
        BadFile c;
        for (std::size_t i = 0; i < tab; ++i) {
            if (line[i] == '\\' && i + 1 < tab) {
                ++i;
                c.content += line[i] == 'n' ? '\n' : line[i];
            } else {
                c.content += line[i];
            }
        }
        const auto second = line.find('\t', tab + 1);
        if (second == std::string::npos) {
            ADD_FAILURE() << "no second tab in the line: " << line;
            continue;
        }
        c.kind = line.substr(tab + 1, second - tab - 1);
        c.message = line.substr(second + 1);
        cases.push_back(c);
    }
    return cases;
}

TEST_F(Loader, BadFilesChangeNothingAndSayWhatIsWrong) {
    const std::vector<BadFile> cases = BadFiles();
    ASSERT_FALSE(cases.empty()) << "no case read from " << MNEMRA_BAD_FILES;
    for (const BadFile& c : cases) {
        PublicStuff s;
        ASSERT_FALSE(LoadTrainingFile(s, Write("good.net", "1,3,1,2,0.5,0.25,-1,-2")).has_value());
        const PublicStuff before = s;
        const auto error = LoadTrainingFile(s, Write("bad.net", c.content));
        ASSERT_TRUE(error.has_value()) << c.content;
        EXPECT_EQ(error->Message(), std::string("The training file \"bad.net\" ") + c.message) << c.content;
        EXPECT_EQ(error->fileName, "bad.net");
        EXPECT_EQ(LoadErrorKindName(error->kind), c.kind) << c.content;
        // Nothing of the earlier problem changed.
        EXPECT_EQ(s.NumOutputUnits, before.NumOutputUnits) << c.content;
        EXPECT_EQ(s.SecondHeaderValue, before.SecondHeaderValue) << c.content;
        EXPECT_EQ(s.NumInputUnits, before.NumInputUnits) << c.content;
        EXPECT_EQ(s.NumPatterns, before.NumPatterns) << c.content;
        EXPECT_EQ(s.InputPatterns.Upper2(), 2) << c.content;
        EXPECT_EQ(s.InputPatterns(1, 2), 0.25) << c.content;
        EXPECT_EQ(s.DesiredOutputs(1, 2), -2) << c.content;
    }
}

// The quoted text in a message holds whole characters only, and nothing that would act in a
// message box rather than show: control bytes, bytes that are no character, reordering marks.
TEST_F(Loader, QuotedTextIsWholeCharactersWithControlsEscaped) {
    struct Case {
        std::string token;
        std::string quoted;
    };
    const std::string a23(23, 'a');
    const Case cases[] = {
        // A two-byte character across the 24th byte stays whole: it is the 24th character.
        {a23 + "\xC3\xA9" + "tail", "\"" + a23 + "\xC3\xA9" + "...\""},
        {a23 + "\xE2\x82\xAC", "\"" + a23 + "\xE2\x82\xAC" + "\""},
        {std::string("1\0"
                     "2",
                     3),
         "\"1\\x002\""},
        {"\x1B[31mred", "\"\\x1B[31mred\""},
        {"a\x7F"
         "b",
         "\"a\\x7Fb\""},
        {"\xFF\xFE"
         "1",
         "\"\\xFF\\xFE1\""},
        {"\xC3"
         "1",
         "\"\\xC31\""},                          // a lead byte without its continuation
        {"\xC0\xB1", "\"\\xC0\\xB1\""},          // an overlong form of "1"
        {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""}, // a surrogate
        {"\xE2\x80\xAE"
         "1",
         "\"\\u202E1\""}, // right-to-left override
        {"\xC2\x85"
         "1",
         "\"\\x851\""},             // a C1 control (next line)
        {"a\\x00", "\"a\\\\x00\""}, // a backslash in the file is not an escape
        {"\xF0\x9F\x98\x80"
         "1",
         "\"\xF0\x9F\x98\x80"
         "1\""}, // a four-byte character shows as it is
    };
    for (const Case& c : cases) {
        PublicStuff s;
        const auto error = LoadTrainingFile(s, Write("quote.net", "1,0,1,1," + c.token + ",1"));
        ASSERT_TRUE(error.has_value()) << c.token;
        EXPECT_EQ(error->Message(),
                  "The training file \"quote.net\" could not be loaded: input value 1 of pattern 1 "
                  "(line 1, column 9) is not a number: " +
                      c.quoted + ".")
            << c.token;
    }
    // The file's own name is shown the same way, whole.
    PublicStuff s;
    const auto error = LoadTrainingFile(s, Write("a\x1B[2Jb\xE2\x80\xAE.net", "1,0,1,1,x"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Message().substr(0, 50), "The training file \"a\\x1B[2Jb\\u202E.net\" could not ");
}

// Only a regular file is read. A FIFO would wait for a writer for ever and a device may never
// end, so the load runs in a child process that an alarm ends should it hang.
TEST_F(Loader, WhatIsNotARegularFileIsRefusedAtOnce) {
    const std::string fifo = (dir / "pipe.net").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = (dir / "socket.net").string();
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("/dev/null", dir / "null.net");
    fs::create_symlink(fifo, dir / "to-pipe.net");

    struct Case {
        std::string path;
        std::string name;
    };
    const Case cases[] = {{fifo, "pipe.net"},
                          {(dir / "to-pipe.net").string(), "to-pipe.net"},
                          {socketPath, "socket.net"},
                          {"/dev/null", "null"},
                          {(dir / "null.net").string(), "null.net"}};
    for (const Case& c : cases) {
        PublicStuff s;
        ASSERT_FALSE(LoadTrainingFile(s, Write("good.net", "1,3,1,2,0.5,0.25,-1,-2")).has_value());
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            ::alarm(10);
            const auto error = LoadTrainingFile(s, c.path);
            const std::string message = error ? error->Message() : std::string("loaded");
            const bool untouched = s.NumPatterns == 2 && s.InputPatterns(1, 2) == 0.25;
            const ssize_t n = ::write(channel[1], message.data(), message.size());
            std::_Exit(n == static_cast<ssize_t>(message.size()) && untouched ? 0 : 1);
        }
        ::close(channel[1]);
        std::string message;
        char buffer[512];
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            message.append(buffer, static_cast<std::size_t>(n));
        ::close(channel[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << c.path << ": the load hung or crashed";
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.path << ": the state changed";
        EXPECT_EQ(message,
                  "The training file \"" + c.name + "\" could not be opened: It is not a regular file.")
            << c.path;
    }
    ::close(sock);
}

// Positions count in 64 bits: a line of more than 2^31 characters is reported where it is.
TEST_F(Loader, PositionsBeyondTwoBillionCharactersAreExact) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "a WebAssembly memory of at most 4 GB holds neither the file nor the loader's copy";
#else
    constexpr std::uint64_t blanks = (std::uint64_t{1} << 31) + 5;
    // The file and the loader's copy of it are both held in memory.
    if (PhysicalMemoryBytes() != 0 && PhysicalMemoryBytes() < 4 * blanks)
        GTEST_SKIP() << "needs about " << (4 * blanks >> 30) << " GB of memory for a line of 2^31 characters";
    const int fd = ::memfd_create("long-line.net", MFD_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string head = "1,0,1,1,";
    const std::string block(std::size_t{1} << 20, ' ');
    bool written = ::write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size());
    for (std::uint64_t left = blanks; written && left > 0;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
        written = ::write(fd, block.data(), n) == static_cast<ssize_t>(n);
        left -= n;
    }
    written = written && ::write(fd, "x,1", 3) == 3;
    ASSERT_TRUE(written);
    PublicStuff s;
    const auto error = LoadTrainingFile(s, "/proc/self/fd/" + std::to_string(fd));
    ::close(fd);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line, 1);
    EXPECT_EQ(error->column, static_cast<std::int64_t>(head.size() + blanks + 1));
    EXPECT_NE(error->Message().find("(line 1, column 2147483662) is not a number: \"x\""), std::string::npos)
        << error->Message();
#endif
}

TEST_F(Loader, FileThatCannotBeOpenedSaysWhy) {
    PublicStuff s;
    const auto missing = LoadTrainingFile(s, (dir / "missing.net").string());
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->Message(),
              "The training file \"missing.net\" could not be opened: No such file or directory.");
    EXPECT_EQ(missing->line, 0);
    EXPECT_EQ(missing->kind, LoadErrorKind::CannotOpen);
    EXPECT_EQ(missing->reason, "No such file or directory")
        << "the system's words, for no table translates them";

    fs::create_directories(dir / "folder.net");
    const auto folder = LoadTrainingFile(s, (dir / "folder.net").string());
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->Message(), "The training file \"folder.net\" could not be opened: Is a directory.");
    EXPECT_EQ(folder->kind, LoadErrorKind::CannotOpen);
}

// A file whose tables do not fit the memory is a failed load with a message, not a crash. The
// memory is capped in a child process, so the test needs only a file of a few megabytes.
TEST_F(Loader, FileTooLargeForTheMemoryIsAFailedLoad) {
#if MNEMRA_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space for its shadow memory, so a "
                    "capped address space (RLIMIT_AS) fails before the loader runs";
#endif
    // 2000 inputs x 4000 patterns, every value an empty field: 8 MB of text, 64 MB of table.
    std::string text = "0,0,2000,4000\n";
    text.append(std::size_t{2000} * 4000, ',');
    const std::string path = Write("huge.net", text);
    text.clear();
    text.shrink_to_fit();
    auto loadWithCappedMemory = [&] {
        std::size_t virtualKiB = 0;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmSize:", 0) == 0) virtualKiB = std::stoul(line.substr(7));
        const rlim_t cap = (virtualKiB + 40 * 1024) * 1024;
        const rlimit limit{cap, cap};
        if (virtualKiB == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
        PublicStuff s;
        const auto error = LoadTrainingFile(s, path);
        const bool ok = error && error->kind == LoadErrorKind::TooLargeForMemory &&
                        error->Message() == "The training file \"huge.net\" could not be loaded: it is too "
                                            "large for the memory." &&
                        s.NumPatterns == 0 && !s.InputPatterns.Allocated();
        std::_Exit(ok ? 0 : 1);
    };
#if GTEST_HAS_DEATH_TEST
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loadWithCappedMemory(), ::testing::ExitedWithCode(0), "");
#else
    // WebAssembly under node: no child processes (the test is left out there by name).
    (void)loadWithCappedMemory;
    GTEST_SKIP() << "no death tests on this platform";
#endif
}

TEST_F(Loader, EveryLoadReleasesTheFile) {
    auto openFiles = [] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
            ++n;
        return n;
    };
    PublicStuff s;
    const std::string bad = Write("bad.net", "1,0,1,1,x");
    const std::string good = Write("good.net", "1,0,1,1,2,3");
    const std::string shortFile = Write("short.net", "1,0,1,1,2");
    const std::size_t before = openFiles();
    for (int n = 0; n < 50; ++n) {
        ASSERT_TRUE(LoadTrainingFile(s, bad).has_value());
        ASSERT_TRUE(LoadTrainingFile(s, shortFile).has_value());
        ASSERT_FALSE(LoadTrainingFile(s, good).has_value());
    }
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(s.DesiredOutputs(1, 1), 3);
}

} // namespace
