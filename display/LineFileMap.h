#pragma once

#include "JsonFields.h"

#include <QImage>
#include <QSize>

#include <optional>
#include <string>

// The most pixels a map may have a side, picture or plain background.
inline constexpr int MaxMapSide = 16384;

// Where the picture `map` names, as seen from the line file at
// `lineFilePath`: in the line file's folder, or at `map` if it is absolute.
std::string ResolveMapPath(const std::string& lineFilePath, const std::string& map);

// The picture at `path`, in RGB32, anything transparent in it laid over
// white; or nothing, with the problem added under the field "map". Its size
// is checked before it is decoded.
std::optional<QImage> LoadMapPicture(const std::string& path, TProblemList& problems);

// A plain white background.
QImage PlainMap(QSize size);
