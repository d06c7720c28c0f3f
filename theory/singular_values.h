// The singular value decomposition of a problem's input patterns (experiments::DecomposeInputs)
// with the editor's tolerance for rank: what the least-squares memory, the Gram matrix's
// eigenvalues and the predicted whole-epoch curve are all worked out from.
#pragma once

#include "problem.h"
#include "singular_values_of_inputs.h"

namespace theory {

using SingularTriplets = experiments::SingularTriplets;

// With problems::RankTolerance(N, P) as the tolerance.
SingularTriplets DecomposeInputs(const problems::Problem& problem);

} // namespace theory
