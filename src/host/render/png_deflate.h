// The zlib stream of a PNG's rows: compressed at zlib's fastest level, or
// in stored blocks (no compression, for builds without zlib).
#pragma once
#include <cstdint>
#include <vector>

namespace host {

enum class Deflate { fastest, stored };

// The zlib stream of `raw`; empty when it cannot be made. Without zlib,
// every stream is stored.
std::vector<std::uint8_t> zlib_stream(const std::vector<std::uint8_t>& raw, Deflate how);

}  // namespace host
