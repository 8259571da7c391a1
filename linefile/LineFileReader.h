#pragma once

#include "line/LineFile.h"
#include "linefile/LineFileProblem.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// The outcome of reading a line file: a complete, checked file and its map
// picture (the picture as loaded, or a plain background of the file's size;
// the lines are not drawn on it), or every problem found and no file.
struct TLineFileLoad {
    std::optional<TLineFile> File;
    QImage Map;
    std::vector<TLineFileProblem> Problems;
    std::string Path{};  // the file read
};

// Reads and checks a line file. Never throws on a bad file, never hangs on
// a FIFO, and refuses before allocating what an oversized file or picture
// would need.
TLineFileLoad ReadLineFile(const std::string& path);

// A picture read as a line file's map, as ReadLineFile reads one: the
// picture, or no picture and its problems, under the field "map".
struct TMapPictureLoad {
    QImage Picture;
    std::vector<TLineFileProblem> Problems;
};
TMapPictureLoad ReadMapPicture(const std::string& path);

}  // namespace Mivel
