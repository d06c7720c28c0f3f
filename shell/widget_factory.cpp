#include "widget_factory.h"

#include "accessible_interfaces.h"
#include "controls.h"
#include "file_lists.h"
#include "fonts.h"
#include "scroll_layout.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>

#include <stdexcept>

namespace shell {

namespace {

QWidget* NewWidget(const ControlRow& row, QWidget* parent, const FormDesign& design) {
    switch (row.kind) {
    case Kind::Label: {
        auto* l = new QLabel(row.caption, parent);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(row.align);
        return l;
    }
    case Kind::CommandButton: {
        auto* b = new QPushButton(parent);
        b->setText(QString(row.caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        b->setAutoDefault(false);
        return b;
    }
    // A '&' of the design's caption is shown, never taken for a mnemonic (AssignMnemonics
    // gives those).
    case Kind::Frame:
        return new QGroupBox(QString(row.caption).replace(QLatin1Char('&'), QStringLiteral("&&")), parent);
    case Kind::OptionButton:
        return new QRadioButton(QString(row.caption).replace(QLatin1Char('&'), QStringLiteral("&&")), parent);
    case Kind::CheckBox:
        return new QCheckBox(QString(row.caption).replace(QLatin1Char('&'), QStringLiteral("&&")), parent);
    case Kind::TextBox: {
        auto* e = new QLineEdit(row.caption, parent);
        e->setAlignment(row.align & Qt::AlignHorizontal_Mask
                            ? (row.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter
                            : Qt::AlignLeft | Qt::AlignVCenter);
        return e;
    }
    case Kind::MultiLineText: {
        auto* e = new QPlainTextEdit(row.caption, parent);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab goes on to the next control, as from the design's text boxes; otherwise a keyboard
        // that reached the box could never leave it.
        e->setTabChangesFocus(true);
        return e;
    }
    case Kind::ListBox: {
        auto* l = new QListWidget(parent);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        return l;
    }
    case Kind::DriveList:
        return new DriveList(parent);
    case Kind::DirList:
        return new DirList(parent);
    case Kind::FileList:
        return new FileList(parent);
    case Kind::StatusLine:
        return new StatusLine(parent);
    case Kind::Line:
        return new LineControl(parent);
    case Kind::Slider: {
        auto* s = new QSlider(Qt::Horizontal, parent);
        s->setTickPosition(QSlider::TicksBelow);
        return s;
    }
    case Kind::UpDown:
        return new UpDown(parent);
    case Kind::ProgressBar: {
        auto* p = new QProgressBar(parent);
        p->setTextVisible(false);
        return p;
    }
    case Kind::PictureBox: {
        auto* w = new QWidget(parent);
        w->setAutoFillBackground(true);
        w->setBackgroundRole(QPalette::Button);
        return w;
    }
    case Kind::HScrollBar:
        return new QScrollBar(Qt::Horizontal, parent);
    case Kind::VScrollBar:
        return new QScrollBar(Qt::Vertical, parent);
    case Kind::Custom:
        if (!design.customFactory)
            throw std::logic_error("screen " + design.name.toStdString() + ": control " +
                                   row.name.toStdString() + " is custom, but the design has no factory");
        return design.customFactory(row, parent);
    }
    return nullptr;
}

} // namespace

QWidget* BuildControl(const ControlRow& row, QWidget* parent, const FormDesign& design) {
    QWidget* w = NewWidget(row, parent, design);
    w->setObjectName(row.name);
    // A label is called by what it shows, even once that changes (Qt names it by its text and
    // announces the change); a control with a caption by the caption. One without is named by its
    // screen (SetAccessibleTexts): its design name is no word a student would know.
    if (!row.caption.isEmpty() && row.kind != Kind::UpDown && row.kind != Kind::Label)
        w->setAccessibleName(row.caption);
    if (row.kind == Kind::Line || row.name == CornerName) w->setProperty(DecorativeProperty, true);
    w->setFont(MakeFont(row.font, parent->font()));
    w->setVisible(row.visible);
    if (row.tabIndex < 0 && row.kind != Kind::Custom)
        w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::TabFocus));
    return w;
}

} // namespace shell
