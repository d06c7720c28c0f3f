/*
 * Gathers each pattern's input row and decomposes them with the tolerance from
 * problems::RankTolerance, taken over the input count and the pattern count.
 */
#include "singular_values.h"

#include "analysis.h"

#include <cstddef>

namespace theory {

SingularTriplets DecomposeInputs(const problems::Problem& problem) {
    std::vector<std::vector<double>> inputs;
    inputs.reserve(problem.patterns.size());
    for (const problems::Pattern& p : problem.patterns)
        inputs.push_back(p.input);
    return experiments::DecomposeInputs(inputs, problem.inputs,
                                        problems::RankTolerance(problem.inputs, problem.PatternCount()));
}

} // namespace theory
