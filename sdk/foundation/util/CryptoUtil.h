#pragma once

// Hashes from libcrypto: HMAC-SHA-256 and SHA-1 of byte strings.

#include <cstdint>
#include <string_view>
#include <vector>

namespace Qavix::Core::Util {

struct CryptoUtil {
  using Bytes = std::vector<uint8_t>;
  static Bytes ComputeHMACSHA256Hash(std::string_view key, std::string_view data);
  static Bytes ComputeHMACSHA256Hash(const Bytes& key, const Bytes& data);
  static Bytes ComputeSHA1Hash(std::string_view data);
  static Bytes ComputeSHA1Hash(const Bytes& data);
};

}  // namespace Qavix::Core::Util
