#include "app/session/OffscreenRuntimeFolder.h"

#include <QDir>

namespace Mivel {

TOffscreenRuntimeFolder::TOffscreenRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    // QTemporaryDir makes it readable by its owner alone, as the folder
    // must be.
    Folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/mivel-runtime-XXXXXX"));
    if (Folder->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Folder->path()));
}

}  // namespace Mivel
