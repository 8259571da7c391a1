#include "app/feed/FeedWork.h"

#include "app/feed/TitleRoom.h"

#include <QProgressDialog>
#include <QThread>

namespace Mivel {

namespace {

// The bar's steps: a thousandth of the files read each.
constexpr int BarSteps = 1000;

}  // namespace

TFeedWork::TFeedWork(QWidget* window, const QString& title, const QString& label,
                     std::function<void(const TImportWatch& watch, TFeedWork& step)> work)
    : QObject(window), ProgressBar(new QProgressDialog(window))
{
    ProgressBar->setWindowTitle(title);
    // Not modal: a modal bar would run the events of the whole program from
    // inside each of its steps, and the window may go on being used.
    ProgressBar->setWindowModality(Qt::NonModal);
    ProgressBar->setLabelText(label);
    ProgressBar->setRange(0, BarSteps);
    ProgressBar->setMinimumDuration(QuietMs);
    ProgressBar->setAutoClose(false);
    ProgressBar->setAutoReset(false);
    ProgressBar->setValue(0);
    MakeRoomForTitle(*ProgressBar);
    connect(ProgressBar, &QProgressDialog::canceled, this, [this] { Cancel = true; });

    TImportWatch watch;
    watch.Cancel = &Cancel;
    watch.Progress = [this](double share) {
        QMetaObject::invokeMethod(
            this,
            [this, value = static_cast<int>(share * BarSteps)] {
                if (ProgressBar && !Cancel)
                    ProgressBar->setValue(value);
            },
            Qt::QueuedConnection);
    };
    Thread.reset(QThread::create([this, work = std::move(work), watch = std::move(watch)] { work(watch, *this); }));
    connect(Thread.get(), &QThread::finished, this, [this] {
        // Gone rather than hidden: a bar hidden before its half second is up
        // would show itself then.
        delete ProgressBar;
        emit Ended(Cancel);
    });
    Thread->start();
}

QProgressDialog* TFeedWork::Bar() const
{
    return ProgressBar;
}

void TFeedWork::TellStage(const QString& label)
{
    // The step outlives its thread: the call finds it there.
    QMetaObject::invokeMethod(
        this,
        [this, label] {
            if (!ProgressBar || Cancel)
                return;
            ProgressBar->setLabelText(label);
            ProgressBar->setRange(0, 0);
        },
        Qt::QueuedConnection);
}

TFeedWork::~TFeedWork()
{
    Cancel = true;
    Thread->wait();
    delete ProgressBar;
}

}  // namespace Mivel
