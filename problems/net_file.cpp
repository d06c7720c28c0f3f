/*
 * Builds a problem's training text by hand and reads one back through the program's loader.
 * NetText checks the problem's shape, writes the header line, and then writes every pattern's
 * inputs before any pattern's desired outputs. LoadProblem fills a state record and copies it out
 * with ProblemOf.
 */
#include "net_file.h"

#include "shortest_double.h"

#include <stdexcept>

namespace problems {

namespace {

void AppendRow(std::string& text, const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        mnemra::AppendShortestDouble(text, values[i]);
    }
    text += '\n';
}

} // namespace

std::string NetText(const Problem& problem, const std::function<void(long long, long long)>& progress) {
    // A row of the wrong length would shift every later value into another place.
    if (!problem.Consistent())
        throw std::logic_error("NetText: a pattern does not match the problem's sizes");
    std::string text = std::to_string(problem.outputs) + ',' + std::to_string(problem.secondHeaderValue) +
                       ',' + std::to_string(problem.inputs) + ',' + std::to_string(problem.PatternCount()) +
                       '\n';
    const long long rows = 2LL * static_cast<long long>(problem.patterns.size());
    long long done = 0;
    // Because the outer loop is the side, two patterns are written as in1, in2, out1, out2, and
    // progress hears 1 to 4 of 4.
    for (const bool inputs : {true, false})
        for (const Pattern& p : problem.patterns) {
            AppendRow(text, inputs ? p.input : p.output);
            if (progress) progress(++done, rows);
        }
    return text;
}

std::variant<Problem, mnemra::LoadError> LoadProblem(const std::string& path) {
    mnemra::PublicStuff state;
    if (auto error = mnemra::LoadTrainingFile(state, path)) return *error;
    return ProblemOf(state);
}

} // namespace problems
