// Message and input boxes behind one small seam, so that tests answer them without a person.
// Texts keep their CR line joins; a box without a title of its own carries the program's.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace shell {

enum class Icon { None, Warning, Question, Information, Critical };
// A question that guards work (unsaved edits, a file about to be chosen) offers a way back:
// YesNoCancel and SaveDiscardCancel answer Escape and the window's close button with Cancel.
enum class Buttons { Ok, YesNo, YesNoCancel, SaveDiscardCancel };
enum class Answer { Ok, Yes, No, Save, Discard, Cancel };

struct MessageRequest {
    QString text;
    QString title; // as shown: the program's title when the caller gave none
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultButton = Answer::Ok;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// The standard dialog that names a file to write. It asks itself before an existing file is
// replaced, and a name typed without an extension gets the one of the chosen filter.
struct SaveFileRequest {
    QString title;
    QString suggestedPath; // the directory it opens in and the name it proposes
    QStringList filters;   // "Comma-separated values (*.csv)", ...
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const MessageRequest& request) = 0;
    // The text entered; empty when the student cancelled.
    virtual QString input(const InputRequest& request) = 0;
    // The path chosen; empty when the student cancelled.
    virtual QString saveFileName(const SaveFileRequest& request) = 0;
    // The standard dialog that names an existing file to read (suggestedPath the folder it
    // opens in); the path chosen, or empty when cancelled. A seam that offers no file chooser
    // answers as a cancel.
    virtual QString openFileName(const SaveFileRequest& request) {
        (void)request;
        return {};
    }
};

// The program's title: "Mnemra Razu".
QString AppTitle();

// The seam. The default shows real modal boxes; tests install their own (shell/testing).
Dialogs& CurrentDialogs();
void SetDialogs(Dialogs* dialogs); // nullptr restores the real boxes

// A modal message box; an empty title gives the program's title.
Answer MsgBox(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
              const QString& title = QString(), Answer defaultButton = Answer::Ok);
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText = QString());
QString SaveFileBox(const QString& title, const QString& suggestedPath, const QStringList& filters);
QString OpenFileBox(const QString& title, const QString& folder, const QStringList& filters);

} // namespace shell
