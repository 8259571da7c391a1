#pragma once

#include "gtfs/WatchedFeed.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QProgressDialog;
class QThread;
class QWidget;

namespace Mivel {

// One step of opening a feed, run on a thread of its own so that the window
// goes on ticking and painting meanwhile. A progress bar shows once the
// step has taken half a second; its Cancel stops the step.
class TFeedWork : public QObject {
    Q_OBJECT

public:
    // Time the step may take before the bar shows.
    static constexpr int QuietMs = 500;

    // Starts `work` at once, on its thread; it reads the feed through a
    // TWatchedFeed over the watch it is given, and may tell of a stage of
    // its own through the step. The bar has `title` and says `label`.
    TFeedWork(QWidget* window, const QString& title, const QString& label,
              std::function<void(const TImportWatch& watch, TFeedWork& step)> work);
    // Stops the step and waits for its thread.
    ~TFeedWork() override;
    TFeedWork(const TFeedWork&) = delete;
    TFeedWork& operator=(const TFeedWork&) = delete;

    // The progress bar, until the step is over.
    QProgressDialog* Bar() const;
    // From the step's thread: the bar says `label` instead, and shows that
    // work goes on without telling how far, for a stage whose share is not
    // known.
    void TellStage(const QString& label);

signals:
    // On the window's thread, once the step is over: whether it was
    // cancelled, its outcome then to be dropped.
    void Ended(bool cancelled);

private:
    std::atomic<bool> Cancel = false;
    QPointer<QProgressDialog> ProgressBar;
    std::unique_ptr<QThread> Thread;
};

}  // namespace Mivel
