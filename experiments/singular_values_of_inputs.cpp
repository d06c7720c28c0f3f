#include "singular_values_of_inputs.h"

#include "presentation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

namespace experiments {

namespace {

using Columns = std::vector<std::vector<double>>;

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

// Rotates pairs of columns of a until every two are orthogonal to within the rounding of their
// dot product; v (square, the identity at the start) takes the same rotations, so that a_start v
// = a_end. A pair is left alone when its dot product is below 2^-52 of the product of its
// lengths (LAPACK's test has a factor sqrt(rows) more; the stricter one costs a sweep or so).
void Orthogonalise(Columns& a, Columns& v) {
    const std::size_t n = a.size();
    const double threshold = 0x1p-52;
    constexpr int MaxSweeps = 80;
    for (int sweep = 0; sweep < MaxSweeps; ++sweep) {
        bool rotated = false;
        for (std::size_t j = 0; j + 1 < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k) {
                const double alpha = Dot(a[j], a[j]);
                const double beta = Dot(a[k], a[k]);
                const double gamma = Dot(a[j], a[k]);
                if (gamma == 0.0 || std::abs(gamma) <= threshold * std::sqrt(alpha) * std::sqrt(beta))
                    continue;
                rotated = true;
                // The rotation that zeroes the off-diagonal of the 2 x 2 Gram matrix of the pair,
                // by its smaller angle.
                const double zeta = (beta - alpha) / (2.0 * gamma);
                const double t = std::abs(zeta) > 1e150 ? 1.0 / (2.0 * zeta)
                                                        : std::copysign(1.0, zeta) /
                                                              (std::abs(zeta) + std::sqrt(1.0 + zeta * zeta));
                const double c = 1.0 / std::sqrt(1.0 + t * t);
                const double s = c * t;
                for (auto* m : {&a, &v}) {
                    std::vector<double>& x = (*m)[j];
                    std::vector<double>& y = (*m)[k];
                    for (std::size_t i = 0; i < x.size(); ++i) {
                        const double xi = x[i];
                        const double yi = y[i];
                        x[i] = c * xi - s * yi;
                        y[i] = s * xi + c * yi;
                    }
                }
            }
        if (!rotated) return;
    }
}

} // namespace

SingularTriplets DecomposeInputs(const std::vector<std::vector<double>>& patternInputs, int numInputUnits,
                                 double tolerance) {
    SingularTriplets result;
    const std::size_t inputs = static_cast<std::size_t>(std::max(numInputUnits, 0));
    const std::size_t patterns = patternInputs.size();
    result.tolerance = tolerance;
    const std::size_t count = std::min(inputs, patterns);
    if (count == 0) return result;

    double scale = std::numeric_limits<double>::infinity();
    for (const std::vector<double>& x : patternInputs)
        scale = std::min(scale, PowerOfTwoScale(x.data(), inputs));
    if (!std::isfinite(scale)) scale = 1.0; // every input zero

    // The shorter side is rotated: the patterns themselves when P <= N, else the input units'
    // rows (columns of X^T). The other side's vectors come out of the rotations' product.
    const bool byPatterns = patterns <= inputs;
    const std::size_t length = byPatterns ? inputs : patterns;
    Columns a(count, std::vector<double>(length));
    for (std::size_t p = 0; p < patterns; ++p)
        for (std::size_t i = 0; i < inputs; ++i) {
            const double x = patternInputs[p][i] * scale;
            if (byPatterns)
                a[p][i] = x;
            else
                a[i][p] = x;
        }
    Columns v(count, std::vector<double>(count, 0.0));
    for (std::size_t j = 0; j < count; ++j)
        v[j][j] = 1.0;
    Orthogonalise(a, v);

    std::vector<double> norms(count);
    for (std::size_t j = 0; j < count; ++j)
        norms[j] = std::sqrt(Dot(a[j], a[j]));
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return norms[x] > norms[y]; });

    // v[j] is column j of V, the product of the rotations: A at the start times V is A at the end.
    for (std::size_t j : order) {
        const double sigma = norms[j];
        std::vector<double> unit = a[j];
        if (sigma > 0.0)
            for (double& x : unit)
                x /= sigma;
        // By patterns X V = A, so X = A V^T with A's columns sigma x unit; else X^T = A V^T.
        if (byPatterns) {
            result.left.push_back(std::move(unit));
            result.right.push_back(v[j]);
        } else {
            result.left.push_back(v[j]);
            result.right.push_back(std::move(unit));
        }
        result.values.push_back(sigma / scale);
    }
    const double first = norms[order[0]];
    for (std::size_t j : order)
        if (norms[j] > result.tolerance * first && norms[j] > 0.0) ++result.rank;
    return result;
}

SingularTriplets DecomposeInputs(const mnemra::Table2D<double>& inputs, int numInputUnits, int count,
                                 double tolerance) {
    std::vector<std::vector<double>> patterns(
        static_cast<std::size_t>(std::max(count, 0)),
        std::vector<double>(static_cast<std::size_t>(std::max(numInputUnits, 0))));
    for (int p = 1; p <= count; ++p)
        for (int i = 1; i <= numInputUnits; ++i)
            patterns[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(i - 1)] = inputs(i, p);
    return DecomposeInputs(patterns, numInputUnits, tolerance);
}

double EpochRateBound(const mnemra::Table2D<double>& inputs, int numInputUnits, int count) {
    // The rank does not enter: only the largest value is read.
    const SingularTriplets svd = DecomposeInputs(inputs, numInputUnits, count, 0.0);
    const double largest = svd.values.empty() ? 0.0 : svd.values[0] * svd.values[0];
    return largest > 0.0 ? 2.0 / largest : std::numeric_limits<double>::infinity();
}

} // namespace experiments
