// The dot products of one response with every stored desired output at once, the one loop of
// a sweep that costs as much as the responses themselves.
#pragma once

#include <cstddef>

namespace experiments {

// dots[q] = sum over k = 0..n-1, ascending, of rs[k] x scaled[k x stride + q], for q < stride;
// stride is a multiple of 4. The same bits on every processor and kernel set: each sum is a
// plain loop's, only many of them go on side by side.
void NearestDots(const double* rs, const double* scaled, std::size_t n, std::size_t stride, double* dots);

} // namespace experiments
