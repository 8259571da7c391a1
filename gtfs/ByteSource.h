#pragma once

#include "gtfs/FeedProblem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// A reading stopped on purpose, at a bound, rather than failed: what to tell.
struct TReadRefusal {
    TFeedProblemKind Kind;
    std::vector<std::string> Values;
};

// Bytes read in turn from a file of a feed, whatever holds it.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Up to `size` bytes into `buffer`: how many, 0 at the end, -1 when the
    // reading fails (Error() tells why).
    virtual std::int64_t Read(char* buffer, std::size_t size) = 0;
    virtual std::string Error() const = 0;
    // Why Read stopped with -1, when it stopped at a bound.
    virtual std::optional<TReadRefusal> Refusal() const { return std::nullopt; }
};

}  // namespace Mivel
