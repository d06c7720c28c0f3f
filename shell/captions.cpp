#include "captions.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>

namespace shell {

namespace {
// The room a button's frame and margins take from its width.
constexpr int ButtonMargins = 8;
} // namespace

QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    if (width <= 0 || caption.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(caption) <= width)
        return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

void WrapButtonCaption(QPushButton& button) {
    button.setText(WrapCaption(button.text(), button.fontMetrics(), button.width() - ButtonMargins));
}

QString FooterNotice() {
    return QStringLiteral("Mnemra Razu: watch a distributed associative memory learn. Free for teaching.");
}

} // namespace shell
