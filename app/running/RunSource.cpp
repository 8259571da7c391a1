/*
 * Each maker fills the source's fields in their declared order: lines, picture, path.
 */
#include "app/running/RunSource.h"

#include "linefile/LineFileReader.h"

#include <utility>

namespace Mivel {

TRunSource TRunSource::CityLine()
{
    // All fields stay empty: TRunner::Run takes missing lines as the city line.
    return {};
}

TRunSource TRunSource::LineFile(TLineFileLoad load)
{
    return {std::move(load.File), std::move(load.Map), QString::fromStdString(load.Path)};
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
