#include "axis_labels.h"

#include <algorithm>
#include <cmath>

namespace results {

namespace {

// 1, 2, 5, 10, 20, 50, ...: the n-th round step.
double RoundStep(int n) {
    static const double mantissa[] = {1, 2, 5};
    return mantissa[n % 3] * std::pow(10.0, n / 3);
}

bool Whole(double epoch) {
    return std::isfinite(epoch) && epoch == std::floor(epoch);
}

// The rows the step labels, or nothing when they stand too close or leave an end bare.
std::vector<int> RowsForStep(const std::vector<double>& epochs, double step, int gap) {
    std::vector<int> rows;
    for (std::size_t n = 0; n < epochs.size(); ++n)
        if (Whole(epochs[n]) && std::fmod(epochs[n], step) == 0) rows.push_back(static_cast<int>(n));
    if (rows.empty()) return {};
    const int last = static_cast<int>(epochs.size()) - 1;
    if (rows.size() == 1) {
        // A single label serves only when no second one would fit anywhere.
        if (rows[0] < gap && last - rows[0] < gap) return rows;
        return {};
    }
    int widest = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const int between = rows[i] - rows[i - 1];
        if (between < gap) return {};
        widest = std::max(widest, between);
    }
    if (rows.front() > widest || last - rows.back() > widest) return {};
    return rows;
}

} // namespace

std::vector<int> LabelRows(const std::vector<double>& epochs, int minRowGap) {
    const int gap = std::max(1, minRowGap);
    if (epochs.empty()) return {};
    double largest = 0;
    for (double e : epochs)
        if (std::isfinite(e)) largest = std::max(largest, std::fabs(e));
    // Past the largest epoch only a zero epoch is a multiple; one step more settles that.
    for (int n = 0; n < 400; ++n) {
        const double step = RoundStep(n);
        std::vector<int> rows = RowsForStep(epochs, step, gap);
        if (!rows.empty()) return rows;
        if (step > largest) break;
    }
    int n = 0;
    while (RoundStep(n) < gap)
        ++n;
    const int every = static_cast<int>(RoundStep(n));
    std::vector<int> rows;
    for (int row = 0; row < static_cast<int>(epochs.size()); row += every)
        rows.push_back(row);
    return rows;
}

} // namespace results
