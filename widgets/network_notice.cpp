#include "network_notice.h"

#include "contrast.h"
#include "dialogs.h"
#include "training_progress.h"

#include "network_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace widgets {

QString NoTrainedNetworkText(const mnemra::PublicStuff& state) {
    return QCoreApplication::translate("ProbeNetwork",
                                       "There is no trained network for %1: train the network on it first.")
        .arg(QString::fromStdString(state.TrainingFileName));
}

bool TrainedNetworkLoaded(const mnemra::PublicStuff& state) {
    return shell::TrainingProgress::instance().networkTrainedFor(state);
}

bool RefusedWithoutTrainedNetwork(const mnemra::PublicStuff& state, const QString& title) {
    if (TrainedNetworkLoaded(state)) return false;
    shell::MsgBox(NoTrainedNetworkText(state), shell::Icon::Warning, shell::Buttons::Ok, title);
    return true;
}

NetworkNotice::NetworkNotice(QLabel* label, const mnemra::PublicStuff& state,
                             std::function<void(bool trained)> changed)
    : QObject(label), label_(label), state_(state), changed_(std::move(changed)) {
    colour();
    // A desktop that changes its palette meanwhile gets the colour worked out again.
    label_->installEventFilter(this);
    auto& progress = shell::TrainingProgress::instance();
    // Not at the run's start: the state then still holds the old history and sizes until the
    // run's first slice, which ends in a printout or the run's end.
    connect(&progress, &shell::TrainingProgress::problemLoaded, this, &NetworkNotice::update);
    connect(&progress, &shell::TrainingProgress::networkReset, this, &NetworkNotice::update);
    connect(&progress, &shell::TrainingProgress::advanced, this, &NetworkNotice::update);
    connect(&progress, &shell::TrainingProgress::finished, this, &NetworkNotice::update);
    trained_ = TrainedNetworkLoaded(state_);
    label_->setText(trained_ ? QString() : NoTrainedNetworkText(state_));
    label_->setVisible(!trained_);
    if (!trained_ && changed_) changed_(false);
}

void NetworkNotice::colour() {
    QPalette palette = label_->palette();
    // The designed dark red, or a shade of it that reads on the palette's window.
    const QColor text = shell::KeepContrast(QColor(170, 0, 0), palette.color(QPalette::Window));
    if (palette.color(QPalette::WindowText) == text) return;
    palette.setColor(QPalette::WindowText, text);
    label_->setPalette(palette);
}

bool NetworkNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ &&
        (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
        colour();
    return QObject::eventFilter(watched, event);
}

void NetworkNotice::update() {
    const bool trained = TrainedNetworkLoaded(state_);
    // The file's name changes with each load, so the sentence is written anew each time.
    if (!trained) label_->setText(NoTrainedNetworkText(state_));
    label_->setVisible(!trained);
    if (trained == trained_) return;
    trained_ = trained;
    if (changed_) changed_(trained);
}

} // namespace widgets
