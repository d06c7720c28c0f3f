#include "axis_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace charts {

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

// The rows of the smallest round step whose multiples among the printouts stand far enough
// apart and leave neither end bare; nothing when no round step does.
std::optional<std::vector<int>> RoundRows(const std::vector<double>& epochs, int gap) {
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
    return std::nullopt;
}

// Where epoch lies among the printouts, in rows: on the first row that holds it, else between
// the two rows it lies between.
double PositionOf(const std::vector<double>& epochs, double epoch) {
    for (std::size_t n = 0; n < epochs.size(); ++n) {
        if (!(epochs[n] >= epoch)) continue;
        if (epochs[n] == epoch || n == 0 || !(epochs[n - 1] < epoch)) return static_cast<double>(n);
        return static_cast<double>(n - 1) + (epoch - epochs[n - 1]) / (epochs[n] - epochs[n - 1]);
    }
    return static_cast<double>(epochs.size()) - 1;
}

} // namespace

std::vector<int> LabelRows(const std::vector<double>& epochs, int minRowGap) {
    const int gap = std::max(1, minRowGap);
    if (epochs.empty()) return {};
    if (auto rows = RoundRows(epochs, gap)) return *rows;
    int n = 0;
    while (RoundStep(n) < gap)
        ++n;
    const int every = static_cast<int>(RoundStep(n));
    std::vector<int> rows;
    for (int row = 0; row < static_cast<int>(epochs.size()); row += every)
        rows.push_back(row);
    return rows;
}

std::vector<EpochTick> EpochTicks(const std::vector<double>& epochs, double minRowGap) {
    const double gap = std::max(1.0, minRowGap);
    std::vector<EpochTick> ticks;
    if (epochs.empty()) return ticks;
    if (auto rows = RoundRows(epochs, static_cast<int>(std::ceil(gap - 1e-9)))) {
        for (int row : *rows)
            ticks.push_back({epochs[static_cast<std::size_t>(row)], static_cast<double>(row)});
        return ticks;
    }
    double first = INFINITY, last = -INFINITY;
    int firstRow = -1;
    for (std::size_t n = 0; n < epochs.size(); ++n) {
        if (!std::isfinite(epochs[n])) continue;
        if (firstRow < 0) firstRow = static_cast<int>(n);
        first = std::min(first, epochs[n]);
        last = std::max(last, epochs[n]);
    }
    if (firstRow < 0) return ticks;
    // No more labels than rows a gap apart: a step that would give more is too small.
    const double most = static_cast<double>(epochs.size()) / gap + 1;
    std::optional<EpochTick> lone;
    for (int n = 0; n < 400 && first < last; ++n) {
        const double step = RoundStep(n);
        if ((last - first) / step > most) continue;
        const double from = std::ceil(first / step), to = std::floor(last / step);
        ticks.clear();
        bool apart = true;
        for (double m = from; m <= to && apart; ++m) {
            const EpochTick tick{m * step, PositionOf(epochs, m * step)};
            apart = ticks.empty() || tick.position - ticks.back().position >= gap - 1e-9;
            ticks.push_back(tick);
        }
        if (apart && !ticks.empty()) return ticks;
        if (!ticks.empty() && !lone) lone = ticks.front();
        if (step > last - first && ticks.empty()) break;
    }
    ticks.clear();
    ticks.push_back(lone ? *lone : EpochTick{epochs[static_cast<std::size_t>(firstRow)], double(firstRow)});
    return ticks;
}

std::vector<double> LinearValueTicks(double top, int count) {
    count = std::max(1, count);
    std::vector<double> ticks;
    for (int i = 0; i <= count; ++i)
        ticks.push_back(i == count ? top : top / count * i);
    return ticks;
}

LogScale LogScaleFor(const std::vector<double>& values, int maxLabels) {
    double low = INFINITY, high = 0;
    for (double v : values)
        if (std::isfinite(v) && v > 0) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    LogScale scale;
    if (high > 0) {
        scale.lowDecade = static_cast<int>(std::floor(std::log10(low)));
        scale.highDecade = std::max(scale.lowDecade + 1, static_cast<int>(std::ceil(std::log10(high))));
    }
    const int decades = scale.highDecade - scale.lowDecade;
    maxLabels = std::max(2, maxLabels);
    for (int n = 0;; ++n) {
        const int step = static_cast<int>(RoundStep(n));
        // The multiples of step from the lowest decade to the highest.
        const auto below = [step](int d) { return static_cast<int>(std::floor(double(d) / step)); };
        const int labels = below(scale.highDecade) - below(scale.lowDecade - 1);
        if (labels <= maxLabels || step >= decades) {
            scale.step = step;
            break;
        }
    }
    return scale;
}

} // namespace charts
