#include "sdk/foundation/util/CryptoUtil.h"

#include "engine/platform/CryptoLibrary.h"

#include <memory>

#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Util {
namespace {

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { Engine::Crypto().ContextFree(context); }
};

std::string_view View(const CryptoUtil::Bytes& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

CryptoUtil::Bytes CryptoUtil::ComputeHMACSHA256Hash(std::string_view key, std::string_view data) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (!Engine::CryptoLibrary::Load() ||
      Engine::Crypto().Hmac(Engine::Crypto().Sha256(), key.data(), static_cast<int>(key.size()),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(),
                            &length) == nullptr) {
    throw InvalidOperationException("HMAC-SHA-256 failed.");
  }
  out.resize(length);
  return out;
}

CryptoUtil::Bytes CryptoUtil::ComputeHMACSHA256Hash(const Bytes& key, const Bytes& data) {
  return ComputeHMACSHA256Hash(View(key), View(data));
}

CryptoUtil::Bytes CryptoUtil::ComputeSHA1Hash(std::string_view data) {
  // The context is released on every path, failures included.
  if (!Engine::CryptoLibrary::Load()) { throw InvalidOperationException("SHA-1 failed."); }
  const Engine::CryptoLibrary& crypto = Engine::Crypto();
  std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(crypto.ContextNew());
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (!context || crypto.DigestInit(context.get(), crypto.Sha1(), nullptr) != 1 ||
      crypto.DigestUpdate(context.get(), data.data(), data.size()) != 1 ||
      crypto.DigestFinal(context.get(), out.data(), &length) != 1) {
    throw InvalidOperationException("SHA-1 failed.");
  }
  out.resize(length);
  return out;
}

CryptoUtil::Bytes CryptoUtil::ComputeSHA1Hash(const Bytes& data) {
  return ComputeSHA1Hash(View(data));
}

}  // namespace Qavix::Core::Util
