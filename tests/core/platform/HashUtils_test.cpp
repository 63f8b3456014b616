/*
 * MD5 digests of known texts are compared in their hex form, and byte buffers are compared through
 * pointers that may be null.
 */
#include "core/platform/HashUtils.h"

#include <gtest/gtest.h>
#include <string>

namespace {

HashUtils::Bytes BytesOf(const std::string& text) {
  return HashUtils::Bytes(text.begin(), text.end());
}

TEST(HashUtilsTest, Rfc1321Vectors) {
  struct Case {
    const char* text;
    const char* digest;
  };
  constexpr Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // The last text has 80 bytes and so spans more than one 64-byte MD5 block, while the empty text
  // hashes padding alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HashUtils::HashToString(BytesOf(c.text)), c.digest);
    EXPECT_EQ(HashUtils::Hash(BytesOf(c.text)).size(), 16u);
  }
}

TEST(HashUtilsTest, EqualsByIdentityOrContent) {
  const HashUtils::Bytes a = BytesOf("abc");
  // A separate buffer with the same bytes, so comparing it with the first cannot succeed by
  // address.
  const HashUtils::Bytes b = BytesOf("abc");
  const HashUtils::Bytes c = BytesOf("abd");
  EXPECT_TRUE(HashUtils::Equals(&a, &a));
  EXPECT_TRUE(HashUtils::Equals(&a, &b));
  EXPECT_FALSE(HashUtils::Equals(&a, &c));
  EXPECT_FALSE(HashUtils::Equals(&a, nullptr));
  EXPECT_FALSE(HashUtils::Equals(nullptr, &a));
  // Null equals null, but not a buffer.
  EXPECT_TRUE(HashUtils::Equals(nullptr, nullptr));
}

}  // namespace
