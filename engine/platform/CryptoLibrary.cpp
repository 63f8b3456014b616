#include "engine/platform/CryptoLibrary.h"

#include "engine/platform/SharedLibrary.h"

#include <mutex>

namespace Engine {

namespace {

constexpr const char* kName = "libcrypto.so.3";

struct Loaded {
  CryptoLibrary table;
  bool ok = false;
  std::string error;
};

Loaded& State() {
  // Never destroyed: handles and digests may still be in use while other statics go at exit.
  static Loaded& loaded = *new Loaded;
  static std::once_flag once;
  std::call_once(once, [] {
    void* library = SharedLibrary::Open(kName, loaded.error);
    if (library == nullptr) { return; }
    CryptoLibrary& t = loaded.table;
    std::string& e = loaded.error;
    auto resolve = [&](const char* symbol, auto& slot) {
      return SharedLibrary::Resolve(library, kName, symbol, slot, e);
    };
    loaded.ok = resolve("EVP_Digest", t.Digest) && resolve("EVP_DigestInit_ex", t.DigestInit) &&
                resolve("EVP_DigestUpdate", t.DigestUpdate) && resolve("EVP_DigestFinal_ex", t.DigestFinal) &&
                resolve("EVP_MD_CTX_new", t.ContextNew) && resolve("EVP_MD_CTX_free", t.ContextFree) &&
                resolve("EVP_md5", t.Md5) && resolve("EVP_sha1", t.Sha1) && resolve("EVP_sha256", t.Sha256) &&
                resolve("HMAC", t.Hmac);
  });
  return loaded;
}

}  // namespace

bool CryptoLibrary::Load(std::string* error) {
  const Loaded& loaded = State();
  if (!loaded.ok && error != nullptr) { *error = loaded.error; }
  return loaded.ok;
}

const CryptoLibrary& Crypto() {
  return State().table;
}

}  // namespace Engine
