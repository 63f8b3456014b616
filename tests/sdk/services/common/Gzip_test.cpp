#include "sdk/services/common/Gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace Qavix::Qdk::Services::Common {
namespace {

std::vector<std::uint8_t> Gunzip(const std::vector<std::uint8_t>& gz) {
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
  std::vector<std::uint8_t> out(1 << 20);
  stream.next_in = const_cast<Bytef*>(gz.data());
  stream.avail_in = static_cast<uInt>(gz.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return out;
}

// The stream is kept and reset between bodies: each body must come out whole and alone, whatever
// was compressed before it on the same thread.
TEST(GzipTest, EveryBodyRoundTripsWhateverCameBefore) {
  std::vector<std::vector<std::uint8_t>> bodies = {{}, {'x'}};
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "\"call\":" + std::to_string(i * 7919 % 1000) + ",";
  bodies.emplace_back(text.begin(), text.end());
  bodies.emplace_back(text.begin(), text.begin() + 2048);
  for (int round = 0; round < 2; ++round) {
    for (const auto& body : bodies) {
      SCOPED_TRACE(body.size());
      const auto gz = GzipCompress(body);
      ASSERT_TRUE(gz);
      ASSERT_GE(gz->size(), 18u);
      EXPECT_EQ((*gz)[0], 0x1f);
      EXPECT_EQ((*gz)[1], 0x8b);
      EXPECT_EQ(Gunzip(*gz), body);
    }
  }
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Common
