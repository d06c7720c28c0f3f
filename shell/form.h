// Screens of the training program, described once as the design gives them.
//
// A Form builds its widgets from the screen's design table (design.h), keeps every control's
// twips rectangle as the truth and turns it into pixels at the screen's logical DPI (1440 twips
// per inch), so the layout holds on any display. Every Form also carries the scrollable
// layout: when the window is made smaller than its design size, HorFormScroll, VerFormScroll
// and Corner appear and moving a bar slides every control placed directly on the screen.
//
// The jobs live apart: the widgets each row becomes (widget_factory.cpp), twips geometry
// (form_geometry.cpp), the scrollable layout (scroll_layout.cpp) and which screen was
// activated (form_activation.cpp).
#pragma once

#include "captions.h"
#include "design.h"
#include "fonts.h"

#include <QLine>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <stdexcept>
#include <vector>

class QPushButton;
class QScrollBar;

namespace shell {

// A control looked up by a name its screen's design does not have, or as a kind it is not: a
// fault in the program, reported with both names in every build.
class UnknownControl : public std::logic_error {
public:
    UnknownControl(const QString& screen, const QString& control, const char* wantedType = nullptr);
};

// A Form is one screen. Handlers of a screen are its member functions, named after the
// design (StartTraining_Click, Form_Activate, ...).
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDesign& design, QWidget* parent = nullptr);
    ~Form() override;

    const QString& designName() const { return design_.name; }
    const FormDesign& design() const { return design_; }

    // A control by its design name; UnknownControl when the screen has none of that name.
    QWidget* control(const QString& name) const;
    // Whether the screen has a control of that name.
    bool hasControl(const QString& name) const { return find(name) != nullptr; }
    // A control as the kind it is; UnknownControl when it is missing or of another kind.
    template <typename T> T* get(const QString& name) const {
        if (auto* w = qobject_cast<T*>(control(name))) return w;
        throw UnknownControl(design_.name, name, T::staticMetaObject.className());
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

    // Makes the window no larger than room (the desktop's area less its taskbar) leaves for it
    // with the title bar and frame the desktop draws around it; the scroll bars reach what no
    // longer shows. A window that fits keeps its size.
    void FitInto(const QSize& room);
    // What the desktop draws around the client area: an allowance for a title bar and a thin
    // frame, more where the desktop has shown the window with more.
    QMargins frameAllowance() const;

    // How the screen uses a window larger than its design (maximised). By default the controls
    // stay where the design puts them. Centred, they keep their design places about the
    // middle of the window. Grown, the named control (a drawing, a chart) takes all the room,
    // and every other control keeps its place about it: one above or below it moves along as
    // far as it stands along it (one as wide as it grows with it), one beside it moves with its
    // edge.
    void centreWhenEnlarged();
    void growWhenEnlarged(const QString& name);

    // The scrollable layout.
    void LoadTimeStep();
    void Form_Resize();
    // Slides the directly placed controls by the bar's movement since the last shift.
    void ShiftControls(Qt::Orientation direction);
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

    // The button Enter presses when the control that has the focus does not take Enter itself
    // (a text box, a check box) and is no button; a button with the focus is pressed by Enter
    // itself, on every screen. Null: the screen has none.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;

signals:
    void unloaded(const QString& name);

protected:
    virtual void Form_Activate() {}
    bool deliberateActivation() const { return deliberate_; }
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Placed {
        ControlRow row;
        QWidget* widget = nullptr;
        QRect twips; // current
        QLine line;  // current end points of a line control
    };
    void applyGeometry(Placed& placed);
    Placed* find(const QString& name);
    const Placed* find(const QString& name) const;
    Placed& placed(const QString& name);
    const Placed& placed(const QString& name) const;
    void setOrder();
    void setUpScrollBars();
    // Places the controls for a window larger than the design, as centreWhenEnlarged or
    // growWhenEnlarged asked.
    void placeForEnlargedWindow();
    enum class Enlarged { Stay, Centre, Grow };
    Enlarged enlarged_ = Enlarged::Stay;
    QString growing_;

    FormDesign design_;
    std::vector<Placed> placed_;
    bool inLayout_ = false;
    bool deliberate_ = false;
    QSize requestedClient_{-1, -1};
    QPointer<QPushButton> defaultButton_;
};

} // namespace shell
