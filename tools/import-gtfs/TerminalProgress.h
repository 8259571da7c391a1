#pragma once

#include <QCoreApplication>
#include <QString>

namespace Mivel {

// What the tool writes on stderr as an import reads its feed: nothing
// unless stderr is a terminal, nothing for the first second so that a quick
// import stays quiet, then one line rewritten in place, "Importing… 42 %",
// and the line wiped at the end.
class TTerminalProgress {
    Q_DECLARE_TR_FUNCTIONS(TerminalProgress)

public:
    static constexpr long long QuietMs = 1000;

    explicit TTerminalProgress(bool terminal) : Terminal(terminal) {}

    // The text to write now that `share` (0 to 1) is read, `elapsedMs` in;
    // empty when nothing changes.
    QString Update(double share, long long elapsedMs);
    // The text that wipes the line, once one was written.
    QString Finish();

private:
    bool Terminal;
    int Shown = -1;     // the percentage on the line; -1 before any
    int LineWidth = 0;  // the characters on it
};

}  // namespace Mivel
