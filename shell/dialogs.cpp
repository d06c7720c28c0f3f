#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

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

} // namespace shell
