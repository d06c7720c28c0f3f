// The monkey's student at the message, input and file boxes: each is answered at random, as a
// student clicking through would, and a box stays "open" for a moment first, its event loop
// running the program's timers (a run's slices among them) as a modal box's own loop does.
#pragma once

#include "dice.h"

#include "dialogs.h"

#include <QString>

#include <vector>

namespace monkey {

class RandomDialogs : public shell::Dialogs {
public:
    // Answers with paths and names inside folder, never outside it.
    RandomDialogs(Dice& dice, const QString& folder);
    ~RandomDialogs() override;
    RandomDialogs(const RandomDialogs&) = delete;
    RandomDialogs& operator=(const RandomDialogs&) = delete;

    shell::Answer message(const shell::MessageRequest& request) override;
    QString input(const shell::InputRequest& request) override;
    QString saveFileName(const shell::SaveFileRequest& request) override;

    struct SaveAnswer {
        shell::SaveFileRequest request;
        QString path; // empty: cancelled
    };
    // What the boxes were asked and answered since the last Forget().
    std::vector<shell::MessageRequest> messages;
    std::vector<SaveAnswer> saves;
    void Forget();

private:
    void StayOpen();

    Dice& dice_;
    QString folder_;
    int depth_ = 0;
};

} // namespace monkey
