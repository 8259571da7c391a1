// The fuzz entry point of the feeds' CSV reader: the first byte sets how
// many bytes each read hands over, so that rows and quotes fall across the
// reader's refills; the rest is a file of a feed, read row by row, every
// field of every column looked at.

#include "gtfs/CsvReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class TPieceSource : public Mivel::TByteSource {
public:
    TPieceSource(const std::uint8_t* data, std::size_t size, std::size_t piece) : Data(data), Size(size), Piece(piece) {}

    std::int64_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t count = std::min({size, Piece, Size - Done});
        std::memcpy(buffer, Data + Done, count);
        Done += count;
        return static_cast<std::int64_t>(count);
    }
    std::string Error() const override { return {}; }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Piece;
    std::size_t Done = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] % 16 == 0 ? std::size_t{1} << 16 : data[0] % 16;
    TPieceSource source(data + 1, size - 1, piece);
    Mivel::TFeedProblems problems;
    Mivel::TCsvReader reader(source, "fuzz.txt", problems);
    // The columns the feeds' files are read by.
    for (const char* name : {"stop_id", "trip_id", "arrival_time", "", "a"})
        (void)reader.Column(name);
    long line = 1;
    while (reader.Next()) {
        // Rows come in order, each after the header, every field UTF-8.
        if (reader.Line() <= line)
            std::abort();
        line = reader.Line();
        for (std::size_t column = 0; column < 64; ++column)
            if (!Mivel::IsUtf8(reader.Field(column)))
                std::abort();
    }
    for (const Mivel::TFeedProblem& problem : problems.Kept())
        if (problem.File != "fuzz.txt" || problem.Line < 0)
            std::abort();
    return 0;
}
