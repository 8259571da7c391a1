// The numbered frames' writer, with an encoder that fails where a test
// wants it to.

#include "tools/trace/FrameSequenceWriter.h"
#include "tools/trace/PngEncoder.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

namespace Mivel {

namespace {

// Frame `number`, told apart by its colour.
QImage Frame(int number)
{
    QImage frame(8, 6, QImage::Format_RGB32);
    frame.fill(QColor(number, number, number));
    return frame;
}

// Memory running out while a worker encodes frame 3: the run stops with an
// error naming that frame; the frames before it are written whole.
TEST(FrameSequenceWriter, AnEncoderRunningOutOfMemoryNamesItsFrameAndEndsTheRun)
{
    QTemporaryDir dir;
    const std::string folder = dir.filePath("frames").toStdString();
    TFrameSequenceWriter writer(folder, [](TPngEncoder& encoder, const QImage& frame) {
        if (frame.pixel(0, 0) == Frame(3).pixel(0, 0))
            throw std::bad_alloc();
        return encoder.Encode(frame);
    });
    ASSERT_TRUE(writer.Open(false)) << writer.Error();
    bool written = true;
    for (int number = 1; number <= 40 && written; ++number)
        written = writer.Add(Frame(number));
    EXPECT_FALSE(written && writer.Finish());
    EXPECT_EQ(writer.Error(), "frame \"" + folder + "/frame-000003.png\": " + std::strerror(ENOMEM));
    EXPECT_EQ(QDir(dir.filePath("frames")).entryList(QDir::Files), QStringList({"frame-000001.png", "frame-000002.png"}));
}

}  // namespace

}  // namespace Mivel
