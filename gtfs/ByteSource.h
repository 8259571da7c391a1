#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Mivel {

// Bytes read in turn from a file of a feed, whatever holds it.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Up to `size` bytes into `buffer`: how many, 0 at the end, -1 when the
    // reading fails (Error() tells why).
    virtual std::int64_t Read(char* buffer, std::size_t size) = 0;
    virtual std::string Error() const = 0;
};

}  // namespace Mivel
