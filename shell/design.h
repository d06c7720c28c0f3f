// A screen as the design gives it: a table of rows, one a control (name, kind, caption, twips
// rectangle, font, tab index), and the screen's own sizes. A Form builds itself from this.
#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace shell {

enum class Kind {
    Label,
    CommandButton,
    Frame, // a group box; controls naming it as container sit inside
    OptionButton,
    CheckBox,
    TextBox,       // one line
    MultiLineText, // several lines, both scroll bars, no wrapping
    ListBox,
    DriveList,
    DirList,
    FileList,
    StatusLine, // one-line text display with a background colour
    Line,       // left/top/width/height hold X1, Y1, X2, Y2
    Slider,     // horizontal
    UpDown,     // spin control; caption names its bound text box
    ProgressBar,
    PictureBox, // an empty box
    HScrollBar,
    VScrollBar,
    Custom, // built by FormDesign::customFactory
};

struct FontSpec {
    QString family; // empty: the screen's default font
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct ControlRow {
    QString name; // design name; array members as Name(index)
    Kind kind;
    QString caption;
    int left = 0, top = 0, width = 0, height = 0; // twips, relative to the container
    FontSpec font;
    int tabIndex = -1; // -1: not in the tab order
    QString container; // empty: placed directly on the screen
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool visible = true;
};

// Where a design put the scroll layout's controls, when not where the layout would.
struct LayoutPlacement {
    QRect horFormScroll, verFormScroll, corner;
};

struct FormDesign {
    QString name;
    QString caption;
    int clientWidth = 0, clientHeight = 0; // twips
    int designWidth = 0, designHeight = 0; // outer size, frame and caption included
    // The scroll layout's controls follow the design's rows: the bars along the client area's
    // bottom and right edges, the corner box where they meet.
    int cornerWidth = 375, cornerHeight = 375;
    int horScrollLeft = 0;                       // design Left of HorFormScroll
    std::optional<LayoutPlacement> layoutPlaced; // the design's own places for them
    FontSpec defaultFont{QStringLiteral("MS Sans Serif"), 8.25};
    std::vector<ControlRow> controls;
    std::function<QWidget*(const ControlRow&, QWidget* parent)> customFactory;
};

// The name of an array member: Name(index).
inline QString Member(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace shell
