#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// The executable's file name without its extension, first character kept
// and the rest in lower case: the title of the program's error boxes.
QString DefaultTitle(const QString& executablePath);

// A modal box with the message, an OK button and the critical icon.
void ShowErrorBox(const QString& title, const QString& text);

// An exception escaping any event handler ends that handler only: its message
// is shown in an error box and the program carries on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Queued, so that the box opens from the event loop once the failed
    // handler has unwound, not inside it.
    void ShowException(const QString& message);

    const QString Title;
    std::function<void(const QString& title, const QString& text)> ShowError = ShowErrorBox;
};

// Reports the exception being handled; call from a catch block.
void HandleException();
