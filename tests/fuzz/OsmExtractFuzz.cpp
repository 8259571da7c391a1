// The fuzz entry point of the extracts' reader: the first byte picks the
// format (by its value modulo 3: XML, PBF, bzip2'd XML), the rest is the
// extract, read over a box round its seeds' town, every area, way and the
// sea made of it as for a map.

#include "osm/ExtractReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const Formats[] = {"osm", "pbf", "osm.bz2"};
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Mivel::TStreetExtract extract = Mivel::ReadStreetExtractBytes(bytes, Formats[data[0] % 3], {0, 0, 10, 10});
    // A refusal says why; a map is whole.
    if (!extract.Map && extract.Error.empty())
        __builtin_trap();
    return 0;
}
