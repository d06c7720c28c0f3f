// Small controls of the design that Qt has no exact twin for.
#pragma once

#include "number_text.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>

class QToolButton;

namespace shell {

// A one-line text display on a background colour (the training screen's status boxes),
// announced to assistive technology as status text whose text and value are the line.
// Setting the background clears the line, as the design's boxes do.
class StatusLine : public QWidget {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    void Cls();
    void Print(const QString& line);
    // Writes a line whose text is made only when it is needed, to be painted or read: a run
    // that prints every epoch pays for the texts an eye can see, not for every epoch's.
    void PrintDeferred(std::function<QString()> make);
    void setBackColor(const QColor& colour);
    // The designed colour; where the palette is dark the box is painted in a shade of it that
    // keeps the palette's text readable (DesignedBackground), and the text keeps its contrast.
    QColor backColor() const { return back_; }
    // Whether the line is kept for repainting; only a note of the caller's intent here,
    // because every line is kept and repainted anyway.
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    bool autoRedraw() const { return autoRedraw_; }
    QString text() const;

    // How the line is drawn: a line too long for the box is drawn in a smaller font, down to
    // two thirds of the box's own, and only when even that is too wide is it shortened in the
    // middle, in the box's own font; its tooltip then holds the whole line.
    struct Shown {
        QString text;
        QFont font;
    };
    Shown shown() const;
    // Whether the line would be shown whole, in some font size the box allows.
    bool Fits(const QString& line) const;
    // caption followed by the number in the shortest form for which the line fits the box
    // (FittingNumber): the designed form while it fits, never cut in the middle.
    QString FittedLine(const QString& caption, double value, const NumberForm& designed,
                       const QLocale& locale) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    mutable QString text_;
    QString told_; // the line assistive technology was last told of
    mutable std::function<QString()> make_;
    QColor back_;
    bool autoRedraw_ = true;
};

// A straight line between two points, X1/Y1 to X2/Y2; the form places it.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);
    void setLocalLine(const QPoint& from, const QPoint& to);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
};

// A spin control bound to a text box that can hold any text. Each click moves the value by
// one step within the range and writes it into the box. When the box holds a number the
// student typed, the click steps from that number, as a student would expect.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void setBuddy(QLineEdit* buddy) { buddy_ = buddy; }
    QLineEdit* buddy() const { return buddy_; }
    void setRange(int min, int max);
    void setMinimum(int min) { setRange(min, max_); }
    void setMaximum(int max) { setRange(min_, max); }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setValue(int value); // does not write the box
    int value() const { return value_; }
    void setIncrement(int step) { step_ = step; }

    // The accessible names of the control and of its two arrows, from what it sets ("Maximum
    // number of epochs": "Raise the maximum number of epochs", ...), so that two of them on
    // one screen are told apart.
    void setAccessibleNames(const QString& what);

    void stepUp() { stepBy(+1); }
    void stepDown() { stepBy(-1); }

signals:
    void changed(int value);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stepBy(int direction);
    QToolButton* up_;
    QToolButton* down_;
    QPointer<QLineEdit> buddy_;
    int min_ = 0, max_ = 10, value_ = 0, step_ = 1;
};

} // namespace shell
