#include "long_work.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>

namespace shell {

namespace {

// Work that ends within this time ends as if it had run on the interface thread: no event is
// handled meanwhile, so nothing can happen between the click and its result.
constexpr int QuickMilliseconds = 30;
// How often the dialog reads the work's progress.
constexpr int PollMilliseconds = 50;
// The dialog's bar in steps of a thousandth, whatever the work counts in.
constexpr int BarSteps = 1000;

} // namespace

bool RunWithProgress(QWidget* parent, const QString& title, const QString& label,
                     const std::function<void(WorkProgress&)>& work, int delayMilliseconds) {
    WorkProgress progress;
    std::exception_ptr failure;
    std::unique_ptr<QThread> thread(QThread::create([&work, &progress, &failure] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    thread->start();

    if (!thread->wait(QDeadlineTimer(QuickMilliseconds))) {
        QEventLoop loop;
        QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);

        QProgressDialog dialog(label, QCoreApplication::translate("Shell", "Cancel"), 0, BarSteps, parent);
        dialog.setWindowTitle(title);
        dialog.setWindowModality(Qt::ApplicationModal);
        // Shown and hidden here alone: the dialog's own timing would show it at a value's change.
        dialog.setAutoReset(false);
        dialog.setAutoClose(false);
        dialog.reset(); // stops the dialog's own timer
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&progress, &loop] {
            progress.cancel();
            loop.quit();
        });

        QTimer show;
        show.setSingleShot(true);
        QObject::connect(&show, &QTimer::timeout, &loop, [&dialog, &loop] {
            dialog.setValue(0);
            dialog.show();
            loop.quit();
        });
        show.start(std::max(0, delayMilliseconds - QuickMilliseconds));

        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &dialog, [&dialog, &progress] {
            const qint64 total = progress.total();
            if (total > 0 && dialog.isVisible())
                dialog.setValue(
                    static_cast<int>(std::min<qint64>(BarSteps, progress.done() * BarSteps / total)));
        });
        poll.start(PollMilliseconds);

        // The finished signal may have come before the connection.
        while (!thread->isFinished()) {
            // Without the modal dialog up (before it shows, after a cancel) input waits until the
            // work is done, as it would for work on this thread.
            if (dialog.isVisible() && !progress.cancelled())
                loop.exec();
            else
                loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        dialog.hide();
    }
    thread->wait();
    if (failure) std::rethrow_exception(failure);
    return !progress.cancelled();
}

} // namespace shell
