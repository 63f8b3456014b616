/*
 * Computes MD5 digests through the engine's crypto library, writes them as text and compares byte
 * arrays.
 */
#include "core/platform/HashUtils.h"

#include "engine/platform/CryptoLibrary.h"

#include <stdexcept>

HashUtils::Bytes HashUtils::Hash(const Bytes& bytes) {
  Bytes digest(16);
  unsigned int length = 0;
  // Load() is tested first, so the library is not used when loading fails. Every failure throws,
  // so a returned digest has its full 16 bytes.
  if (!Engine::CryptoLibrary::Load() ||
      Engine::Crypto().Digest(bytes.data(), bytes.size(), digest.data(), &length, Engine::Crypto().Md5(), nullptr) !=
          1 ||
      length != 16) {
    throw std::runtime_error("MD5 digest failed");
  }
  return digest;
}

std::string HashUtils::HashToString(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : Hash(bytes)) {
    // The high half comes first: byte 0x3A becomes "3a".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

bool HashUtils::Equals(const Bytes* a, const Bytes* b) {
  if (a == b) { return true; }
  if (!a || !b) { return false; }
  return *a == *b;
}
