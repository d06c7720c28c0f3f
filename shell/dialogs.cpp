/*
 * Shows the program's modal message, text-input and file boxes through Qt, behind the replaceable
 * Dialogs interface. The free functions fill in the program's title when none is given and pass
 * each request to CurrentDialogs. CurrentDialogs returns the object installed by SetDialogs, or
 * else one RealDialogs. Before a message box runs, its label is widened so lines stay whole, and
 * every button gets an Alt letter.
 */
#include "dialogs.h"

#include "mnemonics.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace shell {

namespace {

// A message box wraps its lines at about 500 pixels, and may break a line after any hyphen:
// an address like mnemra-razu@example.org then ends up in two pieces. The box is made wide
// enough for its longest line instead, as far as the screen allows.
void KeepLinesWhole(QMessageBox& box, const QString& text) {
    // The box's text label is found by its object name; without it, the box keeps its own width.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Past the box's own hard limit it would break lines anywhere, so stay below it (less room
    // for the icon and the margins).
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    // Screens up to 1024 pixels may use their whole width; wider ones lose 480 and stop at 1000. A
    // 1920-pixel screen gives min(1440, 1000) = 1000, so the label asks for at most 880.
    const int hardLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    // The width is the widest line plus both margins and four spare pixels, never below zero.
    label->setMinimumWidth(std::max(0, std::min(widest + 2 * label->margin() + 4, hardLimit - 120)));
}

// Every button of a box answers Alt and a letter, in whatever language its standard text came:
// Qt marks Yes and No but not Save, Discard or Cancel.
void MarkButtonLetters(QMessageBox& box) {
    const QList<QAbstractButton*> buttons = box.buttons();
    QStringList captions;
    for (const QAbstractButton* b : buttons)
        captions << VisibleCaption(b->text());
    // Captions, letter positions and buttons share one order, so index i of each belongs to the
    // same button.
    const std::vector<int> at = ChooseMnemonics(captions);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(MarkMnemonic(captions[i], at[static_cast<std::size_t>(i)]));
}

class RealDialogs : public Dialogs {
public:
    Answer message(const MessageRequest& r) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        box.setText(r.text);
        box.setTextFormat(Qt::PlainText);
        KeepLinesWhole(box, r.text);
        switch (r.icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        }
        if (r.buttons == Buttons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(r.defaultButton == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
            // Escape answers No, since this box has no Cancel.
            box.setEscapeButton(QMessageBox::No);
            MarkButtonLetters(box);
            return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
        }
        if (r.buttons == Buttons::YesNoCancel || r.buttons == Buttons::SaveDiscardCancel) {
            const bool yesNo = r.buttons == Buttons::YesNoCancel;
            const QMessageBox::StandardButton first = yesNo ? QMessageBox::Yes : QMessageBox::Save;
            const QMessageBox::StandardButton second = yesNo ? QMessageBox::No : QMessageBox::Discard;
            box.setStandardButtons(first | second | QMessageBox::Cancel);
            // A default of Yes or Save picks the first button, No or Discard the second, and
            // anything else Cancel. A SaveDiscardCancel box asked for Yes still defaults to Save.
            const bool firstDefault = r.defaultButton == Answer::Yes || r.defaultButton == Answer::Save;
            const bool secondDefault = r.defaultButton == Answer::No || r.defaultButton == Answer::Discard;
            box.setDefaultButton(firstDefault ? first : secondDefault ? second : QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            MarkButtonLetters(box);
            // exec returns the standard button pressed, and Cancel when Escape is hit.
            const int pressed = box.exec();
            if (pressed == first) return yesNo ? Answer::Yes : Answer::Save;
            if (pressed == second) return yesNo ? Answer::No : Answer::Discard;
            // Any other result is reported as Cancel.
            return Answer::Cancel;
        }
        // Every other button set shows a single Ok button, and the answer is Ok however the box is
        // closed.
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    }

    QString input(const InputRequest& r) override {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), r.title, r.prompt,
                                                   QLineEdit::Normal, r.defaultText, &ok);
        // A cancelled box and an empty accepted entry both give an empty string.
        return ok ? text : QString();
    }

    QString saveFileName(const SaveFileRequest& r) override {
        QFileDialog dialog(QApplication::activeWindow(), r.title, r.suggestedPath);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(r.filters);
        dialog.selectFile(r.suggestedPath);
        // The extension of the chosen filter goes on a name typed without one.
        auto suffixOf = [](const QString& filter) {
            // Takes the word after the first "(*.": "Comma-separated values (*.csv)" yields csv. A
            // filter without that pattern yields an empty suffix, so typed names stay as they are.
            const auto m = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)")).match(filter);
            return m.hasMatch() ? m.captured(1) : QString();
        };
        if (!r.filters.isEmpty()) dialog.setDefaultSuffix(suffixOf(r.filters.first()));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
        // Cancelling, or accepting with no file selected, returns an empty path.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().first();
    }

    QString openFileName(const SaveFileRequest& r) override {
        QFileDialog dialog(QApplication::activeWindow(), r.title, r.suggestedPath);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Only existing files can be chosen; suggestedPath sets the folder only, and no file in it
        // is preselected.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(r.filters);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().first();
    }
};

// Borrowed, not owned: SetDialogs stores the pointer, and the caller must keep the object alive
// while it is installed.
Dialogs* g_override = nullptr;

} // namespace

QString AppTitle() {
    return QStringLiteral("Mnemra Razu");
}

Dialogs& CurrentDialogs() {
    // Built on first use and kept for the life of the program.
    static RealDialogs real;
    return g_override ? *g_override : real;
}

void SetDialogs(Dialogs* dialogs) {
    g_override = dialogs;
}

Answer MsgBox(const QString& text, Icon icon, Buttons buttons, const QString& title, Answer defaultButton) {
    MessageRequest r{text, title.isEmpty() ? AppTitle() : title, icon, buttons, defaultButton};
    // An Ok-only box always reports Ok as its default, whatever the caller passed.
    if (buttons == Buttons::Ok) r.defaultButton = Answer::Ok;
    return CurrentDialogs().message(r);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return CurrentDialogs().input({prompt, title.isEmpty() ? AppTitle() : title, defaultText});
}

QString SaveFileBox(const QString& title, const QString& suggestedPath, const QStringList& filters) {
    return CurrentDialogs().saveFileName({title.isEmpty() ? AppTitle() : title, suggestedPath, filters});
}

QString OpenFileBox(const QString& title, const QString& folder, const QStringList& filters) {
    return CurrentDialogs().openFileName({title.isEmpty() ? AppTitle() : title, folder, filters});
}

} // namespace shell
