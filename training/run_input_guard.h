// While a run goes on, the program's input is held back from every screen that reads or writes
// what the run is changing: the settings, the menu and the report screen. They are shown
// disabled, and their input is filtered out, application-wide, in case one is shown meanwhile.
// The screen that owns the run answers only through the controls that end it, and Esc asks it
// to stop. The examination screens, which only read the memory, and every dialog answer as
// always, so that a student can probe, point at weights, print and save while the run goes on.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace training {

class RunInputGuard : public QObject {
    Q_OBJECT
public:
    // owner: the window whose run this is; passage: its controls that still answer (the stop
    // and exit buttons); stop: called for Esc pressed in a window whose input is held back.
    RunInputGuard(QWidget* owner, std::vector<QWidget*> passage, std::function<void()> stop);
    ~RunInputGuard() override;

    void Engage();
    // Gives every screen it disabled its input back.
    void Release();
    bool Engaged() const { return engaged_; }

    // Whether input to this widget would be held back now.
    bool HoldsBack(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InPassage(const QWidget* widget) const;
    bool Locked(const QWidget* window) const;

    QWidget* owner_;
    std::vector<QWidget*> passage_;
    std::function<void()> stop_;
    bool engaged_ = false;
    std::vector<QPointer<QWidget>> disabled_;
};

} // namespace training
