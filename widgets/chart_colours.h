// A chart on a screen drawn in the palette's colours: on a light palette exactly as designed (and
// as batch mode draws it), on a dark one on the palette's base with its text, every line and bar
// kept apart from the background. A picture saved or printed from the screen is drawn as designed,
// whatever the palette: paper is white.
#pragma once

#include <QPalette>

class QChartView;
class QWidget;

namespace widgets {

// Colours the view's chart for the view's palette, now and whenever the palette changes; a
// screen that gives the view another chart calls it again.
void FollowPalette(QChartView* view);

// While it lives, the drawing (a chart's view, the weight view) is drawn in its designed
// colours, for a picture file, the clipboard or the printer.
class DesignedColours {
public:
    explicit DesignedColours(QWidget* drawing);
    ~DesignedColours();
    DesignedColours(const DesignedColours&) = delete;
    DesignedColours& operator=(const DesignedColours&) = delete;

private:
    QWidget* drawing_;
    bool hadPalette_;
    QPalette saved_;
};

} // namespace widgets
