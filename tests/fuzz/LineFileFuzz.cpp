// The fuzz entry point: any bytes, read as a line file that lies beside map
// pictures under the names the examples give, and every problem found told
// as a message. libFuzzer drives it, and so does a plain main that replays
// files through it.

#include "linefile/LineFileMessages.h"
#include "linefile/LineFileReader.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace Mivel {

namespace {

// A picture as large as the examples' maps; only its header is read unless
// a line file is sound.
constexpr QSize MapSize(900, 650);

QGuiApplication* Application = nullptr;
QTemporaryDir* Folder = nullptr;

}  // namespace

}  // namespace Mivel

using namespace Mivel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run, as the program keeps its application object.
    Application = new QGuiApplication(*argc, *argv);
    Folder = new QTemporaryDir;
    std::atexit([] { delete Folder; });
    QImage map(MapSize, QImage::Format_RGB32);
    map.fill(QColor(230, 225, 210));
    for (const char* name : {"map.png", "t1-map.png", "long-line-map.png", "loop-map.png", "crossing-map.png"})
        if (!Folder->isValid() || !map.save(Folder->filePath(QString::fromLatin1(name)), "PNG"))
            std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = Folder->filePath(QStringLiteral("fuzz.mivel.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    file.close();
    const TLineFileLoad load = ReadLineFile(path.toStdString());
    // A sound file has a map of its size, and a refused one a reason.
    if (load.File ? load.Map.size() != QSize(load.File->MapWidth, load.File->MapHeight) : load.Problems.empty())
        std::abort();
    for (const TLineFileProblem& problem : load.Problems)
        if (LineFileMessage(problem, path).isEmpty())
            std::abort();
    return 0;
}
