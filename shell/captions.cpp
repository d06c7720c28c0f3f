#include "captions.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

namespace shell {

namespace {
// The room a button's frame and margins take from its width.
constexpr int ButtonMargins = 8;
} // namespace

// The caption takes as few lines as a line-by-line fill would give it, broken where its
// widest line is narrowest, so that the lines come out about even.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    if (width <= 0 || caption.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(caption) <= width)
        return caption;
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int count = static_cast<int>(words.size());
    auto lineOf = [&](int first, int end) { return words.mid(first, end - first).join(QLatin1Char(' ')); };
    // A line fits, or is a single word too wide for any line.
    auto allowed = [&](int first, int end) {
        return end - first == 1 || metrics.horizontalAdvance(lineOf(first, end)) <= width;
    };

    int lines = 0;
    for (int first = 0; first < count; ++lines) {
        int end = first + 1;
        while (end < count && allowed(first, end + 1))
            ++end;
        first = end;
    }

    // widest[k][i]: the narrowest widest line that the first i words can have on k lines;
    // breakAt[k][i]: where the last of those lines starts.
    constexpr int None = std::numeric_limits<int>::max();
    std::vector<std::vector<int>> widest(lines + 1, std::vector<int>(count + 1, None));
    std::vector<std::vector<int>> breakAt(lines + 1, std::vector<int>(count + 1, 0));
    widest[0][0] = 0;
    for (int k = 1; k <= lines; ++k)
        for (int end = 1; end <= count; ++end)
            for (int first = end - 1; first >= 0 && allowed(first, end); --first) {
                if (widest[k - 1][first] == None) continue;
                const int w = std::max(widest[k - 1][first], metrics.horizontalAdvance(lineOf(first, end)));
                // On a tie the earlier lines stay the longer.
                if (w < widest[k][end] || (w == widest[k][end] && first > breakAt[k][end])) {
                    widest[k][end] = w;
                    breakAt[k][end] = first;
                }
            }
    QStringList result;
    for (int k = lines, end = count; k > 0; --k) {
        const int first = breakAt[k][end];
        result.prepend(lineOf(first, end));
        end = first;
    }
    return result.join(QLatin1Char('\n'));
}

void WrapButtonCaption(QPushButton& button) {
    button.setText(WrapCaption(button.text(), button.fontMetrics(), button.width() - ButtonMargins));
}

QString FooterNotice() {
    return QCoreApplication::translate(
        "Shell", "Mnemra Razu: watch a distributed associative memory learn. Free for teaching.");
}

} // namespace shell
