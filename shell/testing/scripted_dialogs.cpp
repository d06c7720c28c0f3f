/*
 * Each override records its request, then takes the front of its own queue; an empty queue gives
 * the request's default button for messages and an empty text otherwise.
 */
#include "scripted_dialogs.h"

namespace shell::testing {

Answer ScriptedDialogs::message(const MessageRequest& request) {
    messages.push_back(request);
    // The hook runs before an answer is taken, while the box counts as open.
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

// Open requests are recorded apart from save requests and draw on their own path queue.
QString ScriptedDialogs::openFileName(const SaveFileRequest& request) {
    openRequests.push_back(request);
    if (openPaths.empty()) return {};
    const QString r = openPaths.front();
    openPaths.erase(openPaths.begin());
    return r;
}

} // namespace shell::testing
