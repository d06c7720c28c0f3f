#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace shell {

namespace {

class RealDialogs : public Dialogs {
public:
    Answer message(const MessageRequest& r) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        box.setText(r.text);
        box.setTextFormat(Qt::PlainText);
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
            box.setEscapeButton(QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    }

    QString input(const InputRequest& r) override {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), r.title, r.prompt,
                                                   QLineEdit::Normal, r.defaultText, &ok);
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
            const auto m = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)")).match(filter);
            return m.hasMatch() ? m.captured(1) : QString();
        };
        if (!r.filters.isEmpty()) dialog.setDefaultSuffix(suffixOf(r.filters.first()));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().first();
    }
};

Dialogs* g_override = nullptr;

} // namespace

QString AppTitle() {
    return QStringLiteral("Mnemra Razu");
}

Dialogs& CurrentDialogs() {
    static RealDialogs real;
    return g_override ? *g_override : real;
}

void SetDialogs(Dialogs* dialogs) {
    g_override = dialogs;
}

Answer MsgBox(const QString& text, Icon icon, Buttons buttons, const QString& title, Answer defaultButton) {
    MessageRequest r{text, title.isEmpty() ? AppTitle() : title, icon, buttons, defaultButton};
    if (buttons == Buttons::Ok) r.defaultButton = Answer::Ok;
    return CurrentDialogs().message(r);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return CurrentDialogs().input({prompt, title.isEmpty() ? AppTitle() : title, defaultText});
}

QString SaveFileBox(const QString& title, const QString& suggestedPath, const QStringList& filters) {
    return CurrentDialogs().saveFileName({title.isEmpty() ? AppTitle() : title, suggestedPath, filters});
}

Answer ScriptedDialogs::message(const MessageRequest& request) {
    messages.push_back(request);
    if (onMessage) onMessage(request);
    if (answers.empty()) return request.defaultButton;
    const Answer a = answers.front();
    answers.erase(answers.begin());
    return a;
}

QString ScriptedDialogs::input(const InputRequest& request) {
    inputs.push_back(request);
    if (replies.empty()) return {};
    const QString r = replies.front();
    replies.erase(replies.begin());
    return r;
}

QString ScriptedDialogs::saveFileName(const SaveFileRequest& request) {
    saveRequests.push_back(request);
    if (savePaths.empty()) return {};
    const QString r = savePaths.front();
    savePaths.erase(savePaths.begin());
    return r;
}

} // namespace shell
