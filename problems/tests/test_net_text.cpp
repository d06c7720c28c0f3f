// A problem's training file text without any saving of the program's own: written with the
// standard library and read back with the loader, on every platform the engine is built for.
#include "generators.h"
#include "net_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

namespace problems {
namespace {

std::string WrittenAndReadBack(const Problem& problem, Problem& loaded) {
    const std::string text = NetText(problem);
    const auto path =
        std::filesystem::temp_directory_path() /
        ("mnemra_net_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".net");
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    auto read = LoadProblem(path.string());
    std::filesystem::remove(path);
    if (auto* error = std::get_if<mnemra::LoadError>(&read)) {
        ADD_FAILURE() << error->Message();
        return text;
    }
    loaded = std::get<Problem>(read);
    return text;
}

// Values at the edges of the double range, signed zeros, and what the generators make: the loader
// gives back the very bits, and the text of what it gave is the same bytes.
TEST(NetText, TheLoaderReadsTheTextBackToTheSameBitsAndBytes) {
    std::vector<Problem> problems;
    Problem edges;
    edges.inputs = 4;
    edges.outputs = 3;
    edges.secondHeaderValue = std::numeric_limits<std::int32_t>::min();
    edges.patterns = {{{std::numeric_limits<double>::denorm_min(), -0.0, 0.1 + 0.2, 1e-308},
                       {std::numeric_limits<double>::max(), -1.0 / 3.0, 123456789012345680.0}}};
    problems.push_back(edges);
    for (Generator kind : {Generator::OneHot, Generator::Hadamard, Generator::Random, Generator::Overlap}) {
        auto made = Generate({kind, 16, 8, 8, 7, 0.6});
        ASSERT_TRUE(std::holds_alternative<Problem>(made)) << static_cast<int>(kind);
        problems.push_back(std::get<Problem>(made));
    }
    GenerateRequest exemplars{Generator::Exemplars, 12, 5, 0, 3, 0.0, false, 3, 4, 0.2};
    exemplars.coding = Coding::ZeroOne;
    problems.push_back(std::get<Problem>(Generate(exemplars)));
    for (const Problem& problem : problems) {
        Problem loaded;
        const std::string text = WrittenAndReadBack(problem, loaded);
        EXPECT_TRUE(loaded.SameBits(problem)) << text.substr(0, 200);
        EXPECT_EQ(NetText(loaded), text);
    }
}

} // namespace
} // namespace problems
