/*
 * Measures colour contrast by the sRGB relative-luminance formula and picks nearby colours that
 * keep it. MovedUntilContrast walks in 64 even steps from a colour towards a target. KeepContrast
 * aims that walk at black or white, and DesignedBackground and TextOn use both against a palette's
 * window, base and text colours.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

double Linear(double channel) {
    // Undoes the sRGB gamma curve for one channel in 0..1; the low end is a straight line.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& from, const QColor& to, int step, int steps) {
    // An integer blend rounded to the nearest value: red 200 towards 0 at step 16 of 64 gives
    // (200·48 + 32) / 64 = 150.
    auto channel = [&](int a, int b) { return (a * (steps - step) + b * step + steps / 2) / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Adding 0.05 keeps black from dividing by zero: white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) {
    return RelativeLuminance(palette.color(QPalette::Window)) <
           RelativeLuminance(palette.color(QPalette::WindowText));
}

std::optional<QColor> MovedUntilContrast(const QColor& colour, const QColor& target, const QColor& against,
                                         double ratio) {
    // Small steps: the first that reads is barely further from the designed colour than needed.
    constexpr int Steps = 64;
    // Step 0 is the colour itself and step 64 is the target, so both ends are tried.
    for (int step = 0; step <= Steps; ++step) {
        const QColor candidate = Mix(colour.toRgb(), target.toRgb(), step, Steps);
        if (ContrastRatio(candidate, against) >= ratio) return candidate;
    }
    return std::nullopt;
}

QColor KeepContrast(const QColor& colour, const QColor& against, double ratio) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor target = ContrastRatio(white, against) > ContrastRatio(black, against) ? white : black;
    // When not even the target reaches the ratio, the target itself is returned.
    return MovedUntilContrast(colour, target, against, ratio).value_or(target);
}

QColor DesignedBackground(const QColor& designed, const QPalette& palette) {
    if (!IsDarkPalette(palette)) return designed;
    const QColor text = palette.color(QPalette::WindowText);
    if (const auto towardsBase = MovedUntilContrast(designed, palette.color(QPalette::Base), text))
        return *towardsBase;
    return KeepContrast(designed, text);
}

QColor TextOn(const QColor& background, const QPalette& palette) {
    return KeepContrast(palette.color(QPalette::WindowText), background);
}

} // namespace shell
