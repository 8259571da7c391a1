#pragma once

#include <QTemporaryDir>

#include <memory>

namespace Mivel {

// Qt looks for the session's runtime folder as a GUI application starts.
// Without a session (a script, a terminal over ssh, CI) it warns on stderr
// and makes a folder in /tmp that outlives the run. A program drawing
// offscreen needs nothing of a session: made before the application object,
// this gives it a private folder for the run, removed at its end. It does
// nothing when the session has a folder or the platform is a real screen,
// whose sound and display servers are found there.
class TOffscreenRuntimeFolder {
public:
    // The platform is the one the program's arguments name (-platform), or
    // else QT_QPA_PLATFORM's, as for Qt.
    TOffscreenRuntimeFolder(int argc, char** argv);

private:
    std::unique_ptr<QTemporaryDir> Folder;
};

}  // namespace Mivel
