// A map that no file holds, written beside the line file saved.

#include "app/editor/PictureBeside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

QImage Picture(QRgb colour)
{
    // The colour fills the whole picture, so one pixel is enough to tell which map a file holds.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST(PictureBeside, AMapNoFileHoldsIsWrittenUnderTheFilesNameWithoutTakingAnothers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("val.mivel.json");
    const TPictureBeside first = WritePictureBeside(Picture(qRgb(10, 20, 30)), file);
    ASSERT_TRUE(first.Error.isEmpty()) << first.Error.toStdString();
    EXPECT_EQ(first.Path, dir.filePath("val-map.png"));
    // QImage counts pictures of different formats as unequal, and a PNG may load in another one
    // than RGB32, so the loaded map is converted first. PNG loses nothing, which lets the pixels
    // be compared exactly.
    EXPECT_EQ(QImage(first.Path).convertToFormat(QImage::Format_RGB32), Picture(qRgb(10, 20, 30)));

    // Another map for a file of the same name leaves the first one alone.
    const TPictureBeside second = WritePictureBeside(Picture(qRgb(200, 0, 0)), file);
    ASSERT_TRUE(second.Error.isEmpty());
    EXPECT_EQ(second.Path, dir.filePath("val-map-2.png"));
    // Were the red map written over the first, this corner would read 200, 0, 0.
    EXPECT_EQ(QImage(first.Path).pixel(0, 0), qRgb(10, 20, 30));
}

TEST(PictureBeside, AFolderThatCannotTakeTheMapIsToldAndNothingIsLeft)
{
    QTemporaryDir dir;
    // The folder "missing" is never made, so there is nowhere to write the picture.
    const TPictureBeside written =
        WritePictureBeside(Picture(qRgb(0, 0, 0)), dir.filePath("missing/val.mivel.json"));
    EXPECT_TRUE(written.Path.isEmpty());
    EXPECT_TRUE(written.Error.contains(dir.filePath("missing/val-map.png"))) << written.Error.toStdString();
    // The list takes in folders too, so it would also show a "missing" folder made on the way.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace

}  // namespace Mivel
