#include "session/OffscreenRuntimeFolder.h"

#include <QDir>

namespace Mivel {

namespace {

QByteArray PlatformName(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return argv[i + 1];
    return qgetenv("QT_QPA_PLATFORM");
}

}  // namespace

TOffscreenRuntimeFolder::TOffscreenRuntimeFolder(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || PlatformName(argc, argv) != "offscreen")
        return;
    // QTemporaryDir makes it readable by its owner alone, as the folder
    // must be.
    Folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/mivel-runtime-XXXXXX"));
    if (Folder->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Folder->path()));
}

}  // namespace Mivel
