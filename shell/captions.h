// Texts the screens show on their controls: a button's caption broken to fit, the footer.
#pragma once

#include <QString>

class QFontMetrics;
class QPushButton;

namespace shell {

// Breaks a caption into lines at blanks so that each line fits the width in pixels. A caption
// that fits, or that already holds its own line breaks, stays as it is.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width);

// Wraps the button's caption inside the button's current width, as the original screens'
// buttons did; Qt's would cut it off instead.
void WrapButtonCaption(QPushButton& button);

// The footer notice (Label3) of the screens that carry one.
QString FooterNotice();

} // namespace shell
