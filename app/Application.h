#pragma once

#include <QApplication>
#include <QString>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Mivel {

// The executable's file name without its extension, first character kept
// and the rest in lower case: the title of the program's error boxes.
QString DefaultTitle(const QString& executablePath);

// A modal box with the message, an OK button and the critical icon; the
// detail, when there is one, goes under the message. While it is open, a
// line under them counts the failures reported since (see TApplication).
void ShowErrorBox(const QString& title, const QString& text, const QString& detail = {});

// A failure about a file: the message, and the file's full path for the
// box's detail.
class TFileError : public std::runtime_error {
public:
    TFileError(const std::string& message, std::string fullPath)
        : std::runtime_error(message), FullPath(std::move(fullPath))
    {
    }

    const std::string FullPath;
};

// Where error reports go. Takes whatever shows (title, text, detail), or
// just (title, text) when the detail is of no interest.
class TErrorSink {
public:
    template <typename Show>
        requires std::is_invocable_v<Show, const QString&, const QString&, const QString&>
    TErrorSink(Show show) : Sink(std::move(show))
    {
    }

    template <typename Show>
        requires(std::is_invocable_v<Show, const QString&, const QString&>
                 && !std::is_invocable_v<Show, const QString&, const QString&, const QString&>)
    TErrorSink(Show show)
        : Sink([show = std::move(show)](const QString& title, const QString& text, const QString&) {
              show(title, text);
          })
    {
    }

    void operator()(const QString& title, const QString& text, const QString& detail) const
    {
        Sink(title, text, detail);
    }

private:
    std::function<void(const QString&, const QString&, const QString&)> Sink;
};

// An exception escaping any event handler ends that handler only: its message
// is shown in an error box and the program carries on. Handlers catch their
// own exceptions (see GuardHandler); notify() is the last resort for any
// that slips through.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Queued, so that the box opens from the event loop once the failed
    // handler has unwound, not inside it. One report is shown at a time:
    // those that come while it is shown are counted, and the count handed to
    // OnMoreErrors, which the open box sets.
    void ShowException(const QString& message, const QString& detail = {});

    const QString Title;
    TErrorSink ShowError = ShowErrorBox;
    std::function<void(int count)> OnMoreErrors;

private:
    void Report(const QString& message, const QString& detail);

    bool Showing = false;
    int MoreErrors = 0;  // since the report being shown
};

// Reports the exception being handled; call from a catch block.
void HandleException();

// Runs an event handler and reports what it throws. Catching here, where
// the handler starts, keeps exceptions from unwinding through Qt's frames.
// Returns whether the handler ran to its end.
template <typename Handler>
bool GuardHandler(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        HandleException();
        return false;
    }
}

}  // namespace Mivel
