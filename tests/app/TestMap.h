#pragma once

#include <QImage>
#include <QTemporaryDir>

#include <string>

namespace Mivel {

// A map of the paint box's size whose neighbouring pixels all differ, saved
// as a BMP in a folder that lives as long as this object.
class TTestMap {
public:
    TTestMap();

    std::string Path() const;
    QString FilePath(const QString& name) const { return Dir.filePath(name); }

    QImage Image;

private:
    QTemporaryDir Dir;
};

}  // namespace Mivel
