// The training-file loader: layouts, the worked example, and bad files that must leave the
// state untouched and say clearly what is wrong.
#include "loader.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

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
        "\xEF\xBB\xBF"
        "2 0 3 2\r\n1 0 1\r\n0 1 1\r\n1 0\r\n0 1\r\n", // saved with a byte-order mark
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
    const char* content;
    const char* message; // the whole sentence, with FILE standing for the file name
};

TEST_F(Loader, BadFilesChangeNothingAndSayWhatIsWrong) {
    const BadFile cases[] = {
        {"", "could not be loaded: the number of output units (line 1, column 1) is missing: the file ends "
             "after 0 "
             "of the 4 header values."},
        {"2,0\n3",
         "could not be loaded: the number of patterns (line 2, column 2) is missing: the file ends after 3 "
         "of the 4 header values."},
        {"2,0,3,2\n1,0,1\n0,x1,1\n1,0,0,1",
         "could not be loaded: input value 2 of pattern 2 (line 3, column 3) is not a number: \"x1\"."},
        {"2,0,3,2\n1,0,1\n0,1,1\n1,0\n0,oops",
         "could not be loaded: desired output 2 of pattern 2 (line 5, column 3) is not a number: \"oops\"."},
        {"2,0,3,2\n1,0,1\n0,1,1\n1,0\n0", "could not be loaded: desired output 2 of pattern 2 (line 5, "
                                          "column 2) is missing: the file ends after 9 of "
                                          "the 10 values the header announces."},
        {"two,0,3,2",
         "could not be loaded: the number of output units (line 1, column 1) is not a number: \"two\"."},
        {"2,0,-3,2",
         "could not be loaded: the number of input units (line 1, column 5) is negative, so it cannot be "
         "a count."},
        {"2,0,3,40000", "could not be loaded: the number of patterns (line 1, column 7) is 40000, more than "
                        "the largest count, "
                        "32767."},
        {"2,0,1,1,1e400,1,1",
         "could not be loaded: input value 1 of pattern 1 (line 1, column 9) is too large to be "
         "held as a number: \"1e400\"."},
        {"2,9999999999,1,1,1,1,1",
         "could not be loaded: the second header value (line 1, column 3) is too large for a whole number."},
        {"1,0,1,1,inf,1",
         "could not be loaded: input value 1 of pattern 1 (line 1, column 9) is not a number: "
         "\"inf\"."},
        {"1,0,1,1,NaN,1",
         "could not be loaded: input value 1 of pattern 1 (line 1, column 9) is not a number: \"NaN\"."},
        {"1,0,1,1,1.2.3,1",
         "could not be loaded: input value 1 of pattern 1 (line 1, column 9) is not a number: "
         "\"1.2.3\"."},
        {"1,0,1,1,0x10,1",
         "could not be loaded: input value 1 of pattern 1 (line 1, column 9) is not a number: "
         "\"0x10\"."},
        {"1,0,1,1,1,abcdefghijklmnopqrstuvwxyz0123456789",
         "could not be loaded: desired output 1 of pattern 1 (line 1, column 11) is not a number: "
         "\"abcdefghijklmnopqrstuvwx...\"."},
        // A hostile header: 32767 patterns of 32767 + 32767 values, in a file of a few bytes.
        {"32767,0,32767,32767,1,2,3", "could not be loaded: the number of patterns (line 1, column 15) "
                                      "announces 2147352578 values, but the file "
                                      "is too short to hold them."},
    };
    for (const BadFile& c : cases) {
        PublicStuff s;
        ASSERT_FALSE(LoadTrainingFile(s, Write("good.net", "1,3,1,2,0.5,0.25,-1,-2")).has_value());
        const PublicStuff before = s;
        const auto error = LoadTrainingFile(s, Write("bad.net", c.content));
        ASSERT_TRUE(error.has_value()) << c.content;
        EXPECT_EQ(error->Message(), std::string("The training file \"bad.net\" ") + c.message) << c.content;
        EXPECT_EQ(error->fileName, "bad.net");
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

TEST_F(Loader, FileThatCannotBeOpenedSaysWhy) {
    PublicStuff s;
    const auto missing = LoadTrainingFile(s, (dir / "missing.net").string());
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->Message(),
              "The training file \"missing.net\" could not be opened: No such file or directory.");
    EXPECT_EQ(missing->line, 0);

    fs::create_directories(dir / "folder.net");
    const auto folder = LoadTrainingFile(s, (dir / "folder.net").string());
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->Message(), "The training file \"folder.net\" could not be opened: Is a directory.");
}

// A file whose tables do not fit the memory is a failed load with a message, not a crash. The
// memory is capped in a child process, so the test needs only a file of a few megabytes.
TEST_F(Loader, FileTooLargeForTheMemoryIsAFailedLoad) {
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
        const bool ok = error &&
                        error->Message() == "The training file \"huge.net\" could not be loaded: it is too "
                                            "large for the memory." &&
                        s.NumPatterns == 0 && !s.InputPatterns.Allocated();
        std::_Exit(ok ? 0 : 1);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loadWithCappedMemory(), ::testing::ExitedWithCode(0), "");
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
