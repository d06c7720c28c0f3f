// For tests: message and input boxes answered from a script instead of by a person. While one
// lives it is the program's dialogs (through the seam in dialogs.h); it records every box.
#pragma once

#include "dialogs.h"

#include <functional>
#include <vector>

namespace shell::testing {

// Answers from the script, or the default button when the script is empty; input boxes get the
// next reply or an empty text, save dialogs the next path or a cancel.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() { SetDialogs(this); }
    ~ScriptedDialogs() override { SetDialogs(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    Answer message(const MessageRequest& request) override;
    QString input(const InputRequest& request) override;
    QString saveFileName(const SaveFileRequest& request) override;
    QString openFileName(const SaveFileRequest& request) override;

    std::vector<MessageRequest> messages;
    std::vector<InputRequest> inputs;
    std::vector<Answer> answers;  // taken from the front
    std::vector<QString> replies; // taken from the front
    std::vector<SaveFileRequest> saveRequests;
    std::vector<QString> savePaths; // taken from the front; none left answers as a cancel
    std::vector<SaveFileRequest> openRequests;
    std::vector<QString> openPaths; // taken from the front; none left answers as a cancel
    // Called while a box is "open", e.g. to check what the screen shows meanwhile.
    std::function<void(const MessageRequest&)> onMessage;
};

} // namespace shell::testing
