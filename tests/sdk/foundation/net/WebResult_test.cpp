#include "sdk/foundation/net/WebResult.h"

#include <gtest/gtest.h>

#include "sdk/foundation/net/BasicWebResponse.h"
#include "sdk/foundation/net/WebRequestEventArgs.h"
#include "support/ResultMatchers.h"

namespace {

using namespace Qavix::Core::Net;

TEST(BasicWebResponseTest, HeaderLookUpIgnoresCaseAndKeepsNamesAsReceived) {
  BasicWebResponse response(200, std::string("hi"), std::nullopt, WebHeaders{{"Content-Type", "text/plain"}});
  EXPECT_EQ(response.GetHeader("content-type"), "text/plain");
  EXPECT_EQ(response.GetHeader("missing"), std::nullopt);
  EXPECT_EQ(response.Headers().begin()->first, "Content-Type");
}

TEST(BasicWebResponseTest, BytesComeFromTheTextWhenNoneWereGiven) {
  BasicWebResponse response(200, std::string("h\xC3\xA9"), std::nullopt, std::nullopt);
  auto bytes = response.Bytes();
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{'h', 0xC3, 0xA9}));
  EXPECT_EQ(response.Bytes(), bytes);
  BasicWebResponse empty(0, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_FALSE(empty.Bytes().has_value());
  EXPECT_FALSE(empty.HasText());
}

TEST(WebResultTest, EventArgsFromAResponseCarryASuccess) {
  auto response = std::make_shared<BasicWebResponse>(200, std::string("ok"), std::nullopt, std::nullopt);
  WebRequestEventArgs args(nullptr, response);
  ASSERT_TRUE(args.Result.has_value());
  EXPECT_TRUE(args.Result->IsSuccessful());
  EXPECT_EQ(args.Response(), response);
  EXPECT_EQ(WebRequestEventArgs().Response(), nullptr);
}

TEST(WebResultTest, FailureTextNamesTypeRetryableRequestAndResponse) {
  auto response = std::make_shared<BasicWebResponse>(503, std::string("busy"), std::nullopt, std::nullopt);
  WebResult result(nullptr, response, true, WebError::Status, std::string("HTTP/1.1 503 Service Unavailable"), nullptr,
                   nullptr);
  EXPECT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(result.ErrorValue().ErrorType, WebError::Status);
  const std::string text = result.ToString();
  EXPECT_EQ(text.rfind("Error - Error Info: ", 0), 0u) << text;
  EXPECT_NE(text.find("ErrorType=Status"), std::string::npos) << text;
  EXPECT_NE(text.find("Retryable: True"), std::string::npos);
  EXPECT_NE(text.find("Request: "), std::string::npos);
  EXPECT_NE(text.find("response.Status = 503"), std::string::npos);
}

}  // namespace
