#pragma once

// The system's crypto library (message digests and HMAC), opened with the first digest: nothing
// hashes while the window comes up, and the library linked in costs over a megabyte at start-up.
// Every digest the game and the SDK compute goes through Crypto(), after Load() returned true.

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

namespace Engine {

struct CryptoLibrary {
  // Whether the library is loaded; otherwise `error` (when given) says why not.
  static bool Load(std::string* error = nullptr);

  decltype(&::EVP_Digest) Digest = nullptr;
  decltype(&::EVP_DigestInit_ex) DigestInit = nullptr;
  decltype(&::EVP_DigestUpdate) DigestUpdate = nullptr;
  decltype(&::EVP_DigestFinal_ex) DigestFinal = nullptr;
  decltype(&::EVP_MD_CTX_new) ContextNew = nullptr;
  decltype(&::EVP_MD_CTX_free) ContextFree = nullptr;
  decltype(&::EVP_md5) Md5 = nullptr;
  decltype(&::EVP_sha1) Sha1 = nullptr;
  decltype(&::EVP_sha256) Sha256 = nullptr;
  decltype(&::HMAC) Hmac = nullptr;
};

// The loaded table; valid after Load() returned true.
const CryptoLibrary& Crypto();

}  // namespace Engine
