/*
 * Fills a table of function pointers from the system's crypto library by symbol name. Load and
 * Crypto both go through State, so they share one load result and one table.
 */
#include "engine/platform/CryptoLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace Engine {

namespace {

constexpr const char* kName = "libcrypto.so.3";

const SharedLibrary::Loaded<CryptoLibrary>& State() {
  return SharedLibrary::LoadOnce<CryptoLibrary>(kName, [](void* library, CryptoLibrary& t, std::string& e) {
    // The generic slot parameter lets one lambda serve members of different function pointer
    // types.
    auto resolve = [&](const char* symbol, auto& slot) {
      return SharedLibrary::Resolve(library, kName, symbol, slot, e);
    };
    // The chain stops at the first symbol that fails, leaving the later ones unresolved.
    return resolve("EVP_Digest", t.Digest) && resolve("EVP_DigestInit_ex", t.DigestInit) &&
           resolve("EVP_DigestUpdate", t.DigestUpdate) && resolve("EVP_DigestFinal_ex", t.DigestFinal) &&
           resolve("EVP_MD_CTX_new", t.ContextNew) && resolve("EVP_MD_CTX_free", t.ContextFree) &&
           resolve("EVP_md5", t.Md5) && resolve("EVP_sha1", t.Sha1) && resolve("EVP_sha256", t.Sha256) &&
           resolve("HMAC", t.Hmac);
  });
}

}  // namespace

bool CryptoLibrary::Load(std::string* error) {
  return SharedLibrary::Ready(State(), error);
}

const CryptoLibrary& Crypto() {
  return State().table;
}

}  // namespace Engine
