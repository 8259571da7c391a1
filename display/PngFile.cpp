#include "display/PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSaveFile>

namespace Mivel {

bool WritePng(const QImage& image, QSaveFile& file)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return false;
    // A write can stop short without an error; the next one then tells why.
    for (qint64 done = 0; done < png.size();) {
        const qint64 count = file.write(png.constData() + done, png.size() - done);
        if (count <= 0)
            return false;
        done += count;
    }
    return file.commit();
}

}  // namespace Mivel
