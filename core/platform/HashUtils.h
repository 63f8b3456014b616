#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HashUtils {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // The MD5 digest (RFC 1321) of the bytes.
  static Bytes Hash(const Bytes& bytes);
  // The MD5 digest as 32 lower-case hexadecimal digits.
  static std::string HashToString(const Bytes& bytes);
  // Same array, or equal length and bytes; false when only one is missing.
  static bool Equals(const Bytes* a, const Bytes* b);
};
