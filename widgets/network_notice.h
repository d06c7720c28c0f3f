// The examination screens stay open when the student turns to another problem, but the memory
// then still holds the network of the problem before. From the moment a new training file has
// loaded until a run on it goes on, each of them says so in a sentence of its own on the screen,
// and refuses to probe, draw, print or save with that sentence, instead of showing the old
// weights against the new patterns or a report that names the new file beside the old network.
#pragma once

#include "network_state.h"

#include <QObject>
#include <QString>

#include <functional>

class QLabel;

namespace widgets {

// The sentence the screens show and refuse with, naming state's training file.
QString NoTrainedNetworkText(const mnemra::PublicStuff& state);

// Whether state holds a network trained on the loaded problem.
bool TrainedNetworkLoaded(const mnemra::PublicStuff& state);

// When state holds no trained network for the loaded problem: says so in a message box titled
// title and returns true.
bool RefusedWithoutTrainedNetwork(const mnemra::PublicStuff& state, const QString& title);

// Keeps a screen's notice label in step with the memory: the sentence shown while there is no
// trained network for the loaded problem, hidden once a run on it has drawn its first printout
// (so that a view shown again shows the new run, never the old network). changed(trained) is
// called whenever that turns, and at once when there is none, so that the screen can hide or
// show what it draws; the screen makes its notice last, once what changed touches is there. The
// notice reads state, which must outlive it (the screens pass the program's record).
class NetworkNotice : public QObject {
    Q_OBJECT
public:
    NetworkNotice(QLabel* label, const mnemra::PublicStuff& state,
                  std::function<void(bool trained)> changed = {});

    bool trained() const { return trained_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void colour();
    void update();

    QLabel* label_;
    const mnemra::PublicStuff& state_;
    std::function<void(bool)> changed_;
    bool trained_ = true;
};

} // namespace widgets
