#include "app/running/RunSource.h"

#include "linefile/LineFileReader.h"

namespace Mivel {

TRunSource TRunSource::CityLine()
{
    return {};
}

TRunSource TRunSource::LineFile(const TLineFileLoad& load)
{
    return {*load.File, load.Map, QString::fromStdString(load.Path)};
}

TRunSource TRunSource::Network(const TLineFile& file, const QImage& picture)
{
    return {file, picture, {}};
}

TRunSource TRunSource::Edited(const TLineFile& file, const QImage& picture, const QString& path)
{
    return {file, picture, path};
}

}  // namespace Mivel
