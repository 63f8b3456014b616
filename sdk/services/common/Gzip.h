#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Qavix::Qdk::Services::Common {

// gzip (RFC 1952) at the fastest level, in memory and in one pass; nullopt when zlib fails.
std::optional<std::vector<std::uint8_t>> GzipCompress(const std::vector<std::uint8_t>& data);

}  // namespace Qavix::Qdk::Services::Common
