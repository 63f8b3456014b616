/*
 * Checks the opening of shared libraries at run time and the look-up of functions in them, first
 * directly with the C library and then through the table of crypto functions. A failure gives null
 * or false and an error naming what was not found. The table is checked by computing digests with
 * known results, since a wrongly bound entry would give other bytes.
 */
#include "engine/platform/SharedLibrary.h"

#include "engine/platform/CryptoLibrary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>

namespace {

using Engine::SharedLibrary;

TEST(SharedLibrary, AMissingLibraryOrFunctionIsNamedInTheError) {
  std::string error;
  EXPECT_EQ(SharedLibrary::Open("libruzaruvi-missing.so.9", error), nullptr);
  EXPECT_NE(error.find("libruzaruvi-missing.so.9 cannot be loaded"), std::string::npos) << error;

  void* libc = SharedLibrary::Open("libc.so.6", error);
  ASSERT_NE(libc, nullptr) << error;
  std::size_t (*length)(const char*) = nullptr;
  EXPECT_FALSE(SharedLibrary::Resolve(libc, "libc.so.6", "ruzaruvi_no_such_function", length, error));
  EXPECT_EQ(error, "the library libc.so.6 has no ruzaruvi_no_such_function");
  // A failed look-up leaves the pointer null, so it can be tested before a call.
  EXPECT_EQ(length, nullptr);
  ASSERT_TRUE(SharedLibrary::Resolve(libc, "libc.so.6", "strlen", length, error));
  EXPECT_EQ(length("abcd"), 4u);
}

// The digests go through the table opened on first use: each entry must be the function it names.
TEST(SharedLibrary, TheCryptoTableComputesKnownDigests) {
  std::string error;
  ASSERT_TRUE(Engine::CryptoLibrary::Load(&error)) << error;
  const Engine::CryptoLibrary& crypto = Engine::Crypto();
  auto hex = [](const unsigned char* bytes, unsigned int n) {
    std::string out;
    // Two hex digits and the terminating zero that snprintf writes.
    char two[3];
    for (unsigned int i = 0; i < n; ++i) {
      std::snprintf(two, sizeof two, "%02x", bytes[i]);
      out += two;
    }
    return out;
  };
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  ASSERT_EQ(crypto.Digest("abc", 3, digest, &n, crypto.Md5(), nullptr), 1);
  EXPECT_EQ(hex(digest, n), "900150983cd24fb0d6963f7d28e17f72");
  // The one-shot call above does not touch the context functions, so this digest goes through
  // them: new, init, update, final and free.
  EVP_MD_CTX* context = crypto.ContextNew();
  ASSERT_NE(context, nullptr);
  ASSERT_EQ(crypto.DigestInit(context, crypto.Sha1(), nullptr), 1);
  ASSERT_EQ(crypto.DigestUpdate(context, "abc", 3), 1);
  ASSERT_EQ(crypto.DigestFinal(context, digest, &n), 1);
  crypto.ContextFree(context);
  EXPECT_EQ(hex(digest, n), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // The length 43 counts the sentence without its terminating zero, which must not enter the
  // digest.
  ASSERT_NE(crypto.Hmac(crypto.Sha256(), "key", 3,
                        reinterpret_cast<const unsigned char*>("The quick brown fox jumps over "
                                                               "the lazy dog"),
                        43, digest, &n),
            nullptr);
  EXPECT_EQ(hex(digest, n), "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

}  // namespace
