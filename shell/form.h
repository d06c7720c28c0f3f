// Screens of the training program, described once as the design gives them.
//
// A screen is a table of rows: control, kind, caption, twips rectangle, font, tab index. A
// Form builds its widgets from that table, keeps every control's twips rectangle as the truth
// and turns it into pixels at the screen's logical DPI (1440 twips per inch), so the layout
// holds on any display. Every Form also carries the scrollable layout: when the window is
// made smaller than its design size, HorFormScroll, VerFormScroll and Corner appear and
// moving a bar slides every control placed directly on the screen.
#pragma once

#include <QColor>
#include <QLine>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QScrollBar;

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

struct FormDesign {
    QString name;
    QString caption;
    int clientWidth = 0, clientHeight = 0; // twips
    int designWidth = 0, designHeight = 0; // outer size, frame and caption included
    int cornerWidth = 375, cornerHeight = 375;
    int horScrollLeft = 0; // design Left of HorFormScroll
    FontSpec defaultFont{QStringLiteral("MS Sans Serif"), 8.25};
    std::vector<ControlRow> controls;
    std::function<QWidget*(const ControlRow&, QWidget* parent)> customFactory;
};

// Breaks a caption into lines at blanks so that each line fits the width in pixels.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width);

// The footer notice (Label3) of the screens that carry one.
QString FooterNotice();

// Arial, Courier and MS Sans Serif resolve to their metric twins from fonts-liberation.
void InstallFontSubstitutions();
QFont MakeFont(const FontSpec& wanted, const QFont& base);

// A Form is one screen. Handlers of a screen are its member functions, named after the
// design (StartTraining_Click, Form_Activate, ...).
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDesign& design, QWidget* parent = nullptr);
    ~Form() override;

    const QString& designName() const { return design_.name; }
    const FormDesign& design() const { return design_; }

    QWidget* control(const QString& name) const;
    template <typename T> T* get(const QString& name) const {
        auto* w = qobject_cast<T*>(control(name));
        Q_ASSERT_X(w, "Form::get", qPrintable(name));
        return w;
    }
    // Names in the screen's control order (the design's rows, then the layout controls).
    QStringList controlNames() const;

    // Twips geometry of a control, relative to its container.
    QRect twipsRect(const QString& name) const;
    void setTwipsRect(const QString& name, const QRect& rect);
    // End points of a line control.
    QLine twipsLine(const QString& name) const;
    void setTwipsLine(const QString& name, const QLine& line);
    int twipsLeft(const QString& name) const { return twipsRect(name).left(); }
    int twipsTop(const QString& name) const { return twipsRect(name).top(); }

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    double toTwipsX(int pixels) const;
    double toTwipsY(int pixels) const;

    // Window sizes in twips. The outer size is the client size plus the design's frame
    // allowance, so the layout behaves the same whatever decorations the desktop draws.
    int clientWidthTwips() const;
    int clientHeightTwips() const;
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    // Sizes the client area so that the outer size is the given twips.
    void resizeOuterTwips(int width, int height);
    void resizeClientTwips(int width, int height);

    // The scrollable layout.
    void LoadTimeStep();
    void Form_Resize();
    void ShiftControlsVertically();
    void ShiftControlsHorizontally();
    QScrollBar* horFormScroll() const;
    QScrollBar* verFormScroll() const;
    QWidget* corner() const;
    std::int16_t LastVerScrollValue = 0;
    std::int16_t LastHorScrollValue = 0;

    // Runs the screen's activation handler on the program's behalf: the screen was shown or
    // brought forward on purpose (Screens::show does this). The window system's activations
    // run the handler too when the focus comes from another screen of the program (the
    // student clicking from one window to another), and deliberateActivation() then says
    // false; focus coming back from a message box or another application runs nothing.
    void activate();

signals:
    void unloaded(const QString& name);

protected:
    virtual void Form_Activate() {}
    bool deliberateActivation() const { return deliberate_; }
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Placed {
        ControlRow row;
        QWidget* widget = nullptr;
        QRect twips; // current
        QLine line;  // current end points of a line control
    };
    QWidget* build(const ControlRow& row, QWidget* parent);
    void applyGeometry(Placed& placed);
    Placed* find(const QString& name);
    const Placed* find(const QString& name) const;
    void setOrder();

    FormDesign design_;
    std::vector<Placed> placed_;
    bool inLayout_ = false;
    bool deliberate_ = false;
    QSize requestedClient_{-1, -1};
};

// The name of an array member: Name(index).
inline QString Member(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace shell
