/*
 * Assembles line-file text and writes small files and pictures for tests; both writers return an
 * empty path on failure.
 */
#include "tests/support/LineFileFixtures.h"

#include <QFile>
#include <QImage>

namespace Mivel {

std::string WriteTestFile(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir + "/" + name);
    // Comparing the count also turns a partial write into a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName().toStdString();
}

std::string WriteTestPicture(const QString& dir, const QString& name, QSize size, const char* format,
                             QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir + "/" + name;
    return picture.save(path, format) ? path.toStdString() : std::string();
}

std::string OneLineFile(const std::string& line, const std::string& map)
{
    // The arguments are pasted in unchecked, so callers can build faulty files. An empty `line`
    // leaves a comma before the closing brace, which is not valid JSON.
    return R"({"mivel": 1, "name": "Test", )" + map + R"(, "lines": [{"name": "L1", )" + line + "}]}";
}

std::string FileOfLines(const std::string& lines)
{
    return R"({"mivel": 1, "name": "Test", "size": [100, 80], "lines": [)" + lines + "]}";
}

}  // namespace Mivel
